/*
 * Chains animation clips on one object by timer rather than by asking the player whether a clip
 * ended. Each step starts a clip and schedules a closure for that clip's length, and the closure
 * either starts the next step or calls back. The component at the end feeds its designer-set
 * fields into such a chain.
 */
#include "core/playback/clip_sequences.h"

#include "common/scene/catalogue_reads.h"
#include "core/timing/delay_function.h"

namespace velmora {

void MyAnimation::Create(SceneObject& go, bool isloop, Delegate<void()> callBack,
                         std::vector<std::string> Ani) {
    // Copied out because `Ani` is moved in the next call, where a reference to its first element
    // could dangle. An empty list throws here.
    const std::string first = Ani.at(0);
    play(go, first, isloop, 0, std::move(callBack), std::move(Ani));
}

void MyAnimation::play(SceneObject& go, const std::string& ani, bool isloop, int index,
                       Delegate<void()> callBack, std::vector<std::string> Ani) {
    Animation& player = GetAnimation(go);
    float length = 0;
    if (const std::shared_ptr<AnimationClip> clip = CatalogueReads::LoadAnimationClip(ani)) {
        // The clip takes the requested name before it is added, so that the name given to `Play`
        // matches it.
        clip->name = ani;
        player.AddClip(clip);
        player.Play(ani);
        if (isloop) clip->wrap = WrapMode::Loop;
        length = clip->length;
    }
    const Ref<SceneObject> owner(go);
    DelayFunction::Static_RunFunctionForSeconds(
        [owner, isloop, index, callBack = std::move(callBack), Ani = std::move(Ani)] {
            // With two names, step 0 ends with next = 1 and plays `Ani[1]`; step 1 ends with next
            // = 2, which is the size, so the callback runs.
            const int next = index + 1;
            if (next < static_cast<int>(Ani.size())) {
                if (SceneObject* live = owner.Get()) play(*live, Ani[next], isloop, next, callBack, Ani);
            } else if (callBack) {
                callBack();
            }
        },
        owner, length);
}

Animation& MyAnimation::GetAnimation(SceneObject& go) {
    const uint64_t key = go.Id().Key();
    // Keys are never reused, so the entry of a gone object can never be asked for again: each new
    // entry sweeps them, or the map would grow with every object that ever played a clip.
    if (!dic->contains(key)) std::erase_if(*dic, [](const auto& entry) { return !entry.second; });
    Ref<Animation>& stored = (*dic)[key];
    // Also true when the object lives on but its stored player is gone; a player is then found or
    // added again.
    if (!stored) {
        Animation* player = go.GetComponent<Animation>();
        stored = player ? player : &go.AddComponent<Animation>();
    }
    return *stored;
}

void PlayAnimation::Describe(TypeBuilder<PlayAnimation>& type) {
    type.Field("Ani", &PlayAnimation::Ani)
        .Field("isloop", &PlayAnimation::isloop)
        .Field("delay", &PlayAnimation::delay)
        .Field("isUnscaledTime", &PlayAnimation::isUnscaledTime)
        .Field("FinsihFun", &PlayAnimation::FinsihFun);
}

void PlayAnimation::OnFirstFrame() {
    // A zero or negative delay plays within this call, without a timer.
    if (delay <= 0) {
        PlayAni();
    } else if (isUnscaledTime) {
        DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, &PlayAnimation::PlayAni}, &Object(),
                                                                delay);
    } else {
        DelayFunction::Static_RunFunctionForSeconds({this, &PlayAnimation::PlayAni}, &Object(), delay);
    }
}

void PlayAnimation::PlayAni() {
    MyAnimation::Create(Object(), isloop, {this, &PlayAnimation::Finished}, Ani);
}

void PlayAnimation::Finished() {
    for (const Delegate<void()>& handler : FinsihFun) handler();
}

}  // namespace velmora
