#pragma once

namespace velmora {

// Every component type of the level dialogs, the guide, the toast and the value labels that templates
// may name.
void RegisterDialogComponents();

}  // namespace velmora
