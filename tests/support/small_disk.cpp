/*
 * Mounts a tmpfs of limited size in a mount namespace of the calling thread, so that a test can
 * run out of space or lose write access on it. The constructor does not throw if the system
 * refuses a step but keeps the reason in unavailable_, which a test checks before it uses the
 * disk. fill and setReadOnly report failure by throwing PlayError.
 */
#include "support/small_disk.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

namespace quorrin {
namespace {

constexpr auto fillerName = "/filler";
// Given again at each remount, because a remount sets these flags anew and would drop those left
// out.
constexpr unsigned long plainFlags = MS_NOSUID | MS_NODEV;

std::string failure(const std::string& what) {
    return fmt::format("{}: {}", what, std::strerror(errno));
}

} // namespace

SmallDisk::SmallDisk(std::string path, int megabytes) : path_(std::move(path)) {
    std::error_code ignored;
    std::filesystem::create_directories(path_, ignored);
    // A mount namespace of this thread's own, whose mounts reach neither the machine nor other tests.
    if (unshare(CLONE_NEWNS) != 0) {
        unavailable_ = failure("no mount namespace can be made here");
        return;
    }
    // A new namespace inherits how mounts propagate. Where the root is shared, the disk would
    // otherwise appear outside as well.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        unavailable_ = failure("the mounts cannot be made private");
        return;
    }
    const std::string options = fmt::format("size={}m,mode=0700", megabytes);
    if (mount("quorrin-test", path_.c_str(), "tmpfs", plainFlags, options.c_str()) != 0) {
        unavailable_ = failure("no small disk can be mounted");
        return;
    }
    isMounted = true;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files on the disk are still open.
    if (isMounted) umount2(path_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
    const int file = open((path_ + fillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw PlayError(failure("cannot fill the small disk"));
    const std::string block(65536, 'x');
    // Halving the block after each refusal, from 65536 bytes down to 1, also uses up the remainder
    // that is too small for a whole block.
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (::write(file, block.data(), size) > 0) {
        }
    close(file);
}

void SmallDisk::makeRoom() {
    unlink((path_ + fillerName).c_str());
}

void SmallDisk::setReadOnly(bool readOnly) {
    // While a program writes a file on it, it cannot be made read-only; the game writes only for moments.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | plainFlags | (readOnly ? MS_RDONLY : 0), nullptr) != 0) {
        // Only a busy disk is worth another try, every 10 ms for about ten seconds; any other
        // error is thrown at once.
        if (errno != EBUSY || std::chrono::steady_clock::now() > deadline)
            throw PlayError(failure("cannot remount the small disk"));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace quorrin
