/*
 * Derives the logical canvas size and the safe-area shares when the component is created; a screen
 * that reports no size leaves the earlier values.
 */
#include "core/screen/canvas_width.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

void CanvasWidth::OnCreated() {
    const int screenWidth = Screen::Width();
    const int screenHeight = Screen::Height();
    if (screenWidth <= 0 || screenHeight <= 0) return;
    if (CanvasScaler* scaler = Object().GetComponent<CanvasScaler>()) {
        // Whole-number division: 1536 by 2048 gives 1, so the width becomes 1536 * 1920 / 2048 =
        // 1440; 1080 by 2160 gives 2 and keeps 1080.
        if (screenHeight / screenWidth <= 1) {
            const int wide = screenWidth * 1920 / screenHeight;
            scaler->referenceResolution = {static_cast<float>(wide), 1000};
            *width = static_cast<float>(wide);
        } else {
            *width = 1080;
        }
    }
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    *height = *width * h / w;
    const Rect safe = Screen::SafeArea();
    const float top = safe.y + safe.height;
    *safeHeight = top / h * *height;
    *scaleWidth = (safe.x + safe.width) / w;
    *scaleHeight = top / h;
}

}  // namespace velmora
