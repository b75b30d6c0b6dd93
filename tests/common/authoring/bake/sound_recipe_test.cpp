/*
 * Bakes small YAML recipes with BakeSound and measures the samples that come back: length, peak,
 * loudness, pitch by counting zero crossings, and the join of a loop. The helpers read a clip's
 * interleaved samples directly, so the checks rest on the sound and not on the recipe. The last
 * two tests send plain sample arrays through EncodeWav and EncodeVorbis and read them back with
 * AudioClip. Broken recipes and streams must end in a ContentError naming the file, wrong encoder
 * arguments in std::invalid_argument.
 */
#include "common/authoring/bake/sound_recipe.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "common/authoring/bake/vorbis_file.h"
#include "common/authoring/bake/wav_file.h"
#include "engine/audio/audio_clip.h"

namespace velmora {
namespace {

using testing::HasSubstr;

// An amplitude: 10^(-1/20) is 0.89125, so a peak at or below it is 1 dB or more under full scale.
constexpr float kMinusOneDb = 0.891251f;

float Peak(const SoundClip& clip) {
    float peak = 0;
    for (const float sample : clip.samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Takes the half-open range [from, to) in samples, not frames, so positions worked out from
// seconds fit mono clips only. The range must not be empty, or the division is by zero.
float Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double{samples[i]} * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

float Sample(const SoundClip& clip, size_t frame, int channel) {
    return clip.samples[frame * clip.channels + channel];
}

constexpr std::string_view kClick = R"(voices:
  - wave: noise
    lowpass: 6000
    envelope: {attack: 0.001, decay: 0.015, sustain: 0, release: 0.01}
    notes: [{time: 0, length: 0.02}]
  - wave: sine
    slide: -12
    envelope: {attack: 0.002, decay: 0.04, sustain: 0, release: 0.02}
    notes: [{time: 0, pitch: 1800, length: 0.05}]
)";

// Eight steps of 0.25 s and four of 0.5 s both fill the 2 s exactly. The last notes therefore
// release past the end of the clip, which together with echo and reverb gives the loop test a tail
// to carry over the seam.
constexpr std::string_view kMusic = R"(channels: 2
length: 2
loop: true
loudness: -16
reverb: {time: 0.8, mix: 0.15}
echo: {delay: 0.375, feedback: 0.3, mix: 0.2}
voices:
  - wave: triangle
    pan: -0.3
    envelope: {attack: 0.01, decay: 0.1, sustain: 0.5, release: 0.15}
    step: 0.25
    sequence: "C5 E5 G5 E5 A4 C5 E5 -"
  - wave: square
    volume: 0.4
    pan: 0.3
    lowpass: 1200
    envelope: {attack: 0.01, decay: 0.2, sustain: 0.7, release: 0.2}
    step: 0.5
    sequence: "C3 G2 A2 E2"
)";

TEST(SoundRecipe, RendersAShortClickThatStartsAndEndsInSilence) {
    const SoundClip click = BakeSound(kClick, "click.yaml");
    EXPECT_EQ(click.channels, 1);
    EXPECT_EQ(click.sampleRate, 48000);
    EXPECT_FALSE(click.loop);
    // The sine rings longest: 0.05 s held and 0.02 s of release.
    EXPECT_GT(click.FrameCount(), 48000u * 3 / 100);
    // The noise is over after 0.03 s, 1440 frames, and the sine after 0.07 s, 3360 frames. A
    // length between the two shows that the clip doesn't stop with the noise.
    EXPECT_LE(click.FrameCount(), 48000u * 7 / 100);
    EXPECT_LE(Peak(click), kMinusOneDb);
    EXPECT_GT(Peak(click), 0.1f);
    EXPECT_EQ(click.samples.front(), 0);
    EXPECT_EQ(click.samples.back(), 0);
}

TEST(SoundRecipe, LoopsWithoutASeam) {
    const SoundClip music = BakeSound(kMusic, "music.yaml");
    ASSERT_EQ(music.channels, 2);
    EXPECT_TRUE(music.loop);
    // Exactly 2 s at 48000 Hz: tails must not lengthen a loop. Asserted, because the frame indices
    // below depend on it.
    ASSERT_EQ(music.FrameCount(), 96000u);
    EXPECT_LE(Peak(music), kMinusOneDb);
    const size_t last = music.FrameCount() - 1;
    for (int c = 0; c < 2; ++c) {
        // Across the seam the wave goes on as it does anywhere else: no jump, no kink.
        float largestStep = 0;
        for (size_t f = 1; f < music.FrameCount(); ++f) {
            largestStep = std::max(largestStep, std::abs(Sample(music, f, c) - Sample(music, f - 1, c)));
        }
        // Three steps in a row as a looping player meets them: into the last frame, from the last
        // frame to the first, and out of the first. Nearly equal steps mean that the slope carries
        // over.
        const float seamStep = Sample(music, 0, c) - Sample(music, last, c);
        const float slopeBefore = Sample(music, last, c) - Sample(music, last - 1, c);
        const float slopeAfter = Sample(music, 1, c) - Sample(music, 0, c);
        EXPECT_LE(std::abs(seamStep), largestStep * 0.5f) << "channel " << c;
        EXPECT_NEAR(seamStep, slopeBefore, 0.1f * largestStep) << "channel " << c;
        EXPECT_NEAR(slopeAfter, seamStep, 0.1f * largestStep) << "channel " << c;
    }
    // The two voices are panned apart.
    EXPECT_NE(Sample(music, 1000, 0), Sample(music, 1000, 1));
}

TEST(SoundRecipe, MatchesLoudnessButNeverPassesThePeak) {
    const auto tone = [](std::string_view wave, float volume, std::string_view extra = "") {
        return BakeSound(
            fmt::format("{}voices:\n  - wave: {}\n    volume: {}\n    notes: [{{pitch: A3, length: 0.5}}]\n",
                        extra, wave, volume),
            "tone.yaml");
    };
    const SoundClip quiet = tone("sine", 0.05f), loud = tone("square", 1);
    // 4800 frames or 0.1 s. The window from 0.1 s to 0.4 s keeps clear of the start and end of the
    // 0.5 s note.
    const size_t middle = 48000 / 10;
    // -18 dBFS
    EXPECT_NEAR(Rms(quiet.samples, middle, middle * 4), 0.1259f, 0.015f);
    EXPECT_NEAR(Rms(loud.samples, middle, middle * 4), 0.1259f, 0.015f);
    // A sine at -2 dB RMS would peak at 0.794 * 1.414 = 1.12, above the ceiling of -6 dB, which is
    // 0.501. The ceiling wins, and the tone stays quieter than asked.
    const SoundClip pushed = tone("sine", 1, "loudness: -2\npeak: -6\n");
    EXPECT_NEAR(Peak(pushed), 0.501f, 0.001f);
}

TEST(SoundRecipe, PlaysTheWrittenPitchesAndRests) {
    const SoundClip clip = BakeSound(
        "length: 1.2\n"
        "voices:\n"
        "  - wave: sine\n"
        "    envelope: {attack: 0.01, decay: 0.01, sustain: 1, release: 0.01}\n"
        "    step: 0.2\n"
        "    sequence: \"A4 - . . A5 .\"\n",
        "notes.yaml");
    ASSERT_EQ(clip.FrameCount(), 57600u);
    // Counts sign changes between neighbours. A sine has two per cycle, so A4 gives 2 * 440 * 0.3
    // = 264 in 0.3 s, and exact silence gives none. Frame f + 1 is read as well, so the range must
    // end before the clip does.
    const auto crossings = [&](double from, double to) {
        int count = 0;
        for (auto f = static_cast<size_t>(from * 48000); f < static_cast<size_t>(to * 48000); ++f) {
            count += (clip.samples[f] < 0) != (clip.samples[f + 1] < 0);
        }
        return count;
    };
    // A4 is held two steps, then two steps rest, then A5 an octave up.
    EXPECT_NEAR(crossings(0.05, 0.35), 2 * 440 * 0.3, 2);
    EXPECT_EQ(crossings(0.45, 0.75), 0);
    EXPECT_NEAR(crossings(0.85, 0.95), 2 * 880 * 0.1, 2);
    EXPECT_LT(Rms(clip.samples, 48000 / 2, 48000 * 3 / 4), 1e-6f);
}

TEST(SoundRecipe, TransposesEveryPitchOfAVoice) {
    // Moving by n semitones multiplies the frequency by 2^(n/12): 12 doubles A4 to 880 Hz, 7 gives
    // about 659 Hz and 0.5 about 453 Hz.
    for (const auto& [transpose, hertz] :
         std::vector<std::pair<float, double>>{{12, 880},
                                               {-12, 220},
                                               {7, 440 * std::pow(2.0, 7.0 / 12)},
                                               {0.5f, 440 * std::pow(2.0, 0.5 / 12)}}) {
        const SoundClip clip = BakeSound(fmt::format("voices:\n"
                                                     "  - wave: sine\n"
                                                     "    transpose: {}\n"
                                                     "    envelope: {{sustain: 1}}\n"
                                                     "    notes: [{{pitch: A4, length: 1}}]\n",
                                                     transpose),
                                         "transposed.yaml");
        int crossings = 0;
        // Covers 0.1 s to 0.9 s. Over these 0.8 s two crossings are worth 1.25 Hz, far less than
        // the 13 Hz that half a semitone moves A4.
        for (size_t f = 4800; f < 43200; ++f) crossings += (clip.samples[f] < 0) != (clip.samples[f + 1] < 0);
        EXPECT_NEAR(crossings, 2 * hertz * 0.8, 2) << "transpose " << transpose;
    }
}

TEST(SoundRecipe, RefusesBrokenRecipesWithFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"voices:\n  - wave: saw\n    notes: [{pitch: A4, length: 1}]\n", "bad.yaml:2: unknown wave \"saw\""},
        {"loop: true\nvoices:\n  - {wave: sine, notes: [{pitch: A4, length: 1}]}\n",
         "bad.yaml:1: a loop needs a \"length\""},
        {"voices:\n  - wave: sine\n    notes:\n      - {pitch: H4, length: 1}\n",
         "bad.yaml:4: \"H4\" is not a pitch"},
        {"voices:\n  - wave: sine\n    sequence: \"- A4\"\n", "bad.yaml:3: \"-\" holds a note"},
        {"voices:\n  - wave: sine\n    sequence: \"A4 440x\"\n", "bad.yaml:3: \"440x\" is not a pitch"},
        {"voices:\n  - wave: sine\n    notes: [{pitch: 5, length: 1}]\n",
         "bad.yaml:3: 5 Hz is out of hearing"},
        {"voices:\n  - wave: sine\n    notes: [{pitch: A4, length: 0}]\n",
         "bad.yaml:3: \"length\" must be above zero"},
        {"voices:\n  - wave: sine\n    volume: 0\n    notes: [{pitch: A4, length: 1}]\n",
         "bad.yaml:1: the sound comes out silent"},
        {"channels: 3\nvoices:\n  - {wave: sine, notes: [{pitch: A4, length: 1}]}\n",
         "bad.yaml:1: a sound has 1 or 2"},
        {"voices:\n  - wave: sine\n    envelope: {attack: 0.1, hold: 1}\n    notes: [{pitch: A4, length: "
         "1}]\n",
         "bad.yaml:3: unknown key \"hold\""},
        {"echo: {feedback: 1.5}\nvoices:\n  - {wave: sine, notes: [{pitch: A4, length: 1}]}\n",
         "bad.yaml:1: \"feedback\" must be from 0 to 0.95"},
        {"voices:\n  - wave: sine\n", "bad.yaml:2: a voice needs \"notes\" or a \"sequence\""},
        {"voices: []\n", "bad.yaml:1: a sound needs at least one voice"},
        {"voices:\n  - {wave: sine, transpose: 60, notes: [{pitch: A4, length: 1}]}\n",
         "bad.yaml:2: \"transpose\" must be from -48 to 48"},
        {"length: 400\nvoices:\n  - {wave: sine, notes: [{pitch: A4, length: 1}]}\n",
         "bad.yaml:1: \"length\" must be from 0.001 to 300"},
    };
    for (const auto& [recipe, message] : cases) {
        try {
            // The result is dropped, since baking at all is the failure here. An exception other
            // than ContentError leaves the loop, and GoogleTest reports it as a failed test.
            BakeSound(recipe, "bad.yaml");
            ADD_FAILURE() << "accepted:\n" << recipe;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << recipe;
        }
    }
}

