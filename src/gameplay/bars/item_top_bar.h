#pragma once

#include <any>

#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "gameplay/bars/item_time_second.h"
#include "ui/panels/panel.h"

namespace velmora {

// The top bar of a level: the level timer, the pause button, the star counter, and in its template
// the target strip and the combo meter. Made at level entry, reused by replays.
class ItemTopBar : public Panel<ItemTopBar> {
public:
    static inline Ref<ItemTopBar> i;  // the live bar

    Ref<SceneObject> m_pos;  // where the time-bonus stars fly from
    Ref<Label> time;
    Ref<SceneObject> m_Targetpos;
    Ref<SceneObject> m_Combopos;
    Ref<SceneObject> _timeFlyPos;
    Ref<ItemTimeSecond> _timeSecond;
    Ref<SceneObject> _objTx;  // the flash when time is added

    static void Describe(TypeBuilder<ItemTopBar>& type);
    // Under the dialogs-and-bars layer; stored in `i`.
    static ItemTopBar* Create();
    static void DestroyInstance();
    void SetInit();

    void Btn_Pause();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

    void RefreshText(float leftTime);
    void TimeUp();

private:
    void OnCDTime(const std::any& obj);
    void OnQuickTime(const std::any& obj);
    void OnTimeUpdate(const std::any& obj);
    void HideFlash();
};

}  // namespace velmora
