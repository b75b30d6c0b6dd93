#pragma once

#include <any>
#include <string>

#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "ui/panels/panel.h"

namespace velmora {

class ItemUpdataGiftTime;
class ItemHomeGift;

// The home page: the play button, the star and level chests, the piggy bank from its level on, and
// the offer icons of open offer points.
class PanelHome : public Panel<PanelHome> {
public:
    Ref<ItemHomeGift> iconGift1;
    Ref<ItemHomeGift> iconGift2;

    static inline RunStatic<Ref<PanelHome>> i;

    static void Describe(TypeBuilder<PanelHome>& type);
    static PanelHome* Create(SceneObject* parent);
    static void DestroyInstance();
    void SetInit();
    void HomeGiftPop();
    // Spends one energy and starts the level behind the transition screen; without energy it opens
    // the energy dialog instead. Wired through the click throttle.
    void Btn_StartLevel();
    void OnCountDown() {}
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void StartLevelOnce() { Throttled(&PanelHome::Btn_StartLevel); }
    void OnGiftSucc(const std::any& obj);
};

// The star chest: shown ready, with its clip, once enough stars are gathered; then it opens.
class ItemStarChest : public Panel<ItemStarChest> {
public:
    Ref<SceneObject> m_box;
    bool isState = false;

    static void Describe(TypeBuilder<ItemStarChest>& type);
    static ItemStarChest* Create(SceneObject* parent);
    void SetInit() { CheckReady(); }
    void Btn_OpenBox();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    void CheckReady();
    void OnTotalStar(const std::any& /*obj*/) { CheckReady(); }
};

// The level chest, shown only.
class ItemLeveChest : public Panel<ItemLeveChest> {
public:
    static void Describe(TypeBuilder<ItemLeveChest>& type);
    static ItemLeveChest* Create(SceneObject* parent);
    void SetInit() {}
    void Btn_Click() { ClickSound(); }
    void Btn_Close();
};

// The piggy bank's icon; it opens the piggy-bank dialog.
class ItemPiggy : public Panel<ItemPiggy> {
public:
    Ref<SceneObject> m_normalBig;
    Ref<SceneObject> m_AniBig;
    Ref<SceneObject> m_Big;
    Ref<SceneObject> m_light;

    static inline RunStatic<Ref<ItemPiggy>> i;

    static void Describe(TypeBuilder<ItemPiggy>& type);
    static ItemPiggy* Create(SceneObject* parent);
    void SetInit() {}
    void OnStart() override {}
    void Btn_Open();
    void Btn_OnClick() { ClickSound(); }

    void RegistEvent() override {}
    void RemoveEvent() override {}
};

// An offer point's icon with the time left of its pack.
class ItemHomeGift : public Panel<ItemHomeGift> {
public:
    int _pid = 1;
    Ref<ItemUpdataGiftTime> _updateTime;

    static inline RunStatic<Ref<ItemHomeGift>> i;

    static void Describe(TypeBuilder<ItemHomeGift>& type);
    // From the template named `resName`.
    static ItemHomeGift* Create(const std::string& resName, SceneObject* parent);
    void SetInit(int pid);
    void Btn_Click();
    void Btn_Close();
};

// The small value widgets (gold, energy, total stars) that templates place through their
// placeholders; the numbers are their value labels'.
template <class T>
class HomeValueWidget : public Panel<T> {
public:
    static T* Create(SceneObject* parent) { return Panel<T>::Instantiate(parent); }
    void SetInit() {}
    void Btn_Close() {
        Panel<T>::ClickSound();
        Panel<T>::Close();
    }
};

class ItemGold : public HomeValueWidget<ItemGold> {
public:
    static void Describe(TypeBuilder<ItemGold>& type) { type.Handler("Btn_Close", &ItemGold::Btn_Close); }
};

class ItemPower : public HomeValueWidget<ItemPower> {
public:
    static void Describe(TypeBuilder<ItemPower>& type) {
        type.Handler("Btn_Add", &ItemPower::Btn_Add).Handler("Btn_Close", &ItemPower::Btn_Close);
    }
    // Opens the energy dialog.
    void Btn_Add();
};

class ItemTotalStar : public HomeValueWidget<ItemTotalStar> {
public:
    static void Describe(TypeBuilder<ItemTotalStar>& type) {
        type.Handler("Btn_Close", &ItemTotalStar::Btn_Close);
    }
};

// Makes its widget under its own object before its first frame.
template <class Widget>
class WidgetPlaceholder : public Component {
public:
    void OnFirstFrame() override {
        if (Widget* made = Widget::Create(&Object())) made->SetInit();
    }
};

class ItemGoldCreate : public WidgetPlaceholder<ItemGold> {};
class ItemPowerCreate : public WidgetPlaceholder<ItemPower> {};
class ItemTotalStarCreate : public WidgetPlaceholder<ItemTotalStar> {};

}  // namespace velmora
