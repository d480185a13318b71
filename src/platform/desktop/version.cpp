/*
 * Takes the version text from the QUORRIN_VERSION macro at compile time.
 */
#include "platform/desktop/version.hpp"

namespace quorrin {

const char* const programVersion = QUORRIN_VERSION;

} // namespace quorrin
