#pragma once

#include "platform/scene/layout.hpp"

#include <functional>

namespace quorrin {

/// Greys a button while what it does cannot be done now, and gives it its colour back as soon as it can. The
/// condition is asked each time the button is drawn, so the look follows every balance and every choice in the very
/// frame in which they change, whichever road changed them. Unlike a button that is not interactable, it still takes
/// its taps, so that a grey button can say why it cannot ("NotEnough..." and the requirement panels).
class Availability : public Component {
public:
    explicit Availability(std::function<bool()> canDoNow) : canDoNow(std::move(canDoNow)) {}

    bool isPossible() const { return !canDoNow || canDoNow(); }
    std::function<bool()> canDoNow;

protected:
    void onPresent(Look& look) override;
};

/// Gives the button this condition, in place of any it had.
void greyUnless(Object& button, std::function<bool()> canDoNow);

/// Whether a tap on the button would do what it says: it takes taps, and is not grey.
bool canPress(const Object& button);

/// The same in a layout.
Layout greyUnless(const Layout& button, std::function<bool()> canDoNow);

/// The same in a layout, asking the nearest T (as onClick finds it).
template <class T>
Layout greyUnless(const Layout& button, bool (T::*canDoNow)() const) {
    return button.whenBuilt([canDoNow](Object& object) {
        greyUnless(object,
                   [target = Layout::nearest<T>(object), canDoNow] { return !target || ((*target).*canDoNow)(); });
    });
}

} // namespace quorrin
