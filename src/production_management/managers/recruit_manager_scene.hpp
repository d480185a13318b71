#pragma once

#include "platform/scene/layout.hpp"

namespace quorrin {

/// "RecruitManagerScene": opened over a production scene with the element to staff.
Layout recruitManagerScene();

/// The card of one manager, with a button that moves it into or out of the seat and one that sells it.
Layout managerBox(std::string name, bool isAssigned);

} // namespace quorrin
