#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Brings Zezo into a city with super candies, a minute after he last left. It shows him through the objects of
/// cityZezoOffer().
class CityZezoBoost : public Component {
public:
    void OnZezoBonusClicked();
    /// Ends the current offer; the wait for the next begins.
    void resetTimer();
    /// Explains the offer for a moment.
    void openInfoPanelZezo();

protected:
    void onStart() override;
    void onFrame() override;

private:
    Handle<Object> zezo;
    Handle<Object> zezoSign;
    Handle<Object> zezoInfoPanel;
    RoutineHandle hidingInfo;
    float time = 0;
    float appearanceTimer = 0;
};

} // namespace quorrin
