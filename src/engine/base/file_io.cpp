/*
 * Reads whole files into memory and replaces whole files on disk, turning C library failures into
 * exceptions that carry `errno`. Writing goes through a draft beside the target, which takes the
 * target's name only once it is complete and closed.
 */
#include "engine/base/file_io.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace velmora {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::filesystem::filesystem_error LastError(const char* what, const std::filesystem::path& path) {
    return {what, path, std::error_code(errno, std::generic_category())};
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw LastError("cannot open", path);
    std::string contents;
    std::error_code unknownSize;
    // The size only saves reallocations. If it cannot be had, the loop below still reads to the
    // end.
    if (const auto size = std::filesystem::file_size(path, unknownSize); !unknownSize) contents.reserve(size);
    std::array<char, 1 << 16> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        contents.append(block.data(), count);
    }
    if (std::ferror(file.get())) throw LastError("cannot read", path);
    return contents;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path draft = path.string() + ".new";
    File file(std::fopen(draft.c_str(), "wb"), std::fclose);
    if (!file) throw LastError("cannot write", path);
    // `fwrite` returns 0 for zero bytes, so empty contents must count as written without a call.
    const bool written =
        contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1;
    // `release()` keeps the `File` from closing the stream a second time. Closing flushes buffered
    // bytes, so its result decides too whether the draft may be renamed.
    if (std::fclose(file.release()) != 0 || !written || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Taken before `remove`, which may overwrite `errno`.
        const auto error = LastError("cannot write", path);
        std::remove(draft.c_str());
        throw error;
    }
}

}  // namespace velmora
