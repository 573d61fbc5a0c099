#pragma once

// Plain C++ so that the 32-bit plug-in tests use it too.
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

// Waits until `ready()` holds, looking again each time a file in one of `folders` is created, written,
// closed or renamed into it; false when `timeout` passes first. The folders are watched before the first
// look, so no change between the look and the wait is missed.
inline bool waitForFileChanges(std::initializer_list<std::filesystem::path> folders,
                               const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
    const int watch = inotify_init1(IN_CLOEXEC);
    for (const std::filesystem::path& folder : folders)
        inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool done = ready();
    while (!done) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        pollfd changed{watch, POLLIN, 0};
        const int answer = poll(&changed, 1, static_cast<int>(left));
        if (answer < 0 && errno != EINTR) break;
        if (answer > 0) {
            alignas(inotify_event) char events[4096];
            if (read(watch, events, sizeof events) < 0 && errno != EINTR) break;
        }
        done = ready();
    }
    close(watch);
    return done;
}
