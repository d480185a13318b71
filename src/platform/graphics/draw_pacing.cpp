#include "platform/graphics/draw_pacing.hpp"

namespace quorrin {
namespace {

/// The loop wakes at 60 a second with some jitter; half a wake-up of slack keeps 30 from slipping to 20.
constexpr auto slack = std::chrono::microseconds(1'000'000 / DrawPacing::fullRate / 2);

} // namespace

DrawPacing::DrawPacing(std::function<Clock::time_point()> clock) : clock(std::move(clock)) {
    lastInput = lastBusy = lastDrawn = this->clock() - restAfter;
}

void DrawPacing::noteInput() {
    lastInput = clock();
}

void DrawPacing::noteBusy(bool isBusy) {
    if (isBusy) lastBusy = clock();
}

void DrawPacing::setFocus(bool isFocused) {
    focused = isFocused;
    // Turning to the game is as good as a touch. What the player did before looking away does not count, but what is
    // done to the window without focus does.
    if (focused) {
        lastInput = clock();
    } else {
        lastInput = lastBusy = clock() - restAfter;
    }
}

int DrawPacing::rate() const {
    const auto now = clock();
    if (now - lastInput < restAfter) return fullRate;
    if (!focused) return unfocusedRate;
    return now - lastBusy < restAfter ? fullRate : restingRate;
}

int DrawPacing::stepsIn(Clock::duration elapsed) {
    constexpr auto step = std::chrono::microseconds(1'000'000 / fullRate);
    // Half a step of slack either way, and one step more than a window in the background sleeps through.
    constexpr int most = fullRate / unfocusedRate + 1;
    const int steps = static_cast<int>((elapsed + step / 2) / step);
    return steps > 1 && steps <= most ? steps : 1;
}

bool DrawPacing::isDue() const {
    return clock() - lastDrawn >= std::chrono::microseconds(1'000'000 / rate()) - slack;
}

void DrawPacing::drew(std::uint64_t fingerprint, bool isFinal) {
    lastDrawn = clock();
    drawnFingerprint = fingerprint;
    isStale = !isFinal;
}

} // namespace quorrin
