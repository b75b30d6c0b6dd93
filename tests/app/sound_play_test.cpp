// The game's sounds heard in the real scene's mixed output as a player meets them, with the music
// switched off in the saved settings: the click of a button, a piece lifted and dropped into the hole,
// the win with its ribbons and dialog, and a toast. Each is found in the mix whole, at its row's
// volume and after its row's delay.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/scene/catalogue_reads.h"
#include "content/tables/Sound.h"
#include "core/sound/audio_control.h"
#include "engine/audio/audio_mixer.h"
#include "tests/app/saved_game.h"
#include "tests/support/log_capture.h"
#include "ui/dialogs/panel_pause.h"
#include "ui/dialogs/panel_win.h"
#include "ui/rewards/chest_panel.h"

namespace velmora {
namespace {

constexpr size_t kFrameSamples = AudioMixer::kSampleRate / 60;

// Lines of a missing sound row or clip; the loader's trace of each name it loads (the sound table
// among them) does not count.
long SoundProblems(const LogCapture& log) {
    return std::ranges::count_if(log.Lines(), [](const std::string& line) {
        return line.find("Sound") != std::string::npos && !line.starts_with("协程热更新资源");
    });
}

// A clip found at this gain sounds whole at its row's volume, whatever else sounds over it.
bool IsWhole(double gain) {
    return gain > 0.9 && gain < 1.1;
}

// What the game's mixer put out, frame by frame of the game.
class Listening {
public:
    struct Found {
        double gain = 0;  // 1 when the clip sounds whole at its row's volume, 0 when not at all
        size_t start = 0;
    };

    GameSession::Settings Settings() {
        return {.hear = [this](std::span<const float> mix) {
            starts_.push_back(Frames());
            mix_.insert(mix_.end(), mix.begin(), mix.end());
        }};
    }
    size_t Frames() const { return mix_.size() / AudioMixer::kChannels; }

