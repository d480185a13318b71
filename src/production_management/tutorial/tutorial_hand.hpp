#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/layout.hpp"
#include "ui/pieces.hpp"

#include <vector>

namespace quorrin {

/// What a hand points at, and how.
struct Aim {
    const char* targetPath;
    Pointing direction = Pointing::Down;
    /// From the target's middle to the hand's.
    Vec2 offset{0, -150};
    /// The target's own hand, if it has one; two would be one too many.
    const char* ownHandPath = nullptr;
    /// Whether a target that has been scrolled away gets an arrow that leads back to it.
    bool leadsThere = true;
    /// Of the hand's usual size; smaller where it would lie on the neighbours.
    float scale = 1;
    /// A reminder, which may stay for long, waits while a lesson has its hand up; a lesson never waits for it.
    bool isReminder = false;
};

/// Keeps a hand on the thing to tap. While that is off screen, the hand points at an arrow that glides there.
class TutorialHand : public Component {
public:
    explicit TutorialHand(const Aim& aim);
    ~TutorialHand() override;

    /// Every hand that exists, in every scene: cheaper to look through each frame than a scene's whole tree.
    static const std::vector<TutorialHand*>& all();

    /// What the player is asked to tap right now; empty if nothing.
    Handle<Object> pointedAt() const;
    /// Whether a lesson's hand points at something now, other than one that stands in for the given pointer.
    static bool isLessonPointing(const Object* standIn = nullptr);
    void glideToTarget();

protected:
    void onCreate() override;
    void onEnable() override { onGui(); }
    void onGui() override;

private:
    Aim aim;
    Handle<Object> target, ownHand, hand, toLeft, toRight;
};

/// One hand at a time: a pointer of the scene's own (a vehicle's, a goal's) waits while a lesson's hand points at
/// something else, while Zezo speaks, and while a panel lies over its scene, which would dim it.
class YieldsToLessons : public Component {
protected:
    void onPresent(Look& look) override;

private:
    Handle<Object> guide;
};

/// Spreads over the canvas. Only its arrows take taps.
Layout tutorialHand(std::string name, const Aim& aim);
/// A button at the left or right edge of the production view.
Layout edgeArrow(std::string name, Pointing direction);

} // namespace quorrin
