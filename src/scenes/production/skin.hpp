#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorrin {

/// What tells one production scene from the next. Every sheet in assets/art/production has the same sprites.
struct Skin {
    std::string id;
    /// The top of the chimney in each of the three house sprites.
    std::array<float, 3> chimneyTops;

    bool isOnIce() const { return id.ends_with('2'); }
    std::string sprite(const std::string& name) const { return "production/" + id + "/" + name; }
    /// A building's three stages of growth.
    std::vector<std::string> stages(const std::string& name) const {
        return {sprite(name + "1"), sprite(name + "2"), sprite(name + "3")};
    }
};

} // namespace quorrin
