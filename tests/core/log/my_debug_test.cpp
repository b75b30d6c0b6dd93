/*
 * Checks what the log helpers write with the class-wide switch off and on, reading the lines back
 * through a LogCapture, and how values turn into text.
 */
#include "core/log/my_debug.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace velmora {
namespace {

TEST(MyDebugTest, WritesBehindTheSwitchButWarningsAlways) {
    LogCapture log;
    MyDebug::isLog = false;
    MyDebug::LogRed("x");
    MyDebug::LogError("--(⊙︿⊙)--bad");
    EXPECT_TRUE(log.Lines().empty());
    MyDebug::LogWarning("w");
    // An ASSERT, since Lines()[0] below must not be read from an empty list.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].ends_with("--w"));
    log.Clear();
    MyDebug::isLog = true;
    MyDebug::LogRed("{x}");
    MyDebug::LogCyan(42);
    MyDebug::LogCyan(1.5f);
    MyDebug::LogError("still dropped");
    // The switch is static state; left on, it could carry over into later tests of the process.
    MyDebug::isLog = false;
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"<b><color=#DD0000>{x}</color></b>",
                                                     "<b><color=#00FFFF>42</color></b>",
                                                     "<b><color=#00FFFF>1.5</color></b>"}));
}

TEST(TextFormTest, WritesValuesAsTheGameShowsThem) {
    EXPECT_EQ(TextForm(true), "True");
    EXPECT_EQ(TextForm(-3), "-3");
    EXPECT_EQ(TextForm(2.0f), "2");
    EXPECT_EQ(TextForm(0.1f), "0.1");
    EXPECT_EQ(TextForm(std::string("a")), "a");
}

}  // namespace
}  // namespace velmora
