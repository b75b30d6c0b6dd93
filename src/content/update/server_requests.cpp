// The content server's requests of the loader's entry class.

#include <string>

#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "content/update/content_server.h"

namespace velmora {

std::string LoadVo::ServerURL() {
    const ResourceLoadType* settings = ResourceLoadType::i();
    // Without a settings object the base is empty, and both requests below still go out with it.
    return settings ? settings->AndroidURL : std::string();
}

// The text is passed on as it came; HotUpdate::GetBuildingTime judges whether it reads as a time.
void LoadVo::LoadBuildingTime(const StringDelegate& CallBack) {
    ContentServer::GetText(ContentServer::PathJoin(ServerURL(), "_BuildingTime.txt"),
                           [CallBack](const std::string& text) { CallBack(text); });
}

// An empty text makes HotUpdate fall back to its stored bundles.
void LoadVo::LoadAssetBundleVersion(const StringDelegate& CallBack) {
    ContentServer::GetVersionList(ContentServer::PathJoin(ServerURL(), "AssetBundleVersion.txt"),
                                  [CallBack](const std::string& text) { CallBack(text); });
}

}  // namespace velmora
