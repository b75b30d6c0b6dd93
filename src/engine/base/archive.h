#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// File name to contents.
using FileSet = std::map<std::string, std::string, std::less<>>;

// A zip file held in memory. Everything that fails throws a `ContentError` that names the file.
class Archive {
public:
    Archive(std::string bytes, std::string fileName);
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    // The same files always give the same bytes.
    static std::string Pack(const FileSet& files);

    // In the order of the file.
    const std::vector<std::string>& Names() const;
    bool Contains(std::string_view name) const;
    std::string Read(std::string_view name) const;
    // Reads every entry, so that damage anywhere shows now.
    void Verify() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace velmora
