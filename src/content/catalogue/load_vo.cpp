/*
 * Builds a cache entry's descriptive fields from its catalogue row; the asset slots stay empty
 * until `LoadManager` fills them.
 */
#include "content/catalogue/load_vo.h"

#include <cctype>

#include "engine/base/log.h"

namespace velmora {
namespace {

// "AbIndex/PrefabsPanel" gives "prefabspanel".
std::string LowerFileStem(std::string_view path) {
    // The directory goes first, so a dot in a folder name is not taken for an extension:
    // "v1.0/Panel" gives "panel".
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string lower(name);
    // `tolower` is undefined for negative values, hence the unsigned cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

LoadVo::LoadVo(std::string_view name) {
    const ResourceInfo* row = ResourceInfo::GetId(name);
    if (!row) {
        Log::Error("加载 id = " + std::string(name) + " 失败");
        // Leaves `resourceType` as `None`, which makes `LoadManager::Fill` skip the entry.
        return;
    }
    id = row->id;
    type = row->type;
    atlas = row->atlas;
    ScriptableObjectPath = row->ScriptableObjectPath;
    assetBundleName = LowerFileStem(ScriptableObjectPath);
    resourceType = ResourceTypeOf(type);
}

std::optional<Sprite> LoadVo::GetSprite() const {
    if (!_sprite) return std::nullopt;
    return _sprite->sprite;
}

void LoadVo::dispose() {
    *this = LoadVo();
}

}  // namespace velmora
