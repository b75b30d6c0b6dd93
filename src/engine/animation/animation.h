#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace velmora {

// Plays one clip at a time on its object, sampled in the frame's animation phase in scaled time (or
// unscaled). Template fields: `clips` (names), `playAutomatically`, `speed`, `unscaledTime`.
//
// A clip's event calls the listener with its name, then every handler of that name on the object's
// components; each event fires once per pass through its time.
class Animation : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);

    // Makes a clip playable here without the asset layer.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // Starts `name` (the first clip when empty) from its beginning. False, with a warning, when this
    // component has no such clip. Throws a `ContentError` for a property nobody registered.
    bool Play(std::string_view name = {});
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && clip_ && clip_->name == name; }
    // 0 for a clip this component does not have.
    float ClipLength(std::string_view name) const;
    // The clip playing or last played; "" before any.
    std::string_view CurrentClip() const {
        return clip_ ? std::string_view(clip_->name) : std::string_view();
    }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool UsesUnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    void SetEventListener(Delegate<void(const std::string&)> listener) { listener_ = std::move(listener); }

    // The animation phase's work: advances and samples the clip.
    void Advance(float scaledDelta, float unscaledDelta);

    // A clip named in the template that nobody knows is broken content.
    void OnCreated() override;
    void OnEnabled() override;

private:
    struct Target {
        Ref<SceneObject> object;
        Vec3 euler;  // kept, since Euler angles read back may differ from those written
        bool position = false, rotation = false, scale = false;
    };
    struct Bound {
        size_t target = 0;
        enum class Kind { Position, Euler, Scale, Active, Named } kind = Kind::Named;
        int axis = 0;
        std::function<void(SceneObject&, float)> setter;
        const Curve* curve = nullptr;
    };

    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    void Bind();
    void Sample(float time);
    void FireEvents(double from, double to, bool includeStart);
    void Fire(const std::string& name);

    std::vector<std::string> clips_;
    bool playAutomatically_ = true;
    float speed_ = 1;
    bool unscaledTime_ = false;

    std::vector<std::shared_ptr<const AnimationClip>> added_;
    std::shared_ptr<const AnimationClip> clip_;
    std::vector<Target> targets_;
    std::vector<Bound> bound_;
    Delegate<void(const std::string&)> listener_;
    double time_ = 0;  // unwrapped
    bool playing_ = false;
    bool started_ = false;  // a step has run since Play
    uint64_t plays_ = 0;
};

}  // namespace velmora
