#pragma once

#include <string>

namespace quorrin {

/// Opens "Congratulations" over the shop, after saving.
void showCongratulations(std::string type, std::string name);

} // namespace quorrin
