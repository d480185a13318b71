#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Animator;

/// Lets the neighbours celebrate when certain houses get a new level, on "CityCanvas".
class AnimationChanger : public Component {
public:
    /// Seven of them.
    std::vector<Handle<Animator>> allAnimatorsWithChangeableAnmations;

    void upgradeHouseAnimation(const std::string& houseName);
    /// Whether any of the houses' bools is set on this animator.
    static bool isCelebrating(Animator& animator);
};

} // namespace quorrin
