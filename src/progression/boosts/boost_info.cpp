/*
 * Keeps a boost's time as a start on the clock plus a total length, and works out the rest when
 * asked instead of counting down. addBoostDurationAndStartBoost lengthens a run, while
 * startBoostInList sets the total to the length of one boost. Asking for the remaining time also
 * closes a run that is over: it clears the clock and leaves hasEnded behind for timeEnded to
 * report.
 */
#include "progression/boosts/boost_info.hpp"

#include "platform/storage/fields.hpp"
#include "platform/text/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace quorrin {

BoostInfo::BoostInfo(std::string name, int amount, int factor, float durationInSeconds)
    : name(std::move(name)), amount(amount), factor(factor), durationInSeconds(durationInSeconds) {}

BoostInfo::BoostInfo(std::string name) : BoostInfo(std::move(name), 1, 2, 0) {}

float BoostInfo::elapsedSeconds() const {
    return static_cast<float>(secondsBetween(startTimeTicksOfFirstBoost, Time::clock()));
}

void BoostInfo::catchClockSetBack() {
    if (isStarted() && elapsedSeconds() < 0) startTimeTicksOfFirstBoost = Time::clock();
}

float BoostInfo::getRemainingBoostTimeInSeconds() {
    // A boost still waiting in line has no start either; it gets 0 here without being marked as
    // ended.
    if (!isStarted()) return 0;
    catchClockSetBack();
    const float remaining = totalBoostTimeInSeconds - elapsedSeconds();
    if (remaining >= 0) return remaining;
    totalBoostTimeInSeconds = 0;
    startTimeTicksOfFirstBoost = 0;
    hasEnded = true;
    return 0;
}

bool BoostInfo::timeEnded() const {
    // hasEnded covers a run whose clock is already cleared; the second half finds one that nobody
    // has asked about since it ran out.
    return hasEnded || (isStarted() && elapsedSeconds() > totalBoostTimeInSeconds);
}

void BoostInfo::addBoostDurationAndStartBoost(float boostTimeInSeconds) {
    // A run may have ended unnoticed, and the new time must not go towards the gap since.
    getRemainingBoostTimeInSeconds();
    // A running boost keeps its start: with 1800 s granted and 600 s gone, another 1800 s makes
    // the total 3600 and leaves 3000.
    if (!isStarted()) startTimeTicksOfFirstBoost = Time::clock();
    hasEnded = false;
    durationInSeconds += boostTimeInSeconds;
    totalBoostTimeInSeconds += boostTimeInSeconds;
}

void BoostInfo::startBoostInList() {
    if (!isStarted()) startTimeTicksOfFirstBoost = Time::clock();
    totalBoostTimeInSeconds = durationInSeconds;
}

std::string BoostInfo::ToString() {
    const float remaining = getRemainingBoostTimeInSeconds();
    return remaining > 0 ? TimeToString(remaining) : "";
}

std::string BoostInfo::TimeToString(float seconds) {
    const int whole = std::max(0, truncateToInt(std::round(seconds)));
    return fmt::format("{}h {:02}m {:02}s ", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string BoostInfo::TimeSpanToString(float seconds) {
    // Fractions are cut off here, where TimeToString rounds. 90061 s is one day and 01:01:01, so
    // it reads "01:01:01:01".
    const int whole = std::max(0, truncateToInt(seconds));
    const int days = whole / 86400;
    const std::string rest = fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return days > 0 ? fmt::format("{:02}:{}", days, rest) : rest;
}

void BoostInfo::describe(Fields& f) {
    f("name", name);
    f("amount", amount);
    f("factor", factor);
    f("durationInSeconds", durationInSeconds);
    f("startTimeTicksOfFirstBoost", startTimeTicksOfFirstBoost);
    f("totalBoostTimeInSeconds", totalBoostTimeInSeconds);
}

} // namespace quorrin
