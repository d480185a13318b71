#pragma once

#include "platform/scene/routine.hpp"

#include <string>

namespace quorrin {

/// Sends copies of the save files to the web API. The request is on its way as soon as the routine is started.
Routine uploadJsonToServer();
/// The body of that request: an array with one object for each file, keyed by the name of its type.
std::string createAllJSonsString();

} // namespace quorrin
