#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "common/authoring/content_server_files.h"
#include "common/files/data_folder.h"
#include "common/files/digests.h"
#include "content/catalogue/engine_sources.h"
#include "content/catalogue/load_manager.h"
#include "content/catalogue/resource_info.h"
#include "content/tables/sheet_table.h"
#include "content/update/content_server.h"
#include "content/update/hot_update.h"
#include "engine/base/archive.h"
#include "engine/base/bitmap.h"
#include "engine/base/data_node.h"
#include "engine/base/file_io.h"
#include "engine/host/input_module.h"
#include "engine/host/standard_modules.h"
#include "engine/scene/world.h"
#include "tests/content/content_fixture.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {

// Accepts connections and never answers.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    const std::string& Url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

// A content server on loopback serving files by name, with ways to fail on purpose.
class FakeContentServer {
public:
    FakeContentServer() {
        server_.Route(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            std::unique_lock lock(mutex_);
            ++requests_[name];
            released_.wait(lock, [&] { return !delayed_.contains(name); });
            if (slow_.contains(name) && files_.contains(name)) {
                // A tenth of the file every 100 ms.
                const std::string bytes = files_[name];
                const size_t piece = bytes.size() / 10 + 1;
                response.set_content_provider(bytes.size(), "application/octet-stream",
                                              [bytes, piece](size_t offset, size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                                  return sink.write(bytes.data() + offset,
                                                                    std::min(piece, bytes.size() - offset));
                                              });
                return;
            }
            if (held_.contains(name)) {
                // Half of the file, then nothing until released.
                const std::string bytes = files_[name];
                response.set_content_provider(
                    bytes.size(), "application/octet-stream",
                    [this, bytes, name](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset == 0) return sink.write(bytes.data(), bytes.size() / 2);
                        std::unique_lock wait(mutex_);
                        released_.wait(wait, [&] { return !held_.contains(name); });
                        return false;
                    });
                return;
            }
            const auto failure = failures_.find(name);
            if (failure != failures_.end()) {
                response.status = failure->second;
                response.set_content("<html>the server is unwell</html>", "text/html");
                return;
            }
            const auto file = files_.find(name);
            if (file == files_.end()) {
                response.status = 404;
                response.set_content("<html>no such file</html>", "text/html");
                return;
            }
            response.set_content(file->second, "application/octet-stream");
        });
        server_.Start();
    }
    ~FakeContentServer() { Release(); }

    // The base address, ending in "/".
    std::string Url() const { return server_.Url("/"); }

    void Put(const std::string& name, std::string bytes) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
    }
    // Serves what `velmora-author content-server` wrote into `folder`.
    void PutFolder(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            Put(entry.path().filename().string(), ReadFile(entry.path()));
    }
    // Serves `name` without its last `count` bytes.
    void Cut(const std::string& name, size_t count) {
        std::lock_guard lock(mutex_);
        std::string& bytes = files_.at(name);
        bytes.resize(bytes.size() > count ? bytes.size() - count : 0);
    }
    // Answers `name` with this status and an error page.
    void Fail(const std::string& name, int status) {
        std::lock_guard lock(mutex_);
        failures_[name] = status;
    }
    void Heal(const std::string& name) {
        std::lock_guard lock(mutex_);
        failures_.erase(name);
    }
    // Sends half of `name` and then stalls until `Release`.
    void Hold(const std::string& name) {
        std::lock_guard lock(mutex_);
        held_[name] = true;
    }
    // Answers `name` only after `Release`.
    void Delay(const std::string& name) {
        std::lock_guard lock(mutex_);
        delayed_[name] = true;
    }
    // Sends `name` a tenth at a time, a piece every 100 ms.
    void Slow(const std::string& name) {
        std::lock_guard lock(mutex_);
        slow_[name] = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_.clear();
            delayed_.clear();
        }
        released_.notify_all();
    }
    int Requests(const std::string& name) {
        std::lock_guard lock(mutex_);
        return requests_[name];
    }
    int BundleRequests() {
        std::lock_guard lock(mutex_);
        int count = 0;
        for (const auto& [name, times] : requests_) count += name.ends_with(".zip") ? times : 0;
        return count;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failures_;
    std::map<std::string, bool> held_;
    std::map<std::string, bool> delayed_;
    std::map<std::string, bool> slow_;
    std::map<std::string, int> requests_;
    LoopbackServer server_;
};

