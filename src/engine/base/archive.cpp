/*
 * Reads and writes zip files through libzip, from memory or from a file on disk. Opening builds an
 * index of the entry names once; lookups go through that index, and `Read` expands one entry at a
 * time into a new string. `Pack` builds an archive in a growing memory source and reads the
 * finished bytes back from it. The state sits behind a pointer, so moving an archive leaves the
 * bytes that libzip reads where they are.
 */
#include "engine/base/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <mutex>

#include "engine/base/data_node.h"

namespace velmora {
namespace {

// 128 MiB for one entry, compared with the size the archive states before memory is set aside for
// it.
constexpr zip_uint64_t kLargestEntry = 128 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The archive takes a reference of its own, so `source` stays valid after it has closed.
Zip Open(const Source& source, int flags) {
    // The library fills two static masks on its first open without a lock: a second thread can see
    // one filled and the other not, and then refuses to write. Opening one at a time avoids it.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
    // A successful open takes over the caller's reference, hence the extra one; a failed open
    // takes none.
    if (zip) zip_source_keep(source.get());
    return zip;
}

// Borrows `contents` without copying, so the string must live until the archive is closed, which
// is when it is read and compressed.
bool AddEntry(zip_t* zip, const std::string& name, const std::string& contents) {
    zip_source_t* source = zip_source_buffer(zip, contents.data(), contents.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A source that was not added still belongs to this function; once added, the archive
        // frees it.
        zip_source_free(source);
        return false;
    }
    // Compressing these again gains little and slows the start.
    const bool isLarge =
        name.ends_with(".png") || name.ends_with(".wav") || name.ends_with(".ogg") || name.ends_with(".ttf");
    // A DOS date holds the day in the low five bits, the month from bit 5 and the years since 1980
    // from bit 9, so this is 32 + 1 = 33. A fixed date keeps the clock out of the packed bytes.
    constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
    return zip_set_file_compression(zip, index, isLarge ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, kFirstOfJanuary1980, 0) == 0;
}

}  // namespace

struct Archive::State {
    std::string bytes;
    std::string fileName;
    // Declared after `bytes` and so destroyed before them: the open archive may read from them
    // until it is discarded.
    Zip zip{nullptr, zip_discard};
    std::vector<std::string> names;
    std::map<std::string, zip_uint64_t, std::less<>> indices;
};

Archive::Archive(std::string bytes, std::string fileName)
    : state_(std::make_unique<State>(State{std::move(bytes), std::move(fileName)})) {
    // Made from the bytes in their final place inside `state_`, because the library reads them
    // there without a copy.
    const Source source(zip_source_buffer_create(state_->bytes.data(), state_->bytes.size(), 0, nullptr),
                        zip_source_free);
    if (!state_->bytes.empty()) state_->zip = Open(source, ZIP_RDONLY);
    ReadNames();
}

Archive::Archive(const std::filesystem::path& file)
    : state_(std::make_unique<State>(State{{}, file.string()})) {
    const Source source(zip_source_file_create(file.c_str(), 0, -1, nullptr), zip_source_free);
    state_->zip = Open(source, ZIP_RDONLY);
    ReadNames();
}

void Archive::ReadNames() {
    if (!state_->zip) throw ContentError(fmt::format("{}: not a readable zip file", state_->fileName));
    for (zip_int64_t i = 0; i < zip_get_num_entries(state_->zip.get(), 0); ++i) {
        const char* name = zip_get_name(state_->zip.get(), i, 0);
        // When a name occurs twice, the first entry wins and the name is listed once.
        if (name && state_->indices.emplace(name, i).second) state_->names.emplace_back(name);
    }
}

Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

std::string Archive::Pack(const FileSet& files) {
    // The library writes nothing for an archive without entries: this is its bare end record.
    if (files.empty()) return std::string("PK\5\6") + std::string(18, '\0');

    const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Zip zip = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, contents] : files) {
        if (!zip || !AddEntry(zip.get(), name, contents)) throw ContentError(name + ": cannot be packed");
    }
    // The entries are compressed and written only now. On success the library has freed the
    // archive, so the pointer is released without a discard; on failure it is still owned, and is
    // discarded as the exception leaves.
    if (zip_close(zip.get()) != 0) throw ContentError(zip_strerror(zip.get()));
    static_cast<void>(zip.release());

    zip_stat_t stat;
    if (zip_source_stat(target.get(), &stat) != 0 || zip_source_open(target.get()) != 0) {
        throw ContentError("a packed archive cannot be read back");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    return bytes;
}

const std::vector<std::string>& Archive::Names() const {
    return state_->names;
}

bool Archive::Contains(std::string_view name) const {
    return state_->indices.contains(name);
}

std::string Archive::Read(std::string_view name) const {
    const auto failure = [&](std::string_view problem) {
        return ContentError(fmt::format("{}: {} {}", state_->fileName, name, problem));
    };
    const auto entry = state_->indices.find(name);
    if (entry == state_->indices.end()) throw failure("is missing");
    zip_stat_t stat;
    if (zip_stat_index(state_->zip.get(), entry->second, 0, &stat) != 0 || stat.size > kLargestEntry) {
        throw failure("is too large");
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(state_->zip.get(), entry->second, 0), zip_fclose);
    std::string contents(stat.size, '\0');
    // The checksum is only compared by a read that meets the end.
    char beyond = 0;
    // A failed open, a short read, a wrong checksum and data beyond the stated size all count as
    // damage.
    if (!file || zip_fread(file.get(), contents.data(), stat.size) != static_cast<zip_int64_t>(stat.size) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw failure("is damaged");
    }
    return contents;
}

// Adds up the stated sizes in a first pass and expands entries only in a second. With the default
// limit of 256 MiB, three entries of 100 MiB are refused at the third, when the total reaches 300
// MiB. `Read` still holds each entry to its own limit.
void Archive::Verify(std::uint64_t largestExpanded) const {
    std::uint64_t total = 0;
    for (const auto& [name, index] : state_->indices) {
        zip_stat_t stat;
        if (zip_stat_index(state_->zip.get(), index, 0, &stat) != 0) {
            throw ContentError(fmt::format("{}: {} is damaged", state_->fileName, name));
        }
        total += stat.size;
        if (total > largestExpanded) {
            throw ContentError(
                fmt::format("{}: expands to more than {} bytes", state_->fileName, largestExpanded));
        }
    }
    // The contents are dropped; the reading is the test, since it throws on a damaged entry.
    for (const std::string& name : state_->names) Read(name);
}

}  // namespace velmora
