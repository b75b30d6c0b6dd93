/*
 * Checks the mixer's arithmetic and bookkeeping without sound hardware. The fixture's mixer has no
 * device, so its time moves only when a test calls Render, which returns the mixed samples, or
 * Advance, which moves sources on by seconds. Tests start clips of a few known samples, pull
 * frames and compare them with values worked out by hand. The last test instead asks for a device
 * that cannot open and expects the mixer to carry on silently.
 */
#include "engine/audio/audio_mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tests/support/log_capture.h"

namespace velmora {
namespace {

// Samples are interleaved: four values with two channels make two frames.
std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int channels = 1, int rate = 48000) {
    return std::make_shared<const AudioClip>("clip", std::move(samples), channels, rate);
}

// A mixer without a device, whose output the test pulls.
class Mixer : public testing::Test {
protected:
    // Two floats a frame, left then right. A call also moves the sources on, so successive calls
    // return successive stretches of the mix.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames) * 2);
        mixer_.Render(out);
        return out;
    }
    // The left channel of the next frames.
    std::vector<float> Left(int frames) {
        std::vector<float> left;
        const std::vector<float> out = Render(frames);
        for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
        return left;
    }

    AudioMixer mixer_{AudioOutput::None};
};

TEST_F(Mixer, ResamplesLinearly) {
    // The step through the clip is rate * pitch / 48000 frames for one output frame. At 24000 Hz
    // it is 0.5, so every other output lies midway between two samples: 0.1, 0.15, 0.2. Past the
    // last sample the clip fades towards zero, so position 3.5 gives 0.2.
    const struct {
        int rate;
        float pitch;
        std::vector<float> expected;
    } cases[] = {
        {48000, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}},
        {24000, 1, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.2f, 0}},
        {48000, 0.5f, {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.2f, 0}},
        {96000, 1, {0.1f, 0.3f, 0}},
        {24000, 2, {0.1f, 0.2f, 0.3f, 0.4f, 0}},
    };
    // The rows share one mixer. Each expected list runs to the clip's end, so nothing is left
    // sounding when the next row starts.
    for (const auto& [rate, pitch, expected] : cases) {
        const AudioSourceId source = mixer_.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}, 1, rate), 1, false, pitch);
        EXPECT_THAT(Left(static_cast<int>(expected.size())), testing::Pointwise(testing::FloatEq(), expected))
            << rate << " Hz at pitch " << pitch;
        EXPECT_FALSE(mixer_.IsPlaying(source));
    }
}

TEST_F(Mixer, ChannelsVolumeAndLooping) {
    mixer_.Play(Clip({0.1f, -0.2f, 0.3f, -0.4f}, 2), 0.5f, true);
    mixer_.Play(Clip({0.4f}), 1);
    // Half volume turns the stereo frames into (0.05, -0.1) and (0.15, -0.2). The mono 0.4 goes to
    // both sides of the first frame, giving 0.45 and 0.3, and the third frame is the loop's first
    // again.
    EXPECT_THAT(Render(3), testing::Pointwise(testing::FloatEq(), {0.45f, 0.3f, 0.15f, -0.2f, 0.05f, -0.1f}));
}

TEST_F(Mixer, LoopWrapsExactlyWithFractionalSteps) {
    // 3 frames at 1.5 frames a step: positions 0, 1.5, 3 -> 0, 1.5, 0, ...
    const AudioSourceId source = mixer_.Play(Clip({0.0f, 0.2f, 0.4f}, 1, 72000), 1, true);
    EXPECT_THAT(Left(5), testing::Pointwise(testing::FloatEq(), {0.0f, 0.3f, 0.0f, 0.3f, 0.0f}));
    EXPECT_TRUE(mixer_.IsPlaying(source));
    // The fifth output was read at position 0, so the source now stands one step of 1.5 frames
    // further, expressed in seconds of the clip.
    EXPECT_DOUBLE_EQ(mixer_.Position(source), 1.5 / 72000);
}

