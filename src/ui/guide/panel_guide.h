#pragma once

#include <any>
#include <string_view>

#include "content/tables/Guide.h"
#include "engine/animation/skeleton_player.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "ui/panels/panel.h"

namespace velmora {

class Cell3D;

// The tutorial overlay: one step of the guide table at a time. A widget step frames a button of the
// interface; a drag step frames the play field and shows a finger sliding the step's piece to the
// hole. Touches pass only inside the window. While it lives `Data.IsGuideNow` holds.
class PanelGuide : public Panel<PanelGuide> {
public:
    static constexpr std::string_view EventNext = "PanelGuideEventNext";
    static inline Ref<PanelGuide> Ins;

    Ref<RectLayout> m_rect;  // the window
    Ref<SkeletonPlayer> m_finger;
    Ref<SceneObject> desPos;
    Ref<Label> des;
    Ref<SceneObject> _objJt;  // shown in the first and the last drag step only
    Ref<Cell3D> m_targetCell;
    const GuideInfo* m_info = nullptr;

    static void Describe(TypeBuilder<PanelGuide>& type);

    static PanelGuide* Create();
    // Shows step `i`; a step without a row ends the guide.
    void SetInit(int i);
    // Advances unless the payload is a text other than the step's key.
    void OnEventNext(const std::any& o);
    void Btn_Close();

    void RegistEvent() override;
    void Destroy() override;

    void Init3DMoveGuide();
    void DoFingerMove();
    Vec3 GetCellUIPos() const;
    void MoveAct(SceneObject& finger);
    void RefreshGuideByAd();

    // The drag steps' window in canvas units: the play area, the field's middle 7.6 wide and the
    // box's depth, which holds the hole at its near end; as wide as the box where the box is wider.
    static Vec2 DragWindowSize();
    static void KeepUnderTheStrip(RectLayout& window);

private:
    void HideFinger();
    void ShowFingerAndRepeat();
    void EndGuide();
};

}  // namespace velmora
