#pragma once

#include <any>
#include <vector>

#include "engine/base/run_static.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "ui/panels/panel.h"

namespace velmora {

// The modal blocker over everything, with a spinner. Holders take it by a positive key or for a time:
// it goes when its last key is released, when a timed release falls due while no key is held, or by
// force. Keys of 0 or less are never listed.
class PanelWaiting : public Panel<PanelWaiting> {
public:
    Ref<SceneObject> m_go;  // the spinner

    static inline RunStatic<Ref<SceneObject>> panel;  // the live blocker
    static inline RunStatic<std::vector<int>> Key;    // the holders' keys, each once

    static void Describe(TypeBuilder<PanelWaiting>& type);

    // Shows the blocker unless one is live, lists the key, and with a delay above 0 releases that key
    // after `delay` unscaled seconds (dropped when the blocker goes first).
    static void Create(int key, float delay);
    static void DestoryKey(int key);
    static void DestoryForce();
    void OnEventDestory(const std::any& obj);

    // One clockwise turn a second of unscaled time.
    void OnUpdate() override;
};

}  // namespace velmora
