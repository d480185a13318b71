#include "platform/storage/files.hpp"

#include "platform/services/log.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorrin {
namespace {

/// Lists the changes of a set, "+name" for a write, "=name" for a write with no version before and "-name" for a
/// deletion, once every new text is on disk.
constexpr const char* promiseName = "saving.journal";

/// The game names its files with letters, digits and underscores and ends them in ".json"; a journal that names
/// anything else did not come from it, and might reach outside the folder.
bool isOwnFileName(std::string_view name) {
    constexpr std::string_view ending = ".json";
    if (name.size() <= ending.size() || !name.ends_with(ending)) return false;
    name.remove_suffix(ending.size());
    return std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool isOwnChange(std::string_view line) {
    return line.size() > 1 && std::string_view("+=-").find(line.front()) != std::string_view::npos &&
           isOwnFileName(line.substr(1));
}

bool isPresent(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

/// Whether each name of this regular file lies in its folder. The game gives its own files a second name there, so
/// that none ever goes missing; a name elsewhere means that the file is not the game's, as a link would, and that
/// reading it or writing into it would reach outside the folder.
bool hasNamesOnlyHere(const std::string& path, const struct stat& status) {
    if (status.st_nlink == 1) return true;
    nlink_t names = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ignored)) {
        struct stat other;
        if (lstat(entry.path().c_str(), &other) == 0 && other.st_ino == status.st_ino && other.st_dev == status.st_dev)
            ++names;
    }
    return names == status.st_nlink;
}

/// A regular file of the game's own, never a link nor a second name of a file elsewhere.
bool isOwnFile(const std::string& path, const struct stat& status) {
    return S_ISREG(status.st_mode) && hasNamesOnlyHere(path, status);
}

/// Opened so that no pipe or device can hold the game up, and refused unless it is a regular file of at most `most`,
/// and with `isOwn`, one of the game's own.
std::optional<std::string> readRegularFile(const std::string& path, int flags, std::size_t most, bool isOwn = false) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (file < 0) return std::nullopt;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > most ||
        (isOwn && !hasNamesOnlyHere(path, status))) {
        close(file);
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    ssize_t count = 0;
    while (text.size() <= most && ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)))
        if (count > 0) text.append(buffer, count);
    close(file);
    return count == 0 && text.size() <= most ? std::optional(std::move(text)) : std::nullopt;
}

/// The game's own files are never links: one found at their place came from elsewhere, and could reach anything.
std::optional<std::string> readOwnFile(const std::string& path) {
    return readRegularFile(path, O_NOFOLLOW, Files::largestFile, true);
}

/// Moves it to the first free name ending in ".corrupt". A regular file is given the second name first, so that its
/// first never goes missing, whenever the game is killed.
bool setAside(const std::string& path);

/// A link, a second name of a file elsewhere, a folder, a pipe or a device at one of the game's names did not come from
/// the game, and would keep it from reading or writing there. It is moved aside; false if it stays.
bool clearWay(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || isOwnFile(path, status)) return true;
    const std::string name = std::filesystem::path(path).filename();
    const bool isCleared = setAside(path);
    Log::error(
        isCleared ? fmt::format("{} is no file of the game's and is set aside as .corrupt", name)
                  : fmt::format("{} is no file of the game's and cannot be set aside: {}", name, std::strerror(errno)));
    return isCleared;
}

bool writeAndSync(const std::string& path, std::string_view text) {
    if (!clearWay(path)) return false;
    // Never through a link that appeared since, nor blocked by a pipe, nor into a file that has a name elsewhere: it
    // is emptied only once it is known to have no other.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (file < 0) return false;
    struct stat status;
    const bool isAlone = fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
    if (!isAlone || ftruncate(file, 0) != 0) {
        const int failure = isAlone ? errno : EEXIST;
        close(file);
        errno = failure;
        return false;
    }
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) text.remove_prefix(written);
    }
    const bool synced = text.empty() && fsync(file) == 0;
    const int failure = errno; // What stopped the write, rather than what the closing makes of it.
    if (close(file) != 0) return false;
    errno = failure;
    return synced;
}

