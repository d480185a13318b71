/*
 * Passes a tap on the dressing of an offer on to its price buttons. The click handler climbs from
 * the sign to the offer, collects the shown price buttons there, then presses the first one if
 * none can pay, or opens a notice.
 */
#include "core/dialogs/offer_sign.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "platform/widgets/button.hpp"
#include "ui/availability.hpp"

namespace quorrin {
namespace {

/// The shown buttons of the offer that buy it: those that know when they can.
std::vector<Handle<Button>> priceButtons(Object& offer) {
    std::vector<Handle<Button>> prices;
    for (const Handle<Button>& button : offer.getAllInChildren<Button>())
        if (button->object().isActiveInHierarchy() && button->object().get<Availability>()) prices.push_back(button);
    return prices;
}

} // namespace

void answerForOffer(Component& asker, Object& offer) {
    if (MessageSceneController::isPanelOpen()) return;
    const std::vector<Handle<Button>> prices = priceButtons(offer);
    // With no shown price this is false, and the empty check below keeps `front()` from being
    // reached: the tap ends in the "OfferNotYet" notice.
    const bool canPay =
        std::ranges::any_of(prices, [](const Handle<Button>& price) { return canPress(price->object()); });
    // The grey price guards itself against a double tap.
    if (!prices.empty() && !canPay) return prices.front()->onClick();
    if (DoubleClickSuppressor::suppress()) return;
    MessageSceneController::startMessageScene(asker, ScriptTexts::Localize(canPay ? "OfferPayBelow" : "OfferNotYet"));
}

Layout answersForOffer(const Layout& sign, int levelsUp) {
    return sign.onClicked([levelsUp](Object& object) {
        Object* offer = &object;
        // The climb stops early at an object without a parent, which then counts as the offer.
        for (int level = 0; level < levelsUp && offer->parent(); ++level)
            offer = offer->parent().get();
        answerForOffer(*object.get<Button>(), *offer);
    });
}

} // namespace quorrin