TEST_F(Mixer, LimitsTheMixBelowFullScale) {
    std::vector<float> ramp;
    for (int i = 0; i <= 100; ++i) ramp.push_back(static_cast<float>(i) / 100);
    // Four copies in step sum to 4 * i / 100, a rise from 0 to 4. Up to i = 20 the sum is at most
    // 0.8 and must come out exactly; above that it may be squeezed, but never past 1 and never out
    // of order.
    for (int copies = 0; copies < 4; ++copies) mixer_.Play(Clip(ramp));
    const std::vector<float> out = Left(101);
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_LE(out[i], 1.0f);
        if (i > 0) {
            EXPECT_GE(out[i], out[i - 1]) << "the limiter must keep the shape's order";
        }
        if (4 * ramp[i] <= 0.8f) {
            EXPECT_EQ(out[i], 4 * ramp[i]) << "quiet sound passes untouched";
        }
    }
}

TEST_F(Mixer, StopPauseResumeAndMute) {
    const auto clip = Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    const AudioSourceId source = mixer_.Play(clip);
    // One frame is played here, the two paused frames do not count, and the muted one does. The
    // source therefore stands at frame 2, whose sample is 0.3.
    Left(1);
    mixer_.Pause(source);
    EXPECT_FALSE(mixer_.IsPlaying(source));
    EXPECT_EQ(mixer_.PlayingCount(*clip), 0);
    EXPECT_THAT(Left(2), testing::ElementsAre(0, 0));
    mixer_.Resume(source);
    mixer_.SetMuted(true);
    EXPECT_THAT(Left(1), testing::ElementsAre(0)) << "muted";
    mixer_.SetMuted(false);
    EXPECT_DOUBLE_EQ(mixer_.Position(source), 2.0 / 48000) << "a muted source still advances";
    mixer_.SetVolume(source, 2);
    EXPECT_THAT(Left(1), testing::ElementsAre(0.3f)) << "volume is at most 1";
    mixer_.Stop(source);
    EXPECT_FALSE(mixer_.IsPlaying(source));
    EXPECT_EQ(mixer_.Position(source), 0);
    EXPECT_THAT(Left(1), testing::ElementsAre(0));
}

TEST_F(Mixer, OldIdsNeverReachANewSource) {
    const auto clip = Clip({0.5f, 0.5f, 0.5f});
    const AudioSourceId first = mixer_.Play(clip);
    mixer_.Stop(first);
    const AudioSourceId second = mixer_.Play(clip);
    EXPECT_NE(first, second);
    // Three calls with the stopped id. If any reached the second source, it would be stopped,
    // paused or silent instead of giving 0.5.
    mixer_.Stop(first);
    mixer_.Pause(first);
    mixer_.SetVolume(first, 0);
    EXPECT_TRUE(mixer_.IsPlaying(second));
    EXPECT_FALSE(mixer_.IsPlaying(first));
    EXPECT_THAT(Left(1), testing::ElementsAre(0.5f));
    EXPECT_FALSE(mixer_.IsPlaying(AudioSourceId{}));
}

TEST_F(Mixer, CountsSourcesOfAClip) {
    const auto a = Clip({0.1f, 0.1f});
    const auto b = Clip({0.1f, 0.1f, 0.1f});
    mixer_.Play(a);
    mixer_.Play(a);
    mixer_.Play(b);
    EXPECT_EQ(mixer_.PlayingCount(*a), 2);
    EXPECT_EQ(mixer_.PlayingCount(*b), 1);
    // Two frames are the whole of the first clip, so both its sources end while the longer clip
    // still has a frame to go.
    Left(2);
    EXPECT_EQ(mixer_.PlayingCount(*a), 0);
    EXPECT_EQ(mixer_.PlayingCount(*b), 1);
}

