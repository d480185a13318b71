#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// The shop: one long page of sections under an awning.
Layout shopScene();

} // namespace quorrin
