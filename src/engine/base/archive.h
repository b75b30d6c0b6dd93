#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// File name to contents.
using FileSet = std::map<std::string, std::string, std::less<>>;

// A zip file held in memory, or read from its file as entries are asked for. Everything that fails
// throws a `ContentError` that names the file.
class Archive {
public:
    // The most that one bundle may expand to; more is refused before anything is expanded.
    static constexpr std::uint64_t kLargestExpanded = std::uint64_t{256} << 20;

    Archive(std::string bytes, std::string fileName);
    // Keeps the file open and reads only the entries asked for.
    explicit Archive(const std::filesystem::path& file);
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    // The same files always give the same bytes.
    static std::string Pack(const FileSet& files);

    // In the order of the file.
    const std::vector<std::string>& Names() const;
    bool Contains(std::string_view name) const;
    std::string Read(std::string_view name) const;
    // Reads every entry, so that damage anywhere shows now; an archive whose entries add up to more
    // than `largestExpanded` bytes is refused without expanding any.
    void Verify(std::uint64_t largestExpanded = kLargestExpanded) const;

private:
    void ReadNames();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmora
