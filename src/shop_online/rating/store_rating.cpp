/*
 * Offers two ways to a review: the store page, which marks the game as rated and reports a tree,
 * and the store's own sheet, which does neither.
 */
#include "shop_online/rating/store_rating.hpp"

#include "core/dialogs/links.hpp"
#include "core/logging/orvel_logger.hpp"
#include "platform/services/review.hpp"
#include "shop_online/attribution/attribution_script.hpp"
#include "shop_online/rating/rating_state.hpp"

namespace quorrin {

void rateOnStorePage() {
    openLinkOfSetting("storePageUrl");
    // Set as soon as the link has been opened, without waiting for an actual rating.
    RatingState::setRatedGameString(RatingState::rated);
    reportTreePlanted();
}

void reportTreePlanted() {
    AttributionScript::sendEvent("TreePlanted", {{"TreePlanted", "1"}});
}

Routine RequestReviews() {
    const auto request = service<Review>().requestFlow();
    while (!request->isDone)
        co_await nextFrame();
    // The launch needs the review info of a successful request, so an error ends the routine here.
    if (!request->error.empty()) {
        OrvelLogger::Info(request->error);
        co_return;
    }
    const auto launch = service<Review>().launchFlow(request->reviewInfo);
    while (!launch->isDone)
        co_await nextFrame();
}

} // namespace quorrin
