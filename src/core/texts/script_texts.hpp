#pragma once

#include "platform/text/sentences.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorrin {

/// The texts that code puts together while the game runs, in the player's language.
class ScriptTexts {
public:
    /// A key with no text logs errors and gives "(english: key)".
    static std::string Localize(std::string_view key);
    static bool HasKey(std::string_view key);
    /// A whole sentence with its figures in their places and its words in the forms that go with them, as
    /// `fillSentence` reads the text: each language orders and bends its own words around a number.
    static std::string Sentence(std::string_view key, std::initializer_list<Figure> figures);
    /// A caption and its value, "Time left: 3h" or "剩余时间：3h": Chinese writes nothing after a full-width colon.
    static std::string Captioned(std::string_view key, std::string_view value);
};

} // namespace quorrin
