/*
 * Compares the AES helpers with the openssl command-line tool, then covers empty text, wrong key
 * lengths, damaged cipher text and encrypted URL queries. Each test starts from a fixture that
 * puts the test key into the current platform settings. AesDecrypt and EncryptURL take their key
 * from there, while AesEncrypt gets it as an argument, so both sides must hold the same key for a
 * round trip.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdio>

#include <fstream>

#include "platform/native/aes.h"
#include "platform/platform_settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_engine.h"

namespace velmora {
namespace {

// A made-up key for the tests only.
constexpr std::string_view kKey = "0123456789abcdefFEDCBA9876543210";

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The cast makes each byte a number from 0 to 255, so the key's first character '0' becomes
    // "30".
    for (const char c : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(c));
    return hex;
}

// The cipher text that the command-line tool gives for the text.
std::string OpensslEncrypt(const TempFolder& folder, std::string_view text) {
    const auto input = folder / "plain";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before openssl reads it.
    std::ofstream(input, std::ios::binary) << text;
    // -A keeps the Base64 on one line; with openssl's usual line breaks the 1000-character case
    // could not match.
    const std::string command =
        "openssl enc -aes-256-ecb -K " + Hex(kKey) + " -base64 -A -in " + input.string();
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    if (pipe) pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

class AesTest : public testing::Test {
protected:
    AesTest() { PlatformSettings::Current().requestKey = std::string(kKey); }
    LogCapture log;
    TempFolder folder;
    TestEngine engine;
};

TEST_F(AesTest, AgreesWithTheCommandLineCipherAndReadsItsOwnTextBack) {
    // The second case is exactly 16 bytes, where padding adds a whole further block.
    const std::string cases[] = {"x=1", "sixteen bytes!!!", "关卡=12&名字=测试", std::string(1000, 'q'),
                                 "\n"};
    for (const std::string& text : cases) {
        const std::optional<std::string> cipher = AES::AesEncrypt(text, kKey);
        ASSERT_TRUE(cipher) << text;
        EXPECT_EQ(*cipher, OpensslEncrypt(folder, text)) << text;
        EXPECT_EQ(AES::AesDecrypt(*cipher), text);
    }
}

TEST_F(AesTest, EmptyTextGivesNothingRatherThanAnEmptyCipher) {
    EXPECT_FALSE(AES::AesEncrypt("", kKey));
    EXPECT_FALSE(AES::AesDecrypt(""));
}

TEST_F(AesTest, AKeyOfTheWrongLengthIsAClearErrorThatHidesTheKey) {
    const std::string secret = "not-a-key-of-any-allowed-size";
    try {
        AES::AesEncrypt("x", secret);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // The message must name the length, 29 here, but not the key itself.
        EXPECT_NE(std::string(error.what()).find(std::to_string(secret.size())), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find(secret), std::string::npos);
    }
    PlatformSettings::Current().requestKey = "short";
    EXPECT_THROW(AES::AesDecrypt("AAAA"), std::invalid_argument);
    EXPECT_THROW(AES::EncryptURL("a?b=1"), std::invalid_argument);
}

TEST_F(AesTest, BrokenCipherTextGivesNothingAndOneLine) {
    // Three bytes pad to one 16-byte block, which is 24 Base64 characters. Cutting one leaves 23,
    // not a multiple of four; cutting four leaves 20, which decode to 15 bytes, less than a block.
    const std::string good = *AES::AesEncrypt("x=1", kKey);
    const struct {
        std::string text;
        const char* line;
    } cases[] = {
        {"not base64!", "not Base64"},
        {"QUJD", "not whole blocks or is badly padded"},  // three bytes
        {*AES::AesEncrypt("other", "00000000000000000000000000000000"),
         "not whole blocks or is badly padded"},
        {good.substr(0, good.size() - 1), "not Base64"},
        {good.substr(0, good.size() - 4), "not whole blocks or is badly padded"},
    };
    for (const auto& c : cases) {
        // Without this the count would include lines from earlier cases.
        log.Clear();
        EXPECT_FALSE(AES::AesDecrypt(c.text)) << c.text;
        EXPECT_EQ(log.Count(c.line), 1) << c.text;
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(kKey), std::string::npos);
    }
}

TEST_F(AesTest, UrlEscapingAndEncryptedQueries) {
    EXPECT_EQ(AES::UrlEncode("\n"), "%0a");
    EXPECT_EQ(AES::UrlEncode("A"), "%41");
    EXPECT_EQ(AES::UrlEncode("é/"), "%c3%a9%2f");
    EXPECT_EQ(AES::EncryptURL("a?x=1"), "a?Encrypt=1&data=" + AES::UrlEncode(*AES::AesEncrypt("x=1", kKey)));
    // With nothing before the question mark, or no question mark at all, the URL comes back
    // unchanged.
    EXPECT_EQ(AES::EncryptURL("?x=1"), "?x=1");
    EXPECT_EQ(AES::EncryptURL("http://host/path"), "http://host/path");
    EXPECT_EQ(AES::EncryptURL("a?"), "a?Encrypt=1&data=");
}

}  // namespace
}  // namespace velmora
