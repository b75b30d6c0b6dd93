/*
 * Writes the game's trace lines to the engine's log. The coloured variants differ only in the tag
 * value they give one helper, which wraps the text and hands it to the plain entry point. That one
 * alone checks the switch and adds the bold tags, so a coloured line arrives as colour inside
 * bold.
 */
#include "core/log/my_debug.h"

#include "engine/base/log.h"

namespace velmora {
namespace {

// The text is built even while the switch is off; only the write is skipped.
void Colored(std::string_view color, std::string_view s) {
    MyDebug::Log(fmt::format("<color={}>{}</color>", color, s));
}

}  // namespace

void MyDebug::Log(std::string_view s) {
    if (*isLog) velmora::Log::Info(fmt::format("<b>{}</b>", s));
}

void MyDebug::LogError(std::string_view) {}

void MyDebug::LogWarning(std::string_view s) {
    // Goes straight to the engine's log, without the switch check.
    velmora::Log::Warning(fmt::format("MyDebug.LogWarning--{}", s));
}

void MyDebug::LogYellow(std::string_view s) {
    Colored("yellow", s);
}

void MyDebug::LogBlue(std::string_view s) {
    Colored("blue", s);
}

void MyDebug::LogBrown(std::string_view s) {
    Colored("brown", s);
}

void MyDebug::LogDarkblue(std::string_view s) {
    Colored("darkblue", s);
}

void MyDebug::LogGreen(std::string_view s) {
    Colored("#00ff00", s);
}

void MyDebug::LogRed(std::string_view s) {
    Colored("#DD0000", s);
}

void MyDebug::LogViolet(std::string_view s) {
    Colored("#EE82EE", s);
}

void MyDebug::LogOrange(std::string_view s) {
    Colored("#FFA500", s);
}

void MyDebug::LogCyanText(std::string_view s) {
    Colored("#00FFFF", s);
}

}  // namespace velmora
