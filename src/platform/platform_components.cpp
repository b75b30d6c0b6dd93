/*
 * Ties the platform's component types to the names that scene data uses, and assembles the
 * platform module from the local services. The two functions are independent of each other: one
 * fills the component registry, the other adds a module to the given engine.
 */
#include "platform/platform_components.h"

#include "engine/scene/fields.h"
#include "platform/ads/advertising.h"
#include "platform/ads/local_ad_network.h"
#include "platform/analytics/local_analytics.h"
#include "platform/analytics/log_event.h"
#include "platform/native/local_java_side.h"
#include "platform/native/publisher_sdk.h"
#include "platform/platform_module.h"

namespace velmora {

void RegisterPlatformComponents() {
    // The text is what templates and scenes refer to, so it must stay as it is when a class is
    // renamed.
    RegisterComponent<AdmobManager>("AdmobManager");
    RegisterComponent<Fun>("Fun");
    RegisterComponent<LogEventButtonClick>("LogEventButtonClick");
    RegisterComponent<LogEventMgr>("LogEventMgr");
    RegisterComponent<Engine2Android>("Engine2Android");
    RegisterComponent<QXUtils>("QXUtils");
    RegisterComponent<AppsflyerSDK>("AppsflyerSDK");
    RegisterComponent<FacebookSDK>("FacebookSDK");
    RegisterComponent<AppConfig>("AppConfig");
    RegisterComponent<GameExitManager>("GameExitManager");
}

void AddLocalPlatform(Engine& engine, const std::filesystem::path& dataFolder) {
    engine.AddModule(std::make_unique<PlatformModule>(std::make_unique<LocalAnalytics>(dataFolder),
                                                      std::make_unique<LocalJavaSide>(dataFolder),
                                                      std::make_unique<LocalAdNetwork>()));
}

}  // namespace velmora
