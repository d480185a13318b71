#include "support/hands_in_sight.hpp"

#include "platform/scene/display_list.hpp"
#include "platform/scene/object.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace quorrin {
namespace {

/// The hints whose words, in every language, send the player after the hand.
constexpr const char* followTheHandKeys[] = {"HintEarningRound"};

/// Less than this many square pixels of a hand at the edge of the screen or its clip is not made out as one.
constexpr float glimpse = 400;

bool isFaded(const Stamp& stamp) {
    return stamp.tint.a <= .05f;
}

float areaInSight(const Stamp& stamp) {
    const Rect seen = stamp.transform.bounds(stamp.rect).intersection(stamp.clip).intersection({{0, 0}, canvasSize});
    return seen.empty() ? 0 : seen.size.x * seen.size.y;
}

/// The pointer that a hand's picture belongs to, the first object above it with a name.
const Object* pointerOf(const Object& picture) {
    const Object* pointer = &picture;
    while (pointer->name().empty() && pointer->parent())
        pointer = pointer->parent().get();
    return pointer;
}

struct Drawn {
    const Object* object;
    Rect rect;
    int depth;
};

} // namespace

HandsInSight handsInSight() {
    std::vector<Drawn> hands, hints, faces;
    int depth = 0;
    DisplayList().forEach([&](const Object& object, const Stamp& stamp) {
        ++depth;
        if (isFaded(stamp)) return;
        const Rect rect = stamp.transform.bounds(stamp.rect);
        if (const auto image = object.get<Image>(); image && image->isEnabled()) {
            if (image->sprite() == "icons/hand" && areaInSight(stamp) > glimpse)
                hands.push_back({pointerOf(object), rect, depth});
            // A panel's face hides what lies under it; a backdrop only dims it.
            if (image->boxStyle() && image->boxStyle()->top.a > .99f && stamp.tint.a > .99f)
                faces.push_back({&object, rect, depth});
        }
        if (const auto label = object.get<Label>();
            label && label->isEnabled() && areaInSight(stamp) > 0 &&
            std::ranges::find(followTheHandKeys, label->captionKey()) != std::end(followTheHandKeys))
            hints.push_back({&object, rect, depth});
    });
    const auto isCovered = [&](const Drawn& under) {
        return std::ranges::any_of(faces, [&](const Drawn& face) {
            return face.depth > under.depth && face.rect.contains(under.rect.centre());
        });
    };
    HandsInSight seen;
    for (const Drawn& hand : hands)
        if (!isCovered(hand)) seen.hands.push_back(hand.object);
    for (const Drawn& hint : hints)
        if (!isCovered(hint)) seen.followHints.push_back(hint.object);
    return seen;
}

std::string HandsInSight::trouble() const {
    std::vector<std::string> paths;
    for (const Object* hand : hands)
        paths.push_back(hand->path());
    if (hands.size() > 1) return fmt::format("{} hands  {}", hands.size(), fmt::join(paths, "  "));
    if (!followHints.empty() && hands.empty()) return fmt::format("no hand to follow  {}", followHints[0]->path());
    return {};
}

} // namespace quorrin
