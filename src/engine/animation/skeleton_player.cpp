/*
 * Turns keyed animation data into bone transforms and sprite corners, frame by frame. Advance
 * moves each track's clock, calling the event and complete listeners on the way, then Pose
 * rebuilds the bones and slots that Sprites and AppendQuads read. Playing or queueing an animation
 * changes only the tracks; the visible pose follows at the next Pose. Listeners may change tracks
 * or destroy the player in mid-step, so changes_ and IsAlive are checked after each call to one,
 * before track state is touched again.
 */
#include "engine/animation/skeleton_player.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace velmora {
namespace {

// Reads a keyed value at a time, holding the first value before the first key and the last one
// after the last. The keys must be non-empty and sorted by time. Keys of 10 at 1 s and 30 at 3 s
// give 15 at 1.5 s, a quarter of the way.
template <class Key, class Value, class Mix>
Value SampleKeys(const std::vector<Key>& keys, float time, Value Key::*member, Mix mix) {
    if (time <= keys.front().time) return keys.front().*member;
    if (time >= keys.back().time) return keys.back().*member;
    // Finds the first key later than the time. The two returns above keep it off both the
    // beginning and the end, so stepping back one is valid. Of two keys at the same time the later
    // one becomes the start, which allows a sudden jump.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    return span > 0 ? mix(a.*member, b.*member, (time - a.time) / span) : b.*member;
}

// Mixes the plain numbers without wrapping angles: rotation keys of 350 and 10 are at 180 halfway,
// not at 0.
const auto kMixFloat = [](float a, float b, float t) { return a + (b - a) * t; };
const auto kMixVec2 = [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; };
const auto kMixColor = [](const Color& a, const Color& b, float t) { return Lerp(a, b, t); };

}  // namespace

void SkeletonPlayer::Describe(TypeBuilder<SkeletonPlayer>& type) {
    type.Field("skeleton", &SkeletonPlayer::skeletonName_)
        .Field("animation", &SkeletonPlayer::animation_)
        .Field("loop", &SkeletonPlayer::loop_)
        .Field("timeScale", &SkeletonPlayer::timeScale_)
        .Field("unscaledTime", &SkeletonPlayer::unscaledTime_);
}

void SkeletonPlayer::OnCreated() {
    // A skeleton already set by code wins over the named one. An unknown name throws here, where
    // SetSkeleton only warns.
    if (!skeletonName_.empty() && !skeleton_) {
        auto skeleton = Skeletons::Find(skeletonName_);
        if (!skeleton) throw ContentError(fmt::format("no skeleton \"{}\"", skeletonName_));
        SetSkeletonData(std::move(skeleton));
    }
    // Tracks that already exist are left alone, so the template's animation does not replace them.
    if (!animation_.empty() && skeleton_ && tracks_.empty()) {
        if (!Find(animation_)) {
            throw ContentError(
                fmt::format("skeleton \"{}\" has no animation \"{}\"", skeleton_->name, animation_));
        }
        SetAnimation(0, animation_, loop_);
        // SetAnimation does not pose, so without this the setup pose would show until the first
        // Advance.
        Pose();
    }
}

bool SkeletonPlayer::SetSkeleton(std::string_view name) {
    auto skeleton = Skeletons::Find(name);
    if (!skeleton) {
        Log::Warning(fmt::format("{}: no skeleton \"{}\"", Path(), name));
        return false;
    }
    SetSkeletonData(std::move(skeleton));
    return true;
}

// The tracks hold raw pointers to animations found in the old skeleton, so they go with it.
// Raising changes_ stops a step that is running when a listener calls this. Null is accepted and
// leaves no bones.
void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> skeleton) {
    skeleton_ = std::move(skeleton);
    tracks_.clear();
    ++changes_;
    Pose();
}

const SkeletonAnimation* SkeletonPlayer::Find(std::string_view name) const {
    return skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
}

