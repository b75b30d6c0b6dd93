/*
 * Spawns short-lived effects and reward boxes from templates, then places, animates and removes
 * them. Create makes the object under a parent but neither places it nor sets a time for its end;
 * the caller follows with a SetInit or SetInit2, which does the rest. Timed steps go either
 * through the timer hub, with the object as owner, or through the world's delayed Destroy. The
 * closable ones can also end earlier through Btn_Close, which hands over to the shared PanelClose.
 */
#include "core/effects/effect_objects.h"

#include <algorithm>
#include <cmath>

#include "common/scene/templates.h"
#include "common/widgets/widget_setters.h"
#include "core/timing/delay_function.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr int kClickSound = 1;

// Through the timer hub, owned by the object itself: an effect that goes first loses the step.
void DestroyAfter(SceneObject& object, float seconds) {
    // The callback holds a Ref and looks the object up again when it fires, so one destroyed in
    // the meantime is left alone.
    const Ref<SceneObject> owner(object);
    DelayFunction::Static_RunFunctionForSeconds(
        [owner] {
            if (SceneObject* live = owner.Get()) live->GetWorld().Destroy(*live);
        },
        owner, seconds);
}

// Later, through the timer hub, owned by the object.
void PlayLater(SceneObject& object, const Ref<SkeletonPlayer>& graphic, int track, std::string animation,
               float seconds) {
    // The owner covers the object alone; the player is looked up separately, as it may be gone
    // while the object still lives.
    DelayFunction::Static_RunFunctionForSeconds(
        [graphic, track, animation = std::move(animation)] {
            if (SkeletonPlayer* live = graphic.Get()) live->SetAnimation(track, animation, true);
        },
        &object, seconds);
}

}  // namespace

clearFX* clearFX::Create(SceneObject* _parent) {
    clearFX* made = Commonfun::InstancePrefab<clearFX>("bubbleFX", _parent);
    // A further call replaces this with the newest effect, even while an earlier one is still
    // showing.
    i = made;
    return made;
}

void clearFX::SetInit(Vec3 _pos) {
    GetTransform().SetPosition(_pos);
    DestroyAfter(Object(), 1);
}

void clearFX::FitTo(const Bounds& bounds) {
    // Half the mesh's diagonal reaches every point of it; most pieces are flatter than they are wide,
    // so a little less keeps the ring close without hiding it under the piece.
    ringRadius_ = std::max(0.3f, glm::length(bounds.Size()) * 0.5f * 0.85f);
}

void clearFX::OnLateUpdate() {
    // Sets the world rotation back to identity each time, so a turning parent does not tilt the
    // ring.
    GetTransform().SetRotation(Quat(1, 0, 0, 0));
    if (SceneObject* ring = m_ring.Get()) {
        constexpr double kPulsesPerSecond = 1.2;
        constexpr float kPulse = 0.08f;
        // The product is formed in double and narrowed once at the end. One pulse lasts 1 / 1.2,
        // about 0.83 seconds, and the scale swings by 8 percent: a radius of 2 moves between 1.84
        // and 2.16.
        const auto phase = static_cast<float>(Time::Now() * kPulsesPerSecond * 2 * 3.14159265358979);
        const float radius = ringRadius_ * (1 + kPulse * std::sin(phase));
        ring->GetTransform().SetLocalScale({radius, radius, radius});
    }
}

ItemRecieveFX* ItemRecieveFX::Create(SceneObject* _parent, std::string_view _res) {
    return Commonfun::InstancePrefab<ItemRecieveFX>(_res, _parent);
}

void ItemRecieveFX::SetInit(Vec3 _pos, float _delay) {
    GetTransform().SetPosition(_pos);
    DestroyAfter(Object(), _delay);
}

// Sets no removal, unlike the form with a delay: the effect stays until something else destroys
// it.
void ItemRecieveFX::SetInit(Vec3 _pos) {
    GetTransform().SetPosition(_pos);
}

