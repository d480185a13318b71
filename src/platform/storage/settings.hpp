#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Addresses, keys and links, read at the start from settings.json: one flat object of texts. The README lists them.
namespace quorrin::Settings {

/// Empty unless it is set.
std::string get(std::string_view key);
void set(std::string_view key, const std::string& value);
/// The largest settings file that is read: a few dozen texts take a few kilobytes.
inline constexpr std::size_t largestFile = 1 << 20;

/// A missing file sets nothing, unless the player named it. Throws with a message for the player, at once, if it is
/// anything but a readable regular file of at most `largestFile` that holds a JSON object.
void load(const std::string& path, bool isNamed = false);

} // namespace quorrin::Settings
