// Music ships as Ogg Vorbis: a 40-second loop is some 500 KB instead of 7.7 MB of samples. It is
// decoded whole when first loaded (50 ms for the 40-second home music here), so the mixer keeps reading
// plain samples.

#include <vorbis/vorbisfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/base/data_node.h"

namespace velmora {
namespace {

// The decoder reads the bytes in memory through these.
struct MemoryFile {
    std::string_view bytes;
    // Stays within `bytes.size()`: `Read` takes at most what is left and `Seek` refuses a target
    // beyond it, so the subtraction in `Read` cannot wrap.
    size_t offset = 0;

    static size_t Read(void* to, size_t size, size_t count, void* file) {
        auto& self = *static_cast<MemoryFile*>(file);
        const size_t wanted = size * count;
        const size_t taken = std::min(wanted, self.bytes.size() - self.offset);
        std::memcpy(to, self.bytes.data() + self.offset, taken);
        self.offset += taken;
        // Counts whole items, as fread does, and gives 0 at the end of the bytes. With size 1 and
        // count 500 over the last 200 bytes, it returns 200.
        return size == 0 ? 0 : taken / size;
    }

    // A target outside 0..size gives -1 and leaves the offset alone. The size itself is allowed,
    // since the library seeks to the end to learn the length.
    static int Seek(void* file, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<MemoryFile*>(file);
        const auto size = static_cast<ogg_int64_t>(self.bytes.size());
        ogg_int64_t to = offset;
        if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(self.offset);
        if (whence == SEEK_END) to += size;
        if (to < 0 || to > size) return -1;
        self.offset = static_cast<size_t>(to);
        return 0;
    }

    static long Tell(void* file) { return static_cast<long>(static_cast<MemoryFile*>(file)->offset); }
};

class VorbisStream {
public:
    VorbisStream(std::string_view bytes, const std::string& fileName) : file_{bytes}, fileName_(fileName) {
        // There is no close function because the bytes belong to the caller. The library keeps the
        // address of `file_`, so a stream must stay where it was built and cannot be copied.
        const ov_callbacks callbacks{&MemoryFile::Read, &MemoryFile::Seek, nullptr, &MemoryFile::Tell};
        if (ov_open_callbacks(&file_, &stream_, nullptr, 0, callbacks) != 0) Fail("not an Ogg Vorbis stream");
        open_ = true;
    }
    ~VorbisStream() {
        if (open_) ov_clear(&stream_);
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}: {}", fileName_, problem));
    }

    AudioClip Decode(std::string name) {
        // One logical stream means one channel count and one rate for all samples, so the `info`
        // read below holds for the whole loop.
        if (ov_streams(&stream_) != 1) Fail("more than one logical stream");
        const vorbis_info* info = ov_info(&stream_, 0);
        if (info == nullptr) Fail("no stream information");
        const int channels = info->channels;
        if (channels != 1 && channels != 2)
            Fail(fmt::format("{} channels; only 1 or 2 are supported", channels));
        // Only a hint for the reservation: a negative total is an error code and just skips it.
        // Ten seconds of 48 kHz stereo are 480000 frames and reserve 960000 samples.
        const ogg_int64_t total = ov_pcm_total(&stream_, 0);
        std::vector<float> samples;
        if (total > 0) samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(channels));
        for (;;) {
            float** channelData = nullptr;
            int section = 0;
            // Gives at most 4096 frames and may give fewer before the end, so only 0 ends the
            // loop.
            const long frames = ov_read_float(&stream_, &channelData, 4096, &section);
            if (frames == 0) break;
            if (frames < 0) Fail("the stream is damaged");
            // The library hands out one array per channel, while the clip gets them interleaved:
            // left 0, right 0, left 1, right 1 for stereo.
            for (long frame = 0; frame < frames; ++frame) {
                for (int channel = 0; channel < channels; ++channel)
                    samples.push_back(channelData[channel][frame]);
            }
        }
        return AudioClip(std::move(name), std::move(samples), channels, static_cast<int>(info->rate));
    }

private:
    MemoryFile file_;
    const std::string& fileName_;
    OggVorbis_File stream_{};
    bool open_ = false;
};

}  // namespace

AudioClip AudioClip::FromVorbis(std::string_view bytes, std::string fileName) {
    // The stream keeps a reference to `fileName` for its messages, so `Decode` is given a copy and
    // the name must not be moved away.
    VorbisStream stream(bytes, fileName);
    return stream.Decode(fileName);
}

}  // namespace velmora
