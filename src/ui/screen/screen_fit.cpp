/*
 * Fits single elements to the screen, each component reading sizes once and writing them to a
 * `RectLayout`, or in the last case to a transform. `BackgroundFullScreen` works at creation from
 * device pixels and a fixed reference size; the others read the `CanvasWidth` values at their
 * first frame, so those must be set by then. `UGUISize` instead copies its own element's size to
 * another every frame. A missing layout leaves the element as it was.
 */
#include "ui/screen/screen_fit.h"

#include <cmath>

#include "common/screen/screen_mapping.h"
#include "core/screen/canvas_width.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "gameplay/bars/layout_follows_transform.h"

namespace velmora {

void BackgroundFullScreen::Describe(TypeBuilder<BackgroundFullScreen>& type) {
    type.Field("m_image", &BackgroundFullScreen::m_image)
        .Field("m_rectTransform", &BackgroundFullScreen::m_rectTransform);
}

void BackgroundFullScreen::OnAwake() {
    device_width = static_cast<float>(Screen::Width());
    device_height = static_cast<float>(Screen::Height());
    Image* image = m_image.Get();
    RectLayout* rect = m_rectTransform.Get();
    if (!image || !rect || device_width <= 0 || image->sprite.size.x <= 0 || image->sprite.size.y <= 0)
        return;
    const Vec2 sprite = image->sprite.size;
    // The threshold is 1135 / 640, just under the reference's 1.775. A wider 1536 × 2048 screen
    // (1.33) takes its width from the fixed height: 1536 * 1136 / 2048 = 852. A 1080 × 2400 screen
    // (2.22) takes its height from the fixed width: 640 / 1080 * 2400 ≈ 1422. The other side
    // follows the sprite's aspect.
    if (device_height / device_width < 1.7734375f) {
        const float w = std::floor(static_cast<float>(Screen::Width() * 1136 / Screen::Height()));
        rect->SetSize({w, sprite.y * w / sprite.x});
    } else {
        const float h = 640 / device_width * device_height;
        rect->SetSize({sprite.x * h / sprite.y, h});
    }
}

void BGLimitFull::OnFirstFrame() {
    RectLayout* rect = m_rectTransform.Get();
    if (!rect) return;
    const Vec2 own = rect->Size();
    if (own.x <= 0 || own.y <= 0) return;
    // Height is tested first, and width only when the height already covers. On a 1080 × 2400
    // canvas a 1080 × 1920 element becomes 1350 × 2400.
    if (*CanvasWidth::height > own.y) {
        m_size = {*CanvasWidth::height / own.y * own.x, *CanvasWidth::height};
    } else if (*CanvasWidth::width > own.x) {
        m_size = {*CanvasWidth::width, *CanvasWidth::width / own.x * own.y};
    } else {
        return;
    }
    rect->SetSize(m_size);
}

void CanvasFullScreen::OnFirstFrame() {
    if (RectLayout* rect = m_rectTransform.Get()) rect->SetSize({*CanvasWidth::width, *CanvasWidth::height});
}

void CanvasFullScreenSafe::OnFirstFrame() {
    RectLayout* rect = m_rectTransform.Get();
    if (!rect) return;
    rect->SetSize({*CanvasWidth::width, *CanvasWidth::safeHeight});
    // With a centred pivot the shorter element loses half the strip at each end; moving it down by
    // that half puts the whole gap at the top. Heights of 2400 and 2300 give a shift of 50.
    rect->SetAnchoredPosition(rect->anchoredPosition -
                              Vec2{0, (*CanvasWidth::height - *CanvasWidth::safeHeight) / 2});
}

void SizeDeltaFull::OnFirstFrame() {
    RectLayout* rect = m_rectTransform.Get();
    if (!rect) return;
    // Starting from the present size keeps the axis that `m_type` leaves out.
    size = rect->Size();
    if (m_type == 0 || m_type == 2) size.x = *CanvasWidth::width + m_Offset.x;
    if (m_type == 1 || m_type == 2) size.y = *CanvasWidth::height + m_Offset.y;
    if (m_type >= 0 && m_type <= 2) rect->SetSize(size);
}

void UGUISize::OnUpdate() {
    RectLayout* driven = m_rectTransform.Get();
    const RectLayout* own = Object().GetComponent<RectLayout>();
    if (driven && own) driven->SetSize(own->Size() + m_xy);
}

void ScreenZero::OnFirstFrame() {
    bool underCanvas = false;
    for (const SceneObject* at = Object().Parent(); at && !underCanvas; at = at->Parent())
        underCanvas = at->GetComponent<Canvas>() != nullptr;
    if (!underCanvas) return;
    // Every canvas of this game is drawn over the screen, so the overlay mapping serves.
    const Vec2 at = Commonfun::UIScreenPosOverlay(&GetTransform());
    Transform& transform = GetTransform();
    const Vec3 local = transform.LocalPosition();
    // `at` and the targets are fractions of the screen, so their difference times the canvas size
    // is the move to make: from 0.25 to 0.5 on a width of 1080 adds 270. `scaleHeight` shrinks the
    // vertical target to the safe part.
    transform.SetLocalPosition(
        {local.x + (Horizontal - at.x) * *CanvasWidth::width,
         local.y + (Vertical * *CanvasWidth::scaleHeight - at.y) * *CanvasWidth::height, local.z});
    PinLayoutToTransform(Object());
}

}  // namespace velmora
