/*
 * Walks the active objects of all loaded scenes and logs an error for each one beyond the limits.
 * The counts are summed up through the recursion, so that onGui can log a single line when nothing
 * was found.
 */
#include "core/view/find_objects_with_to_large_distance.hpp"

#include "platform/animation/push_body.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/services/log.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

// 1000 metres sideways and 500 up or down from the world's origin, in pixels to match
// worldPosition().
constexpr Vec2 farthest = Vec2{1000, 500} * PushBody::pixelsPerMetre;
constexpr float largestScale = 1000;

/// Returns how many it found on and below `object`.
int reportStrays(const Object& object) {
    // An inactive object takes its whole subtree out of the search.
    if (!object.isActive()) return 0;
    const Vec2 place = object.worldPosition(), scale = object.scale();
    int found = 0;
    if (std::abs(place.x) > farthest.x || std::abs(place.y) > farthest.y || std::max(scale.x, scale.y) > largestScale) {
        Log::error(fmt::format("Found object {} at location ({:.1f}, {:.1f}) with scale ({:.1f}, {:.1f})",
                               object.name(), place.x, place.y, scale.x, scale.y));
        ++found;
    }
    for (const Object* child : object.children())
        found += reportStrays(*child);
    return found;
}

} // namespace

void FindObjectsWithToLargeDistance::onGui() {
    int found = 0;
    for (Scene* scene : Scenes::loaded())
        found += reportStrays(scene->root());
    if (found == 0) Log::info("No Far objects");
}

} // namespace quorrin
