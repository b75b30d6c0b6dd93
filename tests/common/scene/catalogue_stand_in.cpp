// Definitions that let these tests link before the asset catalogue and the panel transitions are
// built. The tests reach content through `CatalogueReads`, never through these. Delete this file once
// the real definitions are in the library.

#include "content/catalogue/load_manager.h"
#include "core/component/my_behaviour.h"

namespace velmora {

SceneObject* LoadManager::Load(std::string_view) {
    return nullptr;
}
std::optional<Sprite> LoadManager::LoadSprite(std::string_view) {
    return std::nullopt;
}
std::shared_ptr<const AudioClip> LoadManager::LoadAudioClip(std::string_view) {
    return nullptr;
}
std::shared_ptr<MaterialAsset> LoadManager::LoadMaterial(std::string_view) {
    return nullptr;
}
std::shared_ptr<AnimationClip> LoadManager::LoadAnimationClip(std::string_view) {
    return nullptr;
}
std::shared_ptr<const SkeletonData> LoadManager::LoadSkeletonDataAsset(std::string_view) {
    return nullptr;
}

int panelCloseCalls = 0;

void MyBehaviour::PanelClose() {
    ++panelCloseCalls;
}

}  // namespace velmora
