/*
 * Turns a house upgrade into cheering neighbours. The house's name gives a number, a table turns
 * that number into a range of animators and a bool, and the bool is set on each of them. The
 * neighbours' animation graph asks isCelebrating when to change state.
 */
#include "city/decoration/animation_changer.hpp"

#include "platform/animation/animator.hpp"

namespace quorrin {
namespace {

struct Celebration {
    int houseNumber;
    int firstAnimator, lastAnimator;
    const char* parameter;
};

constexpr Celebration celebrations[] = {
    {1, 0, 3, "House1_is_upgraded"}, {2, 4, 5, "House2_is_upgraded"}, {3, 4, 4, "House3_is_upgraded"},
    {4, 5, 5, "House4_is_upgraded"}, {9, 6, 6, "House9_is_upgraded"},
};

/// "House" is 1 and "House (1)" is 2.
int numberOf(const std::string& houseName) {
    // The lowest digit found wins: "House (3)" gives 4, which sets "House4_is_upgraded" on
    // animator 5 alone.
    for (int digit = 1; digit <= 9; ++digit)
        if (houseName.find(std::to_string(digit)) != std::string::npos) return digit + 1;
    return 1;
}

} // namespace

void AnimationChanger::upgradeHouseAnimation(const std::string& houseName) {
    for (const Celebration& celebration : celebrations) {
        if (celebration.houseNumber != numberOf(houseName)) continue;
        for (int index = celebration.firstAnimator; index <= celebration.lastAnimator; ++index)
            allAnimatorsWithChangeableAnmations.at(index)->setBool(celebration.parameter, true);
    }
}

bool AnimationChanger::isCelebrating(Animator& animator) {
    return std::ranges::any_of(celebrations, [&](const Celebration& one) { return animator.getBool(one.parameter); });
}

} // namespace quorrin
