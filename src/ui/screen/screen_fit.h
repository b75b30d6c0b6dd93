#pragma once

#include "core/component/my_behaviour.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"

// Components placed on templates that size or place one element from the logical canvas
// (`CanvasWidth`). Each acts once, before its first frame, except `UGUISize`.
namespace velmora {

// Covers the screen at its sprite's aspect, measured on a 640 × 1136 reference; sized at creation.
class BackgroundFullScreen : public MyBehaviour {
public:
    float device_width = 0;
    float device_height = 0;
    Ref<Image> m_image;
    Ref<RectLayout> m_rectTransform;

    static void Describe(TypeBuilder<BackgroundFullScreen>& type);
    void OnAwake() override;
};

// Grows the element, keeping its aspect, until it covers the canvas's height, or else its width.
class BGLimitFull : public Component {
public:
    Ref<RectLayout> m_rectTransform;
    Vec2 m_size{0, 0};  // the size it set

    static void Describe(TypeBuilder<BGLimitFull>& type) {
        type.Field("m_rectTransform", &BGLimitFull::m_rectTransform);
    }
    void OnFirstFrame() override;
};

// The element takes the canvas's size.
class CanvasFullScreen : public Component {
public:
    Ref<RectLayout> m_rectTransform;

    static void Describe(TypeBuilder<CanvasFullScreen>& type) {
        type.Field("m_rectTransform", &CanvasFullScreen::m_rectTransform);
    }
    void OnFirstFrame() override;
};

// The element fills the canvas below the unsafe strip at the top of the screen.
class CanvasFullScreenSafe : public Component {
public:
    Ref<RectLayout> m_rectTransform;

    static void Describe(TypeBuilder<CanvasFullScreenSafe>& type) {
        type.Field("m_rectTransform", &CanvasFullScreenSafe::m_rectTransform);
    }
    void OnFirstFrame() override;
};

// The canvas's width (`m_type` 0), height (1) or both (2), plus `m_Offset`; other types change nothing.
class SizeDeltaFull : public Component {
public:
    int m_type = 0;
    Vec2 m_Offset{0, 0};
    Ref<RectLayout> m_rectTransform;
    Vec2 size{0, 0};

    static void Describe(TypeBuilder<SizeDeltaFull>& type) {
        type.Field("m_type", &SizeDeltaFull::m_type)
            .Field("m_Offset", &SizeDeltaFull::m_Offset)
            .Field("m_rectTransform", &SizeDeltaFull::m_rectTransform);
    }
    void OnFirstFrame() override;
};

// Every frame, `m_rectTransform` takes this element's size plus `m_xy`.
class UGUISize : public Component {
public:
    Ref<RectLayout> m_rectTransform;
    Vec2 m_xy{0, 0};

    static void Describe(TypeBuilder<UGUISize>& type) {
        type.Field("m_rectTransform", &UGUISize::m_rectTransform).Field("m_xy", &UGUISize::m_xy);
    }
    void OnUpdate() override;
};

// Puts the element at a fraction of the screen, vertically within the safe area.
class ScreenZero : public Component {
public:
    float Horizontal = 0.5f;
    float Vertical = 0.5f;

    static void Describe(TypeBuilder<ScreenZero>& type) {
        type.Field("Horizontal", &ScreenZero::Horizontal).Field("Vertical", &ScreenZero::Vertical);
    }
    void OnFirstFrame() override;
};

}  // namespace velmora
