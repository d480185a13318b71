/*
 * Looks up texts by key and builds sentences and captions from them. Both go through Localize, so
 * a missing key shows as a visible placeholder instead of stopping the caller.
 */
#include "core/texts/script_texts.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/text/localisation.hpp"

namespace quorrin {

std::string ScriptTexts::Localize(std::string_view key) {
    if (const std::string* text = Localisation::find(key)) return *text;
    const std::string name(key);
    OrvelLogger::Error("ScriptTexts: Cannot find <ScriptText:" + name + "> transform");
    OrvelLogger::Error("ScriptTexts.getString(): key <" + name + "> not found: ");
    return "(english: " + name + ")";
}

std::string ScriptTexts::Sentence(std::string_view key, std::initializer_list<Figure> figures) {
    return fillSentence(Localize(key), Localisation::language(), figures);
}

bool ScriptTexts::HasKey(std::string_view key) {
    // Lets a caller test for a text without the errors that Localize would log.
    return Localisation::find(key) != nullptr;
}

std::string ScriptTexts::Captioned(std::string_view key, std::string_view value) {
    const std::string caption = Localize(key);
    // The escape is the full-width colon; a caption with any other ending gets a space.
    return caption + (caption.ends_with("\uff1a") ? "" : " ") + std::string(value);
}

} // namespace quorrin
