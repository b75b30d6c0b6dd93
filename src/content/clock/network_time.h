#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "core/component/my_behaviour.h"
#include "engine/base/run_static.h"
#include "engine/scene/routine.h"

namespace velmora {

// The game clock: whole seconds on the Unix scale, taken from the game-time server when the clock
// component starts and advanced by unscaled engine time from then on. Until the server answers it
// continues from the moment saved at most 3 s before the previous run ended (or counts from the
// application's start on a device that never had an answer). Every stored moment of the game is one
// of its values.
//
// The component also drives the game's one-second tick and saves the clock every 3 s, both in
// scaled time on the timer hub, which must exist before it starts.
class NetworkTime : public MyBehaviour {
public:
    // The server base that new clock components ask, "/getTime" appended; a deployment's base
    // looks like "http://time.example:8080/levelData". Empty: the answer comes from the device's
    // clock, through the same asynchronous road as a server's.
    static inline RunStatic<std::string> ServerBase;
    // Called by the one-second tick.
    static inline RunStatic<std::function<void()>> OnSecond;

    static inline RunStatic<int64_t> TimeStart{0};  // the server second at the base moment
    static inline RunStatic<float> GameTime{0};     // unscaled engine time at the base moment

    std::string URL = *ServerBase;

    // The latest second the clock takes from a server or a save. Moments the game stores are `Now`
    // plus spans of up to a few weeks, and the saved keys hold 32-bit integers, so this leaves them
    // room; a later answer, like a negative one, is no moment a live clock gives.
    static constexpr int64_t kLatestSecond = INT32_MAX - int64_t{30} * 86400;
    static bool IsLiveSecond(int64_t second) { return second >= 0 && second <= kLatestSecond; }
    // `second` held in the range of the saved keys.
    static int ToSaved(int64_t second);

    // In 64 bits, so that no answer and no run makes it wrap.
    static int64_t Now();
    // With the fraction of the current second.
    static double Nowf();
    // Seconds since midnight in UTC+8.
    static int DayNow();
    // Midnight UTC of the current UTC day plus 16 hours.
    static int64_t Zore();
    // Shifts the clock by `second`, as a server answer would.
    static void SetTestTime(int second);

    // A server answer has arrived at least once on this device.
    static bool isServerTimeBefore();
    static void SetisServerTimeBefore(bool value);
    // `Now` at the last save.
    int ServerTimeBefore() const;
    void SetServerTimeBefore(int value);
    // The weekly-clear stamp.
    int LastWeekClearTime() const;
    void SetLastWeekClearTime(int value);

    void OnStart() override;

    // Asks for the time until an answer arrives. A failed attempt (no answer within 2 s, an HTTP
    // error, a body that is not a decimal integer, a second no live clock gives) is asked again
    // after a pause that doubles from a quarter second up to `kLongestRetryPause`, in real time.
    Routine getSTime();
    static constexpr float kFirstRetryPause = 0.25f;
    static constexpr float kLongestRetryPause = 4;
    void OnCountDown();
    void SaveTime();

private:
    float retryPause_ = kFirstRetryPause;
};

}  // namespace velmora
