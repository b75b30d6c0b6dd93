/*
 * Collects file contents in memory and writes them out in two passes. `Add` touches no file;
 * `Commit` writes each temporary first and then renames them in the order they were added.
 */
#include "common/authoring/staged_files.h"

#include <fstream>

namespace velmora::authoring {

namespace fs = std::filesystem;

void StagedFiles::Add(fs::path path, std::string contents) {
    files_.emplace_back(std::move(path), std::move(contents));
}

void StagedFiles::Commit() {
    std::vector<fs::path> written;
    const auto removeWritten = [&] {
        std::error_code ignored;
        for (const fs::path& temporary : written) fs::remove(temporary, ignored);
    };
    try {
        for (const auto& [path, contents] : files_) {
            if (path.has_parent_path()) fs::create_directories(path.parent_path());
            fs::path temporary = path;
            temporary += ".partial";
            // Noted before the file is opened, so that a half-written temporary is removed too
            // when the write fails.
            written.push_back(temporary);
            std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
            stream.write(contents.data(), static_cast<std::streamsize>(contents.size()));
            stream.close();
            // Tested after `close`, which flushes: a full disk may show only there.
            if (!stream) {
                throw fs::filesystem_error("cannot be written", temporary,
                                           std::make_error_code(std::errc::io_error));
            }
        }
        // `written[i]` is the temporary of `files_[i]`, since the loop above adds one for each
        // file.
        for (size_t i = 0; i < files_.size(); ++i) fs::rename(written[i], files_[i].first);
    } catch (...) {
        removeWritten();
        throw;
    }
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace velmora::authoring
