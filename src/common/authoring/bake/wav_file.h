#pragma once

#include <span>
#include <string>

namespace velmora {

enum class WavEncoding { Pcm16, Float32 };

// A RIFF WAVE file of interleaved `samples`. 16-bit samples are rounded from -1..1 and saturate
// beyond it. Throws `std::invalid_argument` unless there are 1 or 2 channels, a positive rate and
// whole frames, or when the data would not fit the format's 32-bit sizes.
std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate, WavEncoding encoding);

}  // namespace velmora
