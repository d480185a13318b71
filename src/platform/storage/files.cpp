#include "platform/storage/files.hpp"

#include "platform/services/log.hpp"

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorrin {
namespace {

bool isPresent(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

bool writeAndSync(const std::string& path, std::string_view text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) text.remove_prefix(written);
    }
    const bool synced = text.empty() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

/// Gives a file a second name, so that its first never goes missing, whenever the game is killed.
bool duplicate(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) == 0) return true;
    const auto text = readWholeFile(from); // Not every file system has links.
    return text && writeAndSync(to, *text);
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string text;
    char buffer[16384];
    ssize_t count;
    while ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
        if (count > 0) text.append(buffer, count);
    close(file);
    return count == 0 ? std::optional(std::move(text)) : std::nullopt;
}

Files::Files(std::string folderPath) : folder(std::move(folderPath)) {
    std::error_code ignored;
    if (std::filesystem::create_directories(folder, ignored)) chmod(folder.c_str(), 0700);
    if (access(folder.c_str(), W_OK) == 0) folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder, std::strerror(errno)));
    if (flock(folderDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderDescriptor);
        throw std::runtime_error("the game is already running on the data folder " + folder);
    }
}

Files::~Files() {
    close(folderDescriptor);
}

bool Files::exists(const std::string& name) {
    return read(name).has_value();
}

std::optional<std::string> Files::read(const std::string& name) {
    return read(name, [&](const std::string& text) {
        if (!text.empty() && soundTexts[name] == text) return true;
        const auto json = Json::parse(text);
        if (!json || !json->isObject()) return false;
        soundTexts[name] = text;
        return true;
    });
}

std::optional<std::string> Files::read(const std::string& name, const Check& isReadable) {
    const std::string path = pathOf(name), backupPath = path + ".bak";
    if (!isPresent(path)) return std::nullopt;
    if (auto text = readWholeFile(path); text && isReadable(*text)) return text;

    auto backup = readWholeFile(backupPath);
    if (backup && !isReadable(*backup)) backup.reset();
    Log::error(fmt::format("{} cannot be read and is set aside as .corrupt; {}", name,
                           backup ? "the version before takes its place" : "there is no readable version before it"));
    if (!setAside(path)) return backup;
    if (backup) {
        replace(name, *backup, false);
    } else {
        if (isPresent(backupPath)) setAside(backupPath);
        remove(name);
    }
    return backup;
}

bool Files::setAside(const std::string& path) {
    std::string aside = path + ".corrupt";
    for (int number = 2; isPresent(aside); ++number)
        aside = fmt::format("{}.{}.corrupt", path, number);
    return duplicate(path, aside) || rename(path.c_str(), aside.c_str()) == 0;
}

bool Files::write(const std::string& name, const std::string& text) {
    return readWholeFile(pathOf(name)) == text || replace(name, text, true);
}

bool Files::replace(const std::string& name, const std::string& text, bool keepBackup) {
    const std::string path = pathOf(name), temporary = path + ".tmp", backup = path + ".bak";
    if (writeAndSync(temporary, text)) {
        if (keepBackup && isPresent(path)) {
            unlink(backup.c_str());
            duplicate(path, backup);
        }
        if (rename(temporary.c_str(), path.c_str()) == 0) return true;
    }
    Log::error(fmt::format("{} could not be written: {}", name, std::strerror(errno)));
    unlink(temporary.c_str());
    return false;
}

bool Files::remove(const std::string& name) {
    unlink((pathOf(name) + ".bak").c_str());
    unlink(pathOf(name).c_str());
    return !isPresent(pathOf(name));
}

} // namespace quorrin
