/*
 * Keeps callbacks that run once a frame, for ever or for a set number of frames. The static forms
 * forward to the live hub, which holds one entry per callback in m_LoopFunUpdate, and
 * WalkLoopUpdates visits those entries from the hub's tick.
 */
#include "core/timing/delay_function.h"

#include "core/timing/hub_walk.h"

namespace velmora {

using detail::Guarded;
using detail::Walk;

void DelayFunction::Static_RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::Static_RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (DelayFunction* hub = getInstance()) hub->RunFunctionLoopUpdate2(_fun, _go, _timer);
}

void DelayFunction::Static_RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    if (DelayFunction* hub = getInstance()) hub->RemoveRunFunctionLoopUpdate(_fun);
}

bool DelayFunction::Static_IsRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    const DelayFunction* hub = getInstance();
    return hub && hub->IsRunFunctionLoopUpdate(_fun);
}

void DelayFunction::RunFunctionLoopUpdate(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    m_LoopFunUpdate[_fun] = std::make_shared<LoopFunction>(_fun, _go, _timer);
}

// Leaves a present entry untouched, so its owner and remaining count win over the new arguments.
void DelayFunction::RunFunctionLoopUpdate2(const VoidDelegate& _fun, const Owner& _go, float _timer) {
    if (!m_LoopFunUpdate.contains(_fun)) RunFunctionLoopUpdate(_fun, _go, _timer);
}

void DelayFunction::RemoveRunFunctionLoopUpdate(const VoidDelegate& _fun) {
    m_LoopFunUpdate.erase(_fun);
}

bool DelayFunction::IsRunFunctionLoopUpdate(const VoidDelegate& _fun) const {
    return m_LoopFunUpdate.contains(_fun);
}

void DelayFunction::WalkLoopUpdates() {
    Walk(m_LoopFunUpdate, voidKeys_, [&](const VoidDelegate& key, LoopFunction& loop) {
        // Unlike the other registries, an entry whose owner went stays until it is removed.
        if (!loop.m_obj) return;
        if (loop.m_cycle == -1) {
            Guarded(*this, loop.fun);
        } else if (loop.m_cycle == 0) {
            // A spent entry goes one frame after its last call: with a count of 2, two frames call
            // it and the third erases it, so until then it is still reported as present.
            m_LoopFunUpdate.erase(key);
        } else {
            loop.m_cycle -= 1;
            Guarded(*this, loop.fun);
        }
    });
}

}  // namespace velmora
