#pragma once

#include <array>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/log/text_form.h"

// Server moments are whole seconds since 1970-01-01 00:00 UTC; their days and dates are always
// those of UTC+8, whatever the device's zone. Only the stamps name the device's own clock.
namespace velmora {
namespace Commonfun {

// The day number at UTC+8, where days begin at 16:00 UTC.
int TimestampToDay(int64_t Time);
int TimeToDay(int time);
// "[b]MM-dd HH:mm", "yyyy-MM-dd HH:mm" and "yyyy-MM-dd HH:mm:ss" at UTC+8.
std::string GetTime(int Timestamp);
std::string GetTime2(int Timestamp);
std::string GetTime3(int64_t Timestamp);
// The device's local wall-clock time now, counted as seconds from 1970-01-01 00:00, rounded half
// to even; saturates at the ends of int.
int GetTimeStamp();
int GetSystemTime();
// `target` less the unscaled clock.
float DeltaGameTime(float target);
std::string DeltaGameTimeDes(float target);
// "", ".", ".." or "...", each for half a second of the unscaled clock.
std::string Pointing();

// Seconds as "HH:MM:SS"; below 0 all zeros. Above one day the days are dropped (exactly one day is
// "24:00:00").
std::string IntChooseTime(int x);
// As `IntChooseTime`, but "MM:SS" below an hour.
std::string IntChooseTime2(int x);
// As `IntChooseTime`, with the days dropped written in front: "1D 01:01:01".
std::string IntChooseTime3(int x);
// "MM:SS" below an hour, else hours without bound.
std::string IntChooseTime4(int x);

// Digits grouped by "," in threes.
std::string Num2String(int num);
// Grouped, with two decimals cut (not rounded) in single precision: 2.05 gives "2.04".
std::string Float2String(float num);
// Left-padded with "0" to `length` characters.
std::string IntToString(int value, int length);
// "100%" from `max` up; otherwise the integer percentage.
std::string PercentDes(int curr, int max);
// The text form cut or blank-filled to `length` characters.
template <class T>
std::string FormatString(const T& content, int length);
std::string FormatSizeMB(int64_t size);

}  // namespace Commonfun

namespace TimeTexts {

// `text` cut or blank-filled to `length` characters.
std::string FitToLength(std::string_view text, int length);

}  // namespace TimeTexts

namespace CommonFunction {

// The unit suffixes of `NumberUnit`, thousands upward.
inline constexpr std::array<std::string_view, 4> unitArr{"K", "M", "B", "T"};

using Commonfun::DeltaGameTime;
using Commonfun::DeltaGameTimeDes;
using Commonfun::FormatSizeMB;
using Commonfun::FormatString;
using Commonfun::GetSystemTime;
using Commonfun::GetTime;
using Commonfun::IntChooseTime;
using Commonfun::IntChooseTime2;
using Commonfun::IntToString;
using Commonfun::Pointing;
using Commonfun::TimestampToDay;
using Commonfun::TimeToDay;

// Without the year: "MM-dd HH:mm" and "MM-dd HH:mm:ss".
std::string GetTime2(int Timestamp);
std::string GetTime3(int Timestamp);
// The days written with the day character: "1天01:01:01".
std::string IntChooseTime3(int x);
// The device-local wall time of the moment, with the zone offset that the device had at
// 1970-01-01 00:00 UTC.
std::chrono::local_seconds TimestampToDateTime(int64_t timestamp);
// "12.3K", "1000K", "10.0M": divided by 1000 while at least 10000, at most three times.
std::string NumberUnit(int num);
std::string ChangeNumber(int num);

}  // namespace CommonFunction

template <class T>
std::string Commonfun::FormatString(const T& content, int length) {
    return TimeTexts::FitToLength(TextForm(content), length);
}

}  // namespace velmora
