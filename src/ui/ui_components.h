#pragma once

namespace velmora {

// Registers the component types of the loading screens, main pages, home and rank pages, screen fit
// and small widgets, so that templates can name them.
void RegisterInterfaceComponents();

}  // namespace velmora
