#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A sound held in memory as float samples, interleaved when it has two channels.
class AudioClip {
public:
    // Throws a `ContentError` naming the clip unless there are 1 or 2 channels, a positive rate and
    // whole frames.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    // Reads a RIFF WAVE file of 16-bit integer or 32-bit float samples. Anything else, or damage,
    // throws a `ContentError` naming `fileName`. The clip takes the file's name.
    static AudioClip FromWav(std::string_view bytes, std::string fileName);
    // Decodes an Ogg Vorbis stream whole, to exactly the frames it was made of. Anything else, or
    // damage, throws a `ContentError` naming `fileName`.
    static AudioClip FromVorbis(std::string_view bytes, std::string fileName);
    // Either of the two, told apart by the file's first bytes.
    static AudioClip FromFile(std::string_view bytes, std::string fileName);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t FrameCount() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    // In seconds.
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

}  // namespace velmora
