/*
 * Tests a screen point against rectangles that the owner refreshes, and builds the canvas object
 * that carries the test. With an empty list nothing is caught.
 */
#include "devtools/gui_touch_shield.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_layout.h"

namespace velmora {
namespace {

// Above every canvas of the game.
constexpr int kShieldOrder = 1 << 20;

}  // namespace

bool GuiTouchShield::Catches(Vec2 screenPoint) const {
    for (const Rect& rect : rects) {
        if (rect.Contains(screenPoint)) return true;
    }
    return false;
}

GuiTouchShield& GuiTouchShield::Attach(SceneObject& owner) {
    SceneObject& shield = Engine::Current().GetWorld().CreateObject("GuiTouchShield", &owner);
    // The canvas sits on the new child object, so the high sorting order is set there and not on
    // the owner.
    shield.AddComponent<Canvas>().sortingOrder = kShieldOrder;
    return shield.AddComponent<GuiTouchShield>();
}

}  // namespace velmora
