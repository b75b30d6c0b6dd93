// The choice of a page and what follows it besides the strip: the decorations and the two bars of the
// main menu.
#include "ui/pages/menu_bars.h"

#include "core/animation/position_animations.h"
#include "core/events/message_dispatcher.h"
#include "core/timing/delay_function.h"
#include "platform/analytics/game_events.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/pages/panel_main_scroll_view.h"

namespace velmora {
namespace {

// The sender and both kinds of listener share this name, and registering and removing must use the
// same one.
constexpr const char* kChooseMessage = "CommonChooseMoveEventTarget";

// The payload for `group`, or null for another group or none.
const CommonChooseMoveType* ChoiceOf(const std::any& obj, int group) {
    // The pointer form of `any_cast` gives null for a payload of another type, so such a message
    // is ignored instead of throwing.
    const auto* choice = std::any_cast<CommonChooseMoveType>(&obj);
    return choice && choice->group == group ? choice : nullptr;
}

}  // namespace

void SendMainPage(int page) {
    DispathMethod::dispathEvent(kChooseMessage, CommonChooseMoveType{CommonChooseMoveType::kMainPages, page});
}

void CommonChooseMove::Describe(TypeBuilder<CommonChooseMove>& type) {
    type.Field("offset", &CommonChooseMove::offset)
        .Field("group", &CommonChooseMove::group)
        .Field("target", &CommonChooseMove::target);
}

void CommonChooseMove::RegistEvent() {
    DispathMethod::registerEvent(kChooseMessage, {this, &CommonChooseMove::OnTarget});
}

void CommonChooseMove::RemoveEvent() {
    // Name and handler must match the pair given in `RegistEvent`, or the subscription would
    // outlive the decoration.
    DispathMethod::removeEvent(kChooseMessage, {this, &CommonChooseMove::OnTarget});
}

void CommonChooseMove::OnTarget(const std::any& obj) {
    const CommonChooseMoveType* choice = ChoiceOf(obj, group);
    if (!choice) return;
    // `isState` records whether the offset is applied, because the moves are relative and the same
    // page is often announced more than once. With target 1, the pages 1, 1, 2 give one move by
    // `offset`, nothing, and one move back.
    if (choice->target == target && !isState) {
        AniOffect::Create(Object(), offset, 0.1f);
        isState = true;
    } else if (choice->target != target && isState) {
        AniOffect::Create(Object(), -offset, 0.1f);
        isState = false;
    }
}

void ItemHomeBottomBar::Describe(TypeBuilder<ItemHomeBottomBar>& type) {
    type.Field("_light", &ItemHomeBottomBar::_light)
        .Field("_posPreX", &ItemHomeBottomBar::_posPreX)
        .Field("_ListX", &ItemHomeBottomBar::_ListX)
        .Handler("Btn_Shop", &ItemHomeBottomBar::Btn_Shop)
        .Handler("Btn_Home", &ItemHomeBottomBar::Btn_Home)
        .Handler("Btn_Rank", &ItemHomeBottomBar::Btn_Rank);
}

ItemHomeBottomBar* ItemHomeBottomBar::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemHomeBottomBar::Btn_Shop() {
    ClickSound();
    // `SetIndexAni` starts the glide and announces the page at once if there is a strip. The
    // announcement sent 0.1 s later does not depend on the strip.
    MainPageMoveTarget::SetIndexAni(0);
    LogEventGold::Shoping_Open("Icon");
    AnnounceLater(0);
}

void ItemHomeBottomBar::Btn_Home() {
    ClickSound();
    MainPageMoveTarget::SetIndexAni(1);
    AnnounceLater(1);
    LogEventGold::Home_Button_Click("Home");
}

void ItemHomeBottomBar::Btn_Rank() {
    ClickSound();
    MainPageMoveTarget::SetIndexAni(2);
    AnnounceLater(2);
    LogEventGold::Home_Button_Click("Rank");
}

void ItemHomeBottomBar::AnnounceLater(int page) {
    DelayFunction::Static_RunFunctionForSeconds([page] { SendMainPage(page); }, &Object(), 0.1f);
}

void ItemHomeBottomBar::RegistEvent() {
    Panel::RegistEvent();
    DispathMethod::registerEvent(kChooseMessage, {this, &ItemHomeBottomBar::OnTarget});
}

void ItemHomeBottomBar::RemoveEvent() {
    Panel::RemoveEvent();
    DispathMethod::removeEvent(kChooseMessage, {this, &ItemHomeBottomBar::OnTarget});
}

void ItemHomeBottomBar::OnTarget(const std::any& obj) {
    const CommonChooseMoveType* choice = ChoiceOf(obj, CommonChooseMoveType::kMainPages);
    // `_ListX` sets the range: with three entries, pages 0 to 2 pass, and any other page leaves
    // the highlight where it is.
    if (!choice || choice->target < 0 || choice->target >= static_cast<int>(_ListX.size())) return;
    const float to = _ListX[static_cast<size_t>(choice->target)];
    SceneObject* light = _light.Get();
    // The exact comparison of floats works because a finished slide stores the very value read
    // from `_ListX`. A repeated announcement of the page reached therefore starts no second slide.
    if (_posPreX == to || !light) return;
    Ref<ItemHomeBottomBar> self = this;
    // `_posPreX` changes when the slide ends, not when it starts. A choice made in mid-slide
    // therefore starts from the last x that was reached, not from where the light is at that
    // moment. The callback goes through a `Ref` because the bar may be gone by then.
    AniLp2Lp::Create(*light, Vec3{_posPreX, 0, 0}, Vec3{to, 0, 0}, 0.1f, 0.0f, Delegate<void()>([self, to] {
        if (ItemHomeBottomBar* bar = self.Get()) bar->_posPreX = to;
    }));
}

void ItemHomeTopBar::Describe(TypeBuilder<ItemHomeTopBar>& type) {
    type.Handler("Btn_Pause", &ItemHomeTopBar::Btn_Pause).Handler("Btn_Close", &ItemHomeTopBar::Btn_Close);
}

ItemHomeTopBar* ItemHomeTopBar::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemHomeTopBar::Btn_Pause() {
    ClickSound();
    // `Create` can return null, and then the button does no more than click.
    if (PanelPause* pause = PanelPause::Create()) pause->SetInit2();
}

void ItemHomeTopBar::Btn_Close() {
    ClickSound();
    Close();
}

}  // namespace velmora
