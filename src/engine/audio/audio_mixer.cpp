/*
 * Mixes playing clips into interleaved float output. With a device open, SDL's audio thread pulls
 * the mix through State::Callback, and calls that touch the sources hold the device's lock.
 * Without one, Advance moves the sources by the time it is given, rendering the mix only if a
 * recorder is set. Callers hold ids of slot and generation instead of pointers, so a slot can be
 * reused without an old id reaching the new sound.
 */
#include "engine/audio/audio_mixer.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace velmora {
namespace {

constexpr int kDeviceFrames = 1024;
// The lower bound is above zero, so a source always moves forward and a single pass comes to an
// end.
constexpr float kMinPitch = 1.0f / 16;
constexpr float kMaxPitch = 16;
// Below this the mix passes untouched; above it, it bends smoothly toward full scale and never passes it.
constexpr float kLimiterKnee = 0.8f;

struct Source {
    std::shared_ptr<const AudioClip> clip;
    // Raised each time the slot is reused; an id with an older number no longer matches.
    uint32_t generation = 0;
    bool active = false;  // false once ended or stopped
    bool paused = false;
    bool loop = false;
    float volume = 1;
    double step = 1;      // clip frames per output frame
    double position = 0;  // in clip frames
};

// The curve leaves the knee with slope 1, so there is no kink. A sample of 1.0 becomes about 0.95,
// and -1.0 about -0.95.
float Limit(float sample) {
    const float size = std::fabs(sample);
    if (size <= kLimiterKnee) return sample;
    const float range = 1 - kLimiterKnee;
    return std::copysign(kLimiterKnee + range * std::tanh((size - kLimiterKnee) / range), sample);
}

// Adds the source's next `frames` frames into `out`, ending it when a single pass runs out.
void MixSource(Source& source, float* out, int frames) {
    const AudioClip& clip = *source.clip;
    const std::vector<float>& samples = clip.Samples();
    const int channels = clip.Channels();
    const int64_t count = clip.FrameCount();
    for (int frame = 0; frame < frames; ++frame) {
        // Blends two neighbouring frames: position 2.25 takes three quarters of frame 2 and one
        // quarter of frame 3. After the last frame a loop blends into frame 0, a single pass into
        // silence.
        const auto first = static_cast<int64_t>(source.position);
        const auto fraction = static_cast<float>(source.position - static_cast<double>(first));
        const int64_t next = first + 1 < count ? first + 1 : (source.loop ? 0 : -1);
        for (int channel = 0; channel < AudioMixer::kChannels; ++channel) {
            // A mono clip feeds each output channel from its one channel.
            const int from = channels == 1 ? 0 : channel;
            const float a = samples[static_cast<size_t>(first * channels + from)];
            const float b = next < 0 ? 0.0f : samples[static_cast<size_t>(next * channels + from)];
            out[frame * AudioMixer::kChannels + channel] += (a + (b - a) * fraction) * source.volume;
        }
        source.position += source.step;
        if (source.position >= static_cast<double>(count)) {
            if (!source.loop) {
                // Just marks the end. The clip pointer stays until Play reuses the slot, so no
                // sample memory is freed while mixing.
                source.active = false;
                source.position = 0;
                return;
            }
            // One step can pass a short clip's end several times over: with 3 frames, position
            // 18.5 wraps to 0.5, where subtracting the length once would leave it out of range.
            source.position = std::fmod(source.position, static_cast<double>(count));
        }
    }
}

}  // namespace

struct AudioMixer::State {
    SDL_AudioDeviceID device = 0;
    bool subsystem = false;
    bool muted = false;
    std::vector<Source> sources;
    double pendingFrames = 0;
    std::function<void(std::span<const float>)> recorder;
    std::vector<float> recorded;

    // Must be called with the device locked.
    void Mix(float* out, int frames) {
        std::fill_n(out, frames * kChannels, 0.0f);
        for (Source& source : sources) {
            if (source.active && !source.paused) MixSource(source, out, frames);
        }
        // The limiter works on the sum, not on each source. Muting silences only the output, so
        // the sources keep moving and are in the right place when sound returns.
        for (int i = 0; i < frames * kChannels; ++i) out[i] = muted ? 0.0f : Limit(out[i]);
    }

