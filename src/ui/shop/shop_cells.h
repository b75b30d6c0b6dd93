#pragma once

#include <vector>

#include "content/tables/ShopInfo.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"

namespace velmora {

// The get button of every shop cell, whatever its look. An offer is granted without payment; a cell
// whose offer is used up grants nothing, as another cell may have taken it a moment before.
template <class T>
class ShopCell : public Panel<T> {
public:
    ShopInfoInfo* m_Info = nullptr;

    // Ignored for 1 s after a press.
    void Btn_Pay() { this->Throttled(&ShopCell::Pay); }
    // The cell goes with the shared closing.
    void Btn_Close() {
        Panel<T>::ClickSound();
        this->Close();
    }

protected:
    // The shop location that analytics are told of.
    virtual const char* Location() const { return "Store"; }
    // Runs just before the grant.
    virtual void BeforeGrant() {}

private:
    void Pay();
};

// A plain pack: one icon and its amount (or the span of infinite energy).
class ItemShopcoins : public ShopCell<ItemShopcoins> {
public:
    Ref<Image> iconImg;
    Ref<Label> iconText;
    bool m_isInShop = true;  // false inside a top-up dialog

    static void Describe(TypeBuilder<ItemShopcoins>& type);
    static ItemShopcoins* Create(SceneObject* parent);
    // The row must hold at least one good.
    void SetInit(ShopInfoInfo* info);
    void SetIsInshop(bool isInShop) { m_isInShop = isInShop; }

protected:
    const char* Location() const override { return m_isInShop ? "Store" : "Buyprop"; }
    void BeforeGrant() override;
};

// What the two gift cells share: a title, a picture, the goods slots and the infinite-energy marker.
template <class T>
class GiftCell : public ShopCell<T> {
public:
    Ref<Label> titleText;
    Ref<Image> giftImg;
    std::vector<Ref<Image>> m_images;  // a slot's icon; parallel to `m_TMPros`
    std::vector<Ref<Label>> m_TMPros;  // a slot's amount
    Ref<SceneObject> lifeLimitObj;
    Ref<Label> lifeLimitText;

protected:
    template <class Builder>
    static void DescribeGift(Builder& type);
    // Fills everything but the badge; goods whose id passes `takes` fill the slots in order, and
    // the slots beyond them keep what the template shows.
    void FillGift(ShopInfoInfo* info, bool (*takes)(int goodsId));
};

// A gift pack with a picture and an optional badge.
class ItemShopnormalGift : public GiftCell<ItemShopnormalGift> {
public:
    Ref<Label> mosedes;  // the badge's text; its parent is the badge

    static void Describe(TypeBuilder<ItemShopnormalGift>& type);
    static ItemShopnormalGift* Create(SceneObject* parent);
    void SetInit(ShopInfoInfo* info);
};

// A gift pack of a recurring show window, counting down to the window's end, where it goes.
class ItemShoplimitedGift : public GiftCell<ItemShoplimitedGift> {
public:
    Ref<Label> limitTimeText;

    static void Describe(TypeBuilder<ItemShoplimitedGift>& type);
    static ItemShoplimitedGift* Create(SceneObject* parent);
    void SetInit(ShopInfoInfo* info);
    // The countdown's end: the cell goes.
    void CDTime();
};

}  // namespace velmora
