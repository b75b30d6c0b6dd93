/*
 * Fills the shop's cells from their offer rows and grants an offer when its cell is pressed. A
 * press goes from Btn_Pay through the throttle into Pay, which does nothing until SetInit has
 * stored a row. The two gift cells share FillGift; they differ in the goods filter they pass to it
 * and in what they add, a badge or a countdown.
 */
#include "ui/shop/shop_cells.h"

#include <string>

#include "common/widgets/widget_setters.h"
#include "content/clock/network_time.h"
#include "core/animation/counter_animations.h"
#include "core/log/my_debug.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "ui/shop/closing.h"

namespace velmora {
namespace {

std::string CountText(const MatInfo& good) {
    return "x" + std::to_string(good.count);
}

// Gold and the three props fill a normal gift's slots; a limited gift has no slot for freeze.
bool NormalGiftTakes(int id) {
    // Ids 4 and 5 are turned away, while 6 passes.
    return id <= 3 || id == 6;
}
bool LimitedGiftTakes(int id) {
    return id <= 3;
}

}  // namespace

template <class T>
void ShopCell<T>::Pay() {
    Panel<T>::ClickSound();
    if (!m_Info || m_Info->BuyHide() || !StillOpen(*this)) return;
    // Must run ahead of the grant: a coin cell outside the shop raises `LayerHasAward` here.
    BeforeGrant();
    Fun::PaySucceed(&this->Object(), m_Info, "", Location());
}

template <class T>
template <class Builder>
void GiftCell<T>::DescribeGift(Builder& type) {
    type.Field("titleText", &GiftCell::titleText)
        .Field("giftImg", &GiftCell::giftImg)
        .Field("m_images", &GiftCell::m_images)
        .Field("m_TMPros", &GiftCell::m_TMPros)
        .Field("lifeLimitObj", &GiftCell::lifeLimitObj)
        .Field("lifeLimitText", &GiftCell::lifeLimitText)
        .Handler("Btn_Pay", &GiftCell::Btn_Pay)
        .Handler("Btn_Close", &GiftCell::Btn_Close);
}

template <class T>
void GiftCell<T>::FillGift(ShopInfoInfo* info, bool (*takes)(int goodsId)) {
    this->m_Info = info;
    Commonfun::SetLabel(titleText, info->goodsTitle);
    Commonfun::SetSprite(giftImg, info->image);
    size_t slot = 0;
    for (MatInfo* good : info->AwakeList()) {
        // A refused good uses up no slot: with ids 1, 4, 2 the limited gift puts 1 in slot 0 and 2
        // in slot 1.
        if (!takes(good->m_Id)) continue;
        // Both lists are checked, as they are separate template fields and may differ in length;
        // goods past the shorter one are not shown.
        if (slot >= m_images.size() || slot >= m_TMPros.size()) {
            MyDebug::LogWarning("礼包格子不够: " + std::to_string(info->m_Id));
            break;
        }
        Commonfun::SetSprite(m_images[slot], good->m_Icon);
        Commonfun::SetLabel(m_TMPros[slot], CountText(*good));
        ++slot;
    }
    // The marker is switched both ways, so the template's own state does not matter; the label is
    // written only when there is a span to show.
    const bool infinite = info->IsInfinitePower();
    if (SceneObject* marker = lifeLimitObj.Get()) marker->SetActive(infinite);
    if (infinite) Commonfun::SetLabel(lifeLimitText, info->InfinitePowerInfo()->PowerDes());
}

void ItemShopcoins::Describe(TypeBuilder<ItemShopcoins>& type) {
    type.Field("iconImg", &ItemShopcoins::iconImg)
        .Field("iconText", &ItemShopcoins::iconText)
        .Handler("Btn_Pay", &ItemShopcoins::Btn_Pay)
        .Handler("Btn_Close", &ItemShopcoins::Btn_Close);
}

ItemShopcoins* ItemShopcoins::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemShopcoins::SetInit(ShopInfoInfo* info) {
    m_Info = info;
    // Infinite energy takes the single icon even when the pack holds other goods; otherwise the
    // first good stands for the whole pack.
    if (info->IsInfinitePower()) {
        const MatInfo* power = info->InfinitePowerInfo();
        Commonfun::SetSprite(iconImg, power->m_Icon);
        Commonfun::SetLabel(iconText, power->PowerDes());
        return;
    }
    const std::vector<MatInfo*> goods = info->AwakeList();
    if (goods.empty()) {
        MyDebug::LogWarning("商品没有内容: " + std::to_string(info->m_Id));
        return;
    }
    Commonfun::SetSprite(iconImg, goods.front()->m_Icon);
    Commonfun::SetLabel(iconText, CountText(*goods.front()));
}

void ItemShopcoins::BeforeGrant() {
    if (!m_isInShop) Data::i()->LayerHasAward = true;
}

void ItemShopnormalGift::Describe(TypeBuilder<ItemShopnormalGift>& type) {
    DescribeGift(type);
    type.Field("mosedes", &ItemShopnormalGift::mosedes);
}

ItemShopnormalGift* ItemShopnormalGift::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemShopnormalGift::SetInit(ShopInfoInfo* info) {
    FillGift(info, NormalGiftTakes);
    if (Label* badge = mosedes.Get()) {
        if (SceneObject* holder = badge->Object().Parent()) holder->SetActive(info->isShowMost());
        badge->text = info->goodsTopTitle;
    }
}

void ItemShoplimitedGift::Describe(TypeBuilder<ItemShoplimitedGift>& type) {
    DescribeGift(type);
    type.Field("limitTimeText", &ItemShoplimitedGift::limitTimeText);
}

ItemShoplimitedGift* ItemShoplimitedGift::Create(SceneObject* parent) {
    return Instantiate(parent);
}

void ItemShoplimitedGift::SetInit(ShopInfoInfo* info) {
    FillGift(info, LimitedGiftTakes);
    const float left = static_cast<float>(info->NearsetHideTime() - NetworkTime::Nowf());
    // The countdown is what calls CDTime, so a cell whose template lacks this label does not go at
    // the window's end.
    if (Label* label = limitTimeText.Get()) {
        AniRollTime::CreateZero(*label, left, CDFormat::HHMMSS, 0, {this, &ItemShoplimitedGift::CDTime});
    } else {
        MyDebug::LogWarning("限时礼包没有倒计时");
    }
}

void ItemShoplimitedGift::CDTime() {
    World::Current().Destroy(Object());
}

// Pay is defined in this file but named by the inline Btn_Pay in the header, so other files link
// against these instances. A new cell type needs its own line here.
template class ShopCell<ItemShopcoins>;
template class ShopCell<ItemShopnormalGift>;
template class ShopCell<ItemShoplimitedGift>;

}  // namespace velmora
