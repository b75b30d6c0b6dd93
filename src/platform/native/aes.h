#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The request cipher: AES in ECB mode with PKCS#7 padding, cipher text in Base64, as the game's
// server speaks it. A key is its UTF-8 bytes and must be 16, 24 or 32 of them (the request key 32);
// any other length throws `std::invalid_argument`, which names the length and never the key.
class AES {
public:
    // Nothing for an empty text.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    // Under the request key. Nothing for an empty text, and nothing (with an error line) for text
    // that is not Base64, not whole blocks or badly padded.
    static std::optional<std::string> AesDecrypt(std::string_view str);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);
    // Every byte as "%" and two lower-case hexadecimal digits.
    static std::string UrlEncode(std::string_view str);
    // The query after the first "?" replaced by "Encrypt=1&data=" and its escaped cipher text; a
    // URL without a "?", or with one at the start, as it stands.
    static std::string EncryptURL(std::string_view url);

    static std::string Base64Encode(std::string_view bytes);
    // Nothing for text that is not Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace velmora
