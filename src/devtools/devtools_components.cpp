/*
 * Gathers the devtools component registrations in one call, each pairing a type with a string
 * equal to its class name.
 */
#include "devtools/devtools_components.h"

#include "devtools/dev_assistant_gui.h"
#include "devtools/gui_touch_shield.h"
#include "devtools/reporter.h"
#include "engine/scene/fields.h"

namespace velmora {

void RegisterDevtoolsComponents() {
    RegisterComponent<DevAssistantGUI>("DevAssistantGUI");
    RegisterComponent<Reporter>("Reporter");
    RegisterComponent<GuiTouchShield>("GuiTouchShield");
}

}  // namespace velmora
