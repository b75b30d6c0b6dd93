// Every sound the game plays, measured as the build wrote it: none clips or shrills, the effects sit
// at one level, and the music goes round without a seam.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/foundation_start.h"
#include "content/catalogue/load_manager.h"
#include "content/tables/Sound.h"
#include "engine/audio/audio_clip.h"
#include "engine/host/standard_modules.h"
#include "engine/ui/graphics.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

constexpr int kMusicId = 7;
// Every id that a caller of the game plays.
constexpr std::array kPlayedIds = {1, 6, 7, 8, 10, 11, 12, 13, 16, 18, 19, 20, 21, 22};

class NoText final : public TextRenderer {
public:
    Vec2 Measure(const TextSettings&, float) const override { return {0, 0}; }
    void AppendQuads(const TextSettings&, Color, const Rect&, float, std::vector<Quad>&) const override {}
};

double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

// One channel through the two filters that weigh a sound as the ear does (a shelf lifting the
// presence range, a cut below the lowest notes), at 48 kHz.
std::vector<double> Weighted(const AudioClip& clip, int channel) {
    struct Biquad {
        double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double operator()(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad cut{1, -2, 1, -1.99004745483398, 0.99007225036621};
    std::vector<double> out;
    out.reserve(static_cast<size_t>(clip.FrameCount()));
    for (int64_t f = 0; f < clip.FrameCount(); ++f) {
        out.push_back(cut(shelf(clip.Samples()[static_cast<size_t>(f * clip.Channels() + channel)])));
    }
    return out;
}

// Weighted loudness of the part one hears: the mean power of the 50 ms windows no more than 20 dB
// below the loudest, in dB (so that it reads like dBFS RMS).
double Loudness(const AudioClip& clip) {
    constexpr size_t kWindow = 2400;
    std::vector<double> powers;
    for (int c = 0; c < clip.Channels(); ++c) {
        const std::vector<double> weighted = Weighted(clip, c);
        for (size_t at = 0, w = 0; at < weighted.size(); at += kWindow, ++w) {
            double sum = 0;
            const size_t end = std::min(weighted.size(), at + kWindow);
            for (size_t i = at; i < end; ++i) sum += weighted[i] * weighted[i];
            if (w >= powers.size()) powers.push_back(0);
            powers[w] += sum / static_cast<double>(end - at) / clip.Channels();
        }
    }
    const double loudest = *std::ranges::max_element(powers);
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (power >= loudest / 100) sum += power, ++count;
    }
    return Decibels(sum / count);
}

// The frequency of a sine as bright as the clip, from how fast it moves against how loud it is: a
// hiss or a shrill whistle reads high.
double Brightness(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    const auto channels = static_cast<size_t>(clip.Channels());
    double power = 0, change = 0;
    for (size_t i = channels; i < samples.size(); ++i) {
        power += double{samples[i]} * samples[i];
        change += std::pow(double{samples[i]} - samples[i - channels], 2);
    }
    return clip.SampleRate() / (2 * 3.14159265358979) * std::sqrt(change / power);
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (const float sample : clip.Samples()) peak = std::max(peak, std::abs(sample));
    return peak;
}

class BuiltSoundsTest : public testing::Test {
protected:
    void SetUp() override {
        AddStandardModules(engine_.Get(), {.contentFolder = VELMORA_BUILT_CONTENT,
                                           .dataFolder = data_.Path(),
                                           .audio = AudioOutput::None,
                                           .text = std::make_unique<NoText>()});
        Options options;
        options.dataFolder = data_.Path();
        StartFoundation(options);
    }

    LogCapture log_;
    TempFolder data_;
    TestEngine engine_;
};

TEST_F(BuiltSoundsTest, EffectsAreShortCleanAndLevelMatched) {
    std::vector<double> levels;
    for (const int id : kPlayedIds) {
        const SoundInfo* row = SoundInfo::GetInfoById(id);
        ASSERT_NE(row, nullptr) << "sound " << id;
        const std::shared_ptr<const AudioClip> clip = LoadManager::LoadAudioClip(row->m_clip);
        ASSERT_NE(clip, nullptr) << "sound " << id << " " << row->m_clip;
        EXPECT_EQ(clip->SampleRate(), 48000);
        EXPECT_EQ(row->m_type, id == kMusicId) << "only the music is music, sound " << id;
        EXPECT_EQ(row->m_loop, id == kMusicId) << "only the music loops, sound " << id;

        const float peak = Peak(*clip);
        const double loudness = Loudness(*clip);
        const double level = loudness + 20 * std::log10(row->m_Volume);
        const double brightness = Brightness(*clip);
        fmt::print(
            "sound {:2} {:<12} {:5.2f} s  peak {:6.2f} dBFS  loudness {:6.2f} dB, at volume {:4.2f} "
            "{:6.2f} dB  brightness {:4.0f} Hz\n",
            id, row->m_clip, clip->Length(), 20 * std::log10(peak), loudness, row->m_Volume, level,
            brightness);
        // Short of full scale with room for the 16-bit rounding, so nothing clips.
        EXPECT_LT(peak, 0.9f) << "sound " << id;
        EXPECT_LT(brightness, 2500) << "nothing shrill, sound " << id;
        if (id == kMusicId) {
            // Under the effects, so that they carry over it.
            EXPECT_GE(level, -30) << "the music";
            EXPECT_LE(level, -22) << "the music";
            continue;
        }
        EXPECT_LE(clip->Length(), 2.5) << "sound " << id;
        // Starts and ends in silence, so it never clicks on or off.
        for (const size_t at : {size_t{0}, clip->Samples().size() - 1}) {
            EXPECT_LT(std::abs(clip->Samples()[at]), 1e-3f) << "sound " << id << " at sample " << at;
        }
        levels.push_back(level);
    }
    ASSERT_FALSE(levels.empty());
    const auto [quietest, loudest] = std::ranges::minmax(levels);
    EXPECT_GE(quietest, -23);
    EXPECT_LE(loudest, -15);
    EXPECT_LE(loudest - quietest, 4) << "the effects are level-matched";
}

TEST_F(BuiltSoundsTest, MusicGoesRoundWithoutASeam) {
    const SoundInfo* row = SoundInfo::GetInfoById(kMusicId);
    ASSERT_NE(row, nullptr);
    const std::shared_ptr<const AudioClip> music = LoadManager::LoadAudioClip(row->m_clip);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->Length(), 30);
    ASSERT_EQ(music->Channels(), 2);

    const std::vector<float>& samples = music->Samples();
    const auto frames = static_cast<size_t>(music->FrameCount());
    const auto at = [&](size_t frame, int channel) { return samples[(frame % frames) * 2 + channel]; };
    for (int c = 0; c < 2; ++c) {
        // Across the seam the wave steps and bends no more than it does anywhere else.
        std::vector<float> steps, bends;
        for (size_t f = 1; f + 1 < frames; ++f) {
            steps.push_back(std::abs(at(f, c) - at(f - 1, c)));
            bends.push_back(std::abs(at(f + 1, c) - 2 * at(f, c) + at(f - 1, c)));
        }
        const auto usual = [](std::vector<float>& values) {
            const auto mark = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 999 / 1000);
            std::ranges::nth_element(values, mark);
            return *mark;
        };
        const float usualStep = usual(steps), usualBend = usual(bends);
        const size_t last = frames - 1;
        const float seamStep = std::abs(at(0, c) - at(last, c));
        const float seamBend = std::max(std::abs(at(0, c) - 2 * at(last, c) + at(last - 1, c)),
                                        std::abs(at(1, c) - 2 * at(0, c) + at(last, c)));
        fmt::print(
            "music {:.2f} s, channel {}: step at the seam {:.5f} (99.9 % of steps below {:.5f}), "
            "bend {:.6f} (below {:.6f})\n",
            music->Length(), c, seamStep, usualStep, seamBend, usualBend);
        EXPECT_LE(seamStep, usualStep) << "channel " << c;
        EXPECT_LE(seamBend, usualBend) << "channel " << c;

        // Nor does it fall silent there: the pads carry on across it.
        const auto power = [&](size_t from, size_t count) {
            double sum = 0;
            for (size_t f = from; f < from + count; ++f) sum += double{at(f, c)} * at(f, c);
            return Decibels(sum / static_cast<double>(count));
        };
        const double whole = power(0, frames);
        EXPECT_GT(power(frames - 2400, 2400), whole - 20) << "channel " << c;
        EXPECT_GT(power(0, 2400), whole - 20) << "channel " << c;
    }
}

}  // namespace
}  // namespace velmora
