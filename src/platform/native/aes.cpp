/*
 * Turns text into Base64 cipher text and back, and applies that to the query part of URLs.
 * Encryption runs the text through the cipher and then Base64; decryption undoes the two in
 * reverse order and finally repairs the text as UTF-8. Both directions share one cipher routine,
 * and the key's length alone picks the AES variant. A wrong key length throws, while undecodable
 * input comes back as an empty optional.
 */
#include "platform/native/aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "platform/platform_settings.h"

namespace velmora {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The returned cipher is a constant object owned by OpenSSL, so callers do not free it.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            throw std::invalid_argument("AES key must be 16, 24 or 32 bytes, not " +
                                        std::to_string(key.size()));
    }
}

const auto* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Nothing when the padding does not check out.
std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key);
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1) {
        throw std::runtime_error("AES: the cipher could not be set up");
    }
    // Padding can lengthen the text by up to one block: 16 bytes of input encrypt to 32, the last
    // 16 being padding alone. The spare block leaves room for that, and the resize below trims
    // what was not written.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // The update call writes the blocks it can complete and the final call writes the last one, so
    // the latter must start at out + written. When decrypting, the final call is also where the
    // padding is checked.
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

}  // namespace

std::string AES::Base64Encode(std::string_view bytes) {
    // Three bytes become four characters, rounded up, and EVP_EncodeBlock also writes a closing
    // NUL that its result does not count. Four bytes give 4 * 2 + 1 = 9 places, of which 8 are
    // kept.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> AES::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                            &EVP_ENCODE_CTX_free);
    EVP_DecodeInit(context.get());
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    int written = 0;
    int last = 0;
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    // EVP_DecodeUpdate returns 0 as well as 1 on success, 0 meaning that the end of the data was
    // reached, as after "=" padding. Testing for anything but 1 would reject valid text.
    if (EVP_DecodeUpdate(context.get(), out, &written, Bytes(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), out + written, &last) != 1) {
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(written + last));
    return bytes;
}

std::optional<std::string> AES::AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    return Base64Encode(*Run(str, key, true));
}

std::optional<std::string> AES::AesDecrypt(std::string_view str) {
    return AesDecrypt(str, PlatformSettings::Current().requestKey);
}

std::optional<std::string> AES::AesDecrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    // Called only for its exception: a key of the wrong length is reported as such even when the
    // text would fail Base64 decoding first.
    CipherFor(key);
    const std::optional<std::string> bytes = Base64Decode(str);
    if (!bytes) {
        Log::Error("AES: the cipher text is not Base64");
        return std::nullopt;
    }
    std::optional<std::string> plain = Run(*bytes, key, false);
    if (!plain) {
        Log::Error("AES: the cipher text is not whole blocks or is badly padded");
        return std::nullopt;
    }
    // Bytes that are not UTF-8 read as U+FFFD, as text decoding does everywhere else.
    return Utf8::Encode(Utf8::Decode(*plain));
}

std::string AES::UrlEncode(std::string_view str) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(str.size() * 3);
    for (const char c : str) {
        // Through unsigned char, bytes above 127 shift to an index of 0 to 15 instead of a
        // negative one. "A" is 0x41, so its digits are 4 and 1 and it becomes "%41".
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += kDigits[byte >> 4];
        escaped += kDigits[byte & 15];
    }
    return escaped;
}

std::string AES::EncryptURL(std::string_view url) {
    const size_t i = url.find('?');
    if (i == std::string_view::npos || i == 0) return std::string(url);
    // Later question marks belong to the query and are encrypted with it. A URL ending in its
    // first "?" has an empty query, for which AesEncrypt gives nothing, so "data=" is left without
    // a value.
    const std::optional<std::string> cipher =
        AesEncrypt(url.substr(i + 1), PlatformSettings::Current().requestKey);
    return std::string(url.substr(0, i)) + "?Encrypt=1&data=" + UrlEncode(cipher.value_or(""));
}

}  // namespace velmora
