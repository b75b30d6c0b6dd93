#pragma once

#include <optional>
#include <vector>

// Filters over the samples of a rendered sound recipe, at its one rate.
namespace velmora {

inline constexpr int kSoundRate = 48000;

// An echo or a reverb as a recipe sets it.
struct SoundEffect {
    float a = 0, b = 0, mix = 0;  // echo: delay, feedback; reverb: time
};

// Two one-pole low-pass stages at `cutoff` Hz over one voice's samples.
void LowPass(std::vector<float>& samples, float cutoff);
// Adds delayed copies of `channel` (one of `channels` interleaved) into itself.
void Echo(std::vector<float>& samples, int channels, int channel, const SoundEffect& echo);
// Four combs ringing for `time` and two all-passes that smear them; the right channel's combs are a
// little longer, which widens the room.
void Reverb(std::vector<float>& samples, int channels, int channel, const SoundEffect& reverb);
// Seconds until the effects have died to a thousandth.
double EffectTail(const std::optional<SoundEffect>& echo, const std::optional<SoundEffect>& reverb);

}  // namespace velmora
