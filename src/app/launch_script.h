#pragma once

#include "engine/base/run_static.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

// The entry component of the main scene. At its creation it fixes the frame rate at 60, wipes the
// preferences when the developer settings ask for a clean start, and opens the loading screen, which
// carries start-up on. Before its first frame it switches the developer panel on exactly in a debug
// build. The layer root must exist before it.
class LaunchScript : public Component {
public:
    static inline RunStatic<Ref<LaunchScript>> _instance;
    // The command line's --debug: makes the game state a debug build before the panel is switched.
    static inline RunStatic<bool> debugBuild{false};
    Ref<SceneObject> _debug;  // set in the scene; nothing reads it

    static void Describe(TypeBuilder<LaunchScript>& type) { type.Field("_debug", &LaunchScript::_debug); }

    // Runs `routine` owned by the live entry component; without one it is dropped with a red line.
    static void MyStartRoutine(Routine routine);
    void Init() {}

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // The platform services start behind the loading screen; nothing is left to do here.
    void InitSDK() {}
};

}  // namespace velmora
