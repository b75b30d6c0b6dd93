/*
 * Starts Xvfb as a child process, waits for its socket to appear and stops it in the destructor.
 */
#include "tests/support/virtual_display.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace velmora {

VirtualDisplay::VirtualDisplay(int number, int width, int height) {
    std::snprintf(name_, sizeof(name_), ":%d", number);
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    // A socket left from an earlier run would end the wait below before this server is up.
    std::filesystem::remove(socket);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = fork();
    if (server_ == 0) {
        execlp("Xvfb", "Xvfb", name_, "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr);
        // Reached only if execlp failed; _exit leaves the child without running the parent's exit
        // handlers.
        _exit(127);
    }
    // Up to 100 waits of 50 ms, about 5 s.
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ready_ = std::filesystem::exists(socket);
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        // Collects the ended child, so no zombie process remains.
        waitpid(server_, nullptr, 0);
    }
}

}  // namespace velmora
