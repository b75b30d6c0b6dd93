/*
 * Steps the particle and trail emitters once a frame, then gathers what they show as draws.
 * Animate changes the emitters; the two collecting functions only read them, so they show the
 * state the last Animate left. Inactive emitters and those on objects being destroyed add no draw.
 */
#include "engine/effects/effects_module.h"

#include "engine/animation/step_components.h"
#include "engine/effects/particle_emitter.h"
#include "engine/effects/trail_emitter.h"
#include "engine/scene/fields.h"

namespace velmora {

void RegisterEffectComponents() {
    RegisterComponent<ParticleEmitter>("ParticleEmitter");
    RegisterComponent<TrailEmitter>("TrailEmitter");
}

void EffectsModule::Animate() {
    const FrameTimes& times = Engine::Current().Times();
    AdvanceAll<ParticleEmitter>(times.deltaTime, times.unscaledDeltaTime);
    AdvanceAll<TrailEmitter>(times.deltaTime, times.unscaledDeltaTime);
}

void EffectsModule::CollectParticles(std::vector<ParticleDraw>& draws,
                                     const std::function<bool(const ParticleEmitter&)>& skip) {
    for (const ParticleEmitter* emitter : World::Current().ComponentsOf<ParticleEmitter>()) {
        // The default skip is empty, and calling an empty std::function throws, so it is tested
        // before the call.
        if (!emitter->IsActiveAndEnabled() || emitter->Object().IsDestroying() || (skip && skip(*emitter)))
            continue;
        ParticleDraw draw = emitter->BuildDraw();
        if (!draw.billboards.empty()) draws.push_back(std::move(draw));
    }
}

void EffectsModule::CollectTrails(std::vector<TrailDraw>& draws) {
    for (const TrailEmitter* trail : World::Current().ComponentsOf<TrailEmitter>()) {
        if (!trail->IsActiveAndEnabled() || trail->Object().IsDestroying()) continue;
        TrailDraw draw = trail->BuildDraw();
        // BuildDraw gives no points for a trail too short to make a ribbon, and such a trail adds
        // no draw.
        if (!draw.points.empty()) draws.push_back(std::move(draw));
    }
}

}  // namespace velmora
