/*
 * Forwards the engine's frame hooks to the three services and lets other code reach them through
 * `Platform`. Each lookup asks the current engine again, so its pointer must not be kept beyond
 * that engine. The hooks use the services unchecked, so the constructor needs all three non-null.
 */
#include "platform/platform_module.h"

#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/native/java_bridge.h"

namespace velmora {

PlatformModule::PlatformModule(std::unique_ptr<AnalyticsSdk> analytics, std::unique_ptr<JavaBridge> java,
                               std::unique_ptr<AdNetwork> ads)
    : analytics_(std::move(analytics)), java_(std::move(java)), ads_(std::move(ads)) {}

// Defined here because the header only forward-declares the services, and `unique_ptr` needs
// complete types to delete them.
PlatformModule::~PlatformModule() = default;

void PlatformModule::BeginFrame() {
    java_->DeliverPending();
    ads_->DeliverPending();
}

void PlatformModule::Save() {
    analytics_->EndFrame();
}

void PlatformModule::Closing() {
    analytics_->EndSession();
}

namespace {
PlatformModule* Running() {
    return Engine::Exists() ? Engine::Current().Module<PlatformModule>() : nullptr;
}
}  // namespace

namespace Platform {
AnalyticsSdk* Analytics() {
    return Running() ? &Running()->Analytics() : nullptr;
}
JavaBridge* Java() {
    return Running() ? &Running()->Java() : nullptr;
}
AdNetwork* Ads() {
    return Running() ? &Running()->Ads() : nullptr;
}
}  // namespace Platform

}  // namespace velmora
