#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Needs only the standard library, so that the game and the content build share it as it is.
namespace velmora {

// The constant name of a catalogue id, unique among `taken`, which it joins. Ids that clash, and the
// id "base", take their parent folder's name in front; a clash left after that gains "1"s.
inline std::string MakeResourceId(std::string_view id, std::string_view parentFolder,
                                  std::set<std::string>& taken) {
    std::string name;
    for (const char c : id) {
        if (c == ' ') continue;
        name += (c == '@' || c == '-') ? '_' : c;
    }
    if (!name.empty() && name.front() >= '0' && name.front() <= '9') name.insert(name.begin(), '_');
    if (taken.contains(name) || name == "base") name = std::string(parentFolder) + name;
    while (taken.contains(name)) name += '1';
    taken.insert(name);
    return name;
}

// One catalogue row as it follows from an asset file's place in the asset tree:
// <asset root>/<kind folder>/<folders...>/<file>. Sprites below "SpriteAtlas/<atlas>.spriteatlas/"
// share the atlas's group and name.
struct ResourceItemInfo {
    std::string id;
    std::string type;
    std::string AssetBundleName;
    std::string atlas;
    std::string ScriptableObjectPath;
    std::string AddressablePath;
    std::string ResourceId;

    ResourceItemInfo() = default;
    // `assetRoot` is the folder that holds the asset root folder. A file that does not exist, or that
    // lies outside a kind folder, leaves the row empty.
    ResourceItemInfo(const std::filesystem::path& file, const std::filesystem::path& assetRoot,
                     std::set<std::string>& taken) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) return;
        const std::filesystem::path below = std::filesystem::relative(file, assetRoot, error);
        if (!error) *this = FromPath(below, taken);
    }

    // The same from the path below `assetRoot` alone, whether or not the file exists yet (the
    // content build names the files it is about to write).
    static ResourceItemInfo FromPath(const std::filesystem::path& below, std::set<std::string>& taken) {
        std::vector<std::string> parts;
        for (const auto& part : below) {
            if (!part.empty() && part != ".") parts.push_back(part.generic_string());
        }
        ResourceItemInfo row;
        if (parts.size() < 3 || parts.front() == "..") return row;
        row.id = std::filesystem::path(parts.back()).stem().string();
        row.ResourceId = MakeResourceId(row.id, parts[parts.size() - 2], taken);
        row.type = parts[1];
        row.AssetBundleName = parts[parts.size() - 2];
        for (size_t i = 1; i + 1 < parts.size(); ++i) row.AddressablePath += parts[i];
        if (row.type == "SpriteAtlas") {
            std::string name = parts[2];
            constexpr std::string_view extension = ".spriteatlas";
            if (name.ends_with(extension)) name.resize(name.size() - extension.size());
            row.atlas = name;
            row.AssetBundleName = name;
            row.AddressablePath = "SpriteAtlas" + name;
        }
        row.ScriptableObjectPath = "AbIndex/" + row.AddressablePath;
        return row;
    }
};

}  // namespace velmora
