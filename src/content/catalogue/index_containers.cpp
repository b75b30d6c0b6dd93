/*
 * Reads index container files and loads the assets they list. `ReadIndexContainer` picks a reader
 * by the file's class word, and that reader fills the parallel lists of names and elements without
 * opening a payload. Later a typed getter finds its name's address through `ReadElement`, which
 * returns an empty result for a missing element and otherwise runs the getter's lambda on the
 * file. The getters keep no result, so each call reads the payload again.
 */
#include "content/catalogue/index_containers.h"

#include <functional>

#include "engine/base/mesh_data.h"
#include "engine/resources/resource_module.h"

namespace velmora {

// Without a resource store every element counts as missing. The empty element is tested first
// because the last test dereferences it. `Reslove` asks this once per name for its trace, and
// `ReadElement` asks again at each load, so a load goes by what the store holds at that moment.
template <>
bool IndexContainer<FileElement>::IsMissing(const FileElement& element) {
    const ResourceStore* store = Resources::Store();
    return !element || !store || !store->Contains(*element);
}

// A colour is stored in the container itself, so there is no file that could be absent.
template <>
bool IndexContainer<Color>::IsMissing(const Color&) {
    return false;
}

namespace {

// `T` is deduced from the reader function, so passing `&ReadCurve` yields a shared `Curve`.
template <class T>
std::shared_ptr<T> ReadYamlAs(const std::string& address, T (*read)(const DataNode&)) {
    return std::make_shared<T>(read(AssetFiles::ReadYaml(address)));
}

}  // namespace

// The clip is made anew for each call and is not const, so a caller may change it without touching
// another caller's clip.
std::shared_ptr<AnimationClip> ResourceAnimationClip::GetAnimationClip(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return ReadYamlAs(address, &ReadAnimationClip);
    });
}

std::shared_ptr<const AudioClip> ResourceAudioClip::GetAudioClip(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return std::shared_ptr<const AudioClip>(
            std::make_shared<AudioClip>(AudioClip::FromFile(AssetFiles::ReadBytes(address), address)));
    });
}

std::shared_ptr<Curve> ResourceCuvre::GetCurve(std::string_view id) {
    return ReadElement(
        id, [](const std::string& address, const std::string&) { return ReadYamlAs(address, &ReadCurve); });
}

std::shared_ptr<const DataNode> ResourceFBX::GetFBX(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return std::shared_ptr<const DataNode>(std::make_shared<DataNode>(AssetFiles::ReadYaml(address)));
    });
}

// The bytes are kept as stored; no font decoding happens here, so a damaged font is not noticed at
// this point.
std::shared_ptr<const FontAsset> ResourceFont::GetFont(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return std::shared_ptr<const FontAsset>(
            std::make_shared<FontAsset>(FontAsset{name, AssetFiles::ReadBytes(address)}));
    });
}

std::shared_ptr<MaterialAsset> ResourceMaterials::GetMaterial(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return AssetFiles::ReadMaterial(address, name);
    });
}

std::shared_ptr<const MeshAsset> ResourceMeshFilter::GetMeshFilter(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return std::shared_ptr<const MeshAsset>(
            std::make_shared<MeshAsset>(name, DecodeMesh(AssetFiles::ReadBytes(address), address)));
    });
}

std::shared_ptr<const DataNode> ResourcePrefabs::GetPrefabs(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return std::shared_ptr<const DataNode>(std::make_shared<DataNode>(AssetFiles::ReadYaml(address)));
    });
}

// The text is handed on unparsed, under the looked-up id as its name.
std::shared_ptr<const ScriptableObject> ResourceScriptableObject::GetScriptableObject(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return std::shared_ptr<const ScriptableObject>(
            std::make_shared<ScriptableObject>(ScriptableObject{name, AssetFiles::ReadBytes(address)}));
    });
}

std::shared_ptr<const SkeletonData> ResourceSkeletonDataAsset::GetSkeletonDataAsset(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return std::shared_ptr<const SkeletonData>(ReadYamlAs(address, &ReadSkeletonData));
    });
}

std::shared_ptr<const SpriteAsset> ResourceSprite::GetSprite(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return AssetFiles::ReadSprite(address, name);
    });
}

// The id doubles as the name of the atlas that is made.
std::shared_ptr<const SpriteAtlasAsset> ResourceSpriteAtlas::GetSpriteAtlas(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return AssetFiles::ReadSpriteAtlas(address, name);
    });
}

// The optional separates two cases: a missing element gives nothing, while an empty file that was
// read gives an empty string.
std::optional<std::string> ResourceTextAsset::GetTextAsset(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string&) {
        return std::optional<std::string>(AssetFiles::ReadBytes(address));
    });
}

