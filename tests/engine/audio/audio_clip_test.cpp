/*
 * Builds WAV files byte by byte in memory and checks what the clip reader makes of them. Small
 * helpers nest into each other: integers go into chunk bodies, bodies into chunks and chunks into
 * a RIFF file, so a test can damage one layer and leave the others correct. Good files are checked
 * for their format and sample values, broken ones for an error that names both the file and the
 * problem. The last test passes samples straight to the constructor, which applies checks of its
 * own.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

// Writes the lowest byte first, as WAV requires, and drops whatever does not fit in size bytes.
// 22050 is 0x5622, so two bytes come out as 22 56.
void PutLittle(std::string& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The size field counts the body alone. An odd body gets one more zero byte that the size leaves
// out: "odd" is stored with size 3 but takes 4 bytes after the header.
std::string Chunk(std::string_view id, std::string_view body) {
    std::string chunk(id);
    PutLittle(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk += body;
    if (body.size() % 2 == 1) chunk += '\0';
    return chunk;
}

// Code 1 is integer PCM and 3 is float. The byte rate and frame size follow from the other values:
// 2 channels of 16 bits at 22050 Hz give 88200 bytes a second and 4 bytes a frame.
std::string Format(int code, int channels, int rate, int bits) {
    std::string body;
    PutLittle(body, code, 2);
    PutLittle(body, channels, 2);
    PutLittle(body, rate, 4);
    PutLittle(body, rate * channels * bits / 8, 4);
    PutLittle(body, channels * bits / 8, 2);
    PutLittle(body, bits, 2);
    return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks) {
    std::string file = "RIFF";
    // The RIFF size also covers the four letters of WAVE, hence the added 4.
    PutLittle(file, static_cast<uint32_t>(chunks.size() + 4), 4);
    return file + "WAVE" + chunks;
}

std::string Pcm16(const std::vector<int16_t>& samples) {
    std::string body;
    // Negative samples are stored in two's complement: -16384 becomes 0xC000, written as 00 C0.
    for (const int16_t sample : samples) PutLittle(body, static_cast<uint16_t>(sample), 2);
    return body;
}

TEST(AudioClip, ReadsPcm16AndFloatWav) {
    const AudioClip pcm = AudioClip::FromWav(
        Riff(Format(1, 2, 22050, 16) + Chunk("data", Pcm16({0, 16384, -32768, 32767}))), "pcm.wav");
    EXPECT_EQ(pcm.Name(), "pcm.wav");
    EXPECT_EQ(pcm.Channels(), 2);
    EXPECT_EQ(pcm.SampleRate(), 22050);
    EXPECT_EQ(pcm.FrameCount(), 2);
    // Integers are divided by 32768, so -32768 is exactly -1 while 32767 stays just below 1. Four
    // samples in two channels make two frames.
    EXPECT_THAT(pcm.Samples(), testing::ElementsAre(0.0f, 0.5f, -1.0f, 32767.0f / 32768));

    std::string floats;
    // Stores the float's bit pattern, not its rounded value. The 1.5 shows that float samples
    // above 1 are kept unclipped.
    for (const float sample : {0.25f, -0.75f, 1.5f}) PutLittle(floats, std::bit_cast<uint32_t>(sample), 4);
    // An odd-sized chunk before the data must be skipped with its padding byte.
    const AudioClip real = AudioClip::FromWav(
        Riff(Format(3, 1, 48000, 32) + Chunk("LIST", "odd") + Chunk("data", floats)), "float.wav");
    EXPECT_EQ(real.Channels(), 1);
    EXPECT_DOUBLE_EQ(real.Length(), 3.0 / 48000);
    EXPECT_THAT(real.Samples(), testing::ElementsAre(0.25f, -0.75f, 1.5f));
}

TEST(AudioClip, ReadsTheExtensibleHeader) {
    // Cutting off 8 bytes removes the chunk's id and size, leaving the 16-byte body to extend. The
    // tag 0xFFFE means that the real format code is in the sub-format; the 22 extension bytes are
    // 2 + 4 + 2 + 14.
    std::string format = Format(0xFFFE, 1, 8000, 16).substr(8);
    PutLittle(format, 22, 2);        // extension size
    PutLittle(format, 16, 2);        // valid bits
    PutLittle(format, 4, 4);         // channel mask
    PutLittle(format, 1, 2);         // sub-format: PCM
    format += std::string(14, 'g');  // rest of the sub-format's identifier
    const AudioClip clip =
        AudioClip::FromWav(Riff(Chunk("fmt ", format) + Chunk("data", Pcm16({-16384}))), "x.wav");
    EXPECT_THAT(clip.Samples(), testing::ElementsAre(-0.5f));
}

TEST(AudioClip, BrokenWavNamesTheFile) {
    const std::string data = Chunk("data", Pcm16({1, 2}));
    std::string hugeChunk = "data";
    // Claims almost 4 GiB while two bytes follow. Adding an offset to this size in 32 bits could
    // wrap round to a small number and hide the overrun.
    PutLittle(hugeChunk, 0xFFFFFFF0u, 4);
    // Each entry has one fault and a piece of the message it must cause. Cutting at 20 leaves the
    // 12-byte file header and the 8-byte chunk header, so the format body is missing entirely.
    // Three 16-bit samples are 6 bytes, which is not a multiple of the 4-byte stereo frame.
    const struct {
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"", "header"},
        {"RIFF0000AVI LIST", "not a RIFF WAVE"},
        {Riff(data), "before the format"},
        {Riff(Format(1, 1, 8000, 16)), "no data"},
        {Riff(Chunk("data", "")), "before the format"},
        {Riff(Format(1, 1, 8000, 16) + hugeChunk + "ab"), "ends inside the 'data' chunk"},
        {Riff(Format(1, 1, 8000, 16)).substr(0, 20), "ends inside the 'fmt ' chunk"},
        {Riff(Format(1, 1, 8000, 24) + data), "24 bits"},
        {Riff(Format(3, 1, 8000, 16) + data), "16 bits"},
        {Riff(Format(1, 3, 8000, 16) + data), "3 channels"},
        {Riff(Format(1, 1, 0, 16) + data), "rate is zero"},
        {Riff(Format(1, 2, 8000, 16) + Chunk("data", Pcm16({1, 2, 3}))), "partial frame"},
        {Riff(Chunk("fmt ", "short") + data), "too short"},
    };
    for (const auto& [bytes, problem] : cases) {
        try {
            AudioClip::FromWav(bytes, "sounds/broken.wav");
            ADD_FAILURE() << "accepted a file that should fail with: " << problem;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("sounds/broken.wav: ")) << problem;
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
}

TEST(AudioClip, RawSamplesAreChecked) {
    // Two samples in two channels are one frame. The calls below fail in turn on three channels, a
    // rate of zero and a third sample that leaves half a frame.
    EXPECT_EQ(AudioClip("tone", {0.1f, 0.2f}, 2, 44100).FrameCount(), 1);
    EXPECT_THROW(AudioClip("tone", {0.1f}, 3, 44100), ContentError);
    EXPECT_THROW(AudioClip("tone", {0.1f}, 1, 0), ContentError);
    EXPECT_THROW(AudioClip("tone", {0.1f, 0.2f, 0.3f}, 2, 44100), ContentError);
}

}  // namespace
}  // namespace velmora
