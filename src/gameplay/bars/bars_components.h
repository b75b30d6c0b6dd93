#pragma once

namespace velmora {

// Registers the component types of the in-level bars and the props.
void RegisterBarsComponents();

}  // namespace velmora
