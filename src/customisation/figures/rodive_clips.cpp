/*
 * Builds the worker's clips from short lists of values, and the graph that switches between its
 * five standing, walking and working states. `over` turns a list into evenly spaced keys, and
 * small helpers apply these to mirrored limbs and to both views. In the looping clips each list
 * ends on the value it began with, so the loop closes without a jerk. The graph's transitions all
 * ask stateFor, which picks the state from the animator's bools.
 */
#include "customisation/figures/rodive_figure.hpp"

namespace quorrin {
namespace {

using enum Clip::Property;
using Keys = std::vector<Clip::Key>;

constexpr float strideSeconds = 0.6f;
/// Brings the hands together round a candy.
constexpr float holdingAngle = 72;

/// The values, spread evenly over a clip.
Keys over(float seconds, std::initializer_list<float> values) {
    // Five values over 0.6 s land at 0, 0.15, 0.3, 0.45 and 0.6. It takes two values at least,
    // since one would divide by zero; a still pose is written as a single key instead.
    Keys keys;
    for (float value : values)
        keys.push_back({seconds * static_cast<float>(keys.size()) / static_cast<float>(values.size() - 1), value});
    return keys;
}

Keys negated(Keys keys) {
    for (Clip::Key& key : keys)
        key.value = -key.value;
    return keys;
}

/// Moves a limb alike in the front view and the back view.
void move(Clip& clip, const std::string& limb, Clip::Property property, const Keys& keys) {
    clip.keys("front_" + limb, property, keys).keys("back_" + limb, property, keys);
}

/// Positive angles are outwards.
void spreadArms(Clip& clip, const Keys& keys) {
    // The right side turns the hand group, which holds both arm and tool, so the tool follows. Its
    // angles are negated to mirror the left: -72 becomes 72, and both arms close inwards.
    move(clip, "L.arm", Rotation, keys);
    move(clip, "R.hand", Rotation, negated(keys));
}

void flapEars(Clip& clip, const Keys& keys) {
    clip.keys("L.ear", Rotation, keys).keys("R.ear", Rotation, negated(keys));
}

// Moving outranks working, and working outranks full: a worker that stands with all but "moving"
// set gets "Work".
std::string stateFor(const Animator& animator) {
    const bool isFull = animator.getBool("full");
    if (animator.getBool("moving")) return isFull ? "Carry" : "Walk";
    if (animator.getBool("working")) return "Work";
    return isFull ? "Hold" : "Idle";
}

} // namespace

Clip rodiveStandClip(bool isHolding) {
    constexpr float breath = 2.2f;
    Clip clip(breath);
    clip.looping().keys("Torso", ScaleY, over(breath, {1, 1.025f, 1}));
    flapEars(clip, over(breath, {0, 6, 0}));
    spreadArms(clip, isHolding ? Keys{{0, -holdingAngle}} : over(breath, {0, 6, 0}));
    return clip;
}

Clip rodiveWalkClip(bool isHolding) {
    constexpr float t = strideSeconds;
    Clip clip(t);
    clip.looping().keys("Torso", Y, over(t, {0, -6, 0, -6, 0})).keys("Torso", Rotation, over(t, {-1, 5, -1}));
    flapEars(clip, over(t, {7, -7, 7, -7, 7}));
    move(clip, "L.leg", Rotation, over(t, {15, -15, 15}));
    move(clip, "R.leg", Rotation, over(t, {-15, 15, -15}));
    // Each foot lifts while its leg swings from 15 to -15: the left at 0.15 s, the right at 0.45
    // s.
    move(clip, "L.leg", Y, over(t, {0, -8, 0, 0, 0}));
    move(clip, "R.leg", Y, over(t, {0, 0, 0, -8, 0}));
    if (isHolding) {
        spreadArms(clip, {{0, -holdingAngle}});
    } else {
        move(clip, "L.arm", Rotation, over(t, {-18, 24, -18}));
        move(clip, "R.hand", Rotation, over(t, {-18, 24, -18}));
    }
    return clip;
}

Clip rodiveWorkClip() {
    constexpr float t = 0.7f;
    Clip clip(t);
    clip.looping().keys("Torso", Rotation, over(t, {0, -4, 7, 0})).keys("Torso", ScaleY, over(t, {1, 1.04f, 0.94f, 1}));
    flapEars(clip, over(t, {0, 8, -10, 0}));
    move(clip, "R.hand", Rotation, over(t, {5, -28, 50, 5}));
    move(clip, "L.arm", Rotation, over(t, {10, 40, -10, 10}));
    return clip;
}

AnimatorGraph rodiveGraph() {
    const AnimatorGraph::StateOptions paced{"speed_multiplier", {}, {}};
    AnimatorGraph graph;
    graph.state("Idle", rodiveStandClip(false))
        .state("Hold", rodiveStandClip(true))
        .state("Walk", rodiveWalkClip(false), paced)
        .state("Carry", rodiveWalkClip(true), paced)
        .state("Work", rodiveWorkClip());

    const std::string states[] = {"Idle", "Hold", "Walk", "Carry", "Work"};
    // Links each state to the other four. stateFor names one state at a time, so no two ways out
    // of a state are open at once. `to` is captured by value because the conditions outlive this
    // array.
    for (const std::string& from : states)
        for (const std::string& to : states)
            if (from != to) graph.transition(from, to, [to](Animator& animator) { return stateFor(animator) == to; });
    return graph;
}

Clip rodiveStoopClip(float seconds) {
    Clip clip(seconds);
    clip.keys("Torso", ScaleY, over(seconds, {1, 0.86f, 1.04f, 1}))
        .keys("Torso", Rotation, over(seconds, {0, 10, -3, 0}));
    flapEars(clip, over(seconds, {0, -10, 8, 0}));
    // The arms reach the holding angle after two thirds of the clip and stay there, which matches
    // the pose of "Hold".
    spreadArms(clip, over(seconds, {-20, 25, -holdingAngle, -holdingAngle}));
    return clip;
}

Clip rodiveCheerClip(float seconds) {
    const Keys jump = over(seconds, {0, -34, 0});
    Clip clip(seconds);
    clip.looping().keys("Torso", Y, jump).keys("Torso", ScaleY, over(seconds, {0.94f, 1.04f, 0.94f}));
    // The legs lie outside "Torso" in the figure, so they need the jump as well or they would stay
    // on the ground.
    move(clip, "L.leg", Y, jump);
    move(clip, "R.leg", Y, jump);
    flapEars(clip, over(seconds, {-8, 10, -8}));
    move(clip, "L.arm", Rotation, over(seconds, {60, 105, 60}));
    // Raised any higher, the tool would cover the face.
    move(clip, "R.hand", Rotation, over(seconds, {20, -15, 20}));
    return clip;
}

} // namespace quorrin
