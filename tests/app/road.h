#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gameplay/level/data.h"
#include "tests/app/game_session.h"
#include "tests/play/level_player.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "ui/toasts/toask.h"

namespace velmora {

// A road through the whole game: a save written before the start, the game started on it (and again
// on the same folder), and a player who reads the screen and acts only by tapping and dragging.
class Road : public testing::Test {
protected:
    // Starts the game on a save of `values` (the menu opens unless they say otherwise) and lets it
    // settle. A game already running ends first, so that the save lands on what it left.
    void Start(const SaveValues& values, GameSession::Settings settings = {}) {
        player_.reset();
        game_.reset();
        GameSession::WriteSave(data_.Path(), values);
        StartOnFolder(settings);
    }
    // A first launch: nothing is saved yet.
    void StartFresh(GameSession::Settings settings = {}) { StartOnFolder(settings); }
    // The game ends and starts again on what it saved.
    void Restart() {
        player_.reset();
        game_.reset();
        StartOnFolder(settings_);
    }
    void TearDown() override {
        player_.reset();
        game_.reset();
    }

    GameSession& Game() const { return *game_; }
    static Data& State() { return *Data::i(); }
    LevelPlayer& Player() { return *player_; }

    // The open object `name` (a name or a path), or null.
    SceneObject* Open(std::string_view name) const { return game_->Find(name); }
    // The active element `name` inside the open object `panel`; the road stops when it is missing.
    SceneObject& Element(std::string_view panel, std::string_view name) const {
        SceneObject* found = game_->FindIn(panel, name);
        if (!found) throw std::runtime_error("no " + std::string(name) + " on " + std::string(panel));
        return *found;
    }
    // Whether the open object `panel` shows the active element `name`.
    bool Shows(std::string_view panel, std::string_view name) const { return game_->FindIn(panel, name); }
    // Taps `button` of `panel`, then lets `after` seconds pass.
    void Press(std::string_view panel, std::string_view button, double after = 0.5) {
        game_->Tap(Element(panel, button));
        game_->RunFor(after);
    }
    // Two taps on `button` of `panel` in quick succession.
    void DoubleTap(std::string_view panel, std::string_view button) {
        SceneObject& target = Element(panel, button);
        const Vec2 at = GameSession::ScreenPosition(target);
        game_->Tap(at);
        game_->Step(2);
        game_->Tap(at);
    }
    // Lets time pass until `done` holds, at most `limit` seconds; whether it came to hold.
    bool WaitFor(const std::function<bool()>& done, double limit) {
        for (double waited = 0; waited < limit; waited += 0.25) {
            if (done()) return true;
            game_->RunFor(0.25);
        }
        return done();
    }
    // The text of the newest toast on screen, or "" when none shows.
    std::string Toast() const {
        const std::vector<Toask*> all = game_->GetWorld().FindAll<Toask>(false);
        if (all.empty() || !all.back()->m_Des) return "";
        return all.back()->m_Des->text;
    }
    // The text of the first live value label of type T.
    template <class T>
    std::string Shown() const {
        const T* label = game_->Component<T>();
        if (!label || !label->m_text) throw std::runtime_error("no such label");
        return label->m_text->text;
    }
    // Seconds on the device's clock, which the game's clock follows here.
    static int DeviceNow() {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
    }
    bool AdvertShows() const { return game_->AdvertShows(); }
    // The rewarded video on screen, watched for `seconds` and closed.
    void WatchVideo(double seconds = 3.5) {
        if (!AdvertShows()) throw std::runtime_error("no video shows");
        game_->RunFor(seconds);
        CloseAdvert();
    }
    // Closes the advertisement card on screen.
    void CloseAdvert() {
        if (!game_->CloseAdvert()) throw std::runtime_error("no advertisement shows");
        game_->RunFor(0.5);
    }
    // From the home page, the level started by the play button and played to its end.
    LevelResult PlayFromHome() {
        if (!WaitFor([this] { return Open("PanelHome(Clone)/Btn_Play") != nullptr; }, 5))
            throw std::runtime_error("no play button");
        game_->RunFor(0.5);
        Press("PanelHome(Clone)", "Btn_Play", 0);
        return player_->PlayLevel();
    }

private:
    void StartOnFolder(GameSession::Settings settings) {
        settings.dataFolder = data_.Path();
        settings_ = settings;
        game_ = std::make_unique<GameSession>(settings);
        player_ = std::make_unique<LevelPlayer>(*game_, 1, nullptr);
        game_->RunFor(1);
    }

    LogCapture log_;
    TempFolder data_;
    GameSession::Settings settings_;
    std::unique_ptr<GameSession> game_;
    std::unique_ptr<LevelPlayer> player_;
};

}  // namespace velmora
