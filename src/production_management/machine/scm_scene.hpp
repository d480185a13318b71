#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "SCMScene": the machine of the city that it is opened over.
Layout scmScene();

} // namespace quorrin
