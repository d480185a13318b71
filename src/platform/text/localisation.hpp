#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's texts: the key=value lines of assets/text/<language>/*.txt. Everything after the first "=" counts,
/// "\n" is a line break, "\s" a blank that editors will not trim, and "#" begins a comment line.
namespace quorrin::Localisation {

inline constexpr std::string_view fallbackLanguage = "English";

/// "English", "German", "Chinese" and so on. It is kept in the preferences; at first it is the device's.
const std::string& language();
/// Keyed labels follow at once, and every component is told.
void setLanguage(const std::string& language);

/// The text in the current language, else in English, else null.
const std::string* find(std::string_view key);

struct Entry {
    std::string key, text;
};
/// Every line of a language as it stands in the files.
std::vector<Entry> entriesOf(std::string_view language);

} // namespace quorrin::Localisation
