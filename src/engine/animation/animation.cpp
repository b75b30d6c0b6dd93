/*
 * Plays keyframe clips on an object tree. Play looks up a clip and has Bind resolve its bindings
 * to objects and setters; Advance then moves the time, fires the events passed on the way and has
 * Sample write the curve values. Bound entries point into the curves of clip_, so Bind has to run
 * again whenever clip_ changes. Handlers may call back into the component, so Play and Stop raise
 * plays_, and the event loops and Advance give up when it has changed.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_registry.h"

namespace velmora {
namespace {

// Built-in property names: the part before the dot, and the axis after it.
bool ParseBuiltIn(std::string_view property, int& kind, int& axis) {
    static constexpr std::string_view kinds[] = {"position", "euler", "scale"};
    if (property == "active") {
        kind = 3;
        return true;
    }
    for (int k = 0; k < 3; ++k) {
        // The exact length, 10 for "position.x", is tested first, which makes the look at the
        // dot's place valid and rejects longer names.
        if (property.size() != kinds[k].size() + 2 || !property.starts_with(kinds[k]) ||
            property[kinds[k].size()] != '.')
            continue;
        const char letter = property.back();
        // A wrong axis letter is not an error here: the name then goes on to the registered
        // setters in Bind.
        if (letter < 'x' || letter > 'z') return false;
        kind = k;
        axis = letter - 'x';
        return true;
    }
    return false;
}

}  // namespace

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clips", &Animation::clips_)
        .Field("playAutomatically", &Animation::playAutomatically_)
        .Field("speed", &Animation::speed_)
        .Field("unscaledTime", &Animation::unscaledTime_);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // A clip of the same name is replaced, and the new one goes to the end. With A and B added,
    // adding A again leaves B first, and B is then what an empty name finds.
    std::erase_if(added_, [&](const auto& known) { return known->name == clip->name; });
    added_.push_back(std::move(clip));
}

// Added clips come before the listed ones, so they can stand in for a listed clip of the same
// name. An empty name takes the first clip. A name in neither list gives null, even if
// AnimationClips knows it.
std::shared_ptr<const AnimationClip> Animation::FindClip(std::string_view name) const {
    for (const auto& clip : added_) {
        if (name.empty() || clip->name == name) return clip;
    }
    for (const std::string& known : clips_) {
        if (name.empty() || known == name) return AnimationClips::Find(known);
    }
    return nullptr;
}

float Animation::ClipLength(std::string_view name) const {
    const auto clip = FindClip(name);
    return clip ? clip->length : 0;
}

bool Animation::Play(std::string_view name) {
    // Held in a local until it is known to exist, so a failed call leaves the current clip
    // playing.
    auto clip = FindClip(name);
    if (!clip) {
        Log::Warning(fmt::format("{}: no clip \"{}\" to play", Path(), name));
        return false;
    }
    clip_ = std::move(clip);
    // Needs clip_ already set, since it reads the bindings from there.
    Bind();
    time_ = 0;
    playing_ = true;
    started_ = false;
    ++plays_;
    return true;
}

// Leaves the objects in the pose last sampled; nothing is reset.
void Animation::Stop() {
    playing_ = false;
    ++plays_;
}

void Animation::OnCreated() {
    for (const std::string& name : clips_) {
        // Checked at creation, so a misspelt listed name fails here and not at some later Play.
        if (!AnimationClips::Find(name)) throw ContentError(fmt::format("no animation clip \"{}\"", name));
    }
}

void Animation::OnEnabled() {
    // A clip still playing from before is not restarted, and the lookup avoids Play's warning when
    // there are no clips.
    if (playAutomatically_ && !playing_ && FindClip({})) Play();
}

void Animation::Bind() {
    targets_.clear();
    bound_.clear();
    for (const ClipBinding& binding : clip_->bindings) {
        Bound bound;
        bound.curve = &binding.curve;
        // ParseBuiltIn numbers position, euler, scale and active from 0 to 3, and 4 is left for
        // registered setters. The cast below relies on Bound::Kind keeping this order.
        int kind = 4;
        if (!ParseBuiltIn(binding.property, kind, bound.axis)) {
            const AnimatedProperties::Setter* setter = AnimatedProperties::Find(binding.property);
            if (!setter) {
                throw ContentError(
                    fmt::format("{}: no animated property \"{}\"", binding.where, binding.property));
            }
            // A copy, so registering another setter under this name takes effect only at the next
            // Bind.
            bound.setter = *setter;
        }
        bound.kind = static_cast<Bound::Kind>(kind);
        SceneObject* object = binding.path.empty() ? &Object() : Object().Find(binding.path);
        if (!object) continue;  // the clip may outlive parts of the tree it was made for
        // Bindings of one object share a target, so that their axes are gathered into one write
        // per transform part.
        auto known = std::find_if(targets_.begin(), targets_.end(),
                                  [&](const Target& target) { return target.object.Get() == object; });
        if (known == targets_.end()) {
            // The angles are read once and kept. Sample puts the driven axes into this copy
            // instead of reading the angles back, so undriven axes hold their value from Bind.
            targets_.push_back({object, object->GetTransform().LocalEulerAngles()});
            known = targets_.end() - 1;
        }
        // Stored as an index because targets_ may still grow and move its elements.
        bound.target = static_cast<size_t>(known - targets_.begin());
        bound_.push_back(std::move(bound));
    }
}

void Animation::Sample(float time) {
    struct Pose {
        Vec3 position, scale;
    };
    // Position and scale are read afresh on each call, so a clip driving only position.y keeps the
    // x and z that other code has set since.
    std::vector<Pose> poses(targets_.size());
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (SceneObject* object = targets_[i].object.Get()) {
            poses[i] = {object->GetTransform().LocalPosition(), object->GetTransform().LocalScale()};
        }
        targets_[i].position = targets_[i].rotation = targets_[i].scale = false;
    }
    for (const Bound& bound : bound_) {
        Target& target = targets_[bound.target];
        SceneObject* object = target.object.Get();
        if (!object) continue;
        const float value = bound.curve->Evaluate(time);
        switch (bound.kind) {
            case Bound::Kind::Position:
                poses[bound.target].position[bound.axis] = value;
                target.position = true;
                break;
            case Bound::Kind::Euler:
                target.euler[bound.axis] = value;
                target.rotation = true;
                break;
            case Bound::Kind::Scale:
                poses[bound.target].scale[bound.axis] = value;
                target.scale = true;
                break;
            case Bound::Kind::Active:
                // Active states and named setters act at once, while transform values wait for the
                // loop below.
                object->SetActive(value > 0.5f);
                break;
            case Bound::Kind::Named:
                bound.setter(*object, value);
                break;
        }
    }
    for (size_t i = 0; i < targets_.size(); ++i) {
        // Looked up again, because a setter called above may have destroyed the object.
        SceneObject* object = targets_[i].object.Get();
        if (!object) continue;
        Transform& transform = object->GetTransform();
        if (targets_[i].position) transform.SetLocalPosition(poses[i].position);
        if (targets_[i].rotation) transform.SetLocalEulerAngles(targets_[i].euler);
        if (targets_[i].scale) transform.SetLocalScale(poses[i].scale);
    }
}

void Animation::Advance(float scaledDelta, float unscaledDelta) {
    if (!playing_ || !clip_) return;
    // Remembered so that a Play or Stop made by an event handler can be noticed after the events
    // have fired.
    const uint64_t play = plays_;
    const double before = time_;
    time_ += static_cast<double>(unscaledTime_ ? unscaledDelta : scaledDelta) * speed_;
    // Gets the unwrapped times, from which whole cycles can be counted. The last argument lets the
    // first step include its own start, or an event at 0 would be missed.
    FireEvents(before, time_, !started_);
    started_ = true;
    if (play != plays_ || !IsAlive()) return;  // a handler stopped or replaced the clip
    const float length = clip_->length;
    // Samples exactly at the end, so a step from 0.9 to 1.1 in a clip of length 1 still leaves the
    // final pose. In other wrap modes playback goes on.
    if (clip_->wrap == WrapMode::Clamp && time_ >= length) {
        Sample(length);
        playing_ = false;
        return;
    }
    Sample(WrapTime(static_cast<float>(time_), length, clip_->wrap));
}

// Fires the events in the range after from, up to and including to. Time running backwards fires
// none.
void Animation::FireEvents(double from, double to, bool includeStart) {
    if (clip_->events.empty() || to < from) return;
    const double length = clip_->length;
    // The moments of one pass: forward, then back again for a ping-pong clip.
    std::vector<std::pair<double, const std::string*>> moments;
    for (const ClipEvent& event : clip_->events) {
        if (event.time > length) continue;
        moments.emplace_back(event.time, &event.name);
    }
    // Zero stands for a single pass. A looping clip of length 0 ends up there too, which avoids a
    // division by zero below.
    double cycle = 0;
    if (clip_->wrap == WrapMode::Loop) cycle = length;
    if (clip_->wrap == WrapMode::PingPong) {
        cycle = 2 * length;
        for (const ClipEvent& event : clip_->events) {
            // With length 2, an event at 0.5 also gets the moment 3.5 on the way back. One exactly
            // at the turn is not doubled.
            if (event.time < length) moments.emplace_back(2 * length - event.time, &event.name);
        }
    }
    // Stable, so events at the same moment fire in the order the clip lists them.
    std::stable_sort(moments.begin(), moments.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto due = [&](double at) { return (at > from || (includeStart && at >= from)) && at <= to; };
    const uint64_t play = plays_;
    if (!(cycle > 0)) {
        for (const auto& [at, name] : moments) {
            if (!due(at)) continue;
            Fire(*name);
            // The rest of the step's events are dropped once a handler has stopped or restarted
            // playback or the component is gone.
            if (play != plays_ || !IsAlive()) return;
        }
        return;
    }
    const double first = std::floor(from / cycle);
    const double last = std::floor(to / cycle);
    // Visits each cycle the step touches: in a loop of length 2, going from 1.9 to 2.6 covers
    // cycles 0 and 1, and an event at 0.5 fires at 2.5. The cap of 10000 cycles bounds a huge step
    // over a tiny clip.
    for (double k = first; k <= last && k < first + 10000; ++k) {
        for (const auto& [at, name] : moments) {
            if (!due(k * cycle + at)) continue;
            Fire(*name);
            if (play != plays_ || !IsAlive()) return;
        }
    }
}

void Animation::Fire(const std::string& name) {
    listener_(name);
    // Gathered before any is called, since a handler may add or remove components during the walk.
    // Ref then shows which of them are still there.
    std::vector<Ref<Component>> listeners;
    for (Component* component : Object().Components()) {
        if (component->IsAlive() && component->Type() && component->Type()->FindHandler(name)) {
            listeners.emplace_back(component);
        }
    }
    for (const Ref<Component>& component : listeners) {
        if (Component* alive = component.Get(); alive && alive->IsAlive())
            (*alive->Type()->FindHandler(name))(*alive);
    }
}

}  // namespace velmora
