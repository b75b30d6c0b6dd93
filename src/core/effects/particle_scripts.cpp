/*
 * Sets the pace and size of particle emitters from components placed on scene objects. Three of
 * the four work on the emitters that `GetComponentsInChildren` finds for their object, while
 * `ParticleScaler` handles the emitter and trail on its own object. `ParticleSystemScaler` hands
 * out such scalers at creation, and they then follow later changes of `particleScale`.
 */
#include "core/effects/particle_scripts.h"

#include "common/scene/hierarchy.h"
#include "core/timing/delay_function.h"
#include "engine/effects/trail_emitter.h"

namespace velmora {

void ParticleSystemSpeed::OnCreated() {
    for (ParticleEmitter* emitter : CommonFunction::GetComponentsInChildren<ParticleEmitter>(Object())) {
        emitter->playbackSpeed = speed;
    }
}

void ParticleSystemSetTime::OnEnabled() {
    // `loading` means that the list is filled; without it, a second enabling would append the same
    // emitters again.
    if (!loading) {
        for (ParticleEmitter* emitter : CommonFunction::GetComponentsInChildren<ParticleEmitter>(Object())) {
            ParticleSystemArrow.emplace_back(emitter);
        }
        loading = true;
    }
    SetSpeed(m_time);
    DelayFunction::Static_RunFunctionForFixed({this, &ParticleSystemSetTime::BackToOwnPace}, &Object(), 1);
}

void ParticleSystemSetTime::SetSpeed(float speed) {
    for (const Ref<ParticleEmitter>& emitter : ParticleSystemArrow) {
        if (ParticleEmitter* live = emitter.Get()) live->playbackSpeed = speed;
    }
}

void ParticleSystemSetTime::BackToOwnPace() {
    SetSpeed(1);
}

void ParticleScaler::OnUpdate() {
    if (particleScale == prevScale || !(particleScale > 0)) return;
    // Only the change is applied: going from 1 to 2 gives f = 2, then from 2 to 3 gives 1.5, so a
    // start size of 4 becomes 8 and then 12.
    const float f = particleScale / prevScale;
    if (alsoScaleSceneObject) GetTransform().SetLocalScale(GetTransform().LocalScale() * f);
    if (ParticleEmitter* emitter = Object().GetComponent<ParticleEmitter>()) {
        emitter->startSpeed = {emitter->startSpeed.min * f, emitter->startSpeed.max * f};
        emitter->startSize = {emitter->startSize.min * f, emitter->startSize.max * f};
        emitter->gravity *= f;
    }
    if (TrailEmitter* trail = Object().GetComponent<TrailEmitter>()) {
        trail->SetStartWidth(trail->StartWidth() * f);
        trail->SetEndWidth(trail->EndWidth() * f);
    }
    prevScale = particleScale;
}

void ParticleSystemScaler::OnCreated() {
    for (ParticleEmitter* emitter : CommonFunction::GetComponentsInChildren<ParticleEmitter>(Object())) {
        SceneObject& object = emitter->Object();
        auto* scaler = object.GetComponent<ParticleScaler>();
        if (!scaler) scaler = &object.AddComponent<ParticleScaler>();
        m_ParticleScaler = scaler;
        scaler->particleScale = ScaleX;
        // Applied here because a scaler takes the `particleScale` it holds before its first frame
        // as already applied.
        emitter->startSize = {emitter->startSize.min * ScaleX, emitter->startSize.max * ScaleX};
    }
}

}  // namespace velmora
