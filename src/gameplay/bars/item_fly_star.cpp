/*
 * Makes two kinds of flying icon that grow, travel to an interface element and destroy themselves
 * on arrival. A star is made by Create and stays small and still until SetInit starts its growth
 * and flight. ItemFly::Create launches a burst in one call, giving each copy its target and
 * starting it. New icons are pinned to their transform so that the interface layout keeps the
 * position just set.
 */
#include "gameplay/bars/item_fly_star.h"

#include <algorithm>

#include "common/geometry/random_points.h"
#include "common/scene/templates.h"
#include "content/catalogue/load_manager.h"
#include "content/settings/settings_assets.h"
#include "core/animation/path_animations.h"
#include "core/animation/scale_animations.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "gameplay/bars/fly_anchors.h"
#include "gameplay/bars/layout_follows_transform.h"

namespace velmora {
namespace {

constexpr float kStarStartScale = 0.2f;
constexpr float kStarGrowSeconds = 0.4f;
constexpr int kMostIcons = 12;
constexpr float kIconGapSeconds = 0.05f;
constexpr float kIconSpread = 150;
constexpr float kIconScale = 0.85f;
constexpr float kIconGrowSeconds = 0.3f;
constexpr float kIconFlySeconds = 0.6f;

ItemFlyStar* MakeStar(Vec3 position) {
    SceneObject* parent = LayerControl::LayerWindowUI.Get();
    ItemFlyStar* star = Commonfun::InstancePrefab<ItemFlyStar>("ItemFlyStar", parent);
    if (!star) return nullptr;
    Transform& transform = star->GetTransform();
    transform.SetLocalScale({kStarStartScale, kStarStartScale, kStarStartScale});
    // Depth is dropped, so the star lies in the plane z = 0 whatever the source's distance from
    // the camera.
    transform.SetPosition({position.x, position.y, 0});
    PinLayoutToTransform(star->Object());
    return star;
}

}  // namespace

void ItemFlyStar::Describe(TypeBuilder<ItemFlyStar>& type) {
    type.Field("m_goldIcon", &ItemFlyStar::m_goldIcon);
}

ItemFlyStar* ItemFlyStar::Create(const Transform& from) {
    const Vec3 world = from.Position();
    const SceneCamera* camera = SceneCamera::Main();
    // Without a main camera the world position is used unconverted.
    return MakeStar(camera ? camera->WorldToScreenPoint(world) : world);
}

ItemFlyStar* ItemFlyStar::Create(float x, float y, float z) {
    return MakeStar({x, y, z});
}

void ItemFlyStar::SetInit(Transform* target) {
    AniScale::Create(Object(), kStarStartScale, 1.0f, kStarGrowSeconds);
    if (!target) {
        if (SceneObject* counter = ItemPositionStar::trf.Get()) target = &counter->GetTransform();
    }
    // With neither a given target nor a live counter there is nowhere to fly, so the star is
    // destroyed inside this call.
    if (!target) {
        FlyEnd();
        return;
    }
    const ConfigTime* times = ConfigTime::i();
    const float stay = times ? times->m_StoneStay : 0;
    const float fly = times ? times->m_Stonefly : 0;
    AniBezierUIMove::Create(Object(), *target, fly, stay, Delegate<void()>{this, &ItemFlyStar::FlyEnd});
}

void ItemFlyStar::FlyEnd() {
    World::Current().Destroy(Object());
}

void ItemFly::Describe(TypeBuilder<ItemFly>& type) {
    type.Field("Icon", &ItemFly::Icon).Field("target", &ItemFly::target);
}

void ItemFly::ShopFly(float dur) {
    time = Time::UnscaledNow() + dur;
}

void ItemFly::Create(std::string_view name, Transform& target, int count) {
    // ShopFly(2) at clock 10 sets the limit to 12, and new bursts are refused up to and including
    // that moment; a burst already begun goes on.
    if (Time::UnscaledNow() <= *time) return;
    // Later launches run after this call has returned, so the name is copied out of the view and
    // the target is held as a Ref, looked up again for each icon.
    const std::string templateName(name);
    const Ref<SceneObject> goal = &target.Object();
    const Delegate<void(int)> launch = [templateName, goal](int /*index*/) {
        SceneObject* live = goal.Get();
        SceneObject* overlay = LayerControl::Overlay.Get();
        if (!live || !overlay) return;
        SceneObject* icon = Commonfun::InstancePrefab(templateName, overlay, false);
        if (!icon) return;
        icon->SetActive(true);
        Transform& transform = icon->GetTransform();
        transform.SetLocalPosition(Commonfun::RandonCircularXY({0, 0, 0}, kIconSpread, kIconGapSeconds));
        transform.SetLocalScale({kIconScale, kIconScale, kIconScale});
        PinLayoutToTransform(*icon);
        if (ItemFly* fly = icon->GetComponent<ItemFly>()) {
            // The target must be set before SetInit, which starts the flight only when it finds
            // one.
            fly->target = live;
            fly->SetInit();
        }
    };
    // A count of 30 gives 12 icons: one launched here and now, 11 by the loop. Zero or a negative
    // count launches none.
    const int icons = std::min(count, kMostIcons);
    if (icons <= 0) return;
    launch(0);
    DelayFunction::Static_RunFunctionLoopCallBackIndex(launch, LayerControl::Loading, icons - 1,
                                                       kIconGapSeconds, kIconGapSeconds, {}, true);
}

void ItemFly::SetInit() {
    const std::shared_ptr<Curve> grow = LoadManager::LoadCurve("FlyScale");
    const std::shared_ptr<Curve> path = LoadManager::LoadCurve("Fly");
    AniScale::Create(Object(), kIconScale, 1.0f, kIconGrowSeconds, 0.0f, Delegate<void()>{}, grow.get(),
                     false, true);
    if (SceneObject* goal = target.Get()) {
        AniTr2TrUI::Create(Object(), goal->GetTransform(), kIconFlySeconds, kIconFlySeconds,
                           Delegate<void()>{this, &ItemFly::FlyEnd}, path.get(), false, true);
    }
}

void ItemFly::FlyEnd() {
    World::Current().Destroy(Object());
}

}  // namespace velmora