bool SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = Find(name);
    if (!animation) {
        Log::Warning(fmt::format("{}: no skeleton animation \"{}\"", Path(), name));
        return false;
    }
    // The speed belongs to the track, not the entry, so it survives the replacement. Queue, clock
    // and flags start afresh.
    const float scale = tracks_.contains(track) ? tracks_[track].timeScale : 1;
    tracks_[track] = Track{.current = {animation, loop, 0}, .timeScale = scale};
    ++changes_;
    return true;
}

// While something plays, the entry just waits in the queue, and AdvanceTrack starts the countdown
// when the current one ends. On an idle or ended track the countdown starts here. changes_ stays
// as it is, so a complete listener can queue a follow-up that the same step goes on to.
bool SkeletonPlayer::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = Find(name);
    if (!animation) {
        Log::Warning(fmt::format("{}: no skeleton animation \"{}\"", Path(), name));
        return false;
    }
    Track& queued = tracks_[track];
    queued.queue.push_back({animation, loop, std::max(0.0f, delay)});
    if (queued.waiting < 0 && (!queued.current.animation || queued.ended))
        queued.waiting = queued.queue.front().delay;
    return true;
}

void SkeletonPlayer::ClearTrack(int track) {
    tracks_.erase(track);
    ++changes_;
}

void SkeletonPlayer::ClearTracks() {
    tracks_.clear();
    ++changes_;
}

std::string_view SkeletonPlayer::CurrentAnimation(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || !found->second.current.animation) return {};
    return found->second.current.animation->name;
}

// The clock is capped at the duration, so an ended entry keeps its last frame. It also keeps a
// looping entry of zero length at 0, though its clock goes on growing.
float SkeletonPlayer::TrackTime(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end() || !found->second.current.animation) return 0;
    const Track& playing = found->second;
    return static_cast<float>(std::min(playing.time, double{playing.current.animation->duration}));
}

// Creates the track if there is none, so a speed can be set before anything plays; Pose skips a
// track without an animation.
void SkeletonPlayer::SetTrackTimeScale(int track, float scale) {
    tracks_[track].timeScale = scale;
}

BoneWorld SkeletonPlayer::Bone(std::string_view name) const {
    const int bone = skeleton_ ? skeleton_->FindBone(name) : -1;
    return bone >= 0 && static_cast<size_t>(bone) < world_.size() ? world_[bone] : BoneWorld{};
}

void SkeletonPlayer::Advance(float scaledDelta, float unscaledDelta) {
    if (!skeleton_) return;
    const float delta = (unscaledTime_ ? unscaledDelta : scaledDelta) * timeScale_;
    // Listeners may add or erase tracks, which would upset a loop over the map itself, so the
    // indices are copied first. A track erased meanwhile is skipped, and one with a new index
    // waits for the next frame.
    std::vector<int> indices;
    for (const auto& [index, track] : tracks_) indices.push_back(index);
    for (const int index : indices) {
        if (tracks_.contains(index)) AdvanceTrack(index, delta);
        // A listener may have destroyed the player, and then not even Pose may run.
        if (!IsAlive()) return;
    }
    Pose();
}

void SkeletonPlayer::StartNext(Track& track) {
    track.current = track.queue.front();
    track.queue.pop_front();
    track.time = 0;
    track.waiting = -1;
    track.fresh = true;
    track.ended = false;
}

