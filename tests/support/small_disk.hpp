#pragma once

#include "support/harness.hpp"

#include <string>

namespace quorrin {

/// A small file system in memory, mounted over a folder that only this thread and the programs it starts can see,
/// which a test fills up or makes read-only. Tests run as root, whom neither permissions nor quotas stop.
class SmallDisk {
public:
    /// Makes the folder `path` and mounts the disk over it; see `unavailable()`.
    explicit SmallDisk(std::string path, int megabytes = 8);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& path() const { return path_; }
    /// Why this machine allows no such disk; empty when it does.
    const std::string& unavailable() const { return unavailable_; }

    /// Takes up all its room with a file of its own, and `makeRoom` gives it back.
    void fill();
    void makeRoom();
    void setReadOnly(bool readOnly);

private:
    std::string path_, unavailable_;
    bool isMounted = false;
};

} // namespace quorrin
