#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Answers the two buttons that lead out of a production scene: "MapButton" and "CityButton".
class MapButtonController : public Component {
public:
    void OnMapButtonClicked();
    void OnCityButtonClicked();
    /// Shows both buttons, and hides them the next time.
    void toggleIcons();

protected:
    void onStart() override;

private:
    Handle<Object> locationsButtonTrans, cityButtonTrans;
    bool areToggledOn = false;
};

} // namespace quorrin
