#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace quorrin {

/// Decides which frames are drawn. The game steps 60 times a second whatever happens; a frame is drawn only when what
/// is on screen has changed, and no more often than the player's attention asks for: 60 a second while the player
/// plays, 30 once nothing the player set going has moved for a few seconds, 15 while the window is not in focus. An
/// idle game is left open for hours, and most of that time nobody looks at it closely.
class DrawPacing {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int fullRate = 60, restingRate = 30, unfocusedRate = 15;
    /// How long after the last touch, fling or panel the game counts as at rest.
    static constexpr std::chrono::seconds restAfter{3};

    explicit DrawPacing(std::function<Clock::time_point()> clock);

    /// The player pressed, moved a held finger, turned the wheel or typed.
    void noteInput();
    /// Once a frame: whether something the player set going still moves (a finger is down, a view coasts after a
    /// fling, a panel comes or goes).
    void noteBusy(bool isBusy);
    void setFocus(bool focused);
    /// The picture must be drawn again even if nothing in it changed: the window was uncovered, shown or resized.
    void invalidate() { isStale = true; }

    /// The most frames a second that are drawn now.
    int rate() const;
    /// Whether enough time has passed since the last drawn frame for another. Cheap: ask it before working out what
    /// is on screen.
    bool isDue() const;
    /// How long the loop may sleep after a step: a 60th of a second while the game is played, else until the next frame
    /// may be drawn, so that a game at rest wakes only as often as it draws. Input wakes it at once.
    Clock::duration wakeInterval() const { return std::chrono::microseconds(1'000'000 / rate()); }
    /// Into how many steps the time since the last one is cut, so that the game steps 60 times a second however
    /// seldom the loop wakes. A longer stall stays one step, which the engine cuts short, as it always did.
    static int stepsIn(Clock::duration elapsed);
    /// Whether a due frame whose picture has this fingerprint is to be drawn.
    bool isWanted(std::uint64_t fingerprint) const { return isStale || fingerprint != drawnFingerprint; }
    /// After drawing. A picture that is not final yet (it stretched rasters while a zoom settles) is drawn again.
    void drew(std::uint64_t fingerprint, bool isFinal = true);

private:
    std::function<Clock::time_point()> clock;
    Clock::time_point lastInput, lastBusy, lastDrawn;
    std::uint64_t drawnFingerprint = 0;
    bool focused = true;
    bool isStale = true;
};

} // namespace quorrin
