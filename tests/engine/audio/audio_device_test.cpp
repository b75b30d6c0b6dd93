/*
 * Plays three tones through the device's own mixing thread, has SDL write the result to a raw
 * file, and then looks for the exact samples in that file. Sine makes the clips, WaitUntil polls
 * the mixer until the device has moved far enough, and Recording reads the bytes back as stereo
 * float frames. The sounds are started one after another, never mixed, so a clip can be matched
 * sample by sample.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/base/file_io.h"
#include "engine/base/math.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace velmora {
namespace {

// The phase keeps the first sample away from zero, 0.5 * sin(0.3) = 0.148 for the first clip, so a
// clip's start can be told from the silence before it.
std::shared_ptr<const AudioClip> Sine(float hertz, float amplitude, float phase, int frames) {
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        samples.push_back(amplitude * std::sin(2 * kPi * hertz * static_cast<float>(i) / 48000 + phase));
    }
    return std::make_shared<const AudioClip>("sine", std::move(samples), 1, 48000);
}

// Waits on the device's thread; the test fails rather than hang.
void WaitUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        // A fatal assertion returns from this function alone; the calling test runs on with the
        // failure recorded.
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the device stopped mixing";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The recorded stereo output, read as frames of a mono clip.
class Recording {
public:
    explicit Recording(const std::string& bytes) : samples_(bytes.size() / sizeof(float)) {
        std::memcpy(samples_.data(), bytes.data(), samples_.size() * sizeof(float));
    }

    size_t Frames() const { return samples_.size() / 2; }
    // Both channels of frame `i` equal `value` exactly.
    bool Is(size_t i, float value) const { return samples_[2 * i] == value && samples_[2 * i + 1] == value; }

    bool Holds(const AudioClip& clip, size_t at, size_t count) const {
        if (at + count > Frames()) return false;
        for (size_t i = 0; i < count; ++i) {
            if (!Is(at + i, clip.Samples()[i])) return false;
        }
        return true;
    }
    // The first frame from `from` on where the whole clip plays untouched.
    size_t Find(const AudioClip& clip, size_t from) const {
        // Frames() as the result means "not found", which is why callers assert that the position
        // is below it.
        for (size_t at = from; at < Frames(); ++at) {
            if (Holds(clip, at, clip.Samples().size())) return at;
        }
        return Frames();
    }
    bool Silent(size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i) {
            if (!Is(i, 0)) return false;
        }
        return true;
    }

private:
    std::vector<float> samples_;
};

TEST(AudioDevice, PlaysLoopsAndStopsOnTheDevice) {
    LogCapture log;
    TempFolder folder;
    const std::string file = (folder / "out.raw").string();
    // SDL picks its driver when audio starts, so both variables must be set before the mixer is
    // built.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    const auto once = Sine(440, 0.5f, 0.3f, 2400);
    const auto loop = Sine(660, 0.4f, 0.7f, 2400);
    const auto marker = Sine(1000, 0.3f, 1.1f, 1200);
    {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.HasDevice());
        const AudioSourceId first = mixer.Play(once);
        // Waiting here keeps the loop from overlapping this clip; a sum of both would match
        // neither.
        WaitUntil([&] { return !mixer.IsPlaying(first); });

        const AudioSourceId looping = mixer.Play(loop, 1, true);
        int wraps = 0;
        double last = 0;
        WaitUntil([&] {
            const double position = mixer.Position(looping);
            // A position that falls has wrapped. A slow poll may miss a wrap but cannot invent
            // one, so two falls mean at least two full passes were mixed.
            wraps += position < last ? 1 : 0;
            last = position;
            return wraps >= 2;
        });
        mixer.Stop(looping);
        // Whatever follows the marker's first frame was mixed after the stop.
        const AudioSourceId lastSound = mixer.Play(marker);
        WaitUntil([&] { return !mixer.IsPlaying(lastSound); });
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_EQ(log.Lines().size(), 0u);

    const Recording out(ReadFile(file));
    const size_t onceAt = out.Find(*once, 0);
    ASSERT_LT(onceAt, out.Frames()) << "the clip is not in the output";
    EXPECT_TRUE(out.Silent(0, onceAt));

    const size_t onceEnd = onceAt + once->Samples().size();
    const size_t loopAt = out.Find(*loop, onceEnd);
    ASSERT_LT(loopAt, out.Frames());
    EXPECT_TRUE(out.Silent(onceEnd, loopAt));
    size_t loopEnd = loopAt;
    int loops = 0;
    for (; out.Holds(*loop, loopEnd, loop->Samples().size()); loopEnd += loop->Samples().size()) ++loops;
    EXPECT_GE(loops, 2) << "the loop must repeat with no gap";

    const size_t markerAt = out.Find(*marker, loopEnd);
    ASSERT_LT(markerAt, out.Frames()) << "the marker must play alone, so the stopped loop must be silent";
    // The stop may cut a pass short, so the frames that still follow the loop are skipped first
    // and silence is required from there to the marker. The index stays inside the clip, because a
    // whole further pass would already have been counted above.
    size_t cut = loopEnd;
    while (cut < markerAt && out.Is(cut, loop->Samples()[cut - loopEnd])) ++cut;
    EXPECT_TRUE(out.Silent(cut, markerAt)) << "the loop plays on after its stop";
    EXPECT_TRUE(out.Silent(markerAt + marker->Samples().size(), out.Frames()));
}

}  // namespace
}  // namespace velmora