Files::Trouble troubleOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Files::Trouble::NoRoom;
    case EROFS:
    case EACCES:
    case EPERM: return Files::Trouble::ReadOnly;
    default: return Files::Trouble::Other;
    }
}

/// Gives a file a second name, so that its first never goes missing, whenever the game is killed.
bool duplicate(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) == 0) return true;
    const auto text = readOwnFile(from); // Not every file system has links.
    return text && writeAndSync(to, *text);
}

bool setAside(const std::string& path) {
    std::string aside = path + ".corrupt";
    for (int number = 2; isPresent(aside); ++number)
        aside = fmt::format("{}.{}.corrupt", path, number);
    // What is not the game's own is only renamed: a second name of a file elsewhere is not given a third.
    struct stat status;
    const bool isOwn = lstat(path.c_str(), &status) == 0 && isOwnFile(path, status);
    return (isOwn && duplicate(path, aside)) || rename(path.c_str(), aside.c_str()) == 0;
}

/// Makes the file at `path`, if there is one, the version before, in place of the last.
void keepAsBackup(const std::string& path, const std::string& backup) {
    if (!clearWay(path) || !isPresent(path) || !clearWay(backup)) return;
    unlink(backup.c_str());
    duplicate(path, backup);
}

/// Whether the text is a JSON object with members: the least that every file of the game's holds.
bool holdsMembers(const std::optional<std::string>& text) {
    const auto json = text ? Json::parse(*text) : std::nullopt;
    return json && json->isObject() && json->size() > 0;
}

/// Whether the text holds a value at each of these places.
bool holdsAll(const std::string& text, const std::vector<std::string>& places) {
    if (places.empty()) return true;
    const auto json = Json::parse(text);
    return json && std::ranges::all_of(places, [&](const std::string& place) { return json->holds(place); });
}

} // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::size_t most) {
    return readRegularFile(path, 0, most);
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
    clearWays();
    finishPromisedSet();
}

Files::~Files() {
    close(folderDescriptor);
}

bool Files::exists(const std::string& name) {
    return read(name).has_value();
}

std::optional<std::string> Files::read(const std::string& name) {
    const auto isObject = [&](const std::string& text, bool) {
        if (!text.empty() && soundTexts[name] == text) return Reading{true};
        const auto json = Json::parse(text);
        if (!json || !json->isObject()) return Reading{};
        soundTexts[name] = text;
        return Reading{true};
    };
    return read(name, isObject, false);
}

std::optional<std::string> Files::read(const std::string& name, const Check& check) {
    return read(name, check, true);
}

std::optional<std::string> Files::read(const std::string& name, const Check& check, bool knowsKind) {
    // What the game wrote last counts, whether or not it has reached the folder yet.
    for (const auto* pending : {&gathered, &held})
        if (const auto change = pending->find(name); change != pending->end())
            return change->second && check(*change->second, false).isSound ? change->second : std::nullopt;
    const std::string path = pathOf(name), backupPath = path + ".bak";
    if (!isPresent(path)) return std::nullopt;
    auto text = readOwnFile(path);
    const Reading reading = text ? check(*text, false) : Reading{};
    if (reading.isSound) {
        // That it is JSON says nothing of whether it holds what a file of its kind holds.
        if (knowsKind) readAsSound[name] = true;
        return text;
    }
    readAsSound[name] = false;

    // The check that comes last has read the text that is given back.
    auto backup = readOwnFile(backupPath);
    const bool isBackupSound = backup && check(*backup, false).isSound;
    if (!reading.misfits.empty() && !(isBackupSound && holdsAll(*backup, reading.misfits))) {
        if (check(*text, true).isSound) {
            if (!isToldOf(name, *text)) {
                Log::error(fmt::format("{} has values that are incomplete or of the wrong type, which are read as "
                                       "missing; the file as it was is kept as .corrupt",
                                       name));
                setAside(path);
            }
            return text;
        }
        if (isBackupSound) check(*backup, false);
    }
    if (!isBackupSound) backup.reset();
    Log::error(fmt::format("{} cannot be read and is set aside as .corrupt; {}", name,
                           backup ? "the version before takes its place" : "there is no readable version before it"));
    if (!setAside(path)) return backup;
    if (backup) {
        if (replace(name, *backup, false)) readAsSound[name] = true;
    } else {
        if (isPresent(backupPath)) setAside(backupPath);
        removeNow(name);
    }
    return backup;
}

