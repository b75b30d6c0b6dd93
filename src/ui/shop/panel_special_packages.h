#pragma once

#include <any>
#include <vector>

#include "content/tables/Mat.h"
#include "content/tables/SpecialPack.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "ui/labels/value_labels.h"
#include "ui/panels/panel.h"
#include "ui/shop/closing.h"

namespace velmora {

// One good of a pack: its icon and amount.
class ItemElement : public Component {
public:
    Ref<Image> _imgIcon;
    Ref<Label> _txtCount;

    static void Describe(TypeBuilder<ItemElement>& type);
    void RefreshInfo(const MatInfo& info);
};

// The current pack of an offer point, with a countdown; it goes by itself when the pack's time
// runs out. The level timer waits while one is open.
class PanelSpecialPackages : public Panel<PanelSpecialPackages> {
public:
    static inline Ref<PanelSpecialPackages> i;  // the last created

    Ref<Label> txtTitle;
    Ref<Label> txtPop;
    std::vector<Ref<ItemElement>> _listItem;
    Ref<Image> imgBg;
    SpecialPackInfo* _giftInfo = nullptr;
    Ref<ItemUpdataGiftTime> _updateTime;  // the gift-time label on the panel's own object
    bool m_hasPay = false;
    int m_pointId = 1;

    static void Describe(TypeBuilder<PanelSpecialPackages>& type);
    static PanelSpecialPackages* Create(SceneObject* parent);
    // Destroys the object of `i` when it is live.
    static void DestroyInstance() { DestroyLive(i); }
    void SetInit(int pid);
    void RefreshInfo();
    void BuyClick();
    void Btn_Close();
    void OnPaySucc(const std::any& obj);
    // Point 6 only, the offer of a failed level: without a grant the fail dialog opens again; with one
    // the level goes on when 1000 gold pay for it, and the fail dialog opens again when they do not.
    void OnDestroyCb();

    void OnAwake() override;
    void RegistEvent() override;
    void RemoveEvent() override;
    void Destroy() override;

private:
    void Buy();
};

}  // namespace velmora
