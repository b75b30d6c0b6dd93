#pragma once

#include <any>
#include <vector>

#include "core/component/my_behaviour.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/level_types.h"

namespace velmora {

// One cell of the target strip: a target's icon and the count still to collect.
class ItemTarget : public MyBehaviour {
public:
    Ref<Label> _txtNum;
    Ref<Image> _uiRoller;
    TargetInfo m_info;
    int m_listIdx = 0;

    static void Describe(TypeBuilder<ItemTarget>& type);
    // Shows `info` as target `idx` of the current wave.
    void SetInit(const TargetInfo& info, int idx);
    void RefreshShow();
    void Btn_Close();

    // The listener group is shared by every cell: one cell's removal silences them all.
    void RemoveEvent() override;

private:
    void OnCollect(const std::any& obj);
    void OnRefreshItem(const std::any& obj);
};

// The strip at the top of a level: the cells of the current wave and, while waves follow, a box at
// slot 0 that stands for them.
class ItemTargetTop : public MyBehaviour {
public:
    static inline Ref<ItemTargetTop> i;  // nothing sets it; `DestroyInstance` honours it when set

    std::vector<Ref<ItemTarget>> m_listTarget;  // the cells in slot order
    Ref<SceneObject> m_whTarget;                // the next-wave box
    Ref<Label> m_nextNum;
    Ref<RectLayout> _listParent;
    std::vector<float> m_listPosX;  // local x of each slot, leftmost first; one more than cells
    bool m_hasNext = false;

    static void Describe(TypeBuilder<ItemTargetTop>& type);
    static void DestroyInstance();
    void SetInit() {}
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

    // Shows the current wave; `isInit` is true for an animated change to a later wave.
    void InitAllTarget(bool isInit);
    void InitPos(bool isShowAct);
    // A target of kind `id` is complete: its cell leaves and the others close up.
    void DoHideAct(int id);

private:
    void OnInitTop(const std::any& obj);
    void OnRefreshTop(const std::any& obj);
    void OnHideTarget(const std::any& obj);
    void PlayCellsIn();
    // The slot offset: 1 while waves follow the current one.
    static int NextOffset();
    float SlotX(size_t slot) const;

    std::vector<Ref<ItemTarget>> delayedIn_;
};

}  // namespace velmora
