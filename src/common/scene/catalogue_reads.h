#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "content/catalogue/load_manager.h"
#include "engine/base/run_static.h"

namespace velmora {

// The asset catalogue as the foundation reads it. Every read goes to `LoadManager` unless a source
// of its own has been put in place here; a new engine puts the catalogue back. Tests use this to
// serve templates added straight to the world.
namespace CatalogueReads {

inline RunStatic<std::function<SceneObject*(std::string_view)>> templates;
inline RunStatic<std::function<std::shared_ptr<const AudioClip>(std::string_view)>> audioClips;
inline RunStatic<std::function<std::shared_ptr<AnimationClip>(std::string_view)>> animationClips;
inline RunStatic<std::function<std::shared_ptr<const SkeletonData>(std::string_view)>> skeletons;
inline RunStatic<std::function<std::optional<Sprite>(std::string_view)>> sprites;
inline RunStatic<std::function<std::shared_ptr<MaterialAsset>(std::string_view)>> materials;

// A new instance of the template at the scene root, or null.
SceneObject* Load(std::string_view item);
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view item);
std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view item);
std::shared_ptr<const SkeletonData> LoadSkeletonDataAsset(std::string_view item);
std::optional<Sprite> LoadSprite(std::string_view item);
std::shared_ptr<MaterialAsset> LoadMaterial(std::string_view item);

}  // namespace CatalogueReads
}  // namespace velmora
