#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace velmora {
namespace Commonfun {

// 32 lower-case hexadecimal digits of the MD5 of the stream from where it stands to its end.
// A failure while hashing throws std::runtime_error "md5file(FileStream fs) fail, error:" and the cause.
std::string FileMD5(std::istream& fs);
// A file that cannot be opened throws std::filesystem::filesystem_error before hashing starts.
std::string FileMD5(std::string_view path);
// The MD5 of the text's UTF-8 bytes.
std::string StringMD5(std::string_view str);
// Whether the two files have the same SHA-1 digest; a missing file throws.
bool Static_CompareFile(std::string_view file1, std::string_view file2);

}  // namespace Commonfun

namespace CommonFunction {

using Commonfun::Static_CompareFile;

// Only the stream form is here.
std::string FileMD5(std::istream& fs);

}  // namespace CommonFunction
}  // namespace velmora
