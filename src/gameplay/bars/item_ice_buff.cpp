/*
 * Runs the freeze overlay from entry clip to removal. SetInit plays the clips and starts the
 * countdown, whose end calls TimeUpEnd; that lifts the freeze, plays the exit clip and lets
 * Disappear destroy the object.
 */
#include "gameplay/bars/item_ice_buff.h"

#include "content/settings/settings_assets.h"
#include "core/playback/clip_sequences.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

constexpr float kFreezeStep = 0.1f;

}  // namespace

void ItemIceBuff::Describe(TypeBuilder<ItemIceBuff>& type) {
    type.Field("_anima", &ItemIceBuff::_anima).Field("_timeSecond", &ItemIceBuff::_timeSecond);
}

ItemIceBuff* ItemIceBuff::Create(SceneObject* parent) {
    ItemIceBuff* made = Instantiate(parent);
    i = made;
    return made;
}

void ItemIceBuff::SetInit() {
    if (_anima) MyAnimation::Create(*_anima, true, {}, {"frozenFX_in", "frozenFX_idle"});
    if (!_timeSecond) return;
    const ConfigTime* times = ConfigTime::i();
    // Not held by the freeze itself, or it would never end.
    _timeSecond->StartTimeSecond(times ? times->m_iceDuration : 0, kFreezeStep,
                                 {this, &ItemIceBuff::TimeUpEnd}, {}, false);
}

void ItemIceBuff::TimeUpEnd() {
    // Cleared before the exit clip, so the level timer moves again while the overlay is still
    // fading.
    Data::i()->m_IceOn = false;
    // No clip would mean no callback, so the overlay is removed directly.
    if (!_anima) {
        Disappear();
        return;
    }
    MyAnimation::Create(*_anima, true, {this, &ItemIceBuff::Disappear}, {"frozenFX_out"});
}

void ItemIceBuff::Disappear() {
    World::Current().Destroy(Object());
}

}  // namespace velmora
