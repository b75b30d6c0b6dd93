#pragma once

#include <string>
#include <string_view>

// The files that the content build writes into the built-in resource folder (and, group by group,
// into one zip bundle per index group), and that the loader reads. Addresses are paths below the
// folder or the bundle's root, "/" separated. Every YAML file below is read with `DataNode`; an
// unknown key is an error.
//
// The catalogue, "Resource.asset":
//
//     m_sheet1:
//       - {id: PanelWin, type: Prefabs, AssetBundleName: Panel, atlas: "",
//          ScriptableObjectPath: AbIndex/PrefabsPanel, AddressablePath: PrefabsPanel}
//
//   one row per asset file, made by `ResourceItemInfo` (resource_item_info.h); `type` is one of the
//   kind words of `ResourceType`.
//
// The loader's settings, "ResourceLoadType.asset":
//
//     AndroidURL: http://content.example/android/
//     IOSURL: http://content.example/ios/
//
// One index container per group G, "AbIndex/G.asset" (G is the row's `AddressablePath`, and
// "AbIndex/G" its `ScriptableObjectPath`):
//
//     class: ResourcePrefabs               # one of the sixteen container classes
//     entries:                             # in the order of the container's names
//       - {id: PanelWin, file: Prefabs/Panel/PanelWin.yaml}
//       - {id: PanelFail}                  # no file: the element is missing
//
//   A `ResourceColor` entry holds its value instead of a file: {id: Sky, color: "#6fa8dcff"}.
//   A `ResourceSpriteAtlas` entry is named after the atlas. `ResourceExternalBehaviorTree` holds no
//   entries.
//
// The payload that `file` names, by container class:
//
//   ResourcePrefabs, ResourceFBX    an object template, as `World::AddTemplate` takes it
//   ResourceSprite                  YAML {texture: Sprite/UI/star.png, border: [l, b, r, t],
//                                   pivot: [0.5, 0.5]}; border and pivot may be left out
//   ResourceSpriteAtlas             YAML {texture: SpriteAtlas/Main_UI.png, sprites:
//                                   [{name: star, rect: [x, y, w, h], border: [...], pivot: [...]}]},
//                                   rect in pixels from the image's top left
//   ResourceTexture                 a PNG
//   ResourceMaterials               YAML {color, texture (a PNG address), textureScale,
//                                   textureOffset, grey, emission, transparent, renderQueue,
//                                   colors: {name: colour}, floats: {name: number}}; all optional
//   ResourceMeshFilter              a ".mesh" file (`EncodeMesh`)
//   ResourceAudioClip               a RIFF WAVE file
//   ResourceAnimationClip           clip YAML (`ReadAnimationClip`)
//   ResourceCuvre                   curve YAML (`ReadCurve`)
//   ResourceSkeletonDataAsset       skeleton YAML (`ReadSkeletonData`)
//   ResourceFont                    a font file
//   ResourceTextAsset               UTF-8 text
//   ResourceScriptableObject        a data asset's text: a sheet table as the table generator writes
//                                   it, or a settings asset as YAML of its field names
//
// The developer settings, read from the built-in folder and never through the catalogue:
// "ConfigDev.asset", YAML {IsClear: false, isLog: true}.
namespace velmora::ContentFiles {

inline constexpr std::string_view kCatalogue = "Resource.asset";
inline constexpr std::string_view kLoadType = "ResourceLoadType.asset";
inline constexpr std::string_view kDeveloperSettings = "ConfigDev.asset";
inline constexpr std::string_view kIndexFolder = "AbIndex/";
inline constexpr std::string_view kAssetExtension = ".asset";

// "AbIndex/PrefabsPanel" to the container's file, "AbIndex/PrefabsPanel.asset".
inline std::string ContainerFile(std::string_view scriptableObjectPath) {
    return std::string(scriptableObjectPath) + std::string(kAssetExtension);
}

// The container file of group G.
inline std::string GroupFile(std::string_view group) {
    return ContainerFile(std::string(kIndexFolder) + std::string(group));
}

}  // namespace velmora::ContentFiles