// Spends the step's time on one track, passing through as many loop ends, delays and queued
// entries as fit. With 0.3 s to spend at 0.9 s of a one-second loop, it fires events up to 1 s,
// reports completion, and goes on from 0 with 0.2 s left.
void SkeletonPlayer::AdvanceTrack(int index, float delta) {
    const uint64_t changes = changes_;
    // Must be asked after each listener call and before `track` is used again: clearing the track
    // destroys what the reference points to.
    const auto unchanged = [&] { return changes == changes_ && IsAlive(); };
    Track& track = tracks_.at(index);
    // Time does not run backward: a negative product becomes 0 and holds the track still.
    double left = std::max(0.0f, delta * track.timeScale);
    // Each pass ends an entry or a loop; the bound only stops a run of loops far shorter than a frame.
    for (int pass = 0; pass < 10000; ++pass) {
        if (track.waiting >= 0) {
            // A delay of 0.5 s with 0.2 s to spend leaves 0.3 s for later frames. If the step
            // covers the delay, the rest is played in the new entry, so no time is lost between
            // entries.
            if (left < track.waiting) {
                track.waiting -= static_cast<float>(left);
                return;
            }
            left -= track.waiting;
            StartNext(track);
            // With no time left the entry stays fresh, so its events at 0 fire in the next step.
            if (left <= 0) return;
        }
        if (!track.current.animation || track.ended) return;
        // A copy, because a listener may replace the track's current entry while this one is still
        // in use.
        const Entry entry = track.current;
        const std::string& name = entry.animation->name;
        const double duration = entry.animation->duration;
        const double from = track.time;
        const double to = from + left;
        const bool fresh = track.fresh;
        track.fresh = false;
        // The step ends inside the entry. A looping entry of zero length comes here too, since it
        // could otherwise complete again and again without using up any time.
        if (to < duration || (entry.loop && !(duration > 0))) {
            FireEvents(index, entry, from, to, fresh);
            if (unchanged()) track.time = to;
            return;
        }
        FireEvents(index, entry, from, duration, fresh);
        if (!unchanged()) return;
        // Set before the listener runs, so that TrackTime gives the full duration there.
        track.time = duration;
        onComplete_(index, name);
        if (!unchanged()) return;
        left = to - duration;
        // A loop repeats only while nothing is queued; a queued entry turns this pass into the
        // last one. The queue is read after the listener, so what it has just added counts.
        if (entry.loop && track.queue.empty()) {
            track.time = 0;
            // The new pass starts at 0 again, so an event at 0 is due once more.
            track.fresh = true;
            continue;
        }
        track.ended = true;
        if (track.queue.empty()) return;
        track.waiting = track.queue.front().delay;
    }
}

// Fires events later than `from` and up to `to`, both ends included when the entry is fresh. Steps
// from 0.2 to 0.5 and then to 0.8 thus fire an event at 0.5 once, in the first.
void SkeletonPlayer::FireEvents(int index, const Entry& entry, double from, double to, bool includeStart) {
    const uint64_t changes = changes_;
    for (const ClipEvent& event : entry.animation->events) {
        // Relies on the events being sorted by time.
        if (event.time > to) break;
        if (event.time < from || (event.time == from && !includeStart)) continue;
        onEvent_(index, event.name);
        if (changes != changes_ || !IsAlive()) return;
    }
}

