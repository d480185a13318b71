/*
 * Turns the scroll offset into a chosen entry, eases the view towards it each frame and scales the
 * entries to match.
 */
#include "progression/constellations/skill_list.hpp"

#include "platform/scene/input.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace quorrin {
namespace {

// Shares of the remaining way, each frame.
constexpr float snapping = .1f, growing = .1f, shrinking = .8f;
constexpr float smallScale = .5f;

} // namespace

Object& SkillList::entry(int index) const {
    return *get<ScrollView>()->content->childAt(index);
}

void SkillList::jumpTo(int index) {
    chosen = index;
    moveTo(pitch * static_cast<float>(index));
}

// Stores the offset as the view reports it, not as requested, so that step does not mistake an
// adjustment by the view for scrolling.
void SkillList::moveTo(float offset) {
    ScrollView& view = *get<ScrollView>();
    view.stopMovement();
    view.setOffset({0, offset});
    restingOffset = view.offset().y;
}

// At offset 380, 380 / 150 rounds to entry 3, whose place is 450. Once released, the list covers a
// tenth of the way per frame: first to 387.
int SkillList::step() {
    const ScrollView& view = *get<ScrollView>();
    const int count = view.content->childCount();
    const float offset = view.offset().y;
    // Any touch on the screen counts, not just one on the list.
    const bool isHeld = !Input::touches().empty();
    // The wheel moves the list without a finger on it.
    if (isHeld || offset != restingOffset) chosen = std::clamp(roundHalfToEven(offset / pitch), 0, count - 1);
    if (!isHeld) moveTo(std::lerp(offset, pitch * static_cast<float>(chosen), snapping));

    for (int index = 0; index < count; ++index) {
        Vec2& scale = entry(index).pose.scale;
        // A new choice grows from .5 to .55 in its first frame, while the old one drops from 1 to
        // .6.
        scale = index == chosen ? lerp(scale, {1, 1}, growing) : lerp(scale, {smallScale, smallScale}, shrinking);
    }
    return chosen;
}

} // namespace quorrin
