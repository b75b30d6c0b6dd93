/*
 * Plays the opening of a chest and pays out its goods once. `SetInit` stores the goods, starts the
 * chest animation and schedules `Ani`, which brings out one reward per call; nothing is granted on
 * that path. The grant comes from `Btn_Get` or, after a finished video, from `AdCallBack`, and
 * both go on to `Collected` for the counters, the analytics and the closing. `granted_` and
 * `IsClosing` are shared by these paths and keep a second grant out.
 */
#include "ui/rewards/chest_panel.h"

#include <string>

#include "common/collections/page_slots.h"
#include "common/scene/show_hide.h"
#include "common/widgets/widget_setters.h"
#include "content/save/local_data.h"
#include "core/animation/position_animations.h"
#include "core/animation/scale_animations.h"
#include "core/effects/effect_objects.h"
#include "core/layers/layer_control.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/data.h"
#include "platform/analytics/game_events.h"
#include "ui/shop/closing.h"
#include "ui/toasts/toask.h"

namespace velmora {
namespace {

// Times in seconds. The controls appear after either chest's opening time, since 1.6 is more than
// both 1.1 and 1.5.
constexpr float kStarChestOpening = 1.1f;
constexpr float kLevelChestOpening = 1.5f;
constexpr float kControlsShown = 1.6f;
// Serves both as the gap between two rewards and as the duration of one reward's flight and
// scaling.
constexpr float kRewardInterval = 0.4f;
// Where a reward lands: one slot to the side per step, all at one height above the chest.
constexpr float kSlotWidth = 250;
constexpr float kRewardRise = 400;

}  // namespace

void ItemMat::Describe(TypeBuilder<ItemMat>& type) {
    type.Field("m_icon", &ItemMat::m_icon).Field("m_count", &ItemMat::m_count);
}

ItemMat* ItemMat::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemMat::SetInit(const MatInfo& info) {
    Commonfun::SetSprite(m_icon, info.m_Icon);
    // Goods with id 4 show their own text instead of a count; others read like "x3" for a count of
    // 3.
    Commonfun::SetLabel(m_count, info.m_Id == 4 ? info.PowerDes() : "x" + std::to_string(info.count));
}

void PanelBaoxiang::Describe(TypeBuilder<PanelBaoxiang>& type) {
    type.Field("m_parent", &PanelBaoxiang::m_parent)
        .Field("m_rewards", &PanelBaoxiang::m_rewards)
        .Handler("Btn_Get", &PanelBaoxiang::Btn_Get)
        .Handler("Btn_Ad", &PanelBaoxiang::Btn_Ad)
        .Handler("Btn_Close", &PanelBaoxiang::Btn_Close);
}

PanelBaoxiang* PanelBaoxiang::Create() {
    PanelBaoxiang* made = Instantiate(LayerControl::LayerWindowUI);
    i = made;
    return made;
}

void PanelBaoxiang::SetInit(std::vector<MatInfo> awakeList, BoxType box, std::string logwl) {
    Commonfun::PlayAudio(10);
    m_awakeList = std::move(awakeList);
    logAwardList = std::move(logwl);
    // Parity of the whole list, taken once here because `Ani` needs it for the slot of every
    // reward.
    isEven = m_awakeList.size() % 2 == 0;
    m_box = box;

    float opening = kLevelChestOpening;
    if (box == BoxType::Gold) {
        opening = kStarChestOpening;
        if (SpineGoldBox* chest = SpineGoldBox::Create(&Object()))
            chest->SetInit2("open", "openIdle", opening);
    } else if (SpineBlueBox* chest = SpineBlueBox::Create(&Object())) {
        chest->SetInit2("open", "openIdle", opening);
    }
    Commonfun::SetActiveDelay(kControlsShown, true, m_parent);
    // The number of calls is fixed here from the list's size, so `m_awakeList` should not change
    // while the rewards are coming out.
    DelayFunction::Static_RunFunctionLoopCallBackIndex(
        {this, &PanelBaoxiang::Ani}, Ref<SceneObject>(Object()), static_cast<int>(m_awakeList.size()),
        kRewardInterval, opening, {this, &PanelBaoxiang::End});
}

void PanelBaoxiang::SetInit(const std::vector<MatInfo*>& awakeList, BoxType box, std::string logwl) {
    std::vector<MatInfo> goods;
    goods.reserve(awakeList.size());
    for (const MatInfo* good : awakeList) {
        // Null entries are dropped before the other overload counts the goods. Three pointers with
        // one null become two goods, so two rewards fly out and `isEven` is true.
        if (good) goods.push_back(*good);
    }
    SetInit(std::move(goods), box, std::move(logwl));
}

void PanelBaoxiang::Ani(int index) {
    Commonfun::PlayAudio(8);
    // The negative test comes first, as the cast would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<size_t>(index) >= m_awakeList.size()) return;
    ItemMat* reward = ItemMat::Create(m_rewards ? m_rewards.Get() : &Object());
    if (!reward) return;
    reward->SetInit(m_awakeList[index]);
    // `ChangeIndex2` turns the index and the parity into a step to the side: a step of 1 lands at
    // x 250, y 400.
    const Vec2 landing{Commonfun::ChangeIndex2(index, isEven) * kSlotWidth, kRewardRise};
    SceneObject& object = reward->Object();
    object.GetTransform().SetLocalPosition({0, 0, 0});
    AniScale::Create(object, 1.0f, 1.6f, kRewardInterval);
    // The reward's rectangle drives its position, so the flight moves the rectangle.
    RectLayout* layout = object.GetComponent<RectLayout>();
    if (!layout) {
        AniOffect::Create(object, landing.x, landing.y, 0.0f, kRewardInterval);
        return;
    }
    layout->anchoredPosition = {0, 0};
    // The flight outlasts this call, so it holds a `Ref` and looks the layout up again on every
    // step; a layout destroyed in between is skipped.
    const Ref<RectLayout> flying(layout);
    DelayFunction::static_ProgressFunction(
        [flying, landing](float progress) {
            // `progress` runs from 0 to 1 and the flight starts at the origin, so half way to a
            // landing at 250, 400 the reward is at 125, 200.
            if (RectLayout* live = flying.Get()) live->anchoredPosition = landing * progress;
        },
        {}, Ref<SceneObject>(object), 0, 1, kRewardInterval);
}

void PanelBaoxiang::Btn_Get() {
    ClickSound();
    if (granted_ || IsClosing()) return;
    // Set before the award, so that a press or video result arriving from here on is turned away.
    granted_ = true;
    Data::i()->Award(m_awakeList, false, reason::BoxAward);
    Collected("Free");
}

void PanelBaoxiang::Btn_Ad() {
    ClickSound();
    if (granted_ || IsClosing()) return;
    if (!Data::i()->isReadyReward()) {
        Toask::Show(3);
        return;
    }
    // `granted_` stays false while the video runs. A video that does not succeed therefore leaves
    // both ways of collecting open.
    Global::ShowRewardedVideo({this, &PanelBaoxiang::AdCallBack}, adReason::AdBox);
}

void PanelBaoxiang::AdCallBack(AdResult result) {
    // Checked again because the player may have collected or closed the panel between the request
    // and this result.
    if (result != AdResult::Succ || granted_ || IsClosing()) return;
    granted_ = true;
    Toask::Show(7);
    Data::i()->Award(m_awakeList, true, reason::BoxAward);
    Collected("Ads");
}

void PanelBaoxiang::Collected(const char* how) {
    if (m_box == BoxType::Gold) {
        // The stars gathered toward the star chest are used up by collecting it; a level chest
        // leaves them alone.
        LocalData::SetStarChestBoxStar(0);
        LocalData::SetStarBoxCount(LocalData::StarBoxCount() + 1);
        LogEventGold::StarBox_Reward(how, logAwardList);
    } else {
        LocalData::SetLevelBoxCount(LocalData::LevelBoxCount() + 1);
        LogEventGold::LevelBox_Reward(how, logAwardList);
    }
    // Either chest moves the star chest on to its next row.
    LocalData::SetStarChestBox(LocalData::StarChestBox() + 1);
    // Sent after the counters are saved, so that listeners read the new values.
    DispathMethod::dispathEvent("ItemUpdataTotalStarUpdata");
    CloseForGood(*this);
}

void PanelBaoxiang::Btn_Close() {
    ClickSound();
    // Goes around `Collected`, so the chest counters and the gathered stars stay as they were.
    if (!IsClosing()) CloseForGood(*this);
}

}  // namespace velmora
