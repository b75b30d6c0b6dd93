/*
 * Filters that work in place on rendered samples: a low-pass, an echo, a reverb, and a reckoning
 * of how long the last two ring on. Echo and Reverb treat one channel of an interleaved buffer per
 * call, so a stereo sound needs two calls. They write no further than the buffer reaches, so the
 * caller must size it with EffectTail beforehand or the tail is lost.
 */
#include "common/authoring/bake/sound_effects.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/base/math.h"

namespace velmora {
namespace {

constexpr int kRate = kSoundRate;

}  // namespace

void LowPass(std::vector<float>& samples, float cutoff) {
    // The share of the gap to the input closed per sample: about 0.12 at 1000 Hz, nearing 1 as the
    // cutoff rises.
    const float a = 1 - std::exp(-2 * kPi * cutoff / kRate);
    float first = 0, second = 0;
    for (float& sample : samples) {
        first += a * (sample - first);
        second += a * (first - second);
        sample = second;
    }
}

void Echo(std::vector<float>& samples, int channels, int channel, const SoundEffect& echo) {
    // Counted in interleaved samples, so stepping back stays in the same channel: 0.2 s in stereo
    // is 9600 * 2 = 19200.
    const auto delay = static_cast<size_t>(std::lround(echo.a * kRate)) * channels;
    std::vector<float> wet(samples.size());
    for (size_t i = static_cast<size_t>(channel) + delay; i < samples.size(); i += channels) {
        wet[i] = samples[i - delay] + echo.b * wet[i - delay];
    }
    // Mixed in only after `wet` is complete, so the loop above reads unechoed input.
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += channels)
        samples[i] += echo.mix * wet[i];
}

void Reverb(std::vector<float>& samples, int channels, int channel, const SoundEffect& reverb) {
    const size_t frames = samples.size() / channels;
    std::vector<float> dry(frames), wet(frames);
    for (size_t f = 0; f < frames; ++f) dry[f] = samples[f * channels + channel];
    for (const float milliseconds : {29.7f, 37.1f, 41.1f, 43.7f}) {
        const auto delay =
            static_cast<size_t>(milliseconds * kRate / 1000) + static_cast<size_t>(channel) * 23;
        // Chosen so that the repeats fall to a thousandth after `reverb.a` seconds, whatever the
        // delay: 1425 samples and 1 s give about 0.81.
        const float gain = std::pow(10.0f, -3 * static_cast<float>(delay) / kRate / reverb.a);
        std::vector<float> comb(frames);
        for (size_t f = delay; f < frames; ++f) comb[f] = dry[f - delay] + gain * comb[f - delay];
        for (size_t f = 0; f < frames; ++f) wet[f] += comb[f] / 4;
    }
    for (const float milliseconds : {5.0f, 1.7f}) {
        const auto delay = static_cast<size_t>(milliseconds * kRate / 1000);
        std::vector<float> passed(frames);
        for (size_t f = 0; f < frames; ++f) {
            const float back = f >= delay ? passed[f - delay] : 0;
            const float in = f >= delay ? wet[f - delay] : 0;
            // Reads `wet` at an earlier frame, so the result needs its own buffer.
            passed[f] = -0.7f * wet[f] + in + 0.7f * back;
        }
        wet = std::move(passed);
    }
    for (size_t f = 0; f < frames; ++f) samples[f * channels + channel] += reverb.mix * wet[f];
}

double EffectTail(const std::optional<SoundEffect>& echo, const std::optional<SoundEffect>& reverb) {
    double tail = 0;
    // Counts repeats until the feedback has shrunk them to a thousandth: 0.3 needs 7, so a 0.2 s
    // delay rings for 1.4 s. The feedback must be below 1.
    if (echo && echo->b > 0) tail += echo->a * std::ceil(std::log(0.001) / std::log(echo->b) + 1);
    if (echo && echo->b == 0) tail += echo->a;
    if (reverb) tail += reverb->a + 0.05;
    return tail;
}

}  // namespace velmora
