#pragma once

#include <vector>

#include "engine/ui/rect_layout.h"
#include "ui/panels/panel.h"

namespace velmora {

// The in-level pause (switches, Home, Replay, Resume) and, in its second form, the main menu's
// settings. While it lives the level clock stands and the combo meter is paused.
class PanelPause : public Panel<PanelPause> {
public:
    // Each switch's look: item 0 shows "off", item 1 "on".
    std::vector<Ref<SceneObject>> m_sounds;
    std::vector<Ref<SceneObject>> m_bgms;
    std::vector<Ref<SceneObject>> m_vibrates;
    Ref<SceneObject> m_model2;  // Home, Replay, Resume
    Ref<RectLayout> m_Setting;
    Ref<Label> m_title;  // "Paused" in a level, "Settings" on the main menu

    static void Describe(TypeBuilder<PanelPause>& type);

    static PanelPause* Create();
    void SetInit();   // in a level
    void SetInit2();  // settings of the main menu
    void InitShow();

    void Btn_Sound();
    void Btn_BGM();
    void Btn_Vibrate();
    void Btn_Home();
    void ReTryQuickClick();
    void Btn_Replay();
    void Btn_Resume();
    void Btn_Close();

    void RegistEvent() override;
    void RemoveEvent() override;

private:
    bool InLevel() const;
};

// A +60 s offer at time-up. Nothing opens it.
class PanelTimeIsUp : public Panel<PanelTimeIsUp> {
public:
    static void Describe(TypeBuilder<PanelTimeIsUp>& type);

    static PanelTimeIsUp* Create();
    void SetInit() {}
    void Btn_Continue();
    void Btn_Close();
};

}  // namespace velmora
