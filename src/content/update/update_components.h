#pragma once

namespace velmora {

// Registers the content update's scene components by name: HotUpdate, CheakAssetBundleVersion.
void RegisterUpdateComponents();

}  // namespace velmora
