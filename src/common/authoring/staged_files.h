#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::authoring {

// Files that appear together or not at all: each is written beside its place under a temporary name,
// and only when every one is written are they renamed into place. A failure removes the temporary
// files and leaves what was there before.
class StagedFiles {
public:
    void Add(std::filesystem::path path, std::string contents);
    // Throws std::filesystem::filesystem_error.
    void Commit();

    const std::vector<std::pair<std::filesystem::path, std::string>>& Files() const { return files_; }

private:
    std::vector<std::pair<std::filesystem::path, std::string>> files_;
};

// The lines joined by "\n", with one after the last.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace velmora::authoring
