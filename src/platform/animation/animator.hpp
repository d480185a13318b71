#pragma once

#include "platform/scene/component.hpp"

#include <map>

namespace quorrin {

class Animator;
class Image;

/// What one state of an animator plays. Paths are relative to the animator's object; "" is that object.
class Clip {
public:
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };
    struct Key {
        float time;
        float value;
    };
    using Action = std::function<void(Animator&)>;

    explicit Clip(float lengthSeconds = 0) : length(lengthSeconds) {}

    Clip& looping();
    /// Eases a property of the object's Pose from key to key. Poses are worked out only for what is drawn.
    Clip& keys(std::string path, Property property, std::vector<Key> keys);
    Clip& linearKeys(std::string path, Property property, std::vector<Key> keys);
    /// Flips the object's Image through these sprites, evenly over the clip.
    Clip& sprites(std::string path, std::vector<std::string> sprites);
    /// Calls the game at this time of every pass, on screen or not, however long the frame was.
    Clip& event(float time, Action action);
    /// Calls the game whenever the clip advances, with its progress from 0 to 1: for moving things for real.
    Clip& drive(std::function<void(Animator&, float)> driver);

private:
    friend class Animator;
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
        bool eased;
        std::vector<std::string> sprites;
    };

    float length;
    bool loops = false;
    std::vector<Track> tracks;
    std::multimap<float, Action> events;
    std::function<void(Animator&, float)> driver;
};

/// The states of an animator and the ways between them. Build it once (a function's static) and share it.
class AnimatorGraph {
public:
    using Condition = std::function<bool(Animator&)>;
    struct StateOptions {
        /// The float parameter that multiplies this state's speed; it counts as 1 until it is set.
        std::string speedParameter;
        Clip::Action onEnter;
        Clip::Action onExit;
    };
    static inline const std::string anyState = "*";

    /// The first state is the one the animator begins in.
    AnimatorGraph& state(std::string name, Clip clip = Clip(), StateOptions options = {});
    /// Taken as soon as the condition holds.
    AnimatorGraph& transition(std::string from, std::string to, Condition condition);
    /// Taken when the clip reaches its end, if the condition holds or there is none.
    AnimatorGraph& atEnd(std::string from, std::string to, Condition condition = {});

private:
    friend class Animator;
    struct State {
        std::string name;
        Clip clip;
        StateOptions options;
        /// Some transition waits for the end of this state's clip.
        bool endsByTransition = false;
    };
    struct Transition {
        std::string from, to;
        Condition condition;
        bool waitsForEnd;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// Conditions for transitions. They may depend on the animator's parameters only.
AnimatorGraph::Condition whenBool(std::string name, bool value = true);
AnimatorGraph::Condition whenInt(std::string name, int value);
AnimatorGraph::Condition whenTriggered(std::string name);

/// Plays an AnimatorGraph on its object: `.with<Animator>(&graph)`. It keeps its state while hidden or disabled.
/// Between frames in which nothing can happen (no event, no clip's end that leads on, no parameter set) it rests,
/// and its clip is worked out from the time when drawn: the same frames, events and poses as if it were stepped.
class Animator : public Component {
public:
    explicit Animator(const AnimatorGraph* graph);

    float speed() const { return speed_; }
    /// Multiplies the pace of every state.
    void setSpeed(float speed);

    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInteger(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    int getInteger(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    float getFloat(std::string_view name, float fallback = 0) const;

    /// Jumps into a state, so far through its clip.
    void play(std::string_view state, float progress = 0);
    const std::string& stateName() const { return current->name; }
    /// How far the current state's clip has come, from 0 to 1.
    float progress() const;
    /// Puts everything that the current state has moved back to rest.
    void writeDefaultValues();

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onPresent(Look& look) override;

private:
    bool takeTransition(bool clipEnded);
    /// Plays at this rate up to the game time `until`, or to the next event or the clip's end, either of which may
    /// change state or speed.
    void advance(double until, float rate);
    /// The value of the current state's speed parameter, or 1.
    float speedFactor();
    void moveTo(float newTime);
    /// Where the clip stands at this game time, played on from the last step at its rate, short of its next stop.
    float clipTimeAt(double at) const;
    float fractionOf(float clipTime) const;
    /// The clip has nothing that play waits for: no events, no driver, and no transition at its end.
    bool runsFreely() const;
    float nextStop() const;
    void restUntilSomethingHappens();

    const AnimatorGraph* graph;
    const AnimatorGraph::State* current;
    float speed_ = 1;
    /// Where the clip stands, as of the game time `playedTo`.
    float time = 0;
    double playedTo = 0;
    /// The clip runs on from `anchorClip` at the game time `anchorAt`, `anchorRate` clip seconds a second, until
    /// its next stop. Each step works its time out from here instead of adding up frames, so that one step over
    /// many frames lands where as many steps would.
    double anchorAt = 0;
    float anchorClip = 0;
    float anchorRate = 0;
    /// The next step plays on from where the clip stands, from the start of its frame: after a jump made from
    /// outside, or while hidden.
    bool restarts = true;
    bool isStepping = false;
    /// The clip has played to its end, and stays there until a transition or a jump.
    bool isHeldAtEnd = false;
    /// Events up to this time have fired in this pass.
    float firedUpTo = -1;
    unsigned entries = 0;
    bool transitionsAreDue = true;
    std::vector<std::pair<std::string, float>> parameters;
    /// Where the speed parameter named `speedName` sits among the parameters, which are only ever added to: it is
    /// looked up by name once, not in every frame.
    const std::string* speedName = nullptr;
    int speedIndex = -1;
    std::vector<Handle<Object>> targets;
};

} // namespace quorrin