void Files::warnOfCorrections(const std::string& name, const std::string& text,
                              const Fields::Corrections& corrections) {
    // The start screen reads the game file, and then the scene reads it again.
    if (isToldOf(name, text)) return;
    toldTexts[name] = std::hash<std::string>{}(text);
    constexpr std::size_t mostShown = 10;
    for (std::size_t i = 0; i < std::min(corrections.size(), mostShown); ++i)
        Log::warning(fmt::format("{}: {}", name, corrections[i]));
    if (corrections.size() > mostShown)
        Log::warning(fmt::format("{}: and {} more values are put right", name, corrections.size() - mostShown));
}

bool Files::isToldOf(const std::string& name, const std::string& text) const {
    const auto told = toldTexts.find(name);
    return told != toldTexts.end() && told->second == std::hash<std::string>{}(text);
}

bool Files::isOwnName(const std::string& name) {
    if (isOwnFileName(name)) return true;
    // Its journal would not be trusted at the next start.
    Log::error(fmt::format("The game has no file named \"{}\"", name));
    return false;
}

bool Files::write(const std::string& name, const std::string& text) {
    if (!isOwnName(name)) return false;
    gathered.insert_or_assign(name, text);
    return togetherDepth > 0 || commit();
}

bool Files::writeAnew(const std::string& name, const std::string& text) {
    if (!isOwnName(name)) return false;
    anew.insert(name);
    return write(name, text);
}

bool Files::replace(const std::string& name, const std::string& text, bool keepBackup) {
    const std::string path = pathOf(name), temporary = path + ".tmp", backup = path + ".bak";
    if (writeAndSync(temporary, text)) {
        if (keepBackup) keepAsBackup(path, backup);
        if (clearWay(path) && rename(temporary.c_str(), path.c_str()) == 0) return true;
    }
    Log::error(fmt::format("{} could not be written: {}", name, std::strerror(errno)));
    unlink(temporary.c_str());
    return false;
}

bool Files::remove(const std::string& name) {
    if (!isOwnName(name)) return false;
    gathered.insert_or_assign(name, std::nullopt);
    return togetherDepth > 0 || commit();
}

bool Files::retry() {
    return togetherDepth > 0 || commit();
}

bool Files::removeNow(const std::string& name) {
    readAsSound.erase(name);
    unlink((pathOf(name) + ".bak").c_str());
    unlink(pathOf(name).c_str());
    return !isPresent(pathOf(name));
}

// Sets of files

Files::Together::Together() : files(service<Files>()) {
    ++files.togetherDepth;
}

Files::Together::~Together() {
    if (--files.togetherDepth == 0) files.commit();
}

bool Files::place(const std::string& name, bool beginsAnew) {
    const std::string path = pathOf(name), temporary = path + ".tmp", backup = path + ".bak";
    // Whatever its text, the version before belongs to what the file no longer holds.
    if (beginsAnew && clearWay(backup)) unlink(backup.c_str());
    if (!isPresent(temporary)) return true; // It has taken its place already.
    // One that was not read in this run, as when a save cut short is finished at the start, has at least to hold
    // something.
    const auto verdict = readAsSound.find(name);
    if (!beginsAnew && (verdict != readAsSound.end() ? verdict->second : holdsMembers(readOwnFile(path))))
        keepAsBackup(path, backup);
    if (clearWay(path) && rename(temporary.c_str(), path.c_str()) == 0) {
        readAsSound[name] = true;
        return true;
    }
    const int failure = errno;
    Log::error(fmt::format("{} could not be written: {}", name, std::strerror(failure)));
    errno = failure;
    return false;
}

int Files::carryOut(const std::vector<std::string>& changes) {
    int failure = 0;
    for (const std::string& change : changes) {
        const std::string name = change.substr(1);
        const bool done = change.front() == '-' ? removeNow(name) : place(name, change.front() == '=');
        if (!done && failure == 0) failure = errno != 0 ? errno : EIO;
    }
    return failure;
}

