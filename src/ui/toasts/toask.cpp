/*
 * Puts up a short notice: Show looks up the text, makes the object on the overlay layer and hands
 * over to SetInit, which starts the motion and books the removal.
 */
#include "ui/toasts/toask.h"

#include "common/scene/templates.h"
#include "common/widgets/widget_setters.h"
#include "content/tables/Toasks.h"
#include "core/animation/scale_animations.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "ui/dialogs/local_placement.h"
#include "ui/dialogs/rect_moves.h"

namespace velmora {

void Toask::Describe(TypeBuilder<Toask>& type) {
    type.Field("m_Des", &Toask::m_Des).Field("m_CanvasGroup", &Toask::m_CanvasGroup);
}

void Toask::Show(int index) {
    const ToasksInfo* row = ToasksInfo::GetInfoById(index);
    if (!row) return;
    if (Toask* made = Commonfun::InstancePrefab<Toask>("Toask", LayerControl::Overlay.Get())) {
        made->SetInit(row->m_Tips);
    }
    // Played for a known row even when no notice could be made.
    Commonfun::PlayAudio(13);
}

void Toask::SetInit(const std::string& des) {
    SceneObject& object = Object();
    dialogs::PlaceLocal(object, {0, 300, 0});
    // Hidden at first, so it is not seen at full size before the growth from 0.5 begins.
    object.GetTransform().SetLocalScale({0, 0, 0});
    Commonfun::SetLabel(m_Des, des);
    AniRectOffset::Create(object, Vec3{0, 160, 0}, 0.4f);
    AniScale::Create(object, 0.5f, 1.0f, 0.4f);
    // Both animations take 0.4 s, which leaves about 0.8 s at rest.
    DelayFunction::Static_RunFunctionForSecondsUnscaledTime({this, &Toask::Remove}, Object(), 1.2f);
}

void Toask::Remove() {
    World::Current().Destroy(Object());
}

}  // namespace velmora
