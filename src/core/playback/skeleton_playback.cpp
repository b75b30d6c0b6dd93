/*
 * Builds skeleton graphics, plays their animations by index and turns their named events into
 * sounds. Starting an animation also stores its completion callback in a component beside the
 * graphic, and that component receives the player's completions and events. Sequences run through
 * those completions, each one starting the next animation. Named events leave as a dispatcher
 * message, which the sound component at the end matches against its list, so the two sides share
 * only the message name.
 */
#include "core/playback/skeleton_playback.h"

#include <algorithm>

#include "common/scene/catalogue_reads.h"
#include "common/widgets/widget_setters.h"
#include "core/events/message_dispatcher.h"
#include "core/log/my_debug.h"
#include "core/timing/delay_function.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_effects.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/widgets.h"

namespace velmora {
namespace {

constexpr int kPlayTrack = 1;
constexpr int kStepsHidden = 4;

// The listeners are attached only when the component is first made; later animations on the same
// graphic just replace the callback stored in it.
SkeletonCallbacks& CallbacksOf(SkeletonPlayer& graphic) {
    if (auto* known = graphic.Object().GetComponent<SkeletonCallbacks>()) return *known;
    auto& made = graphic.Object().AddComponent<SkeletonCallbacks>();
    made.Attach(graphic);
    return made;
}

SkeletonPlayer& WithButton(SkeletonPlayer& graphic, const Delegate<void()>& buttonFun) {
    if (buttonFun) graphic.Object().AddComponent<Button>().onClick.push_back(buttonFun);
    return graphic;
}

}  // namespace

// --- SkeletonCallbacks ---

void SkeletonCallbacks::Attach(SkeletonPlayer& graphic) {
    graphic_ = graphic;
    graphic.SetCompleteListener({this, &SkeletonCallbacks::OnComplete});
    graphic.SetEventListener({this, &SkeletonCallbacks::OnEvent});
}

// The track stays in the broadcasting set from here on, while its completion callback is replaced
// by each call.
void SkeletonCallbacks::SetTrack(int track, GraphicCallback callback) {
    completions_[track] = std::move(callback);
    broadcasting_.insert(track);
}

void SkeletonCallbacks::OnComplete(int track, const std::string&) {
    const auto found = completions_.find(track);
    if (found == completions_.end()) return;
    // A copy: the callback may set the track anew.
    const GraphicCallback callback = found->second;
    // The graphic is held by a `Ref`, so the callback can receive null and has to check before
    // using it.
    callback(graphic_.Get());
}

void SkeletonCallbacks::OnEvent(int track, const std::string& name) {
    // Events of tracks that were not set through `SetTrack` are dropped.
    if (!broadcasting_.contains(track)) return;
    DispathMethod::dispathEvent(SpineEventSound::EventSound, name);
    MyDebug::LogCyan("<b><color=#FFA500> Spine事件 = <color=#00FF00>" + name + "</color>  </color></b>");
}

// --- MySpine ---

SkeletonPlayer& MySpine::Create(SceneObject& parent, std::string_view data) {
    World& world = parent.GetWorld();
    SceneObject& object = world.CreateObject("MySpine");
    // Deactivated before it gets a parent or a skeleton, so the whole setup happens while it is
    // hidden.
    object.SetActive(false);
    object.SetParent(&parent, true);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalEulerAngles({0, 0, 0});
    SkeletonPlayer& graphic = object.AddComponent<SkeletonPlayer>();
    graphic.SetSkeletonData(CatalogueReads::LoadSkeletonDataAsset(data));
    const Ref<SceneObject> shown(object);
    DelayFunction::Static_RunFunctionForFixed(
        [shown] {
            // The graphic may have been destroyed during the wait, hence the check through the
            // `Ref`.
            if (SceneObject* live = shown.Get()) live->SetActive(true);
        },
        shown, kStepsHidden);
    return graphic;
}

SkeletonPlayer& MySpine::Create(SceneObject& parent, std::string_view data, bool loop, float Scale,
                                GraphicCallback callback, Delegate<void()> buttonFun, int ani) {
    SkeletonPlayer& graphic = Create(parent, data);
    graphic.GetTransform().SetLocalScale({Scale, Scale, Scale});
    // The animation is set at once, while the graphic is still hidden. A refused index still
    // returns a graphic, just with nothing playing.
    PlayIndex(graphic, ani, loop, std::move(callback));
    return WithButton(graphic, buttonFun);
}

SkeletonPlayer& MySpine::Create(SceneObject& parent, std::string_view data, bool loop, float Scale,
                                GraphicCallback callback, Delegate<void()> buttonFun,
                                std::vector<int> AniIndexs) {
    SkeletonPlayer& graphic = Create(parent, data);
    graphic.GetTransform().SetLocalScale({Scale, Scale, Scale});
    PlayIndex2(graphic, 0, loop, std::move(callback), std::move(AniIndexs));
    return WithButton(graphic, buttonFun);
}

bool MySpine::PlayIndex(SkeletonPlayer& graphic, int index, bool loop, GraphicCallback callback) {
    const SkeletonData* skeleton = graphic.Skeleton();
    // A graphic without skeleton data counts as having 0 animations, so every index is refused
    // below instead of reading through null.
    const int count = skeleton ? static_cast<int>(skeleton->animations.size()) : 0;
    // Leaving here keeps both the current animation and its callback. With 3 animations, indexes 0
    // to 2 pass.
    if (index < 0 || index >= count) {
        Log::Info("<b><color=yellow>spine索引超范围</color></b>");
        return false;
    }
    graphic.SetAnimation(kPlayTrack, skeleton->animations[index].name, loop);
    CallbacksOf(graphic).SetTrack(kPlayTrack, std::move(callback));
    return true;
}

void MySpine::PlayIndex2(SkeletonPlayer& graphic1, int index, bool loop, GraphicCallback callback,
                         std::vector<int> AniIndexs) {
    // Throws when `index` is outside the list, which is also how an empty list fails.
    const int animation = AniIndexs.at(index);
    if (index + 1 >= static_cast<int>(AniIndexs.size())) {
        PlayIndex(graphic1, animation, loop, std::move(callback));
        return;
    }
    // With {3, 1}, animation 3 plays once and its completion calls this again with index 1;
    // animation 1 is then the last and takes `loop` and `callback`. An index the skeleton lacks
    // ends the chain, since its callback is never stored.
    PlayIndex(graphic1, animation, false,
              [index, loop, callback = std::move(callback), AniIndexs](SkeletonPlayer* graphic) {
                  if (graphic) PlayIndex2(*graphic, index + 1, loop, callback, AniIndexs);
              });
}

// --- PlaySpine ---

void PlaySpine::Describe(TypeBuilder<PlaySpine>& type) {
    type.Field("id", &PlaySpine::id)
        .Field("Ani", &PlaySpine::Ani)
        .Field("isloop", &PlaySpine::isloop)
        .Field("delay", &PlaySpine::delay)
        .Field("isUnscaledTime", &PlaySpine::isUnscaledTime)
        .Field("FinsihFun", &PlaySpine::FinsihFun);
}

void PlaySpine::OnFirstFrame() {
    if (delay <= 0) {
        PlayAni();
    } else if (isUnscaledTime) {
        DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, &PlaySpine::PlayAni}, &Object(),
                                                                delay);
    } else {
        DelayFunction::Static_RunFunctionForSeconds({this, &PlaySpine::PlayAni}, &Object(), delay);
    }
}

