#include "engine/animation/animation_module.h"

#include "engine/animation/animation.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/fields.h"

namespace velmora {
namespace {

// Steps each live, enabled component of the kind; one that fails is reported and the rest go on.
template <class T>
void StepAll(float scaled, float unscaled) {
    std::vector<Ref<T>> found;
    for (T* one : World::Current().FindAll<T>()) found.emplace_back(one);
    for (const Ref<T>& one : found) {
        T* alive = one.Get();
        if (!alive || !alive->IsAlive() || !alive->IsActiveAndEnabled()) continue;
        try {
            alive->Advance(scaled, unscaled);
        } catch (...) {
            World::ReportFailure(*alive, std::current_exception());
        }
    }
}

}  // namespace

void RegisterAnimationComponents() {
    RegisterComponent<Animation>("Animation");
    RegisterComponent<SkeletonPlayer>("SkeletonPlayer");
}

void AnimationModule::Animate() {
    const FrameTimes& times = Engine::Current().Times();
    StepAll<Animation>(times.deltaTime, times.unscaledDeltaTime);
    StepAll<SkeletonPlayer>(times.deltaTime, times.unscaledDeltaTime);
}

void AnimationModule::CollectSkeletonQuads(std::vector<Quad>& quads) {
    for (const SkeletonPlayer* player : World::Current().FindAll<SkeletonPlayer>()) {
        if (player->IsActiveAndEnabled()) player->AppendQuads(quads);
    }
}

}  // namespace velmora