TEST(WavFile, IsReadBackByTheEngineInBothEncodings) {
    const std::vector<float> samples = {0, 0.5f, -0.25f, 1, -1, 0.125f};
    const AudioClip floats = AudioClip::FromWav(EncodeWav(samples, 2, 48000, WavEncoding::Float32), "f.wav");
    EXPECT_EQ(floats.Channels(), 2);
    EXPECT_EQ(floats.SampleRate(), 48000);
    EXPECT_EQ(floats.Samples(), samples);

    // Values that 16 bits can't hold: 1.5 is clamped to 1 and NaN becomes 0. The others are
    // rounded, hence the tolerance of one step, 1/32767.
    const std::vector<float> loud = {0, 0.5f, -0.25f, 1.5f, -1, std::nanf("")};
    const AudioClip pcm = AudioClip::FromWav(EncodeWav(loud, 1, 22050, WavEncoding::Pcm16), "p.wav");
    ASSERT_EQ(pcm.FrameCount(), 6);
    EXPECT_EQ(pcm.SampleRate(), 22050);
    const std::vector<float> expected = {0, 0.5f, -0.25f, 1, -1, 0};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(pcm.Samples()[i], expected[i], 1.0f / 32767) << i;

    EXPECT_THROW(EncodeWav(samples, 3, 48000, WavEncoding::Pcm16), std::invalid_argument);
    EXPECT_THROW(EncodeWav(std::vector<float>(3), 2, 48000, WavEncoding::Pcm16), std::invalid_argument);
}

