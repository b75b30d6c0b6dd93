/*
 * Create makes the glow and stores it in `i`, but the countdown starts only with InitTime. Its end
 * calls TimeUpEnd, which destroys the object, and OnDestroyed then empties `i`.
 */
#include "gameplay/field/magnet_glow_fx.h"

#include "common/scene/templates.h"
#include "content/settings/settings_assets.h"
#include "engine/scene/world.h"
#include "gameplay/bars/item_time_second.h"

namespace velmora {

void magnetGlowFX::Describe(TypeBuilder<magnetGlowFX>& type) {
    type.Field("_timeSecond", &magnetGlowFX::_timeSecond);
}

magnetGlowFX* magnetGlowFX::Create(SceneObject* _parent) {
    magnetGlowFX* made = Commonfun::InstancePrefab<magnetGlowFX>("magnetGlowFX", _parent);
    i = made;
    return made;
}

void magnetGlowFX::InitTime() {
    ItemTimeSecond* countdown = _timeSecond.Get();
    if (!countdown) return;
    countdown->StopTimeSecond();
    const ConfigOther* config = ConfigOther::i();
    // Without settings 0.1 s stands in for the lift's time, so the countdown runs 0.1 + 1.5 = 1.6
    // s.
    const float lift = config && config->m_clickScale ? config->m_clickScale->_time : 0.1f;
    countdown->StartTimeSecond(lift + 1.5f, 0.5f, {this, &magnetGlowFX::TimeUpEnd}, {}, false);
}

void magnetGlowFX::TimeUpEnd() {
    World::Current().Destroy(Object());
}

void magnetGlowFX::OnDestroyed() {
    i = nullptr;
    MyBehaviour::OnDestroyed();
}

}  // namespace velmora
