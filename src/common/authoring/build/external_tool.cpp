/*
 * Runs a program with its output and error streams joined to two pipes and hands back what it
 * wrote with its exit code. RunTool owns the pipes and the child process, while Drain reads until
 * both streams have ended. The order matters: the child gets its ends at the spawn, the parent
 * then drops its copies, reads to the end and waits last.
 */
#include "common/authoring/build/external_tool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace velmora::authoring {

namespace {

// Reads both streams as they come, so that a full one never stalls the program.
void Drain(int outputFd, int errorFd, ToolResult& result) {
    pollfd fds[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
    std::string* sinks[2] = {&result.output, &result.errors};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A hang-up sets revents too, so a stream that closes without data still reaches read,
            // which then gives 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // poll skips a negative descriptor. The pipe end itself stays open here and is
                // closed by RunTool.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& arguments) {
    ToolResult result;
    if (arguments.empty()) return result;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int output[2];
    int errors[2];
    // Close-on-exec keeps a child started from another thread from holding these write ends open.
    // The dup2 copies made for this child lose the flag, so it keeps its streams.
    if (pipe2(output, O_CLOEXEC) != 0) return result;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end, read would not report the end of the stream and Drain
    // would wait forever.
    close(output[1]);
    close(errors[1]);
    if (spawned != 0) {
        close(output[0]);
        close(errors[0]);
        result.errors = arguments[0] + " could not be started";
        return result;
    }
    Drain(output[0], errors[0], result);
    close(output[0]);
    close(errors[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code, so exitCode keeps its -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace velmora::authoring
