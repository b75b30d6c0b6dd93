/*
 * Builds the home page's widgets under the page object and turns taps on them into a level start
 * or a dialog. PanelHome::SetInit makes the chests, the piggy bank and the offer icons from what
 * Data says at that moment. After that messages drive the changes: one closes an offer icon, the
 * other makes the star chest look at its readiness again. Starting a level spends the energy first
 * and then hands two steps to the loading screen.
 */
#include "ui/home/panel_home.h"

#include "content/tables/starchest.h"
#include "core/playback/clip_sequences.h"
#include "engine/scene/world.h"
#include "gameplay/level/data.h"
#include "platform/analytics/game_events.h"
#include "ui/labels/value_labels.h"
#include "ui/loading/panel_loading_level.h"
#include "ui/pages/panel_main_scroll_view.h"
#include "ui/rewards/chest_panel.h"
#include "ui/rewards/piggy_bank_panel.h"
#include "ui/shop/panel_life.h"

namespace velmora {
namespace {

constexpr const char* kGiftSucc = "EventGiftSucc";
// The same message the total-star labels listen to, so the chest and the star figures update
// together.
constexpr const char* kTotalStar = "ItemUpdataTotalStarUpdata";

void OpenEnergyDialog() {
    if (Panellife* dialog = Panellife::Create()) dialog->SetInit();
}

}  // namespace

// --- the page ---

void PanelHome::Describe(TypeBuilder<PanelHome>& type) {
    // The play button is bound to the throttled wrapper: bound to Btn_StartLevel directly, a quick
    // second tap could spend another energy.
    type.Handler("Btn_StartLevel", &PanelHome::StartLevelOnce).Handler("Btn_Close", &PanelHome::Btn_Close);
}

PanelHome* PanelHome::Create(SceneObject* parent) {
    PanelHome* made = Instantiate(parent);
    *i = made;
    return made;
}

void PanelHome::DestroyInstance() {
    if (PanelHome* live = i->Get()) live->Object().GetWorld().Destroy(live->Object());
}

void PanelHome::SetInit() {
    if (ItemStarChest* chest = ItemStarChest::Create(&Object())) chest->SetInit();
    if (ItemLeveChest* chest = ItemLeveChest::Create(&Object())) chest->SetInit();
    if (Singleton<Data>::i()->CheckPigOpen()) {
        if (ItemPiggy* piggy = ItemPiggy::Create(&Object())) piggy->SetInit();
    }
    HomeGiftPop();
}

// Each point is opened before its icon is set up, because the time label reads the pack id and
// opening time inside SetInit. Both icons also write ItemHomeGift::i, so with both points open it
// holds the second; iconGift1 and iconGift2 keep them apart.
void PanelHome::HomeGiftPop() {
    Data* data = Singleton<Data>::i();
    if (data->CheckGiftPointIOpen(1)) {
        data->PopGiftLayer(1);
        iconGift1 = ItemHomeGift::Create("ItemGIft1", &Object());
        if (ItemHomeGift* icon = iconGift1.Get()) icon->SetInit(1);
    }
    if (data->CheckGiftPointIOpen(2)) {
        data->OpenPointGift(2);
        iconGift2 = ItemHomeGift::Create("ItemGIft2", &Object());
        if (ItemHomeGift* icon = iconGift2.Get()) icon->SetInit(2);
    }
}

void PanelHome::Btn_StartLevel() {
    ClickSound();
    LogEventGold::Home_Button_Click("Level");
    Data* data = Singleton<Data>::i();
    if (data->Power() <= 0 && !data->isfreePower()) {
        OpenEnergyDialog();
        return;
    }
    // The reason is set before SetPower so that whatever reads it during that call finds this use.
    data->commonreason = reason::LevelHomeUsed;
    data->SetPower(data->Power() - 1);
    // The order matters: the scroll view goes first, then the level is entered. The steps capture
    // nothing, so they stay valid even if this page is gone when they run. Without a loading
    // screen they run at once, and the energy already spent still leads to a level.
    std::vector<Delegate<void()>> steps{[] { PanelMainScrollView::DestroyInstance(); },
                                        [] { Singleton<Data>::i()->EnterLevel(); }};
    if (PanelLoadingLevel* screen = PanelLoadingLevel::Create()) {
        screen->SetInit(std::move(steps));
    } else {
        for (const Delegate<void()>& step : steps) step();
    }
}

void PanelHome::Btn_Close() {
    ClickSound();
    Close();
}

void PanelHome::RegistEvent() {
    Panel::RegistEvent();
    DispathMethod::registerEvent(kGiftSucc, {this, &PanelHome::OnGiftSucc});
}

void PanelHome::RemoveEvent() {
    Panel::RemoveEvent();
    DispathMethod::removeEvent(kGiftSucc);
}

// The payload must hold exactly an int; for another type the pointer form of any_cast gives null
// and the message is ignored. Point 1 or 2 closes its icon, and a 3 finds none.
void PanelHome::OnGiftSucc(const std::any& obj) {
    const int* point = std::any_cast<int>(&obj);
    if (!point) return;
    ItemHomeGift* icon = *point == 1 ? iconGift1.Get() : *point == 2 ? iconGift2.Get() : nullptr;
    if (icon) icon->Close();
}

// --- the chests and the piggy bank ---

void ItemStarChest::Describe(TypeBuilder<ItemStarChest>& type) {
    type.Field("m_box", &ItemStarChest::m_box)
        .Handler("Btn_OpenBox", &ItemStarChest::Btn_OpenBox)
        .Handler("Btn_Close", &ItemStarChest::Btn_Close);
}

ItemStarChest* ItemStarChest::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemStarChest::RegistEvent() {
    DispathMethod::registerEvent(kTotalStar, {this, &ItemStarChest::OnTotalStar});
}

// Names the listener along with the message, since the labels on the same message must keep
// theirs.
void ItemStarChest::RemoveEvent() {
    DispathMethod::removeEvent(kTotalStar, {this, &ItemStarChest::OnTotalStar});
}

// Acts only when readiness changes. As isState starts false, a chest that is not ready at SetInit
// keeps its template look, and the idle clip first plays after a ready spell ends.
void ItemStarChest::CheckReady() {
    const bool ready = Singleton<Data>::i()->isGetStarChest();
    if (ready == isState) return;
    isState = ready;
    SceneObject* box = m_box.Get();
    if (!box) return;
    if (!ready) {
        // Puts the box back in its neutral pose so that the idle clip does not start from wherever
        // the ready clip left it.
        Transform& transform = box->GetTransform();
        transform.SetLocalPosition({0, 0, 0});
        transform.SetLocalScale({1, 1, 1});
        transform.SetLocalEulerAngles({0, 0, 0});
    }
    MyAnimation::Create(*box, true, {}, {ready ? "levelChest" : "chestIdle"});
}

// Asks Data again instead of trusting isState, which only tells what was last drawn.
void ItemStarChest::Btn_OpenBox() {
    ClickSound();
    if (!Singleton<Data>::i()->isGetStarChest()) return;
    const starchestInfo* chest = starchestInfo::CurrInfo();
    if (!chest) return;
    PanelBaoxiang* dialog = PanelBaoxiang::Create();
    if (!dialog) return;
    // The panel keeps the goods with the amounts of this chest, whatever later lists write into them.
    std::vector<MatInfo> goods;
    for (const MatInfo* good : chest->AwakeList()) goods.push_back(*good);
    dialog->SetInit(std::move(goods), BoxType::Gold, chest->m_CommodityItem);
}

void ItemStarChest::Btn_Close() {
    ClickSound();
    Close();
}

void ItemLeveChest::Describe(TypeBuilder<ItemLeveChest>& type) {
    type.Handler("Btn_Click", &ItemLeveChest::Btn_Click).Handler("Btn_Close", &ItemLeveChest::Btn_Close);
}

ItemLeveChest* ItemLeveChest::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemLeveChest::Btn_Close() {
    ClickSound();
    Close();
}

void ItemPiggy::Describe(TypeBuilder<ItemPiggy>& type) {
    type.Field("m_normalBig", &ItemPiggy::m_normalBig)
        .Field("m_AniBig", &ItemPiggy::m_AniBig)
        .Field("m_Big", &ItemPiggy::m_Big)
        .Field("m_light", &ItemPiggy::m_light)
        .Handler("Btn_Open", &ItemPiggy::Btn_Open)
        .Handler("Btn_OnClick", &ItemPiggy::Btn_OnClick);
}

ItemPiggy* ItemPiggy::Create(SceneObject* parent) {
    ItemPiggy* made = Instantiate(parent);
    *i = made;
    return made;
}

void ItemPiggy::Btn_Open() {
    ClickSound();
    if (PanelPiggyBank* dialog = PanelPiggyBank::Create()) dialog->SetInit();
}

// --- the offer icons and the value widgets ---

void ItemHomeGift::Describe(TypeBuilder<ItemHomeGift>& type) {
    type.Field("_pid", &ItemHomeGift::_pid)
        .Handler("Btn_Click", &ItemHomeGift::Btn_Click)
        .Handler("Btn_Close", &ItemHomeGift::Btn_Close);
}

// Takes the template by name because two templates, one per offer point, share this class.
ItemHomeGift* ItemHomeGift::Create(const std::string& resName, SceneObject* parent) {
    ItemHomeGift* made = Commonfun::InstancePrefab<ItemHomeGift>(resName, parent);
    *i = made;
    return made;
}

void ItemHomeGift::SetInit(int pid) {
    _pid = pid;
    _updateTime = Object().GetComponentInChildren<ItemUpdataGiftTime>();
    if (ItemUpdataGiftTime* label = _updateTime.Get()) label->SetGiftId(pid);
}

// For point 2 this tap is what pops the layer, as HomeGiftPop only opens that point; point 1 has
// already popped once by then.
void ItemHomeGift::Btn_Click() {
    ClickSound();
    Singleton<Data>::i()->PopGiftLayer(_pid);
}

void ItemHomeGift::Btn_Close() {
    ClickSound();
    Close();
}

void ItemPower::Btn_Add() {
    ClickSound();
    OpenEnergyDialog();
    LogEventGold::Home_Button_Click("LifeButton");
}

}  // namespace velmora
