#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/animation/sprite_frame.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// One slot's sprite as posed, placed by the object's transform.
struct SkeletonSprite {
    std::array<Vec3, 4> corners;  // bottom left, bottom right, top right, top left
    Color color;
    SpriteFrame frame;
};

// Plays animations of a `SkeletonData` on numbered tracks, higher tracks over lower ones, and poses
// the bones in the frame's animation phase. Template fields: `skeleton` (a name), `animation` (started
// on track 0 at creation), `loop`, `timeScale`, `unscaledTime`.
//
// The skeleton's origin sits at the object; its units are the object's, so pixels on a canvas.
class SkeletonPlayer : public Component {
public:
    using TrackListener = Delegate<void(int track, const std::string& name)>;

    static void Describe(TypeBuilder<SkeletonPlayer>& type);

    // False, with a warning, for a name nobody knows. The pose goes back to the setup pose.
    bool SetSkeleton(std::string_view name);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> skeleton);
    const SkeletonData* Skeleton() const { return skeleton_.get(); }

    // Replaces what the track plays and what waits on it. False, with a warning, for an unknown name.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry: it starts `delay` seconds after that one ends (a looping
    // one ends at the close of the loop it is in). On an empty track it starts after `delay`.
    bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    // "" when the track plays nothing.
    std::string_view CurrentAnimation(int track) const;
    // Seconds into the current animation (within its loop).
    float TrackTime(int track) const;
    void SetTrackTimeScale(int track, float scale);
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Called at the close of every loop and at the end of a single play.
    void SetCompleteListener(TrackListener listener) { onComplete_ = std::move(listener); }
    // Called for each event as its time passes, in order, once per loop.
    void SetEventListener(TrackListener listener) { onEvent_ = std::move(listener); }

    // The animation phase's work: advances the tracks, calls the listeners, poses the bones.
    void Advance(float scaledDelta, float unscaledDelta);

    // In skeleton space, parents first; empty without a skeleton.
    const std::vector<BoneWorld>& Bones() const { return world_; }
    // The bone of that name; the identity for an unknown one.
    BoneWorld Bone(std::string_view name) const;
    // Visible slots in draw order. Sprites the resolver does not know are left out.
    std::vector<SkeletonSprite> Sprites() const;
    // The same as canvas quads: world x and y are pixels there, z is dropped.
    void AppendQuads(std::vector<Quad>& quads) const;

    void OnCreated() override;

private:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        std::deque<Entry> queue;
        double time = 0;
        float timeScale = 1;
        float waiting = -1;  // seconds until the next queued entry starts; below 0: none waits
        bool fresh = true;   // no step since the entry began, so an event at 0 is still due
        bool ended = false;
    };

    const SkeletonAnimation* Find(std::string_view name) const;
    void AdvanceTrack(int index, float delta);
    void StartNext(Track& track);
    void FireEvents(int index, const Entry& entry, double from, double to, bool includeStart);
    void Pose();

    std::string skeletonName_;
    std::string animation_;
    bool loop_ = true;
    float timeScale_ = 1;
    bool unscaledTime_ = false;

    std::shared_ptr<const SkeletonData> skeleton_;
    std::map<int, Track> tracks_;
    std::vector<BonePose> pose_;
    std::vector<BoneWorld> world_;
    std::vector<Color> slotColors_;
    std::vector<std::string> slotSprites_;
    TrackListener onComplete_;
    TrackListener onEvent_;
    uint64_t changes_ = 0;  // counts track changes, so that a listener's change ends the step
};

}  // namespace velmora
