#pragma once

#include "platform/services/time.hpp"

#include <string>

namespace quorrin {

class Fields;

/// A timed boost: one from the inventory, or the record of a video boost that is extended again and again.
/// It runs on the local clock, so it goes on while the game is closed.
struct BoostInfo {
    BoostInfo() = default;
    /// An inventory boost, not yet started.
    BoostInfo(std::string name, int amount, int factor, float durationInSeconds);
    /// A video boost's record: factor 2 and no time.
    explicit BoostInfo(std::string name);

    std::string name;
    int amount = 0;
    int factor = 0;
    /// The length of one boost; on a video record, all the seconds ever added.
    float durationInSeconds = 0;
    /// 0 while the boost is not running.
    Ticks startTimeTicksOfFirstBoost = 0;
    float totalBoostTimeInSeconds = 0;

    bool isStarted() const { return startTimeTicksOfFirstBoost != 0; }
    /// Asking after the end clears the clock. Skills lengthen a boost when it is granted, so this is plain time.
    float getRemainingBoostTimeInSeconds();
    float getRemainingBoostTimeForCityInSeconds() { return getRemainingBoostTimeInSeconds(); }
    bool timeEnded() const;
    /// A clock set back before the start would make the boost longer than it is; its run begins again now.
    void catchClockSetBack();
    /// Extends the current run or, if there is none, starts one now.
    void addBoostDurationAndStartBoost(float boostTimeInSeconds);
    void startBoostInList();

    /// The time left, or nothing when there is none.
    std::string ToString();
    /// "1h 02m 05s ".
    static std::string TimeToString(float seconds);
    /// "01:02:05", with the days in front once there are any.
    static std::string TimeSpanToString(float seconds);

    void describe(Fields& f);

private:
    float elapsedSeconds() const;

    bool hasEnded = false;
};

} // namespace quorrin