TEST(VorbisFile, DecodesToTheFramesItWasMadeOfWithinEarshot) {
    // Two seconds of a chord whose voices sit apart in the two channels, and an odd frame count.
    const size_t frames = 2 * 48000 + 37;
    std::vector<float> samples(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / 48000;
        samples[2 * i] = static_cast<float>(0.4 * std::sin(2 * M_PI * 440 * t));
        samples[2 * i + 1] = static_cast<float>(0.3 * std::sin(2 * M_PI * 660 * t));
    }
    const std::string bytes = EncodeVorbis(samples, 2, 48000, 0.4f);
    EXPECT_LT(bytes.size(), samples.size() * 2 / 8) << "a small part of the 16-bit samples";
    EXPECT_EQ(EncodeVorbis(samples, 2, 48000, 0.4f), bytes) << "the same input gives the same file";

    const AudioClip clip = AudioClip::FromFile(bytes, "music.ogg");
    // Vorbis codes in blocks, so 96037 frames come back only if the decoded end is trimmed to the
    // count the stream carries.
    ASSERT_EQ(clip.FrameCount(), static_cast<int64_t>(frames));
    EXPECT_EQ(clip.Channels(), 2);
    EXPECT_EQ(clip.SampleRate(), 48000);
    double error = 0;
    double signal = 0;
    // Compares sample by sample, so a delay or swapped channels would fail this as surely as
    // noise.
    for (size_t i = 0; i < samples.size(); ++i) {
        error += std::pow(clip.Samples()[i] - samples[i], 2);
        signal += std::pow(samples[i], 2);
    }
    EXPECT_LT(error / signal, 1e-3) << "the decoded sound is the one encoded, 30 dB above the noise";

    const AudioClip mono =
        AudioClip::FromVorbis(EncodeVorbis(std::vector<float>(5000, 0.25f), 1, 22050, 0), "m");
    EXPECT_EQ(mono.FrameCount(), 5000);
    EXPECT_EQ(mono.SampleRate(), 22050);

    // Three kinds of damage: the right first four bytes with nothing usable behind them, a stream
    // cut after 60 bytes, and 200 bytes overwritten from offset 40 with the length unchanged.
    for (const std::string& damaged : {std::string("OggS and nothing more"), bytes.substr(0, 60),
                                       std::string(bytes).replace(40, 200, 200, 'x')}) {
        try {
            const AudioClip decoded = AudioClip::FromFile(damaged, "music.ogg");
            ADD_FAILURE() << "a damaged stream decoded to " << decoded.FrameCount() << " frames";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("music.ogg: "));
        }
    }
    EXPECT_THROW(EncodeVorbis(samples, 3, 48000, 0.4f), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
