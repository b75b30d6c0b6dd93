#pragma once

#include <any>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/component/my_behaviour.h"
#include "engine/animation/skeleton_player.h"
#include "engine/scene/delegate.h"
#include "engine/scene/fields.h"

namespace velmora {

// Called with the graphic whose animation completed.
using GraphicCallback = Delegate<void(SkeletonPlayer*)>;

// Beside a graphic that `MySpine` plays: the completion callback of what each track plays now, and
// the tracks whose named events go out as "SpineEventSoundEventSound".
class SkeletonCallbacks : public Component {
public:
    void Attach(SkeletonPlayer& graphic);
    void SetTrack(int track, GraphicCallback callback);

private:
    void OnComplete(int track, const std::string& name);
    void OnEvent(int track, const std::string& name);

    Ref<SkeletonPlayer> graphic_;
    std::map<int, GraphicCallback> completions_;
    std::set<int> broadcasting_;
};

// Skeleton graphics built from catalogue data and played by animation index on track 1. A new
// graphic stays hidden for 4 physics steps, so it waits while the time scale is 0.
namespace MySpine {

// A hidden graphic named "MySpine" under `parent`, unmoved, unscaled and unturned.
SkeletonPlayer& Create(SceneObject& parent, std::string_view data);
// Plays animation `ani`; `buttonFun` becomes the click of a button on the graphic when given.
SkeletonPlayer& Create(SceneObject& parent, std::string_view data, bool loop, float Scale,
                       GraphicCallback callback, Delegate<void()> buttonFun, int ani);
// Plays the animations in order; `AniIndexs` holds at least one.
SkeletonPlayer& Create(SceneObject& parent, std::string_view data, bool loop, float Scale,
                       GraphicCallback callback, Delegate<void()> buttonFun, std::vector<int> AniIndexs);
// Replaces what track 1 plays; `callback` comes at each completion (each cycle when looping). An index
// beyond the skeleton's animations logs a line and sets nothing (false).
bool PlayIndex(SkeletonPlayer& graphic, int index, bool loop, GraphicCallback callback);
// From position `index` on, each animation once and its completion starting the next; only the last
// gets `loop` and `callback`.
void PlayIndex2(SkeletonPlayer& graphic1, int index, bool loop, GraphicCallback callback,
                std::vector<int> AniIndexs);

}  // namespace MySpine

// Builds and plays its graphic under itself before its first frame, after `delay` seconds (unscaled
// with `isUnscaledTime`); `FinsihFun` runs at each completion of the last animation.
class PlaySpine : public Component {
public:
    std::string id;
    std::vector<int> Ani;
    bool isloop = false;
    float delay = 0;
    bool isUnscaledTime = false;
    std::vector<Delegate<void()>> FinsihFun;

    static void Describe(TypeBuilder<PlaySpine>& type);
    void PlayAni();
    void OnFirstFrame() override;

private:
    void Finished(SkeletonPlayer* graphic);
};

// Plays sound `_id[i]` for the skeleton event named `_event[i]`, whichever graphic sent it.
class SpineEventSound : public MyBehaviour {
public:
    static constexpr std::string_view EventSound = "SpineEventSoundEventSound";

    std::vector<std::string> _event;
    std::vector<int> _id;

    static void Describe(TypeBuilder<SpineEventSound>& type);
    void OnPlaySound(const std::any& obj);
    void RegistEvent() override;
    void RemoveEvent() override;
};

}  // namespace velmora
