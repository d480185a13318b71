#pragma once

#include <string>
#include <string_view>

namespace quorrin {

/// The texts that code puts together while the game runs, in the player's language.
class ScriptTexts {
public:
    /// A key with no text logs errors and gives "(english: key)".
    static std::string Localize(std::string_view key);
    static bool HasKey(std::string_view key);
};

} // namespace quorrin
