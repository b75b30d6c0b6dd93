#pragma once

namespace velmora {

// Registers the play field's component types under the names its templates use.
void RegisterFieldComponents();

}  // namespace velmora
