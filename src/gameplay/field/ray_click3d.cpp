/*
 * Turns pointer events into calls on a single held piece, kept in `nearset`. A press passes
 * through a cool-down to CDOnPointerDown, which picks by ray and lifts; drags move the piece, and
 * RayChoose ends the hold. The press also leaves its place and time in `_pos1` and `_clickTime`,
 * from which the release tells a flick from a drop.
 */
#include "gameplay/field/ray_click3d.h"

#include "content/settings/settings_assets.h"
#include "core/timing/delay_function.h"
#include "engine/graphics/scene_graphics.h"
#include "engine/host/input_module.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/time.h"
#include "gameplay/field/cell3d.h"
#include "gameplay/field/field_mapping.h"
#include "gameplay/level/data.h"
#include "ui/guide/panel_guide.h"

namespace velmora {

void RayClick3D::Describe(TypeBuilder<RayClick3D>&) {}

void RayClick3D::OnPointerPress(const PointerData& pointer) {
    // Kept in a member because CDOnPointerDown gets no pointer data and still has to tell a second
    // finger.
    touches_ = pointer.touchCount;
    DelayFunction::Static_CoolDownFun({this, &RayClick3D::CDOnPointerDown}, 0.1f);
}

void RayClick3D::OnDrag(const PointerData& pointer) {
    touches_ = pointer.touchCount;
    Cell3D* held = nearset.Get();
    if (!held) return;
    const Vec3 p = Commonfun::DDMouseWorldPosition();
    mousePosition = {p.x, p.y};
    held->OnMove(p);
}

void RayClick3D::OnPointerRelease(const PointerData& pointer) {
    touches_ = pointer.touchCount;
    isDown = false;
    // With two or more touches counted the piece stays held, until a later release or the next
    // accepted press lets it go.
    if (pointer.touchCount < 2) RayChoose();
}

void RayClick3D::CDOnPointerDown() {
    if (touches_ > 1) return;
    // Left in the air it would hang there for ever, no longer free to be picked.
    if (Cell3D* held = nearset.Get()) {
        nearset = nullptr;
        held->OnUnChoose();
    }
    isDown = true;
    Movedis = 0;
    mousePosition = Commonfun::MouseWorldPosition();
    const Vec3 p = Commonfun::DDMouseWorldPosition();
    _pos1 = {p.x, 0, p.y};
    // The unscaled clock keeps a change of the game's time scale from altering how long a swipe
    // seems to take.
    _clickTime = Time::UnscaledNow();

    const SceneCamera* camera = SceneCamera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input().PointerPosition());
    float best = 0;
    for (const RaycastHit& hit : Physics::RaycastAll(ray)) {
        SceneObject* object = hit.object.Get();
        if (!object || !object->CompareTag("Cell3D")) continue;
        Cell3D* cell = object->GetComponent<Cell3D>();
        if (!cell || cell->m_state != CellState::Normal) continue;
        const float h = cell->GetPosY();
        // `nearset` is empty when the loop starts, so the first fitting piece is taken at any
        // height. Hits at 0.4, 1.2 and 0.9 leave the one at 1.2; on a tie the earlier hit stays.
        if (nearset && h <= best) continue;
        // Tested per hit, so in the tutorial a piece lying above the wanted one does not block it.
        if (!IsPickable(*cell, *object)) continue;
        nearset = cell;
        best = h;
    }
    if (Cell3D* picked = nearset.Get()) picked->OnChoose();
}

bool RayClick3D::IsPickable(const Cell3D& cell, const SceneObject&) const {
    if (!Singleton<Data>::i()->IsGuideNow) return true;
    const PanelGuide* guide = PanelGuide::Ins.Get();
    return guide && guide->m_targetCell.Get() == &cell;
}

void RayClick3D::RayChoose() {
    Cell3D* held = nearset.Get();
    if (!held) return;
    const Vec3 p = Commonfun::DDMouseWorldPosition();
    _pos2 = {p.x, 0, p.y};
    const double pressed = (Time::UnscaledNow() - _clickTime) * 1000;
    const ConfigOther* config = ConfigOther::i();
    const float quickTime = config ? config->m_quickTime : 800;
    const float yDistance = config ? config->m_yDistance : 1;
    // A flick must run toward smaller z: with the fallback values, 300 ms from z 1 to z -0.5
    // covers 1.5 >= 1 and qualifies. A swipe that then meets no "Target" falls through to the drop
    // below.
    if (pressed < quickTime && _pos1.z - _pos2.z >= yDistance) {
        for (const RaycastHit& hit : Physics::RaycastAll({_pos1, _pos2 - _pos1})) {
            if (hit.object && hit.object->CompareTag("Target")) {
                nearset = nullptr;
                held->RayDirectToHall();
                return;
            }
        }
    }
    nearset = nullptr;
    held->OnUnChoose();
}

}  // namespace velmora
