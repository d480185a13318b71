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

/// Which of the scene's own pointers goes first when two would show at once.
enum class Precedence {
    /// The hand that follows what Zezo has just said, such as the one at the counter of beds.
    ZezosWord,
    /// The story goal's, at the goal or at its reward.
    StoryGoal,
    /// A vehicle's, while its load waits.
    Scene,
};

/// One hand at a time: a pointer of the scene's own (a vehicle's, a goal's) waits while a lesson's hand points at
/// something else, while Zezo speaks, while a panel lies over its scene, which would dim it, and while another of
/// these that goes before it is up. The reminders of the tutorial wait for all of these.
class YieldsToLessons : public Component {
public:
    explicit YieldsToLessons(Precedence precedence = Precedence::Scene);
    ~YieldsToLessons() override;

    /// Whether one of these pointers is up in sight of the player now.
    static bool isAnyUp();

protected:
    void onPresent(Look& look) override;

private:
    /// Whether it would show, were it not for the others of its kind.
    bool wouldShow() const;
    bool goesBefore(const YieldsToLessons& other) const;

    Precedence precedence;
    mutable Handle<Object> guide;
};

/// Spreads over the canvas. Only its arrows take taps.
Layout tutorialHand(std::string name, const Aim& aim);
/// A button at the left or right edge of the production view.
Layout edgeArrow(std::string name, Pointing direction);

} // namespace quorrin
