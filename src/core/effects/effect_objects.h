#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/component/my_behaviour.h"
#include "core/events/message_dispatcher.h"
#include "engine/animation/skeleton_data.h"
#include "engine/animation/skeleton_player.h"
#include "engine/effects/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"

namespace velmora {

// Effects are templates with one of these on their root: `Create` makes the template of the class
// under a parent (active, at the origin, unscaled, unturned) and gives its component; the effect
// ends itself, or goes with its parent.

// The class's listener group holds one listener that nothing sends to; the group goes at destruction.
template <class T>
class GroupedEffect : public MyBehaviour {
public:
    void RegistEvent() override {
        DispathMethod::registerEvent2(std::string(T::EventGroup), std::string(T::EventXxx),
                                      {static_cast<T*>(this), &GroupedEffect::OnEventXxx});
    }
    void RemoveEvent() override { DispathMethod::removeEvent2(std::string(T::EventGroup)); }

private:
    void OnEventXxx(const std::any& /*obj*/) {}
};

// Template "bubbleFX": the hint mark of a piece.
class clearFX : public MyBehaviour {
public:
    static inline Ref<clearFX> i;  // the one made last
    std::vector<Ref<ParticleEmitter>> m_list;
    Ref<SceneObject> m_ring;  // a ring of radius 1 that lies flat around the piece

    static void Describe(TypeBuilder<clearFX>& type) { type.Field("m_ring", &clearFX::m_ring); }
    static clearFX* Create(SceneObject* _parent);
    // Placed in the world; gone 1 s of scaled time later.
    void SetInit(Vec3 _pos);
    // Sizes the ring to reach round a piece whose mesh has these bounds, however it lies.
    void FitTo(const Bounds& bounds);
    // The piece tumbles; its mark stays level, so that the ring reads as a ring from above, and pulses.
    void OnLateUpdate() override;

private:
    float ringRadius_ = 1;
};

// The template of the name given: pickup and marker effects of the field.
class ItemRecieveFX : public MyBehaviour {
public:
    static ItemRecieveFX* Create(SceneObject* _parent, std::string_view _res);
    // Placed in the world; gone `_delay` s of scaled time later (at once for 0 or less).
    void SetInit(Vec3 _pos, float _delay);
    // Placed only; it stays until its owner goes.
    void SetInit(Vec3 _pos);
};

// Template "jiao_caidai4": a victory ribbon that lasts 4 s.
class jiao_caidai4 : public GroupedEffect<jiao_caidai4> {
public:
    static constexpr std::string_view EventGroup = "jiao_caidai4EventGroup";
    static constexpr std::string_view EventXxx = "jiao_caidai4EventXxx";

    static void Describe(TypeBuilder<jiao_caidai4>& type) {
        type.Handler("Btn_Close", &jiao_caidai4::Btn_Close);
    }
    static jiao_caidai4* Create(SceneObject* parent);
    void SetInit(Vec3 pos, Vec3 angle);
    // The click, then the shared closing.
    void Btn_Close();
};

// Template "SpineBlueBox": the level chest opening.
class SpineBlueBox : public GroupedEffect<SpineBlueBox> {
public:
    static constexpr std::string_view EventGroup = "SpineBlueBoxEventGroup";
    static constexpr std::string_view EventXxx = "SpineBlueBoxEventXxx";

    Ref<SkeletonPlayer> skeletonGraphic;

    static void Describe(TypeBuilder<SpineBlueBox>& type);
    static SpineBlueBox* Create(SceneObject* parent);
    // `Ani` once on track 1; the object goes `delaydestroy` s later.
    void SetInit(const std::string& Ani, float delaydestroy);
    // `Ani` once on track 10, then after `delaydestroy` s `Ani2` looping on track 100; it stays.
    void SetInit2(const std::string& Ani, const std::string& Ani2, float delaydestroy);
    void Btn_Close();
};

// Template "SpineGoldBox": the star chest opening.
class SpineGoldBox : public GroupedEffect<SpineGoldBox> {
public:
    static constexpr std::string_view EventGroup = "SpineGoldBoxEventGroup";
    static constexpr std::string_view EventXxx = "SpineGoldBoxEventXxx";

    Ref<SkeletonPlayer> skeletonGraphic;
    std::shared_ptr<const SkeletonData> asset;  // set on the template; not read

    static void Describe(TypeBuilder<SpineGoldBox>& type);
    static SpineGoldBox* Create(SceneObject* parent);
    // `Ani` once on track 1, replaced after `delaydestroy` s by `Ani2` looping there; it stays.
    void SetInit2(const std::string& Ani, const std::string& Ani2, float delaydestroy);
    void Btn_Close();
};

// Template "SpineFangkuaibaoxiang".
class SpineFangkuaibaoxiang : public GroupedEffect<SpineFangkuaibaoxiang> {
public:
    static constexpr std::string_view EventGroup = "SpineFangkuaibaoxiangEventGroup";
    static constexpr std::string_view EventXxx = "SpineFangkuaibaoxiangEventXxx";

    Ref<SkeletonPlayer> skeletonGraphic;

    static void Describe(TypeBuilder<SpineFangkuaibaoxiang>& type);
    static SpineFangkuaibaoxiang* Create(SceneObject* parent);
    void SetInit(const std::string& Ani, float delaydestroy);
    // Closes without the click.
    void Btn_Close();
};

}  // namespace velmora
