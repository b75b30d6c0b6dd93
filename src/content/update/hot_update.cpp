/*
 * Runs the launch screen as a chain of callbacks. OnStart asks for the build time, the answer
 * picks either the stored bundles or the version list, and both roads fill m_Lists and send
 * requests through RequestAssetBundle. Completions come back to FinishAb, which counts down the
 * shared RequestCount and, at zero, moves on according to the mode and to whether the button was
 * pressed. changeScene lets the last step happen once. The drawing half redraws its rows and
 * button on each update from the same entries.
 */
#include "content/update/hot_update.h"

#include <fmt/format.h>

#include <vector>

#include "common/text/time_texts.h"
#include "content/catalogue/load_vo.h"
#include "content/catalogue/resource_info.h"
#include "content/save/local_data_store.h"
#include "content/update/content_server.h"
#include "core/log/my_debug.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_module.h"

namespace velmora {
namespace {

// The bundle's text form less its type suffix, as the log lines show it.
std::string BundleText(const HotUpdateResource& hot) {
    return hot.id;
}

}  // namespace

void HotUpdate::Describe(TypeBuilder<HotUpdate>& type) {
    type.Field("HorizontalCount", &HotUpdate::HorizontalCount)
        .Field("VerticalCount", &HotUpdate::VerticalCount)
        .Field("m_fileCheck", &HotUpdate::m_fileCheck);
}

void HotUpdate::StartRoutine(const std::function<void(HotUpdate&)>& routine) {
    if (HotUpdate* live = *_instance) {
        routine(*live);
    } else {
        MyDebug::LogRed("需要实例化<LaunchScript>脚本");
    }
}

void HotUpdate::OnStart() {
    _instance = this;
    GUIInit();
    World::Current().KeepAcrossLoads(Object());
    ResourceLoadType::m_type = static_cast<int>(LoadMode::Addressable);
    Time::SetTimeScale(0);
    // The lambda holds its own share of the flag, so it can still read it after the screen is
    // gone; only a true flag lets it touch `this`.
    LoadVo::LoadBuildingTime([this, alive = Alive()](const std::string& time) {
        if (*alive) GetBuildingTime(time);
    });
}

void HotUpdate::Destroy() {
    *alive_ = false;
    // A later screen may have taken over _instance in its OnStart, and the end of an older one
    // must not clear it.
    if (*_instance == this) _instance = nullptr;
}

std::shared_ptr<bool> HotUpdate::Alive() const {
    return alive_;
}

// An empty, unreadable or unchanged build time leads to the stored bundles; only a new one asks
// for the version list.
void HotUpdate::GetBuildingTime(const std::string& answer) {
    const bool readable = ContentServer::IsBuildTime(answer);
    if (!readable && !answer.empty())
        Log::Warning("The content server's build time is not one; it is taken as none");
    const std::string time = readable ? answer : std::string();
    BuildingTime = time;
    if (!time.empty() && time != LocalBuildingTime()) {
        LoadVo::LoadAssetBundleVersion([this, alive = Alive()](const std::string& version) {
            if (*alive) AssetBundleVersion(version);
        });
    } else {
        LosdCacheResource();
    }
}

// Rebuilds the entries from the lines that Save stored. Repeated ids fold into one map entry, and
// an id without a stored line is skipped.
void HotUpdate::LosdCacheResource() {
    m_hotUpdateType2 = HotUpdateType2::AllCache;
    for (const std::string& id : HotUpdateResource::AssetBundleIds()) {
        HotUpdateResource entry(HotUpdateResource::GetBaseInfoById(id));
        if (entry.id.empty()) continue;
        const std::string key = entry.id;
        m_Lists.insert_or_assign(key, std::move(entry));
    }
    for (auto& [id, entry] : m_Lists)
        RequestAssetBundle(
            entry, [this](HotUpdateResource& hot) { FinishAb(hot); }, HotUpdateType::Cache);
    if (*HotUpdateResource::RequestCount == 0) FinishSucceed();
}

void HotUpdate::AssetBundleVersion(const std::string& Version) {
    // Falling back leaves the mode at AllCache, where the new build time is not stored, so the
    // next start finds it new again.
    if (Version.empty()) return LosdCacheResource();
    // Parsing starts after the first newline, so the text before it is never read as a bundle. For
    // "head\nA\r\nB" start is 4 and end 7, which cuts "A\r" and trims it to "A"; then end is npos,
    // "B" is taken whole and the loop ends.
    size_t start = Version.find('\n');
    while (start != std::string::npos) {
        const size_t end = Version.find('\n', start + 1);
        std::string line = Version.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end;
        HotUpdateResource entry(line);
        // A line without a usable id (an empty last line, a damaged one) names no bundle.
        if (entry.id.empty()) {
            if (!line.empty()) Log::Warning("A version-list line names no plain bundle id: " + line);
            continue;
        }
        if (m_Lists.size() >= kMostBundles && !m_Lists.contains(entry.id)) {
            Log::Warning(fmt::format("The version list names more than {} bundles; the rest are left out",
                                     kMostBundles));
            break;
        }
        const std::string key = entry.id;
        m_Lists.insert_or_assign(key, std::move(entry));
    }
    // AssetBundleCount counts the entries not cached: with three listed and one cached, 2 < 3
    // gives Part; with none cached, 3 < 3 fails and gives AllUpdate.
    m_hotUpdateType2 = AssetBundleCount() < static_cast<int>(m_Lists.size()) ? HotUpdateType2::Part
                                                                             : HotUpdateType2::AllUpdate;
    for (auto& [id, entry] : m_Lists)
        RequestAssetBundle(
            entry, [this](HotUpdateResource& hot) { FinishAb(hot); }, HotUpdateType::Cache);
    // A press before the list came asks for the new bundles now.
    if (isUpdataBuildingTime) return PressUpdate();
}

void HotUpdate::PressUpdate() {
    // Set before anything is requested, because FinishAb reads it to decide whether the last
    // completion may finish the update.
    isUpdataBuildingTime = true;
    for (auto& [id, entry] : m_Lists)
        RequestAssetBundle(
            entry, [this](HotUpdateResource& hot) { FinishAb(hot); }, HotUpdateType::Update);
    // In the update modes a zero count here means that no completion is left to finish the update,
    // so it is done at once.
    if (m_hotUpdateType2 != HotUpdateType2::AllCache && *HotUpdateResource::RequestCount == 0)
        return FinishUpdate();
    if (SceneObject* panel = m_fileCheck.Get(); panel && *HotUpdateResource::RequestCount > 0)
        panel->SetActive(true);
}

void HotUpdate::RequestAssetBundle(HotUpdateResource& hotUpdateResource,
                                   const HotUpdateResourceDelegate& Finish, HotUpdateType type) {
    const bool covered = type == HotUpdateType::All ||
                         (type == HotUpdateType::Update && !hotUpdateResource.isCache) ||
                         (type == HotUpdateType::Cache && hotUpdateResource.isCache);
    if (!covered) return;
    const std::string address = ContentServer::PathJoin(LoadVo::ServerURL(), hotUpdateResource.id);
    ++*HotUpdateResource::RequestCount;
    MyDebug::LogOrange(
        fmt::format("===> 请求热更新资源 {0}  version = {1}", address, hotUpdateResource.versionCache));
    // A std::map keeps its nodes in place when others are added, so this address stays good while
    // the entry remains in m_Lists.
    HotUpdateResource* entry = &hotUpdateResource;
    ContentServer::FetchBundle(address, hotUpdateResource.id, hotUpdateResource.versionCache,
                               {hotUpdateResource.md5, hotUpdateResource.size},
                               [entry, Finish, alive = Alive()](std::shared_ptr<const Archive> bundle) {
                                   // Checked before entry is touched, as the entry lives in the
                                   // screen's own map and goes with it.
                                   if (!*alive) return;
                                   entry->ab = std::move(bundle);
                                   Finish(*entry);
                               });
}

void HotUpdate::FinishAb(HotUpdateResource& hot) {
    --*HotUpdateResource::RequestCount;
    if (hot.ab) {
        // isCache keeps its value from construction, even after Save, so the totals on screen do
        // not shrink while downloads complete.
        if (hot.isCache) {
            MyDebug::LogYellow(fmt::format("资源加载成功  缓存资源 ({0})", BundleText(hot)));
        } else {
            hot.Save();
            FinishCount += 1;
            FinishSize += hot.size;
            MyDebug::LogGreen(fmt::format("资源加载成功  新资源 ({0})", BundleText(hot)));
        }
        if (m_hotUpdateType2 == HotUpdateType2::Part || m_hotUpdateType2 == HotUpdateType2::AllUpdate) {
            // While a new list is shown, loaded bundles alone do not end the screen: it waits for
            // the press as well as for the last open request.
            if (*HotUpdateResource::RequestCount == 0 && isUpdataBuildingTime) FinishUpdate();
            return;
        }
    } else {
        MyDebug::LogRed(fmt::format("资源 id = {0}  加载失败 {1}", hot.id, ""));
    }
    // Reached in AllCache mode and after a failed request; the last one to end changes the scene
    // without storing the build time.
    if (*HotUpdateResource::RequestCount == 0) FinishSucceed();
}

bool HotUpdate::AllInPlace() const {
    for (const auto& [id, entry] : m_Lists) {
        if (!entry.ab) return false;
    }
    return true;
}

void HotUpdate::FinishUpdate() {
    // With a bundle missing the old build time stays, so the next start asks for the list again.
    if (AllInPlace()) {
        LocalDataStore::SetString(kBuildingTimeKey, BuildingTime);
        MyDebug::LogCyan("更新下载的资源打包时间");
    }
    FinishSucceed();
}

void HotUpdate::FinishSucceed() {
    if (changeScene) return;
    MyDebug::LogYellow("切换场景");
    Time::SetTimeScale(1);
    changeScene = true;
    // The screen's object stays; its panel leaves with the start scene, while the checker on it
    // goes on to write its record.
    if (SceneObject* panel = m_fileCheck.Get()) panel->SetActive(false);
    std::vector<std::pair<std::string, std::shared_ptr<const Archive>>> bundles;
    for (const auto& [id, entry] : m_Lists) {
        // A bundle whose new version failed keeps the version the device had before; a kept one that
        // failed its check is gone, and the built-in content stands in for it.
        bundles.emplace_back(id, entry.ab        ? entry.ab
                                 : entry.isCache ? nullptr
                                                 : ContentServer::CachedBundle(id));
    }
    ContentServer::UseBundles(bundles);
    World::Current().LoadScene(std::string(kGameScene));
}

int HotUpdate::AssetBundleCount() const {
    int count = 0;
    for (const auto& [id, entry] : m_Lists) count += entry.isCache ? 0 : 1;
    return count;
}

int64_t HotUpdate::AssetBundleSize() const {
    int64_t size = 0;
    for (const auto& [id, entry] : m_Lists) size += entry.isCache ? 0 : entry.size;
    return size;
}

std::string HotUpdate::AssetBundleSizeDes() const {
    return Commonfun::FormatSizeMB(AssetBundleSize());
}

std::string HotUpdate::FinishPercentDes() const {
    const int64_t total = AssetBundleSize();
    if (total == 0) return "0%";
    // Multiplied before the integer division: with 30 of 40 done, 30 * 100 / 40 gives 75, where 30
    // / 40 first would give 0.
    return fmt::format("{0}%", FinishSize * 100 / total);
}

std::string HotUpdate::LocalBuildingTime() const {
    return LocalDataStore::GetString(kBuildingTimeKey, "");
}

void HotUpdate::GUIInit() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    // Both counts divide here, so neither may be 0. At 1080 by 2100 with 4 columns and 42 rows a
    // cell is 270 by 50, drawn as 266 by 46 to leave a gap of 4.
    x = width / HorizontalCount;
    y = height / VerticalCount;
    w = width / HorizontalCount - 4;
    h = height / VerticalCount - 4;
    fontStyle2 = static_cast<float>(width * 32 / 1080);
    const Rect safe = Screen::SafeArea();
    notch_ = height - static_cast<int>(safe.y + safe.height);
}

