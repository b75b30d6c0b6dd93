#pragma once

#include <any>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"

namespace velmora {

// The lock badge over a prop that opens on a later level.
class ItemLock : public Component {
public:
    Ref<Label> m_txtLv;
    // What would read as usable on a locked prop (its stock badge): hidden while the lock shows.
    std::vector<Ref<SceneObject>> m_hiddenWhileLocked;

    static void Describe(TypeBuilder<ItemLock>& type);
    // "Lv." and the level; shown exactly while the player's level is below it.
    void InitShow(int openLv);
};

// The prop bar at the bottom of a level. Props are numbered 0 shake, 1 hint, 2 magnet, 3 freeze.
// A prop acts only once it is open on this level and the level is ready for help.
class ItemBottomBar : public Panel<ItemBottomBar> {
public:
    static inline Ref<ItemBottomBar> i;  // the live bar

    Ref<SceneObject> m_parent;
    Ref<SceneObject> m_CDMask;              // covers the shake button while it cools down
    Ref<Image> m_CDMaskUpSet;               // fill: cooldown progress, 1 ready
    Ref<Image> m_imgUpset;                  // the shake button's picture, which plays the shake clips
    std::vector<Ref<ItemLock>> m_itemLock;  // one per prop number
    bool m_isLockUpset = false;
    bool m_hasGuide = false;
    float m_per = 0;  // cooldown fill kept while paused

    static void Describe(TypeBuilder<ItemBottomBar>& type);
    // Under the dialogs-and-bars layer; stored in `i`.
    static ItemBottomBar* Create();
    static void DestroyInstance();
    void SetInit();
    // Stands the bar above the banner's strip on a level where a banner can show, and on the bottom
    // edge on one where none can.
    void KeepClearOfBanner(bool bannerCanShow);

    void Btn_UpsetClick();
    void Btn_Help();
    void BtnAutoPick();
    void Btn_Ice();
    void Btn_Pause();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

    void UpSet();
    void UpSetCdShow();
    void OpenUpsetShow();
    void CoolDownBtn_Help();
    void DoShowBigHelp();
    void AutoPick();
    void CoolDownBack();
    void DoIceBuff();

private:
    void OnTipsMask(const std::any& obj);
    void OnLock(const std::any& obj);
    void OnSetUpCd(const std::any& obj);
    void OnPause(const std::any& obj);
    void OnResume(const std::any& obj);
    // Steps 2 to 7 of using a stocked prop; false when the prop was not spent.
    bool SpendProp(int prop);
    bool Ready(int prop) const;
    void FillCooldown(float from, float seconds);
};

}  // namespace velmora
