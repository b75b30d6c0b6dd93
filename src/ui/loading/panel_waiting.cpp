/*
 * Keeps one input blocker on the overlay layer for several holders at once. The live object and
 * the list of keys are static and shared by all callers: `Create` adds to them, and the release
 * calls take away and destroy the object once no key is left. A timed release goes through
 * `DestoryKey` like a manual one, so both follow the same rule.
 */
#include "ui/loading/panel_waiting.h"

#include <algorithm>

#include "common/scene/templates.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

// The blocker counts as gone from the moment its removal is asked for.
SceneObject* LiveBlocker() {
    SceneObject* live = PanelWaiting::panel->Get();
    return live && !live->IsDestroying() ? live : nullptr;
}

}  // namespace

void PanelWaiting::Describe(TypeBuilder<PanelWaiting>& type) {
    type.Field("m_go", &PanelWaiting::m_go);
}

void PanelWaiting::Create(int key, float delay) {
    if (!LiveBlocker() && LayerControl::Overlay.Get()) {
        // Made in the active state that the template is stored in.
        *panel = Commonfun::InstancePrefab(ClassName<PanelWaiting>(), LayerControl::Overlay.Get(), false);
    }
    // A key is listed once however often it is taken, so a single release ends it: after two calls
    // with key 3, one `DestoryKey(3)` is enough.
    if (key > 0 && std::find(Key->begin(), Key->end(), key) == Key->end()) Key->push_back(key);
    if (delay > 0) {
        // The timer uses unscaled time, so it also falls due while the game's time scale is 0.
        // With key 0 it releases nothing but still checks the list: `Create(0, 2)` while key 7 is
        // held leaves the blocker up after 2 s, until 7 is released.
        DelayFunction::Static_RunFunctionForSecondsUnscaledTime([key] { DestoryKey(key); }, *panel, delay);
    }
}

void PanelWaiting::DestoryKey(int key) {
    // Releasing a key that is not listed changes nothing in the list, but the check below still
    // removes a blocker that no key holds.
    Key->erase(std::remove(Key->begin(), Key->end(), key), Key->end());
    SceneObject* live = LiveBlocker();
    if (live && Key->empty()) live->GetWorld().Destroy(*live);
}

void PanelWaiting::DestoryForce() {
    Key->clear();
    if (SceneObject* live = LiveBlocker()) live->GetWorld().Destroy(*live);
}

void PanelWaiting::OnEventDestory(const std::any& /*obj*/) {
    Object().GetWorld().Destroy(Object());
}

void PanelWaiting::OnUpdate() {
    if (SceneObject* spinner = m_go.Get()) {
        // The angle comes from the clock and is not added up frame by frame, so the speed does not
        // depend on the frame rate. A quarter of a second gives -90 degrees.
        spinner->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(-360 * Time::UnscaledNow())});
    }
}

}  // namespace velmora