Vec2 HotUpdate::getPos(int cell) const {
    return {static_cast<float>(x * (cell % HorizontalCount)),
            static_cast<float>(y * (cell / HorizontalCount))};
}

Rect HotUpdate::Place(float left, float top, float width, float height) const {
    // Turns a distance from the top into the bottom edge measured upwards: at height 2100 with a
    // notch of 100, top 350 and height 46 give 2100 - 450 - 46 = 1604.
    return {left, static_cast<float>(Screen::Height()) - (top + static_cast<float>(notch_)) - height, width,
            height};
}

void HotUpdate::MyLabel(std::string_view Des) {
    UiModule* ui = Engine::Current().Module<UiModule>();
    if (!ui) return;
    const Rect row = Place(0, static_cast<float>(index * y), static_cast<float>(Screen::Width() - 4),
                           static_cast<float>(h));
    const Color tint = colors[static_cast<size_t>(index % 8)];
    // The tint darkened, so that the white text stays legible on every one of them.
    ui->Gui().Box(row, {tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, 0.95f});
    ui->Gui().Label(row, "   " + std::string(Des), fontStyle2, {1, 1, 1, 1});
    index += 1;
}

void HotUpdate::Button(const std::function<void()>& fun, std::string_view buttonDes, std::string_view log) {
    UiModule* ui = Engine::Current().Module<UiModule>();
    if (!ui) return;
    const Vec2 corner = getPos(index);
    const Rect cell = Place(corner.x, corner.y, static_cast<float>(w), static_cast<float>(h));
    const bool pressed = ui->Gui().Button(cell, "");
    ui->Gui().Label(cell, "   " + std::string(buttonDes), fontStyle2, colors[static_cast<size_t>(index % 8)]);
    if (!pressed) return;
    fun();
    if (!log.empty()) Log::Info(log);
}

void HotUpdate::OnUpdate() {
    if (!changeScene) OnGui();
}

void HotUpdate::OnGui() {
    UiModule* ui = Engine::Current().Module<UiModule>();
    if (!ui) return;
    // Set anew for each drawing, since every MyLabel call moves it on; the four labels take rows 8
    // to 11.
    index = 8;
    MyLabel("本地资源的打包时间 " + LocalBuildingTime());
    MyLabel(fmt::format("需要更新的资源个数 {0}", AssetBundleCount()));
    MyLabel("需要更新的资源大小 " + AssetBundleSizeDes());
    MyLabel("下载完成进度 " + FinishPercentDes());
    // Button reads index as a cell, not a row: with 4 columns cell 28 starts row 7, right above
    // the labels.
    index = 28;
    Button([this] { PressUpdate(); }, "开始更新");
}

}  // namespace velmora
