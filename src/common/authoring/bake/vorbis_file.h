#pragma once

#include <span>
#include <string>

namespace velmora {

// An Ogg Vorbis stream of interleaved `samples` at `quality` (-0.1 worst to 1 best, variable bit
// rate). The stream holds exactly the frames given, so a loop decodes to its own length. Throws
// `std::invalid_argument` unless there are 1 or 2 channels, a positive rate and whole frames, and
// `std::runtime_error` when the encoder refuses the settings.
std::string EncodeVorbis(std::span<const float> samples, int channels, int sampleRate, float quality);

}  // namespace velmora
