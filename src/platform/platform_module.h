#pragma once

#include <memory>

#include "engine/scene/engine.h"

namespace velmora {

class AnalyticsSdk;
class JavaBridge;
class AdNetwork;

// The three outside services of the game, owned by the engine for its run. At the start of each
// frame the Java side and the ad network hand over what has arrived, on the main thread; at the end
// of each frame the analytics service stores what was recorded, and when the run ends it has its last
// word while the game still stands.
class PlatformModule final : public EngineModule {
public:
    PlatformModule(std::unique_ptr<AnalyticsSdk> analytics, std::unique_ptr<JavaBridge> java,
                   std::unique_ptr<AdNetwork> ads);
    ~PlatformModule() override;

    AnalyticsSdk& Analytics() { return *analytics_; }
    JavaBridge& Java() { return *java_; }
    AdNetwork& Ads() { return *ads_; }

    void BeginFrame() override;
    void Save() override;
    void Closing() override;

private:
    std::unique_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<JavaBridge> java_;
    std::unique_ptr<AdNetwork> ads_;
};

// The running engine's services; null without an engine or without the module.
namespace Platform {
AnalyticsSdk* Analytics();
JavaBridge* Java();
AdNetwork* Ads();
}  // namespace Platform

}  // namespace velmora
