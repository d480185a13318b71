#pragma once

#include "platform/widgets/button.hpp"

namespace quorrin {

/// Lets the button on its object look disabled while it still answers, so that a tap can say what is missing.
class InactiveButtonHandler : public Component {
public:
    void ShowInterceptable(bool isInterceptable) {
        if (button) button->colors.normal = isInterceptable ? orgColorBlock.normal : orgColorBlock.disabled;
    }

protected:
    void onCreate() override {
        button = get<Button>();
        orgColorBlock = button->colors;
    }

private:
    Handle<Button> button;
    Button::ColorSet orgColorBlock;
};

} // namespace quorrin
