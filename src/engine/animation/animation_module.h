#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace velmora {

// Registers `Animation` and `SkeletonPlayer` for templates; call it with each new engine.
void RegisterAnimationComponents();

// Steps every active clip player and skeleton in the animation phase, in tree order. What one throws
// is logged with its path and the others go on.
class AnimationModule : public EngineModule {
public:
    void Animate() override;

    // The posed skeletons' sprites, in tree order, as canvas quads.
    static void CollectSkeletonQuads(std::vector<Quad>& quads);
};

}  // namespace velmora
