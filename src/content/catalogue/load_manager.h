#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/component/singleton.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/graphics/graphics_assets.h"
#include "engine/scene/delegate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics.h"

namespace velmora {

// A data asset: a sheet table or a settings asset, as the text it was stored in. Its readers parse it.
struct ScriptableObject {
    std::string name;
    std::string text;
};

// A font file, by name.
struct FontAsset {
    std::string name;
    std::string bytes;
};

class AddressableBase;

// The asset catalogue: every asset of the game is asked for by its catalogue name, resolved and
// loaded once on the first request and cached for the run; templates are copied anew on each one.
// Without a manager every request gives nothing.
class LoadManager : public Singleton<LoadManager> {
public:
    // Group name to its preloaded index container.
    std::map<std::string, std::shared_ptr<AddressableBase>, std::less<>> m_abIndex;

    // A new copy of the object template, at the scene root; null when there is none.
    static SceneObject* Load(std::string_view item);
    static std::optional<Sprite> LoadSprite(std::string_view item);
    static std::optional<Sprite> LoadSpriteAtlas(std::string_view Atlas, std::string_view item);
    static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view item);
    static std::shared_ptr<MaterialAsset> LoadMaterial(std::string_view item);
    // The same clip object on every call.
    static std::shared_ptr<AnimationClip> LoadAnimationClip(std::string_view item);
    static std::shared_ptr<const FontAsset> LoadFont(std::string_view item);
    static std::shared_ptr<const ScriptableObject> LoadScriptableObjec(std::string_view item);
    static std::shared_ptr<Curve> LoadCurve(std::string_view item);
    // Opaque white without a manager; four zeros for a name without a colour.
    static Color LoadColor(std::string_view item);
    static std::shared_ptr<const MeshAsset> LoadMeshFilter(std::string_view item);
    static std::shared_ptr<const TextureAsset> LoadTexture(std::string_view item);
    static std::shared_ptr<const SkeletonData> LoadSkeletonDataAsset(std::string_view item);
    // Empty without a manager.
    static std::string LoadString(std::string_view item);
};

}  // namespace velmora
