/*
 * Moves agents along routes from their PathArea's graph and tests whether two triggers overlap,
 * all in the area's own pixels.
 */
#include "platform/navigation/path_agent.hpp"

#include "platform/services/time.hpp"

namespace quorrin {

void PathAgent::onCreate() {
    area_ = object().getInParent<PathArea>();
    place_ = area_->placeOf(object());
}

void PathAgent::setDestination(const Object& target) {
    corners = area_->graph.route(place_, area_->placeOf(target));
    // Reversed so that reached corners can be popped off the back.
    std::ranges::reverse(corners);
}

void PathAgent::onFrame() {
    if (corners.empty()) return;
    float stride = speed * Time::delta();
    while (!corners.empty() && heading().length() <= stride) {
        // Must come before place_ and corners change, since heading() depends on both. With a
        // stride of 50 and a corner 30 away, 20 carries over to the next stretch.
        stride -= heading().length();
        place_ = corners.back();
        corners.pop_back();
    }
    if (!corners.empty()) place_ += heading() * (stride / heading().length());
    area_->put(object(), place_);
}

bool Trigger::touches(const Trigger& other) const {
    const PathArea& area = *object().getInParent<PathArea>();
    return other.isActiveAndEnabled() &&
           distance(area.placeOf(object()), area.placeOf(other.object())) <= radius + other.radius;
}

} // namespace quorrin
