#pragma once

#include <functional>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace velmora {

class ParticleEmitter;

// Registers `ParticleEmitter` and `TrailEmitter` for templates; call it with each new engine.
void RegisterEffectComponents();

// Steps every active particle and trail emitter in the animation phase, in tree order.
class EffectsModule : public EngineModule {
public:
    void Animate() override;

    // What the active emitters show this frame, in tree order; those with nothing to draw are left out.
    // Leaves out the emitters that `skip` names, such as those drawn inside a canvas.
    static void CollectParticles(std::vector<ParticleDraw>& draws,
                                 const std::function<bool(const ParticleEmitter&)>& skip = {});
    static void CollectTrails(std::vector<TrailDraw>& draws);
};

}  // namespace velmora
