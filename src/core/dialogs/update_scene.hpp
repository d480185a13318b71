#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "UpdateScene": what is new in this version, and the way to the community.
Layout updateScene();

} // namespace quorrin
