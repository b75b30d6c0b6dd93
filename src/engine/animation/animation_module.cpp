/*
 * Connects clip players and skeletons to the engine: both become known to templates, get stepped
 * with the frame's times, and skeletons hand over their quads for drawing.
 */
#include "engine/animation/animation_module.h"

#include "engine/animation/animation.h"
#include "engine/animation/skeleton_player.h"
#include "engine/animation/step_components.h"
#include "engine/scene/fields.h"

namespace velmora {
void RegisterAnimationComponents() {
    RegisterComponent<Animation>("Animation");
    RegisterComponent<SkeletonPlayer>("SkeletonPlayer");
}

void AnimationModule::Animate() {
    const FrameTimes& times = Engine::Current().Times();
    // Scaled time goes first, as `Advance` expects; both are floats there, so a swap would
    // compile.
    AdvanceAll<Animation>(times.deltaTime, times.unscaledDeltaTime);
    AdvanceAll<SkeletonPlayer>(times.deltaTime, times.unscaledDeltaTime);
}

void AnimationModule::CollectSkeletonQuads(std::vector<Quad>& quads) {
    for (const SkeletonPlayer* player : World::Current().ComponentsOf<SkeletonPlayer>()) {
        if (player->IsActiveAndEnabled() && !player->Object().IsDestroying()) player->AppendQuads(quads);
    }
}

}  // namespace velmora