    // Gives null for an id whose sound has ended or whose slot was reused, which makes calls with
    // it harmless no-ops. A paused source is still found. The pointer is good only while the lock
    // is held, as Play may grow the vector.
    Source* Find(AudioSourceId id) {
        if (!id || id.index >= sources.size()) return nullptr;
        Source& source = sources[id.index];
        return source.generation == id.generation && source.active ? &source : nullptr;
    }

    // SDL holds the device's lock during the callback, as Mix requires. The length comes in bytes,
    // so it is divided by the size of a frame.
    static void Callback(void* state, Uint8* stream, int bytes) {
        static_cast<State*>(state)->Mix(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float) * kChannels));
    }
};

namespace {

// Holds the device's lock, so that the mixing thread sees each change whole.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        // Device 0 means that none is open, and then there is no mixing thread to keep out.
        if (device_ != 0) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_ != 0) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// Whether any sound output could be there. Probing for one that is not lets the system's sound
// libraries fill the terminal with their own complaints, so a machine without any is spotted first.
bool MaySound() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    // With an error code, `exists` returns false on a failed lookup instead of throwing.
    std::error_code error;
    if (std::filesystem::exists("/dev/snd", error)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    const std::filesystem::path folder(runtime);
    return std::filesystem::exists(folder / "pulse" / "native", error) ||
           std::filesystem::exists(folder / "pipewire-0", error);
}

}  // namespace

