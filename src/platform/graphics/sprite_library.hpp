#pragma once

#include <string>

namespace quorrin {

/// Sprites chosen by category and label: those of one sheet whose ids read "<category>_<label>".
struct SpriteLibrary {
    std::string sheet;

    std::string sprite(const std::string& category, const std::string& label) const {
        return sheet + "/" + category + "_" + label;
    }
};

} // namespace quorrin
