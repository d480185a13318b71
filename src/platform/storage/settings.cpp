/*
 * Holds the run's settings as one JSON object, empty until load() or set() fills it. Loading
 * checks the path, the kind of file and its size before it reads and parses, and throws at the
 * first check that fails.
 */
#include "platform/storage/settings.hpp"

#include "platform/storage/files.hpp"

#include <cerrno>
#include <cstring>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/stat.h>

namespace quorrin::Settings {
namespace {

struct Values {
    Json json = Json::object();
};

} // namespace

std::string get(std::string_view key) {
    const Json value = runState<Values>().json[key];
    return value.isNull() ? std::string() : value.toText();
}

void set(std::string_view key, const std::string& value) {
    runState<Values>().json.set(key, value);
}

void load(const std::string& path, bool isNamed) {
    struct stat status;
    // Unlike stat, lstat looks at a link itself: one that leads nowhere is no missing file, and
    // fails with a message below.
    if (!isNamed && lstat(path.c_str(), &status) != 0 && errno == ENOENT) return;
    // A folder, a pipe, a socket or a device is refused before it is opened, and a pipe is never waited on.
    const std::string file = "the settings file " + path;
    if (stat(path.c_str(), &status) != 0)
        throw std::runtime_error(fmt::format("{} cannot be read: {}", file, std::strerror(errno)));
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(file + " is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > largestFile)
        throw std::runtime_error(fmt::format("{} is larger than {} MB", file, largestFile >> 20));
    // Cleared so that a failure which sets no errno is not explained by an older error.
    errno = 0;
    const auto text = readWholeFile(path, largestFile);
    if (!text)
        throw std::runtime_error(errno == 0 ? file + " cannot be read"
                                            : fmt::format("{} cannot be read: {}", file, std::strerror(errno)));
    const auto json = Json::parse(*text);
    if (!json || !json->isObject()) throw std::runtime_error(file + " is not a JSON object");
    // Replaces the whole object, including what set() stored before; a load that throws leaves it
    // as it was.
    runState<Values>().json = *json;
}

} // namespace quorrin::Settings
