/*
 * Turns the bytes of a WAVE file into a checked clip of float samples. FromFile picks the decoder,
 * and FromWav walks the chunks with a WavReader, handing the format chunk to ReadFormat and the
 * sample data to ReadSamples. The format has to come first, since it tells how to read the data.
 * Damage ends in a ContentError that carries the file's name.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
// The format code then sits in the first two bytes of the sub-format.
constexpr int kExtensible = 0xFFFE;

// Little-endian reads over the file, which fail with the file's name instead of running past its end.
class WavReader {
public:
    WavReader(std::string_view bytes, const std::string& fileName) : bytes_(bytes), fileName_(fileName) {}

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}: {}", fileName_, problem));
    }

    // Compares with what is left rather than adding to the offset, so a huge chunk size cannot
    // overflow the sum. The offset never passes the end, so the subtraction cannot wrap. The
    // result is a view into the caller's bytes, not a copy.
    std::string_view Take(size_t count, std::string_view what) {
        if (count > bytes_.size() - offset_) Fail(fmt::format("the file ends inside {}", what));
        const std::string_view part = bytes_.substr(offset_, count);
        offset_ += count;
        return part;
    }

    bool AtEnd() const { return offset_ == bytes_.size(); }

    // Does not check bounds itself: the caller must know that the part is long enough, and `size`
    // may be at most 4. The bytes 0x44 0xAC give 0xAC44, which is 44100. The cast to uint8_t keeps
    // bytes above 0x7F from being sign-extended.
    static uint32_t Unsigned(std::string_view part, size_t at, size_t size) {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(part[at + i])} << (8 * i);
        return value;
    }

private:
    std::string_view bytes_;
    // A reference, so the string must outlive the reader and keep its text as long as Fail may be
    // called.
    const std::string& fileName_;
    size_t offset_ = 0;
};

struct WavFormat {
    int code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

WavFormat ReadFormat(WavReader& reader, std::string_view chunk) {
    if (chunk.size() < 16) reader.Fail("the format chunk is too short");
    WavFormat format{
        .code = static_cast<int>(WavReader::Unsigned(chunk, 0, 2)),
        .channels = static_cast<int>(WavReader::Unsigned(chunk, 2, 2)),
        .sampleRate = static_cast<int>(WavReader::Unsigned(chunk, 4, 4) & 0x7FFFFFFF),
        .bits = static_cast<int>(WavReader::Unsigned(chunk, 14, 2)),
    };
    if (format.code == kExtensible) {
        // The sub-format starts at byte 24, and its first two bytes are read.
        if (chunk.size() < 26) reader.Fail("the extensible format chunk is too short");
        format.code = static_cast<int>(WavReader::Unsigned(chunk, 24, 2));
    }
    const bool pcm16 = format.code == kPcm && format.bits == 16;
    const bool float32 = format.code == kFloat && format.bits == 32;
    if (!pcm16 && !float32) {
        reader.Fail(fmt::format("format {} with {} bits a sample is not 16-bit PCM or 32-bit float",
                                format.code, format.bits));
    }
    if (format.channels != 1 && format.channels != 2) {
        reader.Fail(fmt::format("{} channels; only 1 or 2 are supported", format.channels));
    }
    if (format.sampleRate <= 0) reader.Fail("the sample rate is zero");
    return format;
}

std::vector<float> ReadSamples(WavReader& reader, const WavFormat& format, std::string_view data) {
    const size_t sampleSize = static_cast<size_t>(format.bits / 8);
    // A frame is one sample for each channel: 16-bit stereo takes 4 bytes, so 10 bytes of data are
    // refused.
    if (data.size() % (sampleSize * format.channels) != 0) reader.Fail("the data holds a partial frame");
    std::vector<float> samples(data.size() / sampleSize);
    for (size_t i = 0; i < samples.size(); ++i) {
        const uint32_t raw = WavReader::Unsigned(data, i * sampleSize, sampleSize);
        // The cast to int16_t restores the sign: 0x8000 becomes -1 and 0x7FFF just under 1. Float
        // samples are taken bit for bit, without clamping.
        samples[i] = format.bits == 16 ? static_cast<float>(static_cast<int16_t>(raw)) / 32768.0f
                                       : std::bit_cast<float>(raw);
    }
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    // Has to come before the frame check, which divides by the channel count. The messages use
    // name_ because the parameter has been moved from.
    if (channels_ != 1 && channels_ != 2) {
        throw ContentError(fmt::format("{}: {} channels; only 1 or 2 are supported", name_, channels_));
    }
    if (sampleRate_ <= 0) throw ContentError(fmt::format("{}: the sample rate must be positive", name_));
    if (samples_.size() % channels_ != 0) throw ContentError(fmt::format("{}: a partial frame", name_));
}

AudioClip AudioClip::FromWav(std::string_view bytes, std::string fileName) {
    WavReader reader(bytes, fileName);
    const std::string_view header = reader.Take(12, "the header");
    if (header.substr(0, 4) != "RIFF" || header.substr(8, 4) != "WAVE") reader.Fail("not a RIFF WAVE file");

    std::optional<WavFormat> format;
    std::optional<std::vector<float>> samples;
    // The RIFF size is often wrong in files written by streaming tools, so the chunks go to the file's end.
    while (!reader.AtEnd() && !samples) {
        const std::string_view chunkHeader = reader.Take(8, "a chunk header");
        const std::string_view id = chunkHeader.substr(0, 4);
        const uint32_t size = WavReader::Unsigned(chunkHeader, 4, 4);
        const std::string_view chunk = reader.Take(size, fmt::format("the '{}' chunk", id));
        if (id == "fmt ") {
            format = ReadFormat(reader, chunk);
        } else if (id == "data") {
            if (!format) reader.Fail("the data comes before the format");
            samples = ReadSamples(reader, *format, chunk);
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6. The padding may be
        // absent at the file's end.
        if (size % 2 == 1 && !reader.AtEnd()) reader.Take(1, "the padding of a chunk");
    }
    if (!format) reader.Fail("no format chunk");
    if (!samples) reader.Fail("no data chunk");
    // The name is moved only now, when the reader that refers to it has no more failures to
    // report.
    return AudioClip(std::move(fileName), std::move(*samples), format->channels, format->sampleRate);
}

AudioClip AudioClip::FromFile(std::string_view bytes, std::string fileName) {
    if (bytes.starts_with("OggS")) return FromVorbis(bytes, std::move(fileName));
    return FromWav(bytes, std::move(fileName));
}

}  // namespace velmora
