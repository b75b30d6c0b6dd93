/*
 * Runs the life of the timer hub: it stays across scene loads, ticks its registries in a fixed
 * order and drops their entries when destroyed. A registry added to the hub belongs in the tick,
 * in OnDestroyed and in EntryCount alike.
 */
#include "core/timing/delay_function.h"

#include "engine/scene/world.h"

namespace velmora {

DelayFunction* DelayFunction::getInstance() {
    return _instance.Get();
}

void DelayFunction::OnCreated() {
    Singleton<DelayFunction>::OnCreated();
    World::Current().KeepAcrossLoads(Object());
}

void DelayFunction::OnDestroyed() {
    m_funList.clear();
    m_LoopFun.clear();
    m_LoopFunUpdate.clear();
    m_LoopFunUnscaledTime.clear();
    m_LoopFunIndex.clear();
    m_InfiniteDelayFunction.clear();
    m_ProgressFunction.clear();
    m_DeltaFunction.clear();
    pendingProgress_.clear();
    pendingDeltas_.clear();
}

// An entry that a callback adds to a registry walked later is ticked in this same frame. Four
// walks share voidKeys_, so they must run one after another, never nested.
void DelayFunction::OnUpdate() {
    WalkLoops();
    WalkLoopUpdates();
    WalkUnscaledOneShots();
    WalkInfiniteDelays();
    WalkIndexedLoops();
    WalkProgress();
    WalkDeltas();
}

size_t DelayFunction::EntryCount() const {
    return m_funList.size() + m_LoopFun.size() + m_LoopFunUpdate.size() + m_LoopFunUnscaledTime.size() +
           m_LoopFunIndex.size() + m_InfiniteDelayFunction.size() + m_ProgressFunction.size() +
           m_DeltaFunction.size() + pendingProgress_.size() + pendingDeltas_.size();
}

}  // namespace velmora