// Starts from the setup pose each time, so nothing is left over from the last frame or from a
// cleared track. Tracks then overwrite, in rising index order, just the properties they have keys
// for.
void SkeletonPlayer::Pose() {
    if (!skeleton_) {
        world_.clear();
        return;
    }
    const SkeletonData& skeleton = *skeleton_;
    pose_.resize(skeleton.bones.size());
    for (size_t i = 0; i < pose_.size(); ++i) {
        const BoneData& bone = skeleton.bones[i];
        pose_[i] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
    }
    slotColors_.resize(skeleton.slots.size());
    slotSprites_.resize(skeleton.slots.size());
    for (size_t i = 0; i < skeleton.slots.size(); ++i) {
        slotColors_[i] = skeleton.slots[i].color;
        slotSprites_[i] = skeleton.slots[i].sprite;
    }
    for (const auto& [index, track] : tracks_) {
        if (!track.current.animation) continue;
        const float time = TrackTime(index);
        for (const BoneTimeline& timeline : track.current.animation->bones) {
            const BoneData& setup = skeleton.bones[timeline.bone];
            BonePose& pose = pose_[timeline.bone];
            // Keys are offsets from the setup pose, not from the lower track's result. With a
            // setup rotation of 10, a key of 20 on track 0 gives 30, and a key of 5 on track 1
            // then gives 15, not 35. A property without keys keeps what lower tracks gave it.
            if (!timeline.rotate.empty()) {
                pose.rotation =
                    setup.rotation + SampleKeys(timeline.rotate, time, &FloatKey::value, kMixFloat);
            }
            if (!timeline.translate.empty()) {
                const Vec2 offset = SampleKeys(timeline.translate, time, &Vec2Key::value, kMixVec2);
                pose.x = setup.x + offset.x;
                pose.y = setup.y + offset.y;
            }
            if (!timeline.scale.empty()) {
                const Vec2 factor = SampleKeys(timeline.scale, time, &Vec2Key::value, kMixVec2);
                pose.scaleX = setup.scaleX * factor.x;
                pose.scaleY = setup.scaleY * factor.y;
            }
        }
        for (const SlotTimeline& timeline : track.current.animation->slots) {
            if (!timeline.color.empty()) {
                slotColors_[timeline.slot] = SampleKeys(timeline.color, time, &ColorKey::color, kMixColor);
            }
            // Sprites switch without mixing: the last key at or before the time wins. Before the
            // first key the setup sprite, or a lower track's, stays.
            for (const AttachmentKey& key : timeline.attachment) {
                if (key.time > time) break;
                slotSprites_[timeline.slot] = key.sprite;
            }
        }
    }
    // Last, since it needs the local pose of each bone after all tracks have been applied.
    world_ = ComputeWorld(skeleton, pose_);
}

std::vector<SkeletonSprite> SkeletonPlayer::Sprites() const {
    std::vector<SkeletonSprite> sprites;
    if (!skeleton_ || world_.size() != skeleton_->bones.size()) return sprites;
    const Transform& transform = Object().GetTransform();
    for (size_t i = 0; i < skeleton_->slots.size(); ++i) {
        // An empty sprite name hides the slot.
        if (slotSprites_[i].empty()) continue;
        const std::optional<SpriteFrame> frame = SpriteFrames::Find(slotSprites_[i]);
        if (!frame) continue;
        const SlotData& slot = skeleton_->slots[i];
        const BoneWorld& bone = world_[slot.bone];
        const float radians = slot.rotation * kRadiansPerDegree;
        // Half the width and half the height, turned by the slot's rotation. A 4 by 2 slot at 90
        // degrees has across (0, 2) and up (-1, 0), so its bottom left corner lies at the offset
        // plus (1, -2).
        const Vec2 across = Vec2(std::cos(radians), std::sin(radians)) * (slot.size.x / 2);
        const Vec2 up = Vec2(-std::sin(radians), std::cos(radians)) * (slot.size.y / 2);
        const std::array<Vec2, 4> local = {slot.offset - across - up, slot.offset + across - up,
                                           slot.offset + across + up, slot.offset - across + up};
        SkeletonSprite sprite{.color = slotColors_[i], .frame = *frame};
        // Each corner goes from bone space to skeleton space, then through the object's transform.
        for (size_t c = 0; c < 4; ++c)
            sprite.corners[c] = transform.TransformPoint(Vec3(bone.Apply(local[c]), 0));
        sprites.push_back(sprite);
    }
    return sprites;
}

void SkeletonPlayer::AppendQuads(std::vector<Quad>& quads) const {
    for (const SkeletonSprite& sprite : Sprites()) {
        Quad quad;
        for (size_t c = 0; c < 4; ++c) {
            quad.corners[c] = Vec2(sprite.corners[c]);
            quad.colors[c] = sprite.color;
        }
        quad.uv = sprite.frame.uv;
        quad.texture = sprite.frame.texture;
        quads.push_back(quad);
    }
}

}  // namespace velmora
