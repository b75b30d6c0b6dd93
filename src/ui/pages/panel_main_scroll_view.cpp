/*
 * Builds the main menu and moves its strip of three pages, where page n lies at x = -n × canvas
 * width. A tab press moves the strip through `MainPageMoveTarget`; a swipe is followed frame by
 * frame by `MainPageMove` and settled on a page when it ends. Both ways share the strip and
 * `currX`, the x last settled on, and both announce the page so that the tab bar and the
 * decorations follow. The pages must exist before the swipe handlers are handed out, since these
 * go to the objects found at that moment.
 */
#include "ui/pages/panel_main_scroll_view.h"

#include <cmath>

#include "common/collections/page_slots.h"
#include "common/screen/screen_mapping.h"
#include "content/settings/settings_assets.h"
#include "core/animation/position_animations.h"
#include "core/layers/layer_control.h"
#include "core/layers/message_channels.h"
#include "core/screen/canvas_width.h"
#include "engine/base/log.h"
#include "engine/host/input_module.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/analytics/game_events.h"
#include "ui/home/panel_home.h"
#include "ui/pages/menu_bars.h"
#include "ui/rank/panel_rank.h"
#include "ui/shop/panel_shop.h"

namespace velmora {
namespace {

constexpr float kStripGlide = 0.3f;

float CanvasW() {
    return *CanvasWidth::width;
}

const Curve* StripCurve() {
    const ConfigCurve* curves = ConfigCurve::i();
    return curves ? &curves->m_02 : nullptr;
}

void GlideStrip(SceneObject& strip, float from, float to) {
    AniLp2Lp::Create(strip, Vec3{from, 0, 0}, Vec3{to, 0, 0}, kStripGlide, 0.0f, Delegate<void()>(),
                     StripCurve());
}

// Depth first in sibling order, the slot itself excluded.
void AddSwipeHandlers(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        // The one test for both kinds means that an object with an image and a label gets a single
        // handler. Objects with neither are passed over, but their children are still searched.
        if (child->GetComponent<Image>() || child->GetComponent<Label>()) child->AddComponent<MainPageMove>();
        AddSwipeHandlers(*child);
    }
}

}  // namespace

// --- the menu ---

void PanelMainScrollView::Describe(TypeBuilder<PanelMainScrollView>& type) {
    type.Field("m_Parents", &PanelMainScrollView::m_Parents)
        .Handler("Btn_Close", &PanelMainScrollView::Btn_Close);
}

PanelMainScrollView* PanelMainScrollView::Create() {
    PanelMainScrollView* made = Instantiate(LayerControl::LayerGameUI);
    *i = made;
    return made;
}

void PanelMainScrollView::SetInit() {
    // The pages are not there yet when this returns: `Build` runs after a short fixed-step delay,
    // so callers must not reach for them straight away.
    DelayFunction::Static_RunFunctionForFixed({this, &PanelMainScrollView::Build}, &Object(), 1);
}

void PanelMainScrollView::DestroyInstance() {
    if (PanelMainScrollView* live = i->Get()) live->Object().GetWorld().Destroy(live->Object());
}

void PanelMainScrollView::Btn_Close() {
    ClickSound();
    Close();
}

void PanelMainScrollView::RegistEvent() {
    Panel::RegistEvent();
    // The menu takes no banner, also one that a dialog of the level left behind asks for.
    Fun::BannerlessScreen(true);
    DispathMethod::registerEvent("PanelMainScrollViewEventIndex", {this, &PanelMainScrollView::OnEventIndex});
}

void PanelMainScrollView::RemoveEvent() {
    Panel::RemoveEvent();
    Fun::BannerlessScreen(false);
    DispathMethod::removeEvent("PanelMainScrollViewEventIndex", {this, &PanelMainScrollView::OnEventIndex});
}

void PanelMainScrollView::Build() {
    // The slots are indexed 0 to 2 below. With any other count nothing is built and the game state
    // stays as it was.
    if (m_Parents.size() != 3) {
        Log::Failure("PanelMainScrollView: the menu needs three page slots");
        return;
    }
    Singleton<Data>::i()->gameState = GameState::main;
    // Places the strip on the home page without a glide. The announcement this sends comes before
    // the bars and pages below are made, which is why page 1 is announced again after them.
    MainPageMoveTarget::SetIndex(1);
    HideObjectManager::DispathEvent(HideEvent::Control, false);
    if (ItemHomeTopBar* bar = ItemHomeTopBar::Create(&Object())) bar->SetInit();
    if (ItemHomeBottomBar* bar = ItemHomeBottomBar::Create(&Object())) bar->SetInit();
    // A page that cannot be made leaves its slot empty, and the others are still built.
    if (PanelShop* shop = PanelShop::Create(m_Parents[0].Get())) shop->SetInit(ShopType::Main);
    if (PanelHome* home = PanelHome::Create(m_Parents[1].Get())) home->SetInit();
    if (PanelRank* rank = PanelRank::Create(m_Parents[2].Get())) rank->SetInit();
    if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->HideBanner();
    SendMainPage(1);
    // The walk comes last because it reaches just the objects that exist now. Anything added to a
    // page later gets no swipe handler from here.
    for (const Ref<SceneObject>& slot : m_Parents) {
        if (SceneObject* live = slot.Get()) AddSwipeHandlers(*live);
    }
}

// --- the strip ---

SceneObject* MainPageMoveTarget::Strip() {
    SceneObject* strip = target->Get();
    // A strip whose removal has been asked for counts as gone, so a closing menu is no longer
    // moved.
    return strip && !strip->IsDestroying() ? strip : nullptr;
}

