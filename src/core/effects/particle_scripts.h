#pragma once

#include <vector>

#include "engine/effects/particle_emitter.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// At creation, the emitters below its object (itself left out) play at `speed`.
class ParticleSystemSpeed : public Component {
public:
    float speed = 0.3f;

    static void Describe(TypeBuilder<ParticleSystemSpeed>& type) {
        type.Field("speed", &ParticleSystemSpeed::speed);
    }
    void OnCreated() override;
};

// Each time it is enabled, the emitters below it run their first physics step at `m_time`, which
// starts them already advanced, then at their own pace. They are collected once a life.
class ParticleSystemSetTime : public Component {
public:
    float m_time = 1;
    bool loading = false;
    std::vector<Ref<ParticleEmitter>> ParticleSystemArrow;

    static void Describe(TypeBuilder<ParticleSystemSetTime>& type) {
        type.Field("m_time", &ParticleSystemSetTime::m_time);
    }
    void OnEnabled() override;

private:
    void SetSpeed(float speed);
    void BackToOwnPace();
};

// Scales one emitter (and optionally its object) by the change of `particleScale` since it was last
// applied. A value set before its first frame counts as applied; 0 or less is ignored.
class ParticleScaler : public Component {
public:
    float particleScale = 1;
    bool alsoScaleSceneObject = false;
    float prevScale = 1;

    static void Describe(TypeBuilder<ParticleScaler>& type) {
        type.Field("particleScale", &ParticleScaler::particleScale)
            .Field("alsoScaleSceneObject", &ParticleScaler::alsoScaleSceneObject);
    }
    void OnFirstFrame() override { prevScale = particleScale; }
    void OnUpdate() override;
};

// At creation, multiplies the start size of every emitter below it by `ScaleX` once, and gives each
// emitter's object a `ParticleScaler` at `ScaleX`.
class ParticleSystemScaler : public Component {
public:
    Ref<ParticleEmitter> m_ParticleSystem;  // not used
    Ref<ParticleScaler> m_ParticleScaler;   // the one handled last
    float ScaleX = 1;

    static void Describe(TypeBuilder<ParticleSystemScaler>& type) {
        type.Field("ScaleX", &ParticleSystemScaler::ScaleX);
    }
    void OnCreated() override;
};

}  // namespace velmora
