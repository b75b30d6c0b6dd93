#pragma once

#include <any>
#include <string>
#include <string_view>

#include "common/widgets/widget_setters.h"
#include "content/tables/SpecialPack.h"
#include "core/events/message_dispatcher.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace velmora {

// The live value labels. Each member names the message it listens to (`Updata`) and how it draws; the
// listener is on from creation to destruction, and most members draw once at creation too.
template <class Self>
class ItemUpdata : public Component {
public:
    void OnCreated() override {
        DispathMethod::registerEvent(std::string(Self::Updata), Listener());
        if constexpr (Self::DrawnAtCreation) Self::Draw(static_cast<Self&>(*this), std::any{});
    }
    void OnDestroyed() override { DispathMethod::removeEvent(std::string(Self::Updata), Listener()); }
    void OnUIUpdata(const std::any& o) { Self::Draw(static_cast<Self&>(*this), o); }

protected:
    DispathMethod::MethodDelgate Listener() { return {static_cast<Self*>(this), &ItemUpdata::OnUIUpdata}; }
};

// A member that writes a text; `Self::Text(payload)` gives it.
template <class Self>
class ItemUpdataText : public ItemUpdata<Self> {
public:
    static constexpr bool DrawnAtCreation = true;
    Ref<Label> m_text;

    static void Describe(TypeBuilder<Self>& type) { type.Field("m_text", &ItemUpdataText::m_text); }
    static void Draw(Self& self, const std::any& o) { Commonfun::SetLabel(self.m_text, Self::Text(o)); }
};

// A member that fills a bar; `Self::Fill()` gives the share.
template <class Self>
class ItemUpdataBar : public ItemUpdata<Self> {
public:
    static constexpr bool DrawnAtCreation = true;
    Ref<Image> m_image;

    static void Describe(TypeBuilder<Self>& type) { type.Field("m_image", &ItemUpdataBar::m_image); }
    static void Draw(Self& self, const std::any&) { Commonfun::SetFillAmount(self.m_image, Self::Fill()); }
};

// A member that swells its object briefly on each message; a burst keeps it swollen until 0.2 s after
// the last one.
template <class Self>
class ItemUpdataPulse : public ItemUpdata<Self> {
public:
    static constexpr bool DrawnAtCreation = false;
    bool isState = false;

    static void Draw(Self& self, const std::any&) { self.Pulse(); }
    void OnCancleHighLight();

private:
    void Pulse();
};

// A prop's stock on its button: "FREE" on the level that unlocks it, else the count or "+" at 0.
template <class Self>
class ItemUpdataPropCount : public ItemUpdataText<Self> {
public:
    static std::string Text(const std::any&);
};

// --- the members ---