    // The first start of the sound row `id` from frame `from` on, looked for at every game frame's
    // start, since a clip starts at the top of the frame after its play; the loudest match when it
    // never sounds whole. Its left channel is projected out of the mix, so that sounds over it leave
    // the gain near 1. A long clip (music) may be looked for in its first `most` frames only.
    Found Heard(int id, size_t from, size_t most = SIZE_MAX) const {
        const SoundInfo* row = SoundInfo::GetInfoById(id);
        if (!row) return {};
        const std::shared_ptr<const AudioClip> clip = CatalogueReads::LoadAudioClip(row->m_clip);
        if (!clip || clip->SampleRate() != AudioMixer::kSampleRate) return {};
        const size_t length = std::min(static_cast<size_t>(clip->FrameCount()), most);
        Found best;
        for (const size_t start : starts_) {
            if (start < from || start + length > Frames()) continue;
            double along = 0;
            double power = 0;
            for (size_t i = 0; i < length; ++i) {
                const double expected =
                    clip->Samples()[i * static_cast<size_t>(clip->Channels())] * row->m_Volume;
                along += mix_[(start + i) * AudioMixer::kChannels] * expected;
                power += expected * expected;
            }
            const double gain = power > 0 ? along / power : 0;
            if (IsWhole(gain)) return {gain, start};
            if (gain > best.gain) best = {gain, start};
        }
        return best;
    }
    // The loudest sample from `from` on.
    float Peak(size_t from) const {
        float peak = 0;
        for (size_t i = from * AudioMixer::kChannels; i < mix_.size(); ++i)
            peak = std::max(peak, std::abs(mix_[i]));
        return peak;
    }

private:
    std::vector<float> mix_;
    std::vector<size_t> starts_;
};

// The clip was found whole, at its row's volume.
::testing::AssertionResult Whole(const Listening::Found& found) {
    if (IsWhole(found.gain)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "heard at gain " << found.gain;
}

constexpr int kClick = 1;
constexpr int kWin = 6;
constexpr int kMusic = 7;
constexpr int kChestOpens = 8;
constexpr int kChestShows = 10;
constexpr int kRibbons = 11;
constexpr int kWinDialog = 12;
constexpr int kToast = 13;
constexpr int kFreeze = 16;
constexpr int kCollected = 18;
constexpr int kThrownBack = 19;
constexpr int kLifted = 20;
constexpr int kHint = 21;
constexpr int kMagnet = 22;
constexpr int kCoinDrop = 30;
constexpr int kPiggyHop = 31;

TEST(SoundPlayTest, AClickALiftADropTheWinAndItsChestAreHeardWithTheMusicOff) {
    LogCapture log;
    Listening ears;
    // The win completes the level chest, which follows the win dialog.
    SavedGame play(1, {{"isMusic", 0}, {"LevelChestBoxIndex", 4}}, ears.Settings());
    play.game->RunFor(2);
    const size_t menu = ears.Frames();
    play.game->RunFor(1);
    EXPECT_EQ(ears.Peak(menu), 0) << "the menu is silent with the music off";

    const size_t tap = ears.Frames();
    ASSERT_TRUE(play.game->TapButton("PanelHome(Clone)", "Btn_Play"));
    play.game->RunFor(0.5);
    EXPECT_TRUE(Whole(ears.Heard(kClick, tap))) << "the play button's click";
    ASSERT_TRUE(play.WaitForOpening());

    // The tutorial's two pieces, then the last wave's two, the second of which wins.
    size_t won = 0;
    for (int piece = 0; piece < 4; ++piece) {
        Cell3D* cell = piece < 2 ? PanelGuide::Ins->m_targetCell.Get() : play.Free(64);
        ASSERT_NE(cell, nullptr) << "piece " << piece;
        Vec2 at;
        ASSERT_TRUE(SavedGame::PressPoint(*cell, at));
        const size_t lift = ears.Frames();
        play.Carry(at, SavedGame::OverHole(), false);
        const size_t drop = ears.Frames();
        won = drop;
        play.game->Release(SavedGame::OverHole());
        // Long enough for the win dialog's clip to sound to its end.
        size_t dialog = 0;
        for (int frame = 0; frame < 360; ++frame) {
            play.game->Step();
            if (!dialog && play.game->Component<PanelWin>()) dialog = ears.Frames();
        }
        EXPECT_TRUE(Whole(ears.Heard(kLifted, lift))) << "piece " << piece << " lifted";
        EXPECT_LT(ears.Heard(kLifted, lift).start, drop) << "as it was lifted";
        EXPECT_TRUE(Whole(ears.Heard(kCollected, drop))) << "piece " << piece << " dropped";
        if (piece < 3) continue;
        EXPECT_TRUE(Whole(ears.Heard(kWin, drop))) << "the win";
        EXPECT_TRUE(Whole(ears.Heard(kRibbons, drop))) << "the ribbons";
        ASSERT_NE(dialog, 0u) << "the win dialog opened";
        // Its row waits 0.2 s, counted from the frame that opened the dialog.
        const Listening::Found shown = ears.Heard(kWinDialog, dialog - kFrameSamples);
        EXPECT_TRUE(Whole(shown)) << "the win dialog";
        EXPECT_NEAR(static_cast<double>(shown.start - dialog), 0.2 * AudioMixer::kSampleRate, kFrameSamples);
    }
    for (int frame = 0; frame < 600 && !play.game->Component<PanelBaoxiang>(); ++frame) play.game->Step();
    ASSERT_NE(play.game->Component<PanelBaoxiang>(), nullptr) << "the level chest opened";
    play.game->RunFor(5);
    EXPECT_TRUE(Whole(ears.Heard(kChestShows, won))) << "the chest shows";
    EXPECT_TRUE(Whole(ears.Heard(kChestOpens, won))) << "and opens";
    EXPECT_EQ(SoundProblems(log), 0) << "every row and clip was found";
}

// On a later level, each prop's own sound over its button's click, and a piece that is not wanted
// thrown back out of the hole.
TEST(SoundPlayTest, ThePropsAndAPieceThrownBackAreHeard) {
    LogCapture log;
    Listening ears;
    SavedGame play(6, {{"isMusic", 0}, {"Prop1", 1}, {"Prop2", 1}, {"Prop3", 1}}, ears.Settings());
    ASSERT_TRUE(play.PlayFromHome());
    const struct {
        const char* button;
        int sound;
    } props[] = {{"BtnTips", kHint}, {"BtnBack", kMagnet}, {"BtnProp3", kFreeze}};
    for (const auto& [button, sound] : props) {
        SceneObject* found = play.game->Find(button);
        ASSERT_NE(found, nullptr) << button;
        const size_t tap = ears.Frames();
        play.game->Tap(*found);
        play.game->RunFor(3);
        EXPECT_TRUE(Whole(ears.Heard(sound, tap))) << button;
    }

    Cell3D* unwanted = nullptr;
    Vec2 at;
    for (const Ref<Cell3D>& cell : SavedGame::Game().m_cells) {
        if (cell && cell->IsNormal() && cell->m_id < 1000 &&
            SavedGame::Game().CheckInNowTarget(cell->m_id) < 0 && SavedGame::PressPoint(*cell, at)) {
            unwanted = cell.Get();
            break;
        }
    }
    ASSERT_NE(unwanted, nullptr) << "a piece that no target wants lies free";
    play.Carry(at, SavedGame::OverHole(), false);
    const size_t drop = ears.Frames();
    play.game->Release(SavedGame::OverHole());
    play.game->RunFor(2);
    EXPECT_TRUE(Whole(ears.Heard(kThrownBack, drop)));
    EXPECT_EQ(SoundProblems(log), 0);
}

// The music plays at its row's volume; the pause dialog's switch silences it and brings it back where
// it had got to, without starting it again.
TEST(SoundPlayTest, TheMusicIsHeardAndItsSwitchSilencesItWithoutRestartingIt) {
    LogCapture log;
    Listening ears;
    SavedGame play(6, {}, ears.Settings());
    ASSERT_TRUE(play.PlayFromHome());
    EXPECT_TRUE(Whole(ears.Heard(kMusic, 0, AudioMixer::kSampleRate * 2))) << "its first two seconds";
    ASSERT_TRUE(play.game->TapButton("ItemTopBar(Clone)", "Btn_Pause"));
    play.game->RunFor(0.5);
    ASSERT_NE(play.game->Component<PanelPause>(), nullptr);
    AudioSource* music = AudioControl::_instance->m_BGMAudioSource.Get();
    ASSERT_NE(music, nullptr);
    SceneObject* musicSwitch = play.game->Find("Music/Switch");
    ASSERT_NE(musicSwitch, nullptr);
    play.game->Tap(*musicSwitch);
    play.game->RunFor(0.5);
    const size_t off = ears.Frames();
    play.game->RunFor(1);
    EXPECT_EQ(ears.Peak(off), 0) << "music off";
    EXPECT_TRUE(music->IsPlaying()) << "the track plays on unheard";
    const size_t on = ears.Frames();
    play.game->Tap(*musicSwitch);
    play.game->RunFor(2.5);
    EXPECT_GT(ears.Peak(on), 0.01f) << "music on again";
    EXPECT_LT(ears.Heard(kMusic, on, AudioMixer::kSampleRate * 2).gain, 0.1)
        << "where it had got to, not from its start";
    EXPECT_NEAR(music->volume, 0.6f, 1e-6f) << "at its row's volume";
}

// The button's click starts with the toast and is too short to be told apart under it; the first
// test hears clicks alone.
TEST(SoundPlayTest, AToastIsHeardOverItsButtonsClick) {
    LogCapture log;
    Listening ears;
    // Too little gold in the piggy bank to break it: its button answers with a toast.
    SavedGame play(6, {{"isMusic", 0}, {"PigGold", 2500}}, ears.Settings());
    play.game->RunFor(2);
    SceneObject* piggy = play.game->Find("ItemPiggy(Clone)");
    ASSERT_NE(piggy, nullptr);
    play.game->Tap(*piggy);
    play.game->RunFor(0.5);
    const size_t tap = ears.Frames();
    ASSERT_TRUE(play.game->TapButton("PanelPiggyBank(Clone)", "Btn_Buy"));
    play.game->RunFor(2);
    EXPECT_TRUE(Whole(ears.Heard(kToast, tap)));
}

// The bank's piggy hops in and a coin drops into it; its skeleton's events name both sounds.
TEST(SoundPlayTest, ThePiggyBanksHopAndCoinAreHeardFromItsSkeletonsEvents) {
    LogCapture log;
    Listening ears;
    SavedGame play(6, {{"isMusic", 0}, {"PigGold", 2500}}, ears.Settings());
    play.game->RunFor(2);
    SceneObject* piggy = play.game->Find("ItemPiggy(Clone)");
    ASSERT_NE(piggy, nullptr);
    const size_t tap = ears.Frames();
    play.game->Tap(*piggy);
    play.game->RunFor(2.5);
    const Listening::Found hop = ears.Heard(kPiggyHop, tap);
    const Listening::Found coin = ears.Heard(kCoinDrop, tap);
    EXPECT_TRUE(Whole(hop)) << "the hop";
    EXPECT_TRUE(Whole(coin)) << "the coin";
    EXPECT_LT(hop.start, coin.start) << "the coin drops once the piggy has landed";
}

TEST(SoundPlayTest, WithTheSoundOffButtonsStillTakeASourceButNothingIsHeard) {
    LogCapture log;
    Listening ears;
    SavedGame play(6, {{"isMusic", 0}, {"IsSound", 0}, {"PigGold", 2500}}, ears.Settings());
    play.game->RunFor(2);
    const size_t start = ears.Frames();
    SceneObject* piggy = play.game->Find("ItemPiggy(Clone)");
    ASSERT_NE(piggy, nullptr);
    play.game->Tap(*piggy);
    play.game->RunFor(0.5);
    ASSERT_TRUE(play.game->TapButton("PanelPiggyBank(Clone)", "Btn_Buy"));
    play.game->RunFor(2);
    EXPECT_EQ(ears.Peak(start), 0);
    ASSERT_TRUE(AudioControl::_instance);
    EXPECT_FALSE(AudioControl::_instance->m_SoundAudioSources.empty());
}

}  // namespace
}  // namespace velmora
