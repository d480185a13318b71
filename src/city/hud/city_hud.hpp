#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Animator;
class CityController;
class Image;
class Label;

/// Keeps a city's bars up to date and answers their buttons, on "Canvas_GUI".
class CityHud : public Component {
protected:
    void onCreate() override;
    void onGui() override;

private:
    void bindButtons();
    void showHappiness();
    void OnBoostButtonClicked();

    Handle<CityController> city;
    Handle<Label> happinessText, happinessFactor;
    Handle<Image> happinessFillImage;
    Handle<Animator> happinessAnimator;
    Handle<Object> exclamationMarkFood, exclamationMarkEntertainment;
    Handle<Object> boostButtonWithAnimator, boostButtonWithoutAnimator;
};

} // namespace quorrin