// Each failure leaves the mixer usable without a device, with Advance moving the sources. The
// state lives on the heap, so the address given to SDL stays valid until the destructor.
AudioMixer::AudioMixer(AudioOutput output) : state_(std::make_unique<State>()) {
    if (output == AudioOutput::None) return;
    if (!MaySound()) {
        Log::Warning("No sound: this machine has no sound device");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("No sound: {}", SDL_GetError()));
        return;
    }
    state_->subsystem = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = &State::Callback;
    wanted.userdata = state_.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device takes.
    state_->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (state_->device == 0) {
        Log::Warning(fmt::format("No sound: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_->subsystem = false;
        return;
    }
    // SDL opens a device paused, so the callback starts only from here.
    SDL_PauseAudioDevice(state_->device, 0);
}

AudioMixer::~AudioMixer() {
    // Closing comes first: it ends the callbacks, which use the state that is freed after this
    // body.
    if (state_->device != 0) SDL_CloseAudioDevice(state_->device);
    if (state_->subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::HasDevice() const {
    return state_->device != 0;
}

AudioSourceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, float pitch) {
    if (!clip) return {};
    // NaN is caught separately because clamp would let it through.
    pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    const bool empty = clip->FrameCount() == 0;
    // A clip at half the output rate moves 0.5 clip frames per output frame at pitch 1, and 1 at
    // pitch 2.
    const double step = pitch * static_cast<double>(clip->SampleRate()) / kSampleRate;

    DeviceLock lock(state_->device);
    std::vector<Source>& sources = state_->sources;
    // Takes the first idle slot and grows the vector only when all are busy. Growing may move the
    // sources, which the lock makes possible. A new slot's generation goes from 0 to 1, and the
    // count skips 0 when it wraps. An empty clip also gets a slot and an id, but starts out ended.
    auto slot = std::ranges::find_if(sources, [](const Source& source) { return !source.active; });
    if (slot == sources.end()) slot = sources.emplace(sources.end());
    *slot = Source{
        .clip = std::move(clip),
        .generation = slot->generation + 1 == 0 ? 1 : slot->generation + 1,
        .active = !empty,
        .loop = loop,
        .volume = Clamp01(volume),
        .step = step,
    };
    return {static_cast<uint32_t>(slot - sources.begin()), slot->generation};
}

void AudioMixer::Stop(AudioSourceId id) {
    DeviceLock lock(state_->device);
    if (Source* source = state_->Find(id)) {
        source->active = false;
        source->position = 0;
    }
}

void AudioMixer::Pause(AudioSourceId id) {
    DeviceLock lock(state_->device);
    if (Source* source = state_->Find(id)) source->paused = true;
}

void AudioMixer::Resume(AudioSourceId id) {
    DeviceLock lock(state_->device);
    if (Source* source = state_->Find(id)) source->paused = false;
}

void AudioMixer::SetVolume(AudioSourceId id, float volume) {
    DeviceLock lock(state_->device);
    if (Source* source = state_->Find(id)) source->volume = Clamp01(volume);
}

bool AudioMixer::IsPlaying(AudioSourceId id) const {
    DeviceLock lock(state_->device);
    const Source* source = state_->Find(id);
    return source != nullptr && !source->paused;
}

double AudioMixer::Position(AudioSourceId id) const {
    DeviceLock lock(state_->device);
    const Source* source = state_->Find(id);
    // Divided by the clip's own rate, so this is the place in the clip, whatever the pitch. A
    // paused source keeps its position.
    return source == nullptr ? 0.0 : source->position / source->clip->SampleRate();
}

int AudioMixer::PlayingCount(const AudioClip& clip) const {
    DeviceLock lock(state_->device);
    // Each source holds its clip alive, so no other clip can be at this address while one plays it.
    return static_cast<int>(std::ranges::count_if(state_->sources, [&clip](const Source& source) {
        return source.active && !source.paused && source.clip.get() == &clip;
    }));
}

void AudioMixer::SetMuted(bool muted) {
    DeviceLock lock(state_->device);
    state_->muted = muted;
}

bool AudioMixer::Muted() const {
    return state_->muted;
}

void AudioMixer::Advance(double seconds) {
    // An open device moves the sources itself, so moving them here too would count the time twice.
    // The negated test also turns NaN away.
    if (state_->device != 0 || !(seconds > 0)) return;
    state_->pendingFrames += seconds * kSampleRate;
    const double whole = std::floor(state_->pendingFrames);
    // The part of a frame left over is carried on: steps of 0.7 and 0.6 frames give 0 and then 1,
    // with 0.3 kept. Without it short steps would slowly fall behind.
    state_->pendingFrames -= whole;
    if (state_->recorder) {
        state_->recorded.resize(static_cast<size_t>(whole) * kChannels);
        Render(state_->recorded);
        // The buffer is reused by the next call, so a recorder must copy what it wants to keep.
        state_->recorder(state_->recorded);
        return;
    }
    // Nothing hears the mix, so the sources are moved on without it: a long stall costs no more than
    // a frame.
    for (Source& source : state_->sources) {
        if (!source.active || source.paused) continue;
        const auto count = static_cast<double>(source.clip->FrameCount());
        // Jumps the whole distance at once, with the same ending rules as MixSource. From 90 in a
        // clip of 100 frames, 25 frames at step 1 bring a loop to 15 and end a single pass.
        source.position += source.step * whole;
        if (source.position < count) continue;
        if (source.loop) {
            source.position = std::fmod(source.position, count);
        } else {
            source.active = false;
            source.position = 0;
        }
    }
}

// An empty function turns recording off, and Advance goes back to moving positions without mixing.
void AudioMixer::SetRecorder(std::function<void(std::span<const float>)> recorder) {
    state_->recorder = std::move(recorder);
}

// Moves the sources on as it mixes, in blocks of at most kDeviceFrames: 2500 frames go as 1024,
// 1024 and 452. The lock is held throughout, so no change falls between blocks.
void AudioMixer::Render(std::span<float> out) {
    DeviceLock lock(state_->device);
    // Also clears samples at the end that do not make up a whole frame, which Mix does not reach.
    std::ranges::fill(out, 0.0f);
    const size_t frames = out.size() / kChannels;
    for (size_t done = 0; done < frames; done += kDeviceFrames) {
        const int count = static_cast<int>(std::min<size_t>(frames - done, kDeviceFrames));
        state_->Mix(out.data() + done * kChannels, count);
    }
}

}  // namespace velmora