bool Files::commit() {
    // What an earlier save could not write goes along with this one, which may have changed it since.
    std::map<std::string, std::optional<std::string>> set = std::exchange(gathered, {});
    set.insert(held.begin(), held.end());
    std::vector<std::string> changes;
    int failure = 0;
    for (const auto& [name, text] : set) {
        const std::string path = pathOf(name);
        if (!text) {
            if (isPresent(path) || isPresent(path + ".bak")) changes.push_back('-' + name);
        } else if (readOwnFile(path) != *text) {
            changes.push_back((anew.contains(name) ? '=' : '+') + name);
            if (writeAndSync(path + ".tmp", *text)) continue;
            failure = errno;
            Log::error(fmt::format("{} could not be written: {}", name, std::strerror(failure)));
            break;
        } else if (anew.contains(name) && isPresent(path + ".bak")) {
            changes.push_back('=' + name); // The same text, but what came before it did not lead to it.
        }
    }
    const bool isReady = failure == 0;

    // Until the promise is on disk, a kill leaves every old file; from then on the next start finishes the set.
    const std::string promise = pathOf(promiseName), draft = promise + ".tmp";
    std::string promised;
    for (const std::string& change : changes)
        promised += change + '\n';
    const bool isPromised =
        changes.size() < 2 || (isReady && writeAndSync(draft, promised) && clearWay(promise) &&
                               rename(draft.c_str(), promise.c_str()) == 0 && fsync(folderDescriptor) == 0);
    if (!isReady || !isPromised) {
        if (isReady) {
            failure = errno;
            Log::error(fmt::format("{} could not be written: {}", promiseName, std::strerror(failure)));
        }
        if (changes.size() > 1) Log::error("The save could not be written, and every file stays as it was");
        for (const std::string& change : changes)
            if (change.front() != '-') unlink((pathOf(change.substr(1)) + ".tmp").c_str());
        unlink(draft.c_str());
        hold(std::move(set), failure);
        return false;
    }
    failure = carryOut(changes);
    if (changes.size() < 2) {
        if (failure != 0 && !changes.empty()) unlink((pathOf(changes.front().substr(1)) + ".tmp").c_str());
    } else if (failure == 0 && fsync(folderDescriptor) == 0) {
        unlink(promise.c_str()); // Otherwise what failed is tried again at the next start.
    }
    if (failure != 0) {
        hold(std::move(set), failure);
        return false;
    }
    held.clear();
    anew.clear();
    return true;
}

void Files::hold(std::map<std::string, std::optional<std::string>> set, int error) {
    if (held.empty()) ++troubles;
    held = std::move(set); // It holds what was held before, and what came since.
    lastTrouble = troubleOf(error);
}

void Files::clearWays() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().filename());
    // A file itself is left to its first reading, when the version before takes its place.
    for (std::string_view name : names) {
        const std::string path = pathOf(std::string(name));
        if (name == promiseName) clearWay(path);
        if (!name.ends_with(".bak") && !name.ends_with(".tmp")) continue;
        name.remove_suffix(4);
        if (isOwnFileName(name) || name == promiseName) clearWay(path);
    }
}

void Files::finishPromisedSet() {
    const std::string promise = pathOf(promiseName);
    const auto promised = readOwnFile(promise);
    if (!promised && isPresent(promise)) {
        Log::error(
            fmt::format("{} cannot be read and is set aside as .corrupt; every file stays as it was", promiseName));
        setAside(promise);
        unlink(promise.c_str());
    }
    if (promised) {
        std::vector<std::string> changes;
        std::istringstream lines(*promised);
        for (std::string line; std::getline(lines, line);)
            changes.push_back(line);
        if (std::ranges::all_of(changes, isOwnChange)) {
            Log::warning(fmt::format("The last save was cut short; its {} files are put in place", changes.size()));
            carryOut(changes);
            fsync(folderDescriptor);
        } else {
            Log::error(fmt::format("{} lists more than the game's own files and is set aside as .corrupt; every file "
                                   "stays as it was",
                                   promiseName));
            setAside(promise);
        }
        unlink(promise.c_str());
    }
    // What is left was never promised.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().extension() == ".tmp") unlink(entry.path().c_str());
}

} // namespace quorrin
