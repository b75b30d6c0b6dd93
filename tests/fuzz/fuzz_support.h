#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace velmora::fuzz {

// A broken promise of the code under test: the input is kept by libFuzzer as a crash.
#define FUZZ_EXPECT(condition, what)                                                       \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: %s: %s\n", __FILE__, __LINE__, #condition, what); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The readers log what they refuse; at millions of inputs a second that is only noise.
inline void QuietLog() {
    Log::SetTerminalLevel(LogLevel::Failure);
}

}  // namespace velmora::fuzz
