#pragma once

#include "platform/scene/routine.hpp"

namespace quorrin {

/// For `co_await`: holds a routine until `read()` gives `value`.
template <class T, class Read>
Wait WaitForValue(Read read, T value) {
    return until([read, value] { return read() == value; });
}

} // namespace quorrin
