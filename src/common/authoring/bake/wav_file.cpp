/*
 * Builds a WAVE file in a string: argument checks, a 44-byte header, then the samples as 16-bit
 * integers or 32-bit floats. Sizes are worked out before the first byte, since the header states
 * them ahead of the data. Header fields and samples alike go through PutLittle, which makes the
 * byte order independent of the host.
 */
#include "common/authoring/bake/wav_file.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace velmora {
namespace {

// Format tags of the WAVE "fmt " chunk.
constexpr uint32_t kPcm = 1;
constexpr uint32_t kFloat = 3;

// Writes the lowest `size` bytes, least significant first: 0x1234 with size 2 becomes 34 12.
// Higher bytes are dropped.
void PutLittle(std::string& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int channels, int sampleRate, WavEncoding encoding) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a WAVE file here has 1 or 2 channels");
    if (sampleRate <= 0) throw std::invalid_argument("the sample rate must be positive");
    if (samples.size() % static_cast<size_t>(channels) != 0) throw std::invalid_argument("a partial frame");
    const uint32_t bytesPerSample = encoding == WavEncoding::Pcm16 ? 2 : 4;
    // The RIFF size counts the 36 bytes of header and format besides the data.
    if (samples.size() > (std::numeric_limits<uint32_t>::max() - 36) / bytesPerSample) {
        throw std::invalid_argument("too many samples for a WAVE file");
    }
    // The check above divides the limit instead of multiplying the count, so it cannot overflow
    // itself, and this cast loses nothing.
    const auto dataSize = static_cast<uint32_t>(samples.size() * bytesPerSample);
    const auto rate = static_cast<uint32_t>(sampleRate);
    // Bytes per frame: 16-bit stereo gives 4, hence 192000 bytes a second at 48 kHz.
    const auto blockAlign = static_cast<uint32_t>(channels) * bytesPerSample;

    std::string file = "RIFF";
    PutLittle(file, 36 + dataSize, 4);
    file += "WAVEfmt ";
    PutLittle(file, 16, 4);
    PutLittle(file, encoding == WavEncoding::Pcm16 ? kPcm : kFloat, 2);
    PutLittle(file, static_cast<uint32_t>(channels), 2);
    PutLittle(file, rate, 4);
    PutLittle(file, rate * blockAlign, 4);
    PutLittle(file, blockAlign, 2);
    PutLittle(file, bytesPerSample * 8, 2);
    file += "data";
    PutLittle(file, dataSize, 4);
    file.reserve(file.size() + dataSize);
    for (const float sample : samples) {
        if (encoding == WavEncoding::Float32) {
            // Floats keep their exact bits, so values beyond 1 and NaN pass through unchanged.
            PutLittle(file, std::bit_cast<uint32_t>(sample), 4);
            continue;
        }
        // NaN would round to anything; it is silence here.
        const float clamped = std::isnan(sample) ? 0.0f : std::fmax(-1.0f, std::fmin(1.0f, sample));
        // Both signs scale by 32767, so -1 becomes -32767 and silence stays at 0; 0.5 becomes
        // 16384.
        const auto value = static_cast<int16_t>(std::lround(clamped * 32767.0f));
        PutLittle(file, static_cast<uint16_t>(value), 2);
    }
    return file;
}

}  // namespace velmora
