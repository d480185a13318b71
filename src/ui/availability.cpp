#include "ui/availability.hpp"

#include "platform/animation/pose.hpp"

namespace quorrin {

void Availability::onPresent(Look& look) {
    if (!isPossible()) look.grey = true;
}

void greyUnless(Object& button, std::function<bool()> canDoNow) {
    if (const auto own = button.get<Availability>())
        own->canDoNow = std::move(canDoNow);
    else
        button.add<Availability>(std::move(canDoNow));
}

Layout greyUnless(const Layout& button, std::function<bool()> canDoNow) {
    return button.whenBuilt([canDoNow = std::move(canDoNow)](Object& object) { greyUnless(object, canDoNow); });
}

} // namespace quorrin
