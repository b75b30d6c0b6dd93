/*
 * Turns interleaved float samples into an Ogg Vorbis stream held in a string, using libvorbis and
 * libogg. EncodeVorbis checks its arguments and drives one VorbisEncoder through a fixed order:
 * headers, sample blocks, an empty write, then Take. Each write runs analysis, bitrate management
 * and paging, and finished pages collect in out_. Headers must precede the audio, and Take must
 * come last because it empties the encoder's output.
 */
#include "common/authoring/bake/vorbis_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace velmora {
namespace {

// Feeding blocks keeps the encoder's input buffer from growing to the clip's size. 10000 frames go
// in as 4096, 4096 and 1808.
constexpr int kBlockFrames = 4096;

// The encoder's four stages, released in reverse order of their set-up whatever is thrown.
class VorbisEncoder {
public:
    VorbisEncoder(int channels, int sampleRate, float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, quality) != 0) {
            // A constructor that throws gets no destructor call, so what is set up so far is
            // cleared here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses these settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        // A fixed serial number keeps the content build's output the same from run to run.
        ogg_stream_init(&stream_, 1);
    }
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // dsp_ points at info_ and block_ at dsp_, and they own library memory; a copy would point
    // into the first object and free that memory twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    void WriteHeaders() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Audio starts on a page of its own, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
    }

    // Hands `frames` frames to the encoder; none at all marks the end of the stream.
    void Write(std::span<const float> samples, int channels, size_t frames) {
        // The library's buffer has one array per channel, so the interleaved input is split: in
        // stereo, frame 3 of channel 1 comes from samples[7].
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
        for (size_t frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                buffer[channel][frame] = samples[frame * static_cast<size_t>(channels) + channel];
            }
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        Drain();
    }

    std::string Take() { return std::move(out_); }

private:
    // The last packet carries the end-of-stream mark, which makes the stream give up its last page.
    void Drain() {
        // The library holds samples back until a block is full, so one write may yield no block or
        // several.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is requested here, because the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
            }
        }
    }

    // A page points into the stream's own memory, which later calls reuse, so its bytes are copied
    // at once.
    void Append(const ogg_page& page) {
        out_.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out_.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string out_;
};

}  // namespace

std::string EncodeVorbis(std::span<const float> samples, int channels, int sampleRate, float quality) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("a Vorbis file here has 1 or 2 channels");
    if (sampleRate <= 0) throw std::invalid_argument("the sample rate must be positive");
    if (samples.size() % static_cast<size_t>(channels) != 0) throw std::invalid_argument("a partial frame");
    // Quality out of range is pulled in, not refused: 3 encodes as 1.
    VorbisEncoder encoder(channels, sampleRate, std::clamp(quality, -0.1f, 1.0f));
    encoder.WriteHeaders();
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    for (size_t first = 0; first < frames; first += kBlockFrames) {
        const size_t count = std::min<size_t>(kBlockFrames, frames - first);
        encoder.Write(samples.subspan(first * static_cast<size_t>(channels)), channels, count);
    }
    // Empty input skips the loop and still gets its headers and this end mark.
    encoder.Write({}, channels, 0);
    return encoder.Take();
}

}  // namespace velmora
