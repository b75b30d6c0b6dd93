/*
 * Converts between pointer pixels, field units and canvas units. The pointer functions measure
 * from the screen centre, scale to field units and clamp to the box limits in `Data`. The canvas
 * functions scale by canvas size over `m_gameWidth` and `m_gameHeight`, which must be non-zero.
 */
#include "gameplay/field/field_mapping.h"

#include "core/screen/canvas_width.h"
#include "engine/host/input_module.h"
#include "engine/scene/engine.h"
#include "gameplay/field/game3d.h"
#include "gameplay/level/data.h"

namespace velmora {
namespace {

// The lower bound is tested first, so a range turned inside out gives its lower end.
float Clamp(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

Vec2 Commonfun::MouseWorldPosition() {
    const Data& data = *Singleton<Data>::i();
    const Vec2 pointer = Input().PointerPosition();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // On a screen 1080 wide, a pointer at x = 740 is 200 pixels right of centre and gives 2.0
    // before clamping.
    return {Clamp((pointer.x - width * 0.5f) * 0.01f, 0.1f - data.Max_x, data.Max_x - 0.1f),
            Clamp((pointer.y - height * 0.5f) * 0.01f, (0.1f - data.Max_z) + 0.7f, data.Max_z - 0.1f)};
}

Vec3 Commonfun::DDMouseWorldPosition() {
    const Data& data = *Singleton<Data>::i();
    const Vec2 pointer = Input().PointerPosition();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // A pointer at three quarters of the screen width with `m_gameWidth` 10 gives 0.25 * 10 = 2.5,
    // whatever the resolution.
    return {Clamp((pointer.x - width * 0.5f) / width * data.m_gameWidth, data.MaxBody - data.Max_x,
                  data.Max_x - data.MaxBody),
            Clamp((pointer.y - height * 0.5f) / height * data.m_gameHeight, (0.5f - data.Max_z) + 0.7f,
                  data.Max_z - data.MaxBody),
            0};
}

Vec3 Commonfun::GetUIPostionByGamePos(Vec3 _wpos) {
    const Data& data = *Singleton<Data>::i();
    return {_wpos.x / data.m_gameWidth * *CanvasWidth::width,
            _wpos.y / data.m_gameHeight * *CanvasWidth::height, _wpos.z};
}

Vec2 Commonfun::GetGameUIRect() {
    const Data& data = *Singleton<Data>::i();
    // Without a `Game3D` the depth is 0, so the rectangle has no height.
    const float depth = Game3D::i ? Game3D::i->m_gameLeftHeigth : 0;
    return {7.6f / data.m_gameWidth * *CanvasWidth::width, depth / data.m_gameHeight * *CanvasWidth::height};
}

}  // namespace velmora
