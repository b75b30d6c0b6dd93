#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// Shown after a win while the piggy bank is open: the bank fills with this win's gold, and after 2 s
// the win dialog follows. It covers the whole screen and offers no way out.
class PanelPigWin : public Panel<PanelPigWin> {
public:
    static inline Ref<PanelPigWin> i;

    Ref<SceneObject> m_pigParent;  // the piggy skeleton is built here
    Ref<SceneObject> m_light;      // spun behind the piggy
    Ref<Image> m_bar;              // the bank's level
    Ref<Label> TextPig;            // the bank's gold

    static void Describe(TypeBuilder<PanelPigWin>& type);
    static PanelPigWin* Create();
    // Destroys the object of `i` when it is live.
    static void DestroyInstance() { DestroyLive(i); }
    void SetInit();
    // Closes at once; the hand-over to the win dialog belongs to the panel and goes with it.
    void Btn_Close();

private:
    void Roll();
    void RollEnded();
    void FillBar(float value);
    void HandOver();
};

}  // namespace velmora
