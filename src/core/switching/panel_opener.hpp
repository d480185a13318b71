#pragma once

#include "platform/scene/object.hpp"

namespace quorrin {

/// For Layout::onClicked: opens this panel, unless the tap is the second of two quick ones.
std::function<void(Object&)> panelOpener(std::string sceneName);

} // namespace quorrin
