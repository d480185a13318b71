#pragma once

namespace quorrin {

/// The guard against double taps. All buttons share its one window.
class DoubleClickSuppressor {
public:
    static constexpr double suppressTime = 0.5;

    /// True if this tap follows the last accepted one too closely and is to be dropped.
    static bool suppress();

private:
    double lastTime = 0;
};

} // namespace quorrin
