/*
 * Turns time without food or entertainment into lost happiness, and happiness into a production
 * factor, using nothing but its arguments. reviewAbsence lists the shortages of an absence,
 * calculateHappinessDecrease applies such a list, and happinessFactorOf reads the factor from a
 * table. Losses count in full hours; the part of an hour left over is kept by the returned mark,
 * which lies at that hour's start.
 */
#include "city/happiness/happiness_rules.hpp"

#include "platform/text/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace quorrin {

namespace {

struct FactorStep {
    double from;
    double factor;
};
// Must run from high to low, because the first step that is reached wins: 75 passes 100 and 80 and
// stops at 70, for a factor of 0.9.
constexpr FactorStep factorSteps[] = {{100, 1.25}, {80, 1.0}, {70, 0.9},  {60, 0.8},  {50, 0.7},
                                      {40, 0.65},  {30, 0.6}, {20, 0.57}, {10, 0.53}, {0, 0.5}};

/// The points lost in an hour in which everybody lacks one need.
constexpr double hourlyLoss = 5.0 / 3;

// 7300 seconds are 2 hours. A negative span, from a start later than now, counts as 0.
int getFullHoursPassedForSeconds(double seconds) {
    return std::max(truncateToInt(seconds / secondsPerHour), 0);
}

/// The latest moment that lies a whole number of hours after `start` plus `delay` seconds.
Ticks getTicksSinceLastHourPassed(Ticks start, double delay, Ticks now) {
    // If the delay ended 9000 seconds ago, 1800 remain after two full hours, and the result is
    // 1800 seconds before now.
    return addSeconds(now, -std::fmod(secondsBetween(start, now) - delay, secondsPerHour));
}

/// Notes the supplies that have ended. Returns the hour mark of the last one, or 0.
Ticks reviewSupplies(const NeedWhenLeft& need, Ticks now, Absence::Need& outcome, std::vector<Shortage>& shortages) {
    Ticks mark = 0;
    for (const Supply* supply : need.supplies) {
        const double overdue = secondsBetween(supply->startTimeTicks, now) - supply->supplyTime;
        if (!supply->isFilled() || overdue <= 0) continue;
        // Set before the check for a full hour, so that a supply that ended ten minutes ago
        // already starts its hour, though it adds no shortage yet. With several ended supplies the
        // last in the list decides.
        mark = getTicksSinceLastHourPassed(supply->startTimeTicks, std::trunc(supply->supplyTime), now);
        if (overdue < secondsPerHour) continue;
        shortages.push_back({supply->actualSupply, getFullHoursPassedForSeconds(overdue)});
        outcome.ranOut = true;
    }
    return mark;
}

} // namespace

double happinessFactorOf(double happiness) {
    for (const FactorStep& step : factorSteps)
        if (happiness >= step.from) return step.factor;
    return 0;
}

double calculateHappinessDecrease(double happiness, const std::vector<Shortage>& shortages, int totalWorkers) {
    // Keeps the divisions below from dividing by 0.
    if (totalWorkers <= 0) return happiness;
    double unsupplied = 0;
    // The sum sets the floor: everybody lacking one need gives 50, everybody lacking both gives 0.
    // With 60 of 100 workers short for 3 hours the floor is 70; a happiness of 90 loses 0.6 * 3 *
    // 5/3 = 3 and becomes 87.
    for (const Shortage& shortage : shortages)
        unsupplied += shortage.workers;
    // After a prestige the supplies can have held more workers than are left.
    const double floor = std::max(fullHappiness - 50 * unsupplied / totalWorkers, 0.0);
    for (const Shortage& shortage : shortages) {
        const double share = static_cast<double>(shortage.workers) / totalWorkers;
        happiness = std::max(floor, happiness - share * shortage.hours * hourlyLoss);
    }
    return happiness;
}

Absence reviewAbsence(const NeedWhenLeft& entertainment, const NeedWhenLeft& food, int workers, Ticks decreaseMark,
                      Ticks now) {
    // In a city with no workers and no supplies the mark moves up to now, so that workers who come
    // later are not charged for the empty hours.
    if (entertainment.supplied == 0 && food.supplied == 0 && workers == 0) decreaseMark = now;

    Absence absence;
    // Supplies can cover more workers than there are, and the surplus must not count as a negative
    // shortage.
    absence.entertainment.unsuppliedAtStart = std::max(workers - entertainment.supplied, 0);
    absence.food.unsuppliedAtStart = std::max(workers - food.supplied, 0);
    for (const int unsupplied : {absence.entertainment.unsuppliedAtStart, absence.food.unsuppliedAtStart})
        if (unsupplied > 0)
            absence.shortages.push_back({unsupplied, getFullHoursPassedForSeconds(secondsBetween(decreaseMark, now))});
    // Has to be read before reviewSupplies appends to the same list, or supplies that ran out
    // later would look like a shortage from the start.
    const bool shortAtStart = !absence.shortages.empty();

    const Ticks boredMark = reviewSupplies(entertainment, now, absence.entertainment, absence.shortages);
    const Ticks hungryMark = reviewSupplies(food, now, absence.food, absence.shortages);
    // A shortage from the start keeps its own rhythm: after 2.5 hours the mark lies half an hour
    // back. Otherwise the earlier of two marks is taken, and with only one the maximum picks it,
    // as the other is 0.
    if (shortAtStart)
        absence.decreaseMark = getTicksSinceLastHourPassed(decreaseMark, 0, now);
    else if (boredMark > 0 && hungryMark > 0)
        absence.decreaseMark = std::min(boredMark, hungryMark);
    else if (boredMark > 0 || hungryMark > 0)
        absence.decreaseMark = std::max(boredMark, hungryMark);
    else
        absence.decreaseMark = decreaseMark;
    return absence;
}

} // namespace quorrin
