#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue/asset_files.h"
#include "core/log/my_debug.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/curve.h"
#include "engine/animation/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/data_node.h"
#include "engine/graphics/graphics_assets.h"

namespace velmora {

// A lookup that an index container cannot answer: a name it does not list, or a list too short.
class IndexLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One index group's container: the names of the group's assets, all of one kind.
class AddressableBase {
public:
    AddressableBase() = default;
    // The element lists of the classes below are references, which a copy would leave pointing
    // into the original.
    AddressableBase(const AddressableBase&) = delete;
    AddressableBase& operator=(const AddressableBase&) = delete;
    virtual ~AddressableBase() = default;

    // The container's asset name: the group's.
    std::string name;
    std::vector<std::string> ids;
};

// A container whose element i belongs to `ids[i]`. Name to position is worked out at the first
// lookup, so that preloading many containers costs nothing until an asset is asked for.
template <class Element>
class IndexContainer : public AddressableBase {
public:
    std::vector<Element> elements;
    std::map<std::string, int, std::less<>> m_dic;

    // Of two equal names the later counts. Traces each missing element once, when it builds. A list
    // shorter than the names fails every lookup, the later ones too: the map is left empty.
    void Reslove() {
        if (!m_dic.empty()) return;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (i >= elements.size()) {
                m_dic.clear();
                throw IndexLookupError(name + ": fewer elements than names");
            }
            m_dic[ids[i]] = static_cast<int>(i);
            if (IsMissing(elements[i])) TraceMissing(ids[i]);
        }
    }

protected:
    // The element of `id`; throws `IndexLookupError` for a name not listed.
    const Element& Find(std::string_view id) {
        Reslove();
        const auto found = m_dic.find(id);
        if (found == m_dic.end()) throw IndexLookupError(name + ": no entry " + std::string(id));
        return elements.at(static_cast<size_t>(found->second));
    }
    static bool IsMissing(const Element& element);

private:
    void TraceMissing(const std::string& id) const {
        MyDebug::LogYellow("id = " + id + "  在index表 " + name + " 异常");
    }
};

// Elements are payload addresses; nothing, or an address without a file, is a missing element.
using FileElement = std::optional<std::string>;

template <>
bool IndexContainer<FileElement>::IsMissing(const FileElement& element);
template <>
bool IndexContainer<Color>::IsMissing(const Color& element);

// A container of files, each read when its name is first asked for; a missing element reads as
// nothing. A damaged file throws a `ContentError` naming it.
class FileContainer : public IndexContainer<FileElement> {
protected:
    template <class Read>
    auto ReadElement(std::string_view id, Read read) -> decltype(read(std::string(), std::string())) {
        const FileElement& address = Find(id);
        if (IsMissing(address)) return {};
        return read(*address, std::string(id));
    }
};

class ResourceAnimationClip : public FileContainer {
public:
    std::vector<FileElement>& animationClip = elements;
    std::shared_ptr<AnimationClip> GetAnimationClip(std::string_view id);
};

class ResourceAudioClip : public FileContainer {
public:
    std::vector<FileElement>& audioClip = elements;
    std::shared_ptr<const AudioClip> GetAudioClip(std::string_view id);
};

class ResourceColor : public IndexContainer<Color> {
public:
    std::vector<Color>& color = elements;
    Color GetColor(std::string_view id) { return Find(id); }
};

class ResourceCuvre : public FileContainer {
public:
    std::vector<FileElement>& curve = elements;
    std::shared_ptr<Curve> GetCurve(std::string_view id);
};

// Listed for completeness; its assets are never loaded.
class ResourceExternalBehaviorTree : public AddressableBase {};

class ResourceFBX : public FileContainer {
public:
    std::vector<FileElement>& fbx = elements;
    std::shared_ptr<const DataNode> GetFBX(std::string_view id);
};

class ResourceFont : public FileContainer {
public:
    std::vector<FileElement>& font = elements;
    std::shared_ptr<const FontAsset> GetFont(std::string_view id);
};

class ResourceMaterials : public FileContainer {
public:
    std::vector<FileElement>& material = elements;
    std::shared_ptr<MaterialAsset> GetMaterial(std::string_view id);
};

class ResourceMeshFilter : public FileContainer {
public:
    std::vector<FileElement>& meshFilters = elements;
    std::shared_ptr<const MeshAsset> GetMeshFilter(std::string_view id);
};

class ResourcePrefabs : public FileContainer {
public:
    std::vector<FileElement>& prefabs = elements;
    std::shared_ptr<const DataNode> GetPrefabs(std::string_view id);
};

class ResourceScriptableObject : public FileContainer {
public:
    std::vector<FileElement>& scriptableObject = elements;
    std::shared_ptr<const ScriptableObject> GetScriptableObject(std::string_view id);
};

class ResourceSkeletonDataAsset : public FileContainer {
public:
    std::vector<FileElement>& list = elements;
    std::shared_ptr<const SkeletonData> GetSkeletonDataAsset(std::string_view id);
};

class ResourceSprite : public FileContainer {
public:
    std::vector<FileElement>& images = elements;
    std::shared_ptr<const SpriteAsset> GetSprite(std::string_view id);
};

// `ids` holds atlas names.
class ResourceSpriteAtlas : public FileContainer {
public:
    std::vector<FileElement>& spriteAtlas = elements;
    std::shared_ptr<const SpriteAtlasAsset> GetSpriteAtlas(std::string_view id);
};

class ResourceTextAsset : public FileContainer {
public:
    std::vector<FileElement>& textAsset = elements;
    std::optional<std::string> GetTextAsset(std::string_view id);
};

class ResourceTexture : public FileContainer {
public:
    std::vector<FileElement>& textures = elements;
    std::shared_ptr<const TextureAsset> GetTexture(std::string_view id);
};

// A container file (content_formats.h) as the class it names, called `name`. A damaged file or an
// unknown class throws a `ContentError` naming `fileName`.
std::shared_ptr<AddressableBase> ReadIndexContainer(std::string_view bytes, std::string name,
                                                    std::string fileName);
// The same, from a container file already parsed; each call makes a new container.
std::shared_ptr<AddressableBase> ReadIndexContainer(const DataNode& node, std::string name);

}  // namespace velmora
