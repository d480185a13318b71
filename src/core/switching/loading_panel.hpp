#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Fills in a "LoadingPanel" and shows it: a tip, and the picture named after the destination if it has one.
void showLoadingPanel(Object& panel, const std::string& destination);

/// Sets the panel's bar, from 0 to 1, and its percentage.
void showLoadingProgress(Object& panel, float progress);

} // namespace quorrin