TEST_F(Mixer, EmptyAndMissingClipsGiveNoSound) {
    EXPECT_FALSE(mixer_.Play(nullptr));
    // Looping is the hard case: a clip with no frames has nothing to wrap round to, so it must
    // count as finished at once.
    const AudioSourceId empty = mixer_.Play(Clip({}), 1, true);
    EXPECT_FALSE(mixer_.IsPlaying(empty));
    EXPECT_THAT(Left(2), testing::ElementsAre(0, 0));
}

TEST_F(Mixer, AdvanceEndsSoundsWithoutADevice) {
    const AudioSourceId tone = mixer_.Play(Clip(std::vector<float>(4700, 0.1f)));
    const AudioSourceId loop = mixer_.Play(Clip(std::vector<float>(1000, 0.1f)), 1, true);
    // Each step is 48000 / 60 = 800 frames. Five make 4000 of the tone's 4700 and the sixth passes
    // its end; the loop is then at 4800 mod 1000 = 800. The tolerance of 1.5 frames allows for
    // 1/60 not being exact.
    for (int frame = 0; frame < 5; ++frame) mixer_.Advance(1.0 / 60);
    EXPECT_TRUE(mixer_.IsPlaying(tone));
    EXPECT_NEAR(mixer_.Position(tone), 4000.0 / 48000, 1.5 / 48000);
    mixer_.Advance(1.0 / 60);
    EXPECT_FALSE(mixer_.IsPlaying(tone));
    EXPECT_TRUE(mixer_.IsPlaying(loop));
    EXPECT_NEAR(mixer_.Position(loop), 800.0 / 48000, 1.5 / 48000);
    // A device asleep for hours: the loop lands where it would have been.
    mixer_.Advance(3 * 3600.0);
    // Three hours are 518400000 frames, a multiple of the loop's 1000, so the position is the same
    // as before.
    EXPECT_TRUE(mixer_.IsPlaying(loop));
    EXPECT_NEAR(mixer_.Position(loop), 800.0 / 48000, 1.5 / 48000);
}

TEST_F(Mixer, ARecorderHearsWhatAdvanceMovesOn) {
    std::vector<float> heard;
    mixer_.SetRecorder(
        [&heard](std::span<const float> mix) { heard.insert(heard.end(), mix.begin(), mix.end()); });
    const AudioSourceId tone = mixer_.Play(Clip(std::vector<float>(1000, 0.25f)), 0.5f);
    mixer_.Advance(1.0 / 60);
    ASSERT_EQ(heard.size(), 1600u) << "800 stereo frames";
    EXPECT_TRUE(std::ranges::all_of(heard, [](float sample) { return sample == 0.125f; }));
    mixer_.Advance(1.0 / 60);
    ASSERT_EQ(heard.size(), 3200u);
    // The second step starts at frame 800, so the clip fills 200 more frames. Frame 999 is its
    // last, checked on the right channel, and frame 1000 must be zero.
    EXPECT_EQ(heard[2 * 999 + 1], 0.125f);
    EXPECT_EQ(heard[2 * 1000], 0) << "the clip ends where it should";
    EXPECT_FALSE(mixer_.IsPlaying(tone));

    // Without a recorder again, sources only move on.
    mixer_.SetRecorder({});
    const AudioSourceId next = mixer_.Play(Clip(std::vector<float>(1000, 0.25f)));
    mixer_.Advance(1.0 / 60);
    EXPECT_EQ(heard.size(), 3200u);
    EXPECT_NEAR(mixer_.Position(next), 800.0 / 48000, 1.5 / 48000);
}

TEST(AudioDevice, MissingDeviceMeansSilenceAndOneWarning) {
    LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioMixer mixer;
        EXPECT_FALSE(mixer.HasDevice());
        const AudioSourceId source = mixer.Play(Clip({0.1f, 0.2f}));
        EXPECT_TRUE(mixer.IsPlaying(source));
        // With no device to pull samples, Advance has to end the sound; one second far outlasts
        // two frames.
        mixer.Advance(1);
        EXPECT_FALSE(mixer.IsPlaying(source));
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("No sound"), 1);
}

}  // namespace
}  // namespace velmora
