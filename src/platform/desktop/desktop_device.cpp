/*
 * Answers the game's questions about the machine from uname and the environment, hands links to a
 * child process, and works out local time and the per-user folders. openUrl and poll share the
 * list of running children: one adds to it, the other clears it, so poll has to be called
 * regularly.
 */
#include "platform/desktop/desktop_device.hpp"

#include "platform/desktop/version.hpp"
#include "platform/services/log.hpp"

#include <SDL.h>
#include <ctime>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorrin {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative value counts as unset, as the XDG rules ask. With the variable unset and
// HOME=/home/player, the data folder is /home/player/.local/share/quorrin.
std::string gameFolder(const char* variable, const char* belowHome) {
    const std::string base = environment(variable);
    return (base.starts_with('/') ? base : environment("HOME") + belowHome) + "/quorrin";
}

utsname machine() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string DesktopDevice::model() const {
    return std::string("Desktop ") + machine().machine;
}

std::string DesktopDevice::operatingSystem() const {
    return std::string(machine().sysname) + " " + machine().release;
}

// The first variable that is not empty decides alone: LC_ALL=C gives English even beside
// LANG=de_DE.UTF-8, while de_AT.UTF-8 matches the prefix de and gives German.
std::string DesktopDevice::language() const {
    static constexpr std::pair<const char*, const char*> languages[] = {
        {"de", "German"},  {"es", "Spanish"}, {"zh", "Chinese"}, {"pt", "Portuguese"},
        {"it", "Italian"}, {"fr", "French"},  {"ru", "Russian"}};
    std::string locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = environment(variable);
    for (const auto& [code, name] : languages)
        if (locale.starts_with(code)) return name;
    return "English";
}

std::string DesktopDevice::appVersion() const {
    return programVersion;
}

void DesktopDevice::openUrl(const std::string& url) {
    // xdg-open would take a leading dash for an option.
    if (url.empty() || url.starts_with('-')) return;
    std::string program = "xdg-open", argument = url;
    // No shell is involved, so characters such as & in a link reach the program unchanged.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    if (pid_t opener = 0; posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environ) == 0)
        openers.push_back(opener);
    else
        Log::warning("Links cannot be opened without xdg-open");
}

void DesktopDevice::poll() {
    // waitpid gives 0 while the child still runs. Its pid (now reaped) or -1 (nothing to wait for)
    // both end the tracking; unreaped children would stay as zombies.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

void DesktopDevice::share(const std::string& text, const std::string&) {
    SDL_SetClipboardText(text.c_str());
}

Ticks localClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    static const Ticks unixEpoch = DateTime{1970}.ticks();
    // The offset is in seconds east of UTC, summer time included: at UTC+2 it adds 7200.
    // Nanoseconds are divided by 100, so half a second adds 5000000 ticks.
    return unixEpoch + (now.tv_sec + local.tm_gmtoff) * ticksPerSecond + now.tv_nsec / 100;
}

std::string defaultDataFolder() {
    return gameFolder("XDG_DATA_HOME", "/.local/share");
}

std::string defaultSettingsFile() {
    return gameFolder("XDG_CONFIG_HOME", "/.config") + "/settings.json";
}

std::string defaultLogFolder() {
    return gameFolder("XDG_STATE_HOME", "/.local/state");
}

} // namespace quorrin