std::shared_ptr<const TextureAsset> ResourceTexture::GetTexture(std::string_view id) {
    return ReadElement(id, [](const std::string& address, const std::string& name) {
        return AssetFiles::ReadTexture(address, name);
    });
}

namespace {

// Fills a container of file addresses. Both lists grow by one for each entry, which keeps element
// i belonging to `ids[i]` and satisfies the length check in `Reslove`.
template <class T>
std::shared_ptr<AddressableBase> ReadFiles(const DataNode& entries) {
    auto container = std::make_shared<T>();
    for (const DataNode& entry : entries.Items()) {
        entry.AllowOnly({"id", "file"});
        container->ids.push_back(entry.At("id").AsText());
        const DataNode* file = entry.Find("file");
        // An absent `file` and an empty one both become an empty element, which holds the
        // position. Entries {id: A, file: x.png} and {id: B} give the names A, B and the elements
        // "x.png", nothing.
        container->elements.push_back(file && !file->AsText().empty() ? FileElement(file->AsText())
                                                                      : FileElement());
    }
    return container;
}

// Here the value is required: `color` is fetched with `At`, where `ReadFiles` uses `Find` to let
// `file` be left out.
std::shared_ptr<AddressableBase> ReadColors(const DataNode& entries) {
    auto container = std::make_shared<ResourceColor>();
    for (const DataNode& entry : entries.Items()) {
        entry.AllowOnly({"id", "color"});
        container->ids.push_back(entry.At("id").AsText());
        container->elements.push_back(entry.At("color").AsColor());
    }
    return container;
}

// Refuses a list with content, as the class has no place to keep elements.
std::shared_ptr<AddressableBase> ReadNothing(const DataNode& entries) {
    if (!entries.Items().empty()) entries.Fail("this container class holds no entries");
    return std::make_shared<ResourceExternalBehaviorTree>();
}

using Reader = std::function<std::shared_ptr<AddressableBase>(const DataNode&)>;

// The class words a container file may use, each with its reader. A new container class needs a
// row here, or its files are refused as unknown. The map is built at the first call and the same
// one is returned ever after, which the comparison of `find` with `end` in `ReadIndexContainer`
// relies on. The transparent comparison allows lookups by string view.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers = {
        {"ResourceAnimationClip", &ReadFiles<ResourceAnimationClip>},
        {"ResourceAudioClip", &ReadFiles<ResourceAudioClip>},
        {"ResourceColor", &ReadColors},
        {"ResourceCuvre", &ReadFiles<ResourceCuvre>},
        {"ResourceExternalBehaviorTree", &ReadNothing},
        {"ResourceFBX", &ReadFiles<ResourceFBX>},
        {"ResourceFont", &ReadFiles<ResourceFont>},
        {"ResourceMaterials", &ReadFiles<ResourceMaterials>},
        {"ResourceMeshFilter", &ReadFiles<ResourceMeshFilter>},
        {"ResourcePrefabs", &ReadFiles<ResourcePrefabs>},
        {"ResourceScriptableObject", &ReadFiles<ResourceScriptableObject>},
        {"ResourceSkeletonDataAsset", &ReadFiles<ResourceSkeletonDataAsset>},
        {"ResourceSprite", &ReadFiles<ResourceSprite>},
        {"ResourceSpriteAtlas", &ReadFiles<ResourceSpriteAtlas>},
        {"ResourceTextAsset", &ReadFiles<ResourceTextAsset>},
        {"ResourceTexture", &ReadFiles<ResourceTexture>},
    };
    return readers;
}

}  // namespace

// `fileName` goes to the parser alone; the container is called `name`.
std::shared_ptr<AddressableBase> ReadIndexContainer(std::string_view bytes, std::string name,
                                                    std::string fileName) {
    return ReadIndexContainer(DataNode::Parse(bytes, std::move(fileName)), std::move(name));
}

// The result is the base class, which offers the names but no getter, so a caller who wants an
// asset must cast to the class that the file named.
std::shared_ptr<AddressableBase> ReadIndexContainer(const DataNode& node, std::string name) {
    node.AllowOnly({"class", "entries"});
    const DataNode& kind = node.At("class");
    const auto reader = Readers().find(kind.AsText());
    if (reader == Readers().end()) kind.Fail("unknown index container class \"" + kind.AsText() + "\"");
    const DataNode* entries = node.Find("entries");
    // A file without `entries` hands its reader a default-made node, so the readers need no null
    // test.
    std::shared_ptr<AddressableBase> container = reader->second(entries ? *entries : DataNode());
    // The readers see just the entries, so the name is set here, before any lookup can use it in a
    // trace or an `IndexLookupError`.
    container->name = std::move(name);
    return container;
}

}  // namespace velmora
