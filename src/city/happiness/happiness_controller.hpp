#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

struct Shortage;

/// The happiness of the open continent's Rodive, from 0 to 100, and the factor that it puts on production.
class HappinessController : public Component {
public:
    static double getHappiness();
    /// The factor follows.
    void setHappiness(double happiness);

    double getHappinessFactor() const { return happinessFactor; }
    /// Also makes it the current factor.
    double calculateFactorOutOfHappiness(double happiness);
    /// The mean of the factors before and after the time away.
    double getFactorForIdleCashCalculation() const { return factorForIdleCalculation; }

    /// One hour of shortage.
    void setHappinessWhenPlaying(int notEntertainedRodive, int notFedRodive);
    /// All the hours of shortage since the city was left.
    void setHappinessWhenComingBack();
    /// Gives the figures of a production scene the face that goes with the happiness.
    void setVovuvMood();

private:
    /// Tells the city manager where the time away has left the workers, and returns what they missed.
    static std::vector<Shortage> catchUpOnShortages();

    double happinessFactor = 0;
    double factorForIdleCalculation = 0;
};

} // namespace quorrin
