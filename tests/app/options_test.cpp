/*
 * Hands argument lists straight to ParseOptions, without starting the program, and checks the two
 * forms of its result. Either options is filled, or it is empty and message and exitStatus say how
 * the program ends: status 0 for help, any other for a mistake.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
    const ParsedOptions parsed =
        ParseOptions({"--data-dir", "/tmp/v", "--size", "540x960", "--time-server", "http://127.0.0.1:9",
                      "--content-server", "https://example.test/c", "--debug"});
    // An assertion, because the lines below dereference options.
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->dataFolder, "/tmp/v");
    EXPECT_EQ(parsed.options->width, 540);
    EXPECT_EQ(parsed.options->height, 960);
    EXPECT_EQ(parsed.options->timeServer, "http://127.0.0.1:9");
    EXPECT_EQ(parsed.options->contentServer, "https://example.test/c");
    EXPECT_TRUE(parsed.options->debug);
}

TEST(OptionsTest, DefaultsAndHelp) {
    const ParsedOptions plain = ParseOptions({});
    ASSERT_TRUE(plain.options);
    // Without --size the width stays 0.
    EXPECT_EQ(plain.options->width, 0);
    EXPECT_EQ(plain.options->dataFolder.filename(), "velmora");
    const ParsedOptions help = ParseOptions({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);
}

TEST(OptionsTest, BadInputGivesOneLineAndAFailingStatus) {
    // Each list breaks a rule of name, value, shape, range or address scheme. None may be empty,
    // as the failure text reads arguments[0].
    const std::vector<std::vector<std::string>> cases = {
        {"--colour"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "99999x1"},
        {"--size", "540x960x2"},
        {"--time-server", "file:///etc/passwd"},
        {"--data-dir"},
        {"stray"},
    };
    for (const auto& arguments : cases) {
        const ParsedOptions parsed = ParseOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_NE(parsed.exitStatus, 0);
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        // OwnLines() in the program test counts lines by this same prefix.
        EXPECT_TRUE(parsed.message.starts_with("velmora: ")) << parsed.message;
    }
}

}  // namespace
}  // namespace velmora
