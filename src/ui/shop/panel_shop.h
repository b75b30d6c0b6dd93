#pragma once

#include <any>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/ui/rect_layout.h"
#include "ui/panels/panel.h"
#include "ui/shop/shop_types.h"

namespace velmora {

// The shop: one cell for each offer of the shop table that is listed, not used up and, when it is
// time-limited, inside its show window. The list is built once; cells leave it only by going
// themselves.
class PanelShop : public Panel<PanelShop> {
public:
    // Sent by every grant of an offer or a pack.
    static constexpr std::string_view ShopPaySucc = "ShopPaySucc";

    Ref<SceneObject> m_parent;  // holds the cells, inside the scroll view
    Ref<RectLayout> m_SVSize;   // the scroll view
    Ref<RectLayout> m_title;
    Ref<SceneObject> m_Close;
    bool m_hasPay = false;  // an offer was granted while the window was open

    static void Describe(TypeBuilder<PanelShop>& type);
    // The main pages pass their first page slot; dialogs pass `LayerControl::LayerWindowUI`.
    static PanelShop* Create(SceneObject* parent);
    void SetInit(ShopType type);
    // The window's close button: an empty-handed close calls offer point 3.
    void Btn_Close();
    void OnPaySucc(const std::any& obj);

    void RegistEvent() override;
    // Also drops every listener of "ShopPaySucc", whoever registered it.
    void RemoveEvent() override;
};

}  // namespace velmora
