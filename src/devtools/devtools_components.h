#pragma once

namespace velmora {

// Registers the developer panel and the log viewer under their names: DevAssistantGUI, Reporter,
// GuiTouchShield.
void RegisterDevtoolsComponents();

}  // namespace velmora