void PlaySpine::PlayAni() {
    // `Ani` is a vector, which picks the sequence overload; an empty one throws there. The null
    // argument means no button is added. When the last animation loops, `Finished` runs after each
    // of its cycles.
    SkeletonPlayer& graphic =
        MySpine::Create(Object(), id, isloop, 1, {this, &PlaySpine::Finished}, nullptr, Ani);
    // A graphic inside an interface is drawn in the canvas order, with the widgets around it.
    if (Object().GetComponentInParent<Canvas>()) graphic.Object().AddComponent<CanvasSkeleton>();
}

void PlaySpine::Finished(SkeletonPlayer*) {
    for (const Delegate<void()>& handler : FinsihFun) handler();
}

// --- SpineEventSound ---

void SpineEventSound::Describe(TypeBuilder<SpineEventSound>& type) {
    type.Field("_event", &SpineEventSound::_event).Field("_id", &SpineEventSound::_id);
}

void SpineEventSound::OnPlaySound(const std::any& obj) {
    // The pointer form of the cast gives null for a payload of another type instead of throwing,
    // so such a message is ignored.
    const std::string* name = std::any_cast<std::string>(&obj);
    if (!name) return;
    const auto found = std::find(_event.begin(), _event.end(), *name);
    const size_t i = static_cast<size_t>(found - _event.begin());
    // The two lists pair by position. With two events and one id, the second event has i = 1,
    // which is not below 1, and stays silent. For a name listed twice, the first position wins.
    if (found == _event.end() || i >= _id.size()) return;
    Commonfun::PlayAudio(_id[i]);
}

void SpineEventSound::RegistEvent() {
    DispathMethod::registerEvent(std::string(EventSound), {this, &SpineEventSound::OnPlaySound});
}

void SpineEventSound::RemoveEvent() {
    // Names the same message and method as the registration above; the two must change together.
    DispathMethod::removeEvent(std::string(EventSound), {this, &SpineEventSound::OnPlaySound});
}

}  // namespace velmora
