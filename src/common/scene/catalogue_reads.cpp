/*
 * Sends each asset read to the replacement function installed for its kind, or to `LoadManager`
 * when none is. The choice is made anew on every call, so installing or clearing a source counts
 * from the next read. The kinds are independent: replacing one leaves the others on the catalogue.
 */
#include "common/scene/catalogue_reads.h"

namespace velmora {

SceneObject* CatalogueReads::Load(std::string_view item) {
    return *templates ? (*templates)(item) : LoadManager::Load(item);
}

std::shared_ptr<const AudioClip> CatalogueReads::LoadAudioClip(std::string_view item) {
    return *audioClips ? (*audioClips)(item) : LoadManager::LoadAudioClip(item);
}

std::shared_ptr<AnimationClip> CatalogueReads::LoadAnimationClip(std::string_view item) {
    return *animationClips ? (*animationClips)(item) : LoadManager::LoadAnimationClip(item);
}

std::shared_ptr<const SkeletonData> CatalogueReads::LoadSkeletonDataAsset(std::string_view item) {
    return *skeletons ? (*skeletons)(item) : LoadManager::LoadSkeletonDataAsset(item);
}

std::optional<Sprite> CatalogueReads::LoadSprite(std::string_view item) {
    return *sprites ? (*sprites)(item) : LoadManager::LoadSprite(item);
}

std::shared_ptr<MaterialAsset> CatalogueReads::LoadMaterial(std::string_view item) {
    return *materials ? (*materials)(item) : LoadManager::LoadMaterial(item);
}

}  // namespace velmora
