#pragma once

#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/slider.hpp"

namespace quorrin {

/// A counter widget: candies fill a slider, and a full one can be traded for a level.
class CandyController : public Component {
public:
    Handle<Slider> slider;
    Handle<Button> levelUp;
    Handle<Label> levelText;
    int numberOfCandies = 0;
    int level = 1;

    void getCandy() { ++numberOfCandies; }

    void LevelUp() {
        numberOfCandies = 0;
        ++level;
        levelUp->setInteractable(false);
    }

protected:
    void onFrame() override {
        const auto candies = static_cast<float>(numberOfCandies);
        if (slider->maxValue == candies) levelUp->setInteractable(true);
        slider->setValue(candies);
        levelText->setText(std::to_string(level));
    }
};

} // namespace quorrin
