#pragma once

#include <string>
#include <string_view>

#include "core/log/text_form.h"
#include "engine/base/run_static.h"

namespace velmora {

// The game's own trace lines, behind one switch that is off at every launch. Lines carry colour tags
// that the log view shows. Errors handed to `LogError` are dropped on purpose: conversion failures
// leave no trace.
namespace MyDebug {

inline RunStatic<bool> isLog{false};

void Log(std::string_view s);
void LogError(std::string_view s);
// Written whatever the switch says.
void LogWarning(std::string_view s);
void LogYellow(std::string_view s);
void LogBlue(std::string_view s);
void LogBrown(std::string_view s);
void LogDarkblue(std::string_view s);
void LogGreen(std::string_view s);
void LogRed(std::string_view s);
void LogViolet(std::string_view s);
void LogOrange(std::string_view s);
void LogCyanText(std::string_view s);

// Any value, in its text form.
template <class T>
void LogCyan(const T& s) {
    LogCyanText(TextForm(s));
}

}  // namespace MyDebug
}  // namespace velmora
