#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace velmora {

// One playing sound. It tests false when it was never given; an id whose source has ended or was
// stopped stays harmless, and never reaches a later source that took its place.
struct AudioSourceId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 for no source

    explicit operator bool() const { return generation != 0; }
    bool operator==(const AudioSourceId&) const = default;
};

enum class AudioOutput {
    Device,  // the system's sound device; without one, silence and one warning
    None,    // no device asked for, and no warning
};

// Mixes any number of sources to 48 kHz stereo. Without a device it still keeps every source's
// position, advanced by `Advance`, so the game behaves the same with and without sound.
// Main thread only; the device's own thread only mixes.
class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    explicit AudioMixer(AudioOutput output = AudioOutput::Device);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool HasDevice() const;

    // Starts a source at the clip's beginning. `volume` is clamped to 0..1 (NaN as 0). `pitch` scales
    // speed and pitch together and is clamped to 1/16..16 (NaN as 1). A clip of another rate is
    // resampled. A null clip gives no source; an empty one gives a source that has already ended.
    AudioSourceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1, bool loop = false,
                       float pitch = 1);
    void Stop(AudioSourceId source);
    // A paused source keeps its place and does not count as playing.
    void Pause(AudioSourceId source);
    void Resume(AudioSourceId source);
    void SetVolume(AudioSourceId source, float volume);

    bool IsPlaying(AudioSourceId source) const;
    // Seconds into the clip; 0 once the source has ended.
    double Position(AudioSourceId source) const;
    // How many unpaused sources play `clip`.
    int PlayingCount(const AudioClip& clip) const;

    // Muting silences the output; sources still advance.
    void SetMuted(bool muted);
    bool Muted() const;

    // With no device, moves every source on by `seconds` of game time, so that sounds still end.
    // Does nothing with a device, whose own clock drives playback.
    void Advance(double seconds);
    // From now on, `Advance` mixes the frames it moves on by and hands them to `recorder`, so that the
    // headless game's output can be listened to. An empty recorder goes back to moving them only.
    void SetRecorder(std::function<void(std::span<const float>)> recorder);
    // Mixes the next frames into `out` (interleaved stereo) as the device would. For a mixer without
    // a device: tests and the headless player.
    void Render(std::span<float> out);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmora
