/*
 * Makes the two update components known by name, so it has to run before those names are looked
 * up.
 */
#include "content/update/update_components.h"

#include "content/update/cheak_asset_bundle_version.h"
#include "content/update/hot_update.h"
#include "engine/scene/fields.h"

namespace velmora {

void RegisterUpdateComponents() {
    RegisterComponent<HotUpdate>("HotUpdate");
    RegisterComponent<CheakAssetBundleVersion>("CheakAssetBundleVersion");
}

}  // namespace velmora
