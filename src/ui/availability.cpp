/*
 * Attaches a condition to a button, which greys it when drawn and decides whether a press would
 * succeed.
 */
#include "ui/availability.hpp"

#include "platform/animation/pose.hpp"
#include "platform/widgets/button.hpp"

namespace quorrin {

void Availability::onPresent(Look& look) {
    // Only ever sets grey, so a grey set elsewhere is kept.
    if (!isPossible()) look.grey = true;
}

void greyUnless(Object& button, std::function<bool()> canDoNow) {
    // Reusing the component keeps a single condition per button.
    if (const auto own = button.get<Availability>())
        own->canDoNow = std::move(canDoNow);
    else
        button.add<Availability>(std::move(canDoNow));
}

bool canPress(const Object& button) {
    const auto tappable = button.get<Button>();
    const auto availability = button.get<Availability>();
    return tappable && tappable->isTappable() && (!availability || availability->isPossible());
}

Layout greyUnless(const Layout& button, std::function<bool()> canDoNow) {
    // The condition is copied for each object, so one layout can be built repeatedly.
    return button.whenBuilt([canDoNow = std::move(canDoNow)](Object& object) { greyUnless(object, canDoNow); });
}

} // namespace quorrin
