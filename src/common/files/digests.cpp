/*
 * Computes MD5 digests as lowercase hex text and compares two files by their SHA-1 digests, using
 * OpenSSL. Streams are fed through a fixed buffer, so a file's size does not affect memory use.
 * The digest object goes through start, any number of additions and one finish, and its context is
 * freed by the owning pointer even when a step throws.
 */
#include "common/files/digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace velmora {
namespace {

namespace fs = std::filesystem;

using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Feeds bytes in and gives the digest; every failure throws std::runtime_error with its cause.
class Digest {
public:
    // If starting throws, the destructor does not run, but the already built member still frees
    // the context.
    explicit Digest(const EVP_MD* kind) : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
        if (!context_ || EVP_DigestInit_ex(context_.get(), kind, nullptr) != 1) {
            throw std::runtime_error("the digest could not be started");
        }
    }
    void Add(const void* bytes, size_t count) {
        if (EVP_DigestUpdate(context_.get(), bytes, count) != 1)
            throw std::runtime_error("the digest failed");
    }
    // Call once, last: OpenSSL takes no more data after the final step without a new start.
    std::string Finish() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(context_.get(), bytes.data(), &length) != 1) {
            throw std::runtime_error("the digest could not be finished");
        }
        // The length is passed along because raw digest bytes may include zeros.
        return std::string(reinterpret_cast<const char*>(bytes.data()), length);
    }

private:
    Context context_;
};

std::string Hex(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps bytes from 0x80 up from turning negative, and the padding keeps two
    // digits per byte: 10 becomes "0a".
    for (unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string StreamDigest(std::istream& stream, const EVP_MD* kind) {
    Digest digest(kind);
    if (stream.bad()) throw std::runtime_error("the stream cannot be read");
    // Gives the digest of no bytes.
    if (stream.eof()) return digest.Finish();  // already read to its end
    std::array<char, 64 * 1024> buffer{};
    while (stream) {
        stream.read(buffer.data(), buffer.size());
        // The last read usually falls short and sets the fail bit, yet its bytes still count:
        // 100000 bytes arrive as 65536 and 34464. Hence `gcount`, and no state check before
        // adding.
        digest.Add(buffer.data(), size_t(stream.gcount()));
    }
    // Running out of data also sets the fail bit, so only the bad bit marks a real read error.
    if (stream.bad()) throw std::runtime_error("reading the stream failed");
    return digest.Finish();
}

std::ifstream Open(std::string_view path) {
    std::ifstream stream(fs::path(std::string(path)), std::ios::binary);
    if (!stream) {
        throw fs::filesystem_error("cannot open the file", fs::path(std::string(path)),
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return stream;
}

}  // namespace

// Reads from the stream's current position without rewinding, and leaves it at the end.
std::string Commonfun::FileMD5(std::istream& fs) {
    try {
        return Hex(StreamDigest(fs, EVP_md5()));
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("md5file(FileStream fs) fail, error:") + error.what());
    }
}

std::string Commonfun::FileMD5(std::string_view path) {
    // Opens outside the other overload's try block, so a file that cannot be opened surfaces as
    // filesystem_error, while read failures carry the prefixed message.
    std::ifstream stream = Open(path);
    return FileMD5(stream);
}

std::string Commonfun::StringMD5(std::string_view str) {
    try {
        Digest digest(EVP_md5());
        digest.Add(str.data(), str.size());
        return Hex(digest.Finish());
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("md5string(string str) fail, error:") + error.what());
    }
}

bool Commonfun::Static_CompareFile(std::string_view file1, std::string_view file2) {
    auto sha1 = [](std::string_view path) {
        std::ifstream stream = Open(path);
        return StreamDigest(stream, EVP_sha1());
    };
    // Reads the first file fully before opening the second. A file that cannot be opened throws
    // instead of comparing as different.
    const std::string first = sha1(file1);
    return first == sha1(file2);
}

std::string CommonFunction::FileMD5(std::istream& fs) {
    return Commonfun::FileMD5(fs);
}

}  // namespace velmora