struct ItemUpdataDiamond : ItemUpdataText<ItemUpdataDiamond> {
    static constexpr std::string_view Updata = "ItemUpdataDiamondUpdata";
    static std::string Text(const std::any&);
};
struct ItemUpdataDiamondHL : ItemUpdataPulse<ItemUpdataDiamondHL> {
    static constexpr std::string_view Updata = "ItemUpdataDiamondUpdata";
};
// The payload is the rolling gold figure; at creation the gold itself.
struct ItemUpdataGold : ItemUpdataText<ItemUpdataGold> {
    static constexpr std::string_view Updata = "ItemUpdataGoldUpdata";
    static std::string Text(const std::any& o);
};
struct ItemUpdataGoldHL : ItemUpdataPulse<ItemUpdataGoldHL> {
    static constexpr std::string_view Updata = "ItemUpdataGoldUpdata";
};
struct ItemUpdataLevelBox : ItemUpdataText<ItemUpdataLevelBox> {
    static constexpr std::string_view Updata = "ItemUpdataLevelBoxUpdata";
    static std::string Text(const std::any&);
};
struct ItemUpdataLevelBoxBar : ItemUpdataBar<ItemUpdataLevelBoxBar> {
    static constexpr std::string_view Updata = "ItemUpdataLevelBoxUpdata";
    static float Fill();
};
// "Level N" of the level to play, or the bare number when `m_isShowLevel` is off.
struct ItemUpdataLevelDes : ItemUpdataText<ItemUpdataLevelDes> {
    static constexpr std::string_view Updata = "ItemUpdataLevelDesUpdata";
    bool m_isShowLevel = true;
    static void Describe(TypeBuilder<ItemUpdataLevelDes>& type);
    static void Draw(ItemUpdataLevelDes& self, const std::any&) { self.UpdateLvl(); }
    void UpdateLvl();
};
// Listens and draws nothing: the text stays as the template has it.
struct ItemUpdataLevelTime : ItemUpdata<ItemUpdataLevelTime> {
    static constexpr std::string_view Updata = "ItemUpdataLevelTimeUpdata";
    static constexpr bool DrawnAtCreation = false;
    Ref<Label> m_text;
    static void Describe(TypeBuilder<ItemUpdataLevelTime>& type) {
        type.Field("m_text", &ItemUpdataLevelTime::m_text);
    }
    static void Draw(ItemUpdataLevelTime&, const std::any&) {}
};
struct ItemUpdataPiggyBar : ItemUpdataBar<ItemUpdataPiggyBar> {
    static constexpr std::string_view Updata = "ItemUpdataPigGoldUpdata";
    static float Fill();
};
// "FULL" once the bank is filled to its capacity, else the amount.
struct ItemUpdataPiggyGold : ItemUpdataText<ItemUpdataPiggyGold> {
    static constexpr std::string_view Updata = "ItemUpdataPigGoldUpdata";
    static std::string Text(const std::any&);
    static void Draw(ItemUpdataPiggyGold& self, const std::any&) { self.RefreshText(); }
    void RefreshText();
};
struct ItemUpdataPower : ItemUpdataText<ItemUpdataPower> {
    static constexpr std::string_view Updata = "ItemUpdataPowerUpdata";
    static std::string Text(const std::any&);
};
// Shows `m_Add` while energy refills and no infinite energy runs.
struct ItemUpdataPowerAdd : ItemUpdata<ItemUpdataPowerAdd> {
    static constexpr std::string_view Updata = "ItemUpdataPowerUpdata";
    static constexpr bool DrawnAtCreation = true;
    Ref<SceneObject> m_Add;
    static void Describe(TypeBuilder<ItemUpdataPowerAdd>& type);
    static void Draw(ItemUpdataPowerAdd& self, const std::any&);
};
struct ItemUpdataPowerTime : ItemUpdataText<ItemUpdataPowerTime> {
    static constexpr std::string_view Updata = "ItemUpdataPowerTimeUpdata";
    static std::string Text(const std::any&);
};
struct ItemUpdataProp1 : ItemUpdataPropCount<ItemUpdataProp1> {
    static constexpr std::string_view Updata = "ItemUpdataTipsUpdata";
    static constexpr int Prop = 1;
};
struct ItemUpdataProp2 : ItemUpdataPropCount<ItemUpdataProp2> {
    static constexpr std::string_view Updata = "ItemUpdataBackUpdata";
    static constexpr int Prop = 2;
};
struct ItemUpdataProp3 : ItemUpdataPropCount<ItemUpdataProp3> {
    static constexpr std::string_view Updata = "ItemUpdataProp3Updata";
    static constexpr int Prop = 3;
};
// The player's name in its input, always as plain text: a name that looks like markup shows as typed.
struct ItemUpdataRankName : ItemUpdata<ItemUpdataRankName> {
    static constexpr std::string_view Updata = "ItemUpdataRankNameUpdata";
    static constexpr bool DrawnAtCreation = true;
    Ref<TextInput> m_input;
    static void Describe(TypeBuilder<ItemUpdataRankName>& type);
    static void Draw(ItemUpdataRankName& self, const std::any&);
};
struct ItemUpdataStar : ItemUpdataText<ItemUpdataStar> {
    static constexpr std::string_view Updata = "ItemUpdataStarUpdata";
    static std::string Text(const std::any&);
};
struct ItemUpdataStarChestBoxStar : ItemUpdataText<ItemUpdataStarChestBoxStar> {
    static constexpr std::string_view Updata = "ItemUpdataTotalStarUpdata";
    static std::string Text(const std::any&);
};
struct ItemUpdataStarChestBoxStarBar : ItemUpdataBar<ItemUpdataStarChestBoxStarBar> {
    static constexpr std::string_view Updata = "ItemUpdataTotalStarUpdata";
    static float Fill();
};
struct ItemUpdataStarHL : ItemUpdataPulse<ItemUpdataStarHL> {
    static constexpr std::string_view Updata = "ItemUpdataStarUpdata";
};
struct ItemUpdataTotalStar : ItemUpdataText<ItemUpdataTotalStar> {
    static constexpr std::string_view Updata = "ItemUpdataTotalStarUpdata";
    static std::string Text(const std::any&);
};

// The time left of an offer point's current pack; listens from `SetGiftId` on and removes its own
// object once the pack's time is over.
class ItemUpdataGiftTime : public Component {
public:
    static constexpr std::string_view Updata = "ItemUpdataGiftTime";
    Ref<Label> m_txtTime;
    int mGiftPointId = 0;
    const SpecialPackInfo* _info = nullptr;
    int _beginTime = 0;

    static void Describe(TypeBuilder<ItemUpdataGiftTime>& type);
    void SetGiftId(int id);
    void RefreshTime();
    void OnUIUpdata(const std::any& o);
    void OnDestroyed() override;

private:
    bool listening_ = false;
};

// Registers every member under its class name.
void RegisterValueLabels();

}  // namespace velmora
