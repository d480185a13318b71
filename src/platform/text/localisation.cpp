/*
 * Finds texts by key in one table per language, each read from the assets the first time it is
 * asked for and then kept. The chosen language is held for the run and stored in the preferences
 * when it is changed.
 */
#include "platform/text/localisation.hpp"

#include "platform/scene/scheduler.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"

#include <map>

namespace quorrin::Localisation {
namespace {

constexpr auto preferenceKey = "Language";
using Table = std::map<std::string, std::string, std::less<>>;

struct Choice {
    // The device's language is only a fallback here; nothing is stored until setLanguage() is
    // called.
    std::string language = Preferences::getString(preferenceKey, service<Device>().language());
};

// Tables are never removed or changed once filled, so the pointers handed out stay valid.
const std::string* findIn(std::string_view language, std::string_view key) {
    static std::map<std::string, Table, std::less<>> tables; // Assets never change, so runs may share them.
    auto table = tables.find(language);
    if (table == tables.end()) {
        // Entered even if the language has no files, so that they are not looked for at each
        // lookup.
        table = tables.emplace(language, Table()).first;
        for (Entry& entry : entriesOf(language))
            table->second.emplace(std::move(entry.key), std::move(entry.text));
    }
    const auto found = table->second.find(key);
    return found == table->second.end() ? nullptr : &found->second;
}

} // namespace

const std::string& language() {
    return runState<Choice>().language;
}

void setLanguage(const std::string& language) {
    runState<Choice>().language = language;
    Preferences::setString(preferenceKey, language);
    // Comes last, so that whoever is told already finds the new language.
    runState<Scheduler>().notifyLanguageChanged();
}

const std::string* find(std::string_view key) {
    const std::string* text = findIn(language(), key);
    return text ? text : findIn(fallbackLanguage, key);
}

std::vector<Entry> entriesOf(std::string_view language) {
    std::vector<Entry> entries;
    // The name becomes part of a path, and must not lead out of its folder.
    if (language.find_first_of("./") != std::string_view::npos) return entries;
    for (const std::string& file : Assets::list("text/" + std::string(language))) {
        for (const std::string& line : split(Assets::read(file).value_or(""), '\n')) {
            const size_t equals = line.find('=');
            if (line.starts_with('#') || equals == std::string::npos) continue;
            entries.push_back(
                {line.substr(0, equals), replaceAll(replaceAll(line.substr(equals + 1), "\\n", "\n"), "\\s", " ")});
        }
    }
    return entries;
}

} // namespace quorrin::Localisation
