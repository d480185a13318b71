#pragma once

#include <string>
#include <string_view>

/// Addresses, keys and links, read at the start from settings.json: one flat object of texts. The README lists them.
namespace quorrin::Settings {

/// Empty unless it is set.
std::string get(std::string_view key);
void set(std::string_view key, const std::string& value);
/// A missing file sets nothing. Throws with a message for the player if the file is not a JSON object.
void load(const std::string& path);

} // namespace quorrin::Settings