void MainPageMoveTarget::SetIndex(int i) {
    // Page 2 on a canvas 1000 wide gives x = -2000. `currX` keeps whole units, so a fraction of
    // the width is cut off there but not in the strip's position.
    const float x = -CanvasW() * static_cast<float>(i);
    if (SceneObject* strip = Strip()) {
        const Vec3 at = strip->GetTransform().LocalPosition();
        strip->GetTransform().SetLocalPosition({x, at.y, at.z});
        *currX = static_cast<int>(x);
    }
    // This is sent even without a strip, whereas `SetIndexAni` then returns without announcing
    // anything.
    SendMainPage(i);
}

void MainPageMoveTarget::SetIndexAni(int i) {
    SceneObject* strip = Strip();
    if (!strip) return;
    const float x = -CanvasW() * static_cast<float>(i);
    // The glide starts from where the strip is now, so a tab pressed during another glide does not
    // make it jump. `currX` already holds the goal while the strip is still on its way.
    GlideStrip(*strip, strip->GetTransform().LocalPosition().x, x);
    *currX = static_cast<int>(x);
    SendMainPage(i);
}

void MainPageMoveTarget::OnCreated() {
    *target = &Object();
}

// --- the swipe ---

void MainPageMove::OnAwake() {
    // The three values are taken once, at creation. A width of 1000 gives a threshold of 100 for
    // changing page and 70 of play beyond either end.
    width = CanvasW();
    widthdiff = 0.1f * width;
    surpass = 0.07f * width;
}

void MainPageMove::OnStart() {
    // The entries are in page order, so an index into this list is also a page number. They must
    // match the positions that `SetIndex` works out.
    m_PosIndex = {0, -width, -2 * width};
    // The search starts at the object itself and stops at the nearest scroll view above it. The
    // release handler uses the result to tell a sideways swipe from scrolling the list.
    for (SceneObject* at = &Object(); at; at = at->Parent()) {
        if (ScrollView* view = at->GetComponent<ScrollView>()) {
            scrollRect = view;
            isScrollView = true;
            break;
        }
    }
}

void MainPageMove::RegistEvent() {
    DispathMethod::registerEvent2(EventGroup(), "MainPageMoveEventShop", {this, &MainPageMove::OnEventShop});
}

void MainPageMove::OnPointerPress(const PointerData& /*pointer*/) {
    isDown = true;
    // `DownPosition` stays at the start of the drag to give its direction at the end, while
    // `mousePosition` moves along with each step in `OnUpdate`.
    mousePosition = DownPosition = Commonfun::MousePosition();
    isLRMove = false;
}

void MainPageMove::OnPointerRelease(const PointerData& /*pointer*/) {
    if (isScrollView) {
        // From here on `DownPosition` holds the whole drag, not a point. A drag of 30 across and
        // 10 down counts as sideways; equal amounts do not, and the strip is settled at once.
        DownPosition = DownPosition - Commonfun::MousePosition();
        if (std::abs(DownPosition.x) > std::abs(DownPosition.y)) {
            // A sideways drag inside a list: the strip takes it until the finger is lifted.
            isLRMove = true;
            // The list is switched off so that it does not scroll along. `isDown` stays true on
            // this way out, so `OnUpdate` goes on moving the strip and ends the drag itself.
            if (ScrollView* view = scrollRect.Get()) view->SetEnabled(false);
            return;
        }
    }
    isDown = false;
    AniMove();
}

void MainPageMove::OnUpdate() {
    if (!isDown) return;
    if (SceneObject* strip = MainPageMoveTarget::Strip()) {
        const Vec2 pointer = Commonfun::MousePosition();
        offset = pointer.x - mousePosition.x;
        Transform& transform = strip->GetTransform();
        Vec3 at = transform.LocalPosition();
        // The pointer's step is treated as a share of the width: at a width of 1000, a step of 0.1
        // moves the strip by 100.
        at.x += offset * width;
        // The last entry is the leftmost position. At a width of 1000 the strip stays between
        // -2070 and 70.
        const float lowest = m_PosIndex.back() - surpass;
        if (at.x < lowest) at.x = lowest;
        if (at.x > surpass) at.x = surpass;
        transform.SetLocalPosition(at);
        mousePosition = pointer;
    }
    // Ends the sideways drags that `OnPointerRelease` left open. The list must be switched on
    // again here, or it could no longer be scrolled.
    if (isLRMove && Input().PointerReleased()) {
        if (ScrollView* view = scrollRect.Get()) view->SetEnabled(true);
        AniMove();
    }
}

void MainPageMove::AniMove() {
    DelayFunction::Static_CoolDownFun({this, &MainPageMove::CDAniMove}, 0.1f);
}

void MainPageMove::CDAniMove() {
    SceneObject* strip = MainPageMoveTarget::Strip();
    if (!strip) return;
    // Stops `OnUpdate` from following the pointer, which would otherwise pull against the glide
    // started below.
    isDown = false;
    const float x = strip->GetTransform().LocalPosition().x;
    const float nearest = Commonfun::FindNearestValue(m_PosIndex, x);
    // The choice rests on the nearest page, the threshold and the x last settled on, so `currX`
    // must still hold the old page here. It is overwritten after the glide has been started.
    const float to = Commonfun::FindNearestValue2(m_PosIndex, x, nearest, widthdiff,
                                                  static_cast<float>(*MainPageMoveTarget::currX));
    GlideStrip(*strip, x, to);
    currValue = to;
    *MainPageMoveTarget::currX = static_cast<int>(to);
    const int page = Commonfun::JumpIndex(m_PosIndex, to);
    if (page == 0) LogEventGold::Shoping_Open("Icon");
    SendMainPage(page);
}

}  // namespace velmora
