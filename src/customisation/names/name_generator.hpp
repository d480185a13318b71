#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorrin {

/// Names newly hired managers from a list of forenames and a list of surnames.
class NameGenerator {
public:
    /// With the game's own lists.
    NameGenerator();
    /// Each text holds one name a line.
    NameGenerator(std::string_view foreNameText, std::string_view surNameText);

    static std::string CreateRandomName();
    std::string CreateRandomNameImpl() const;

private:
    std::vector<std::string> foreNames;
    std::vector<std::string> surNames;
};

} // namespace quorrin
