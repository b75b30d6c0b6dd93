#pragma once

#include <sys/types.h>

namespace velmora {

// A virtual X server of its own for the length of a test, on display `number` with one screen of the
// given size; the server is stopped with the object.
class VirtualDisplay {
public:
    VirtualDisplay(int number, int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return ready_; }
    // ":N", for DISPLAY.
    const char* Name() const { return name_; }

private:
    pid_t server_ = -1;
    bool ready_ = false;
    char name_[16] = {};
};

}  // namespace velmora