jiao_caidai4* jiao_caidai4::Create(SceneObject* parent) {
    return Commonfun::InstancePrefab<jiao_caidai4>("jiao_caidai4", parent);
}

void jiao_caidai4::SetInit(Vec3 pos, Vec3 angle) {
    GetTransform().SetLocalPosition(pos);
    GetTransform().SetLocalEulerAngles(angle);
    // The end is fixed here already, so the effect goes even when nobody presses close.
    Object().GetWorld().Destroy(Object(), 4);
}

void jiao_caidai4::Btn_Close() {
    Commonfun::PlayAudio(kClickSound);
    PanelClose();
}

void SpineBlueBox::Describe(TypeBuilder<SpineBlueBox>& type) {
    type.Field("skeletonGraphic", &SpineBlueBox::skeletonGraphic)
        .Handler("Btn_Close", &SpineBlueBox::Btn_Close);
}

SpineBlueBox* SpineBlueBox::Create(SceneObject* parent) {
    return Commonfun::InstancePrefab<SpineBlueBox>("SpineBlueBox", parent);
}

// skeletonGraphic has to be set before this call, as it is used without a check.
void SpineBlueBox::SetInit(const std::string& Ani, float delaydestroy) {
    skeletonGraphic->SetAnimation(1, Ani, false);
    Object().GetWorld().Destroy(Object(), delaydestroy);
}

// Here delaydestroy is the wait before Ani2 starts, not a lifetime; nothing in this method removes
// the box. The animations go on separate tracks, 10 and 100.
void SpineBlueBox::SetInit2(const std::string& Ani, const std::string& Ani2, float delaydestroy) {
    GetTransform().SetLocalPosition({0, -200, 0});
    skeletonGraphic->SetAnimation(10, Ani, false);
    PlayLater(Object(), skeletonGraphic, 100, Ani2, delaydestroy);
}

void SpineBlueBox::Btn_Close() {
    Commonfun::PlayAudio(kClickSound);
    PanelClose();
}

void SpineGoldBox::Describe(TypeBuilder<SpineGoldBox>& type) {
    type.Field("skeletonGraphic", &SpineGoldBox::skeletonGraphic)
        .Handler("Btn_Close", &SpineGoldBox::Btn_Close);
}

SpineGoldBox* SpineGoldBox::Create(SceneObject* parent) {
    return Commonfun::InstancePrefab<SpineGoldBox>("SpineGoldBox", parent);
}

// As in SpineBlueBox, delaydestroy only delays Ani2. Both animations use track 1 here, so Ani2
// takes the place of Ani.
void SpineGoldBox::SetInit2(const std::string& Ani, const std::string& Ani2, float delaydestroy) {
    GetTransform().SetLocalPosition({0, -200, 0});
    skeletonGraphic->SetAnimation(1, Ani, false);
    PlayLater(Object(), skeletonGraphic, 1, Ani2, delaydestroy);
}

void SpineGoldBox::Btn_Close() {
    Commonfun::PlayAudio(kClickSound);
    PanelClose();
}

void SpineFangkuaibaoxiang::Describe(TypeBuilder<SpineFangkuaibaoxiang>& type) {
    type.Field("skeletonGraphic", &SpineFangkuaibaoxiang::skeletonGraphic)
        .Handler("Btn_Close", &SpineFangkuaibaoxiang::Btn_Close);
}

SpineFangkuaibaoxiang* SpineFangkuaibaoxiang::Create(SceneObject* parent) {
    return Commonfun::InstancePrefab<SpineFangkuaibaoxiang>("SpineFangkuaibaoxiang", parent);
}

void SpineFangkuaibaoxiang::SetInit(const std::string& Ani, float delaydestroy) {
    skeletonGraphic->SetAnimation(1, Ani, false);
    Object().GetWorld().Destroy(Object(), delaydestroy);
}

// Closes without the click sound that the other boxes play.
void SpineFangkuaibaoxiang::Btn_Close() {
    PanelClose();
}

}  // namespace velmora
