/*
 * Keeps the answer to the rating prompt in the run state, where postponing and declining only
 * replace weaker answers.
 */
#include "shop_online/rating/rating_state.hpp"

#include "platform/scene/run_state.hpp"

namespace quorrin {

const std::string& RatingState::getRatedGameString() {
    return runState<RatingState>().ratedGameString;
}

// Overwrites any earlier answer without a check.
void RatingState::setRatedGameString(const std::string& status) {
    runState<RatingState>().ratedGameString = status;
}

void RatingState::rateLater() {
    if (getRatedGameString() == neverAsked) setRatedGameString(later);
}

void RatingState::declineRating() {
    // A postponed prompt can still be declined.
    if (getRatedGameString() == neverAsked || getRatedGameString() == later) setRatedGameString(declined);
}

} // namespace quorrin
