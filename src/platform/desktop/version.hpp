#pragma once

namespace quorrin {

extern const char* const programVersion;

} // namespace quorrin
