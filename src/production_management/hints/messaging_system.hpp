#pragma once

#include "platform/scene/component.hpp"

#include <array>

namespace quorrin {

class FloorControler;
class ScrollView;

/// The quiet hints of a production scene: marks on the overview and prestige buttons, exhausted workers, the arrow
/// to an affordable house out of sight, and the daily reward's button.
class MessagingSystem : public Component {
public:
    /// The tap on the arrow, which then stays away for this visit.
    void scrollToFirstLockedTransform();
    int getPrestigeCounter() const;

protected:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    /// Cash a second of the floors, the train and the harbour.
    using Rates = std::array<double, 3>;

    void showBalance(const Rates& rates);
    void exhaustWorkersOf(int link);
    void showNextFloorArrow();
    bool canAffordPrestige() const;
    bool isWhollyInView(const Object& target) const;

    Handle<Object> exclamationMark, prestigeExclamationMark, arrowRight, dailyRewardButton;
    Handle<FloorControler> floors;
    Handle<ScrollView> view;
    std::string sceneId;
    bool buttonClicked = false;
    /// The cash once passed the price of the plot for sale.
    bool isArrowEarned = false;
    float emotionTimer = 0;
};

} // namespace quorrin
