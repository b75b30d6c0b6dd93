/*
 * Animates an object's local scale or the size of its layout rectangle. Each step writes an
 * absolute value, so a skipped step leaves no lasting error. Requirements on the object are
 * checked before the run starts, and a missing parent or rectangle throws.
 */
#include "core/animation/scale_animations.h"

#include <stdexcept>

#include "common/geometry/distances.h"
#include "common/geometry/interpolation.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_layout.h"

namespace velmora {

void AniScale::MyUpdata(float value) {
    // While the switch is off the scale stays as last written; once it is on again, the next step
    // jumps straight to the current value.
    if (Object().ActiveSelf()) GetTransform().SetLocalScale({value, value, value});
}

void AniScaleGlobal::Begin(Vec3 world, const AniTail& tail) {
    const SceneObject* parent = Object().Parent();
    if (!parent)
        throw std::invalid_argument("AniScaleGlobal needs an object with a parent: " + Object().Path());
    m_start = GetTransform().LocalScale();
    // Divides component by component: a world scale of 2 under a parent scaled by 4 needs a local
    // scale of 0.5. A parent rescaled later is not taken into account.
    m_end = world / Commonfun::GlobalScale(parent->GetTransform());
    PlayValue(0, 1, tail);
}

void AniScaleGlobal::MyUpdata(float value) {
    GetTransform().SetLocalScale(Commonfun::Vector3Lerp(m_start, m_end, value));
}

void AniScaleX::Begin(float start, float end, const AniTail& tail) {
    const Vec3 scale = GetTransform().LocalScale();
    // Both are written back at every step, so a change to y or z made elsewhere during the run is
    // overwritten, including one by a simultaneous `AniScaleY`.
    original0 = scale.y;
    original1 = scale.z;
    PlayValue(start, end, tail);
}

void AniScaleX::MyUpdata(float value) {
    GetTransform().SetLocalScale({value, original0, original1});
}

void AniScaleY::Begin(float start, float end, const AniTail& tail) {
    const Vec3 scale = GetTransform().LocalScale();
    original0 = scale.x;
    original1 = scale.z;
    PlayValue(start, end, tail);
}

void AniScaleY::MyUpdata(float value) {
    GetTransform().SetLocalScale({original0, value, original1});
}

void AniSize::Begin(Vec2 from, Vec2 to, const AniTail& tail) {
    m_rectTransform = Object().GetComponent<RectLayout>();
    if (!m_rectTransform) throw std::invalid_argument("AniSize needs a layout rectangle: " + Object().Path());
    m_start = from;
    m_end = to;
    PlayValue(0, 1, tail);
}

void AniSize::MyUpdata(float value) {
    // The reference is looked up at each step, so a rectangle that is gone is skipped while the
    // run goes on.
    if (RectLayout* rect = m_rectTransform.Get())
        rect->sizeDelta = Commonfun::Vector2Lerp(m_start, m_end, value);
}

}  // namespace velmora
