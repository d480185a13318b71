#pragma once

#include <chrono>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorrin {

/// Counts what is done to the files of a folder, so that a kill can be timed to fall while the game writes.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder) {
        inotify_add_watch(events, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVED_TO);
    }
    ~FolderWatch() { ::close(events); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Waits for the next changes and counts them; 0 if nothing happens for so long.
    int awaitChanges(std::chrono::milliseconds patience = std::chrono::minutes(1)) {
        pollfd wanted{events, POLLIN};
        alignas(inotify_event) char buffer[4096];
        const ssize_t size =
            poll(&wanted, 1, static_cast<int>(patience.count())) > 0 ? read(events, buffer, sizeof buffer) : 0;
        int count = 0;
        for (ssize_t at = 0; at < size; ++count)
            at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(buffer + at)->len;
        return count;
    }

private:
    int events = inotify_init1(IN_CLOEXEC);
};

} // namespace quorrin