// One start of the game's update screen over the built content, with a stand-in main scene, on a
// data folder that outlives it.
class UpdateRun {
public:
    UpdateRun(const std::filesystem::path& data, const std::string& serverUrl, bool withScreen = true) {
        AddStandardModules(engine_.Get(),
                           {.contentFolder = BuiltContent(), .dataFolder = data, .audio = AudioOutput::None});
        InstallCatalogueSources();
        DataFolder::SetPath(data.string());
        sheetAssetSource = [](std::string_view name) -> std::optional<std::string> {
            const std::shared_ptr<const ScriptableObject> asset = LoadManager::LoadScriptableObjec(name);
            if (!asset) return std::nullopt;
            return asset->text;
        };
        ResourceLoadType* loader = ResourceLoadType::i();
        EXPECT_NE(loader, nullptr);
        if (loader) loader->AndroidURL = serverUrl;
        World& world = engine_.GetWorld();
        world.AddTemplate(std::string(HotUpdate::kGameScene),
                          DataNode::Parse("objects:\n  - name: Game\n", "velmoraScene.yaml"));
        if (withScreen) screen_ = &world.CreateObject("HotUpdate").AddComponent<HotUpdate>();
    }

    Engine& Get() { return engine_.Get(); }
    HotUpdate& Screen() { return *screen_; }
    bool InGame() { return engine_.GetWorld().SceneName() == HotUpdate::kGameScene; }

    // Runs frames until `done` holds, giving up after a while of real time.
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine_.Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine_.Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A press and release on the screen's update button, as a finger makes it.
    void PressUpdateButton() {
        const Vec2 corner = screen_->getPos(28);
        const float height = static_cast<float>(Screen::Height());
        const Vec2 centre{corner.x + static_cast<float>(screen_->w) / 2,
                          height - corner.y - static_cast<float>(screen_->h) / 2};
        InputState& input = engine_.Get().Module<InputModule>()->State();
        for (const PointerKind kind : {PointerKind::Down, PointerKind::Up}) {
            engine_.Get().Module<InputModule>()->PrepareFrame(Time::UnscaledNow());
            input.InjectPointer(kind, centre);
            engine_.Run();
        }
    }

private:
    TestEngine engine_;
    HotUpdate* screen_ = nullptr;
};

// Bundles made from the built ones with one file changed, and served as the author writes them.
class BundleSet {
public:
    BundleSet() { std::filesystem::create_directories(bundles_.Path()); }

    // The built bundle of `group`, with `change` applied to its files.
    void Add(const std::string& group, const std::function<void(FileSet&)>& change = {}) {
        const std::filesystem::path built = BuiltContent() / "bundles" / (group + ".zip");
        const Archive archive(ReadFile(built), built.string());
        FileSet files;
        for (const std::string& name : archive.Names()) files[name] = archive.Read(name);
        if (change) change(files);
        ReplaceFile(bundles_.Path() / (group + ".zip"), Archive::Pack(files));
    }
    // The size in bytes of the bundle of `group` as it is served.
    int64_t Size(const std::string& group) const {
        return static_cast<int64_t>(std::filesystem::file_size(bundles_.Path() / (group + ".zip")));
    }
    // The md5 of the bundle of `group` as it is served.
    std::string Md5(const std::string& group) const {
        return Commonfun::StringMD5(ReadFile(bundles_.Path() / (group + ".zip")));
    }
    // Writes the server's files with this build time and hands them to `server`.
    void Publish(FakeContentServer& server, const std::string& buildTime) {
        TempFolder out;
        authoring::StagedFiles files = authoring::ContentServerFiles(bundles_.Path(), out.Path(), buildTime);
        files.Commit();
        server.PutFolder(out.Path());
    }

private:
    TempFolder bundles_;
};

// The combo table with the duration of combo 2 set to `duration`.
inline void SetComboDuration(FileSet& files, const std::string& duration) {
    std::string& table = files.at("ScriptableObject/Excel/Combo.asset");
    const size_t at = table.find("m_dur: ", table.find("m_Id: 2"));
    const size_t end = table.find('\n', at);
    table.replace(at, end - at, "m_dur: " + duration);
}

// The panel frame's picture painted in one colour, keeping its size and transparency.
inline void PaintPanelFrame(FileSet& files, uint8_t red, uint8_t green, uint8_t blue) {
    std::string& png = files.at("Sprite/UI/panel_frame.png");
    Bitmap bitmap = DecodeImage(png, "panel_frame.png");
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        bitmap.pixels[i] = red;
        bitmap.pixels[i + 1] = green;
        bitmap.pixels[i + 2] = blue;
    }
    png = EncodePng(bitmap);
}

// The colour at the middle of the panel frame as the game loads it.
inline std::array<uint8_t, 3> PanelFrameColour() {
    LoadManager::LoadSprite("panel_frame");
    const auto entry = LoadManager::i()->datas.find("panel_frame");
    if (entry == LoadManager::i()->datas.end() || !entry->second->_sprite) return {0, 0, 0};
    const Bitmap& bitmap = entry->second->_sprite->texture->bitmap;
    const uint8_t* pixel = bitmap.At(bitmap.width / 2, bitmap.height / 2);
    return {pixel[0], pixel[1], pixel[2]};
}

}  // namespace velmora
