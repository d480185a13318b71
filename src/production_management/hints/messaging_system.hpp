#pragma once

#include "platform/scene/component.hpp"

#include <array>

namespace quorrin {

class FloorControler;

/// The quiet hints of a production scene: marks on the overview and prestige buttons, exhausted workers, the arrow
/// to an affordable house, and the daily reward's button.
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

    Handle<Object> exclamationMark, prestigeExclamationMark, arrowRight, dailyRewardButton;
    Handle<FloorControler> floors;
    std::string sceneId;
    bool buttonClicked = false;
    float emotionTimer = 0;
};

} // namespace quorrin
