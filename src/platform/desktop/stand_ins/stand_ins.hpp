#pragma once

namespace quorrin {

/// Provides the desktop's stand-in for each service that only a phone has.
void provideStandIns();

} // namespace quorrin
