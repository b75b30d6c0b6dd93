/*
 * Runs the buttons of the bottom bar: the shake, which is limited by a cooldown, and the hint,
 * magnet and freeze, which are limited by stock. Prop buttons first ask Ready; the stocked ones
 * then go through a throttle or cooldown call to SpendProp, and their effect runs only if it
 * returns true. The shake's state is m_isLockUpset plus the fill of m_CDMaskUpSet, and m_per
 * carries that fill from a pause to the matching resume. Counts, level and the freeze flag live in
 * Data, which must exist before a prop button or event is handled.
 */
#include "gameplay/bars/item_bottom_bar.h"

#include <limits>
#include <string>

#include "common/scene/show_hide.h"
#include "content/settings/settings_assets.h"
#include "core/animation/widget_animations.h"
#include "core/layers/layer_control.h"
#include "core/playback/clip_sequences.h"
#include "engine/animation/animation.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/bars/item_ice_buff.h"
#include "gameplay/level/data.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/game_events.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/shop/panel_purchase_items.h"
#include "ui/toasts/toask.h"

namespace velmora {
namespace {

// The values index ConfigOther.m_openPropLv and the badges in m_itemLock, so their order must
// match both lists.
enum Prop { kShake = 0, kHint = 1, kMagnet = 2, kFreeze = 3 };

constexpr int kSoundFreeze = 16;
constexpr int kToastNotOpen = 6;
constexpr int kToastFreezeRuns = 5;

// The unlock level of a prop; a list too short for it is a content fault, and the prop stays shut.
int OpenLevel(int prop) {
    const ConfigOther* other = ConfigOther::i();
    if (!other || prop >= static_cast<int>(other->m_openPropLv.size())) {
        Log::Warning("ConfigOther.m_openPropLv 缺少道具 " + std::to_string(prop));
        // The largest int also fails the equality tests in SpendProp and OnSetUpCd, so a missing
        // entry does not pass for the unlock level.
        return std::numeric_limits<int>::max();
    }
    return other->m_openPropLv[prop];
}

float UpSetSeconds() {
    const ConfigTime* times = ConfigTime::i();
    return times ? times->m_upSetTime : 0;
}

// Only the hint, magnet and freeze have a stock. The shake must not be passed to this or the next
// three helpers, as it would fall into the default branch and be treated as the freeze.
int Stock(const Data& data, int prop) {
    switch (prop) {
        case kHint:
            return data.Prop1();
        case kMagnet:
            return data.Prop2();
        default:
            return data.Prop3();
    }
}

void SetStock(Data& data, int prop, int value) {
    switch (prop) {
        case kHint:
            data.SetProp1(value);
            break;
        case kMagnet:
            data.SetProp2(value);
            break;
        default:
            data.SetProp3(value);
            break;
    }
}

// Returns a reference so that the caller can raise the count in place.
int& UseCounter(Data& data, int prop) {
    switch (prop) {
        case kHint:
            return data.Item_1;
        case kMagnet:
            return data.Item_2;
        default:
            return data.Item_3;
    }
}

// The shop has its own names for the props: the magnet, whose stock is Prop2, is sold as Back.
BuyType BuyTypeOf(int prop) {
    switch (prop) {
        case kHint:
            return BuyType::Tips;
        case kMagnet:
            return BuyType::Back;
        default:
            return BuyType::Prop3;
    }
}

void GuideNext() {
    DispathMethod::dispathEvent("PanelGuideEventNext");
}

}  // namespace

void ItemLock::Describe(TypeBuilder<ItemLock>& type) {
    type.Field("m_txtLv", &ItemLock::m_txtLv).Field("m_hiddenWhileLocked", &ItemLock::m_hiddenWhileLocked);
}

void ItemLock::InitShow(int openLv) {
    Commonfun::SetLabel(m_txtLv, "Lv." + std::to_string(openLv));
    // A prop opens on its level, not after it. With openLv 5, level 4 shows the badge and hides
    // the listed objects, and level 5 does the reverse.
    const bool locked = Data::i()->LevelIndex() < openLv;
    Object().SetActive(locked);
    Commonfun::SetActive(!locked, std::span<const Ref<SceneObject>>(m_hiddenWhileLocked));
}

void ItemBottomBar::Describe(TypeBuilder<ItemBottomBar>& type) {
    type.Field("m_parent", &ItemBottomBar::m_parent)
        .Field("m_CDMask", &ItemBottomBar::m_CDMask)
        .Field("m_CDMaskUpSet", &ItemBottomBar::m_CDMaskUpSet)
        .Field("m_imgUpset", &ItemBottomBar::m_imgUpset)
        .Field("m_itemLock", &ItemBottomBar::m_itemLock)
        .Handler("Btn_UpsetClick", &ItemBottomBar::Btn_UpsetClick)
        .Handler("Btn_Help", &ItemBottomBar::Btn_Help)
        .Handler("BtnAutoPick", &ItemBottomBar::BtnAutoPick)
        .Handler("Btn_Ice", &ItemBottomBar::Btn_Ice)
        .Handler("Btn_Pause", &ItemBottomBar::Btn_Pause)
        .Handler("Btn_Close", &ItemBottomBar::Btn_Close);
}

ItemBottomBar* ItemBottomBar::Create() {
    ItemBottomBar* made = Instantiate(LayerControl::LayerWindowUI);
    i = made;
    return made;
}

void ItemBottomBar::DestroyInstance() {
    if (ItemBottomBar* live = i.Get()) World::Current().Destroy(live->Object());
}

void ItemBottomBar::SetInit() {
    m_hasGuide = false;
    Commonfun::SetActive(false, m_CDMask);
}

void ItemBottomBar::KeepClearOfBanner(bool bannerCanShow) {
    // A little air between the banner and the tray, in canvas units.
    constexpr float kGap = 12;
    auto* rect = Object().GetComponent<RectLayout>();
    const Canvas* canvas = Object().GetComponentInParent<Canvas>();
    if (!rect) return;
    // Turns the banner height from pixels into canvas units. At scale 2 a banner of 100 pixels
    // would take 50 units, and with the gap the bar sits at 62. Without a usable canvas scale, 1
    // is assumed.
    const float pixelsPerUnit = canvas && canvas->Scale() > 0 ? canvas->Scale() : 1;
    rect->anchoredPosition.y = bannerCanShow ? kBannerHeight / pixelsPerUnit + kGap : 0;
}

void ItemBottomBar::RegistEvent() {
    // The shared group lets RemoveEvent drop all these handlers in one call; one registered
    // outside it would stay behind.
    const std::string group = EventGroup();
    DispathMethod::registerEvent2(group, "ItemBottomBarEventTipsMask", {this, &ItemBottomBar::OnTipsMask});
    DispathMethod::registerEvent2(group, "ItemBottomBarEventLock", {this, &ItemBottomBar::OnLock});
    DispathMethod::registerEvent2(group, "EventSetUpCd", {this, &ItemBottomBar::OnSetUpCd});
    DispathMethod::registerEvent2(group, "ItemComboEventPause", {this, &ItemBottomBar::OnPause});
    DispathMethod::registerEvent2(group, "ItemComboEventResume", {this, &ItemBottomBar::OnResume});
}

void ItemBottomBar::RemoveEvent() {
    DispathMethod::removeEvent2(EventGroup());
}

bool ItemBottomBar::Ready(int prop) const {
    const Data& data = *Data::i();
    // Both are needed: the level must have reached the prop's entry in the configuration, and
    // isHelp must be set.
    return data.CheckPropOpen(prop) && data.isHelp;
}

// --- buttons ---

void ItemBottomBar::Btn_UpsetClick() {
    if (Ready(kShake) && !m_isLockUpset) UpSet();
}

void ItemBottomBar::Btn_Help() {
    if (!Ready(kHint)) {
        // The hint is the one prop button that answers a refused press with a toast; the others
        // return silently.
        Toask::Show(kToastNotOpen);
        return;
    }
    ClickSound();
    Throttled(&ItemBottomBar::CoolDownBtn_Help);
}

void ItemBottomBar::BtnAutoPick() {
    if (!Ready(kMagnet)) return;
    ClickSound();
    Throttled(&ItemBottomBar::AutoPick);
}

void ItemBottomBar::Btn_Ice() {
    if (!Ready(kFreeze)) return;
    const ConfigTime* times = ConfigTime::i();
    // The click sound is left to CoolDownBack, so for the freeze it comes after the cooldown call,
    // while the hint and the magnet sound before their throttle.
    DelayFunction::Static_CoolDownFun({this, &ItemBottomBar::CoolDownBack}, times ? times->m_03 : 0);
}

void ItemBottomBar::Btn_Pause() {
    ClickSound();
    if (PanelPause* pause = PanelPause::Create()) pause->SetInit();
}

void ItemBottomBar::Btn_Close() {
    ClickSound();
    Close();
}

// --- the shake and its cooldown ---

void ItemBottomBar::UpSet() {
    GuideNext();
    ClickSound();
    Data::i()->DoUpsetCells();
    UpSetCdShow();
    LogEventItem::Item_Event("Item_Use", "Prop0", 1, 0, "Level");
}

void ItemBottomBar::UpSetCdShow() {
    // Locks the button until OpenUpsetShow. OnSetUpCd comes here too, so a cooldown can start
    // without a shake having been used.
    m_isLockUpset = true;
    if (m_imgUpset) {
        SceneObject& picture = m_imgUpset->Object();
        if (Animation* player = picture.GetComponent<Animation>();
            player && player->IsPlaying("ani_shakePhone_Idle")) {
            player->Stop();
        }
        MyAnimation::Create(picture, true, {}, {"ani_shakePhone", "ani_shakePhone_Idle"});
    }
    Commonfun::SetActive(true, m_CDMask);
    Commonfun::SetFillAmount(m_CDMaskUpSet, 0);
    FillCooldown(0, UpSetSeconds());
}

// `seconds` is the time for the stretch from `from` to 1, not for a whole cooldown. The unlock
// hangs on the end callback, so the button stays locked for as long as the fill has not finished.
void ItemBottomBar::FillCooldown(float from, float seconds) {
    if (!m_CDMaskUpSet) return;
    AniBase::Shop<AniImageFill>(m_CDMaskUpSet->Object());
    AniImageFill::Create(*m_CDMaskUpSet, from, 1.0f, seconds, 0.0f,
                         Delegate<void()>{this, &ItemBottomBar::OpenUpsetShow});
}

void ItemBottomBar::OpenUpsetShow() {
    m_isLockUpset = false;
    Commonfun::SetActive(false, m_CDMask);
    // Zero makes OnResume return early, so a resume after the cooldown has ended does not start
    // another one.
    m_per = 0;
}

void ItemBottomBar::OnSetUpCd(const std::any& /*obj*/) {
    const Data& data = *Data::i();
    if (!data.CheckPropOpen(kShake)) return;
    if (data.LevelIndex() != OpenLevel(kShake)) {
        UpSetCdShow();
        return;
    }
    // On the level that opens the shake it is usable at once.
    if (m_CDMaskUpSet) AniBase::Shop<AniImageFill>(m_CDMaskUpSet->Object());
    // No fill runs on this path, so its end state is set by hand: full image, open lock, hidden
    // mask.
    Commonfun::SetFillAmount(m_CDMaskUpSet, 1);
    OpenUpsetShow();
}

void ItemBottomBar::OnPause(const std::any& /*obj*/) {
    if (!Object().ActiveInHierarchy() || !m_CDMaskUpSet) return;
    // Keeps how far the fill has come. A full image stores 1, which OnResume ignores.
    m_per = m_CDMaskUpSet->fillAmount;
    AniBase::Shop<AniImageFill>(m_CDMaskUpSet->Object());
}

void ItemBottomBar::OnResume(const std::any& /*obj*/) {
    if (!Object().ActiveInHierarchy() || m_per <= 0 || m_per >= 1) return;
    // Shortens the time by the part already done, so the speed stays the same. With a cooldown of
    // 10 seconds paused at 0.4, the rest runs from 0.4 to 1 in 6 seconds.
    FillCooldown(m_per, UpSetSeconds() * (1 - m_per));
}

void ItemBottomBar::OnTipsMask(const std::any& /*obj*/) {}

void ItemBottomBar::OnLock(const std::any& /*obj*/) {
    for (size_t prop = 0; prop < m_itemLock.size(); ++prop) {
        // Badges are matched to props by position, and an empty entry is skipped without shifting
        // the others.
        if (ItemLock* badge = m_itemLock[prop].Get()) badge->InitShow(OpenLevel(static_cast<int>(prop)));
    }
}

// --- the stocked props ---

bool ItemBottomBar::SpendProp(int prop) {
    Data& data = *Data::i();
    GuideNext();
    // Stock is tested before anything else, so the free use on the unlock level also needs at
    // least one in stock. An empty stock opens the purchase panel and spends nothing.
    if (Stock(data, prop) <= 0) {
        if (PanelPurchaseItems* buy = PanelPurchaseItems::Create()) buy->SetInit(BuyTypeOf(prop));
        return false;
    }
    // Tested before the stock is touched, so pressing again during a freeze costs nothing.
    if (prop == kFreeze && data.m_IceOn) {
        Toask::Show(kToastFreezeRuns);
        return false;
    }
    data.commonreason = reason::Used;
    // The use on a prop's own unlock level is a gift: no stock goes and nothing is reported.
    if (data.LevelIndex() != OpenLevel(prop)) SetStock(data, prop, Stock(data, prop) - 1);
    UseCounter(data, prop) += 1;
    // A hint that goes through thus sends the guide event twice, a refused one only once.
    if (prop == kHint) GuideNext();
    return true;
}

void ItemBottomBar::CoolDownBtn_Help() {
    if (SpendProp(kHint)) DoShowBigHelp();
}

void ItemBottomBar::DoShowBigHelp() {
    Data::i()->DoHelpMark();
}

void ItemBottomBar::AutoPick() {
    if (SpendProp(kMagnet)) Data::i()->AutoPickCell();
}

void ItemBottomBar::CoolDownBack() {
    ClickSound();
    if (SpendProp(kFreeze)) DoIceBuff();
}

void ItemBottomBar::DoIceBuff() {
    Data& data = *Data::i();
    // While this flag is set SpendProp refuses another freeze. This class only sets it and does
    // not clear it.
    data.m_IceOn = true;
    data.m_iceObj = ItemIceBuff::Create(LayerControl::LayerWindowUI.Get());
    if (ItemIceBuff* ice = data.m_iceObj.Get()) ice->SetInit();
    Commonfun::PlayAudio(kSoundFreeze);
}

}  // namespace velmora
