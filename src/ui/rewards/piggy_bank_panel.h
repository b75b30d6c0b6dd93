#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// Empties the piggy bank into the player's gold once the bank holds enough.
class PanelPiggyBank : public Panel<PanelPiggyBank> {
public:
    static inline Ref<PanelPiggyBank> i;

    Ref<Image> Btn;  // the cash-in button's image
    Ref<Label> des;  // the label on it

    static void Describe(TypeBuilder<PanelPiggyBank>& type);
    static PanelPiggyBank* Create();
    // Destroys the object of `i` when it is live.
    static void DestroyInstance() { DestroyLive(i); }
    void SetInit();
    // Refuses with toast 11 while the bank holds too little.
    void Btn_Buy();
    void GetPigAward();
    void Btn_Close();
};

}  // namespace velmora
