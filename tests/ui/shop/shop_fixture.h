#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/clock/network_time.h"
#include "content/save/local_data.h"
#include "content/tables/ShopInfo.h"
#include "core/events/message_dispatcher.h"
#include "core/layers/layer_control.h"
#include "core/timing/delay_function.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_layout.h"
#include "gameplay/level/data.h"
#include "platform/ads/advertising.h"
#include "platform/ads/local_ad_network.h"
#include "platform/platform_module.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"
#include "tests/ui/panel_engine.h"

namespace velmora {

// The game's built content behind a screen of the layer slots that the panels are made under, with
// the local platform services and a preference store of the test's own.
class PanelTest : public testing::Test {
protected:
    explicit PanelTest(Renderer* renderer = nullptr, int width = 540, int height = 960)
        : engine_(width, height) {
        PrepareForPanels(engine_, data_.Path(), renderer);
        DelayFunction::Instance();
        BuildLayers(width, height);
    }

    // Frames of 1/60 s for `seconds`.
    void Run(double seconds) { engine_.RunFor(seconds); }
    void Frame() { engine_.Run(); }

    // The live objects named `name` (a template's instances end in "(Clone)") below `parent`.
    static int CountNamed(const SceneObject& parent, std::string_view name) {
        int found = 0;
        for (const SceneObject* child : parent.Children()) {
            if (child->Name().starts_with(name)) ++found;
            found += CountNamed(*child, name);
        }
        return found;
    }
    // Whether a live label below the overlay shows `text`, as a toast does.
    bool ToastShown(std::string_view text) const { return HasLabel(*overlay_, text); }

    static bool HasLabel(const SceneObject& parent, std::string_view text) {
        for (const SceneObject* child : parent.Children()) {
            if (const Label* label = child->GetComponent<Label>(); label && label->text == text) return true;
            if (HasLabel(*child, text)) return true;
        }
        return false;
    }

    // A loaded rewarded video, with the manager that the panels ask.
    LocalAdNetwork& Ads() {
        if (!ads_) {
            ads_ = dynamic_cast<LocalAdNetwork*>(Platform::Ads());
            World::Current().CreateObject("AdmobManager").AddComponent<AdmobManager>();
            Run(0.7);
        }
        return *ads_;
    }
    // Watches the video that is showing to its end (or not) and closes it.
    void FinishVideo(bool toTheEnd) {
        engine_.RunFor(toTheEnd ? 3.2 : 1);
        ASSERT_TRUE(ads_->CloseCard());
        Frame();
    }

    static Data& Game() { return *Data::i(); }
    // Counts the sends of the message `message` from now on.
    int* Heard(const std::string& message) {
        auto count = std::make_shared<int>(0);
        counts_.push_back(count);
        DispathMethod::registerEvent(message, [count](const std::any&) { ++*count; });
        return count.get();
    }

    LogCapture log_;
    TempFolder data_;
    TestEngine engine_;
    SceneObject* window_ = nullptr;
    SceneObject* overlay_ = nullptr;

private:
    // The canvas is 1080 wide on screens at least 16:9 tall, else as wide as a height of 1920 gives.
    void BuildLayers(int width, int height) {
        World& world = engine_.GetWorld();
        SceneObject& root = world.CreateObject("Layers");
        root.AddComponent<Canvas>();
        const float wide = 1920.0f * static_cast<float>(width) / static_cast<float>(height);
        root.AddComponent<CanvasScaler>().referenceResolution = {std::max(1080.0f, wide), 1920};
        const auto slot = [&world, &root](const char* name) -> SceneObject& {
            SceneObject& object = world.CreateObject(name, &root);
            auto& rect = object.AddComponent<RectLayout>();
            rect.anchorMin = {0, 0};
            rect.anchorMax = {1, 1};
            rect.sizeDelta = {0, 0};
            return object;
        };
        LayerControl::LayerGameUI = &slot("LayerGameUI");
        window_ = &slot("LayerWindowUI");
        LayerControl::LayerWindowUI = window_;
        LayerControl::UI3D = &slot("UI3D");
        overlay_ = &slot("Overlay");
        LayerControl::Overlay = overlay_;
        LayerControl::newSceneObject = &root;
    }

    LocalAdNetwork* ads_ = nullptr;
    std::vector<std::shared_ptr<int>> counts_;
};

// The panel fixture at a fixed moment an hour after the first launch, with an empty purse.
class ShopTest : public PanelTest {
protected:
    static constexpr int kNow = 1'000'000;

    ShopTest() {
        *NetworkTime::TimeStart = kNow;
        LocalData::SetLaunchTime(kNow - 3600);
        LocalData::SetGold(0);
    }

    template <class T>
    static int Live() {
        return static_cast<int>(World::Current().FindAll<T>().size());
    }
    static ShopInfoInfo* Row(int id) { return ShopInfoInfo::GetInfoById(id); }
    template <class T>
    static T* CellOf(int row) {
        for (T* cell : World::Current().FindAll<T>())
            if (cell->m_Info && cell->m_Info->m_Id == row) return cell;
        return nullptr;
    }
};

}  // namespace velmora
