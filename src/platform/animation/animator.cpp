/*
 * Plays a graph of clips by working out the clip's time from an anchor and a rate instead of
 * adding up frames. Each onFrame plays from the last step up to now, stopping at events and clip
 * ends, where play may switch the state, and then rests until the next stop. onPresent samples the
 * tracks for the moment drawn and writes poses and sprites, without moving the clip on. Animators
 * point into the graph's states, so the graph must outlive them and take no more states once one
 * uses it.
 */
#include "platform/animation/animator.hpp"

#include "platform/services/log.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

#include <cmath>
#include <limits>

namespace quorrin {
namespace {

// Needs at least one key, sorted by time; before the first and after the last key the value holds.
// With linear keys (0, 0) and (1, 10), time 0.25 gives 2.5. Two keys at the same time make a jump
// and no division by zero, since upper_bound puts the next key strictly later than the time.
float sample(const std::vector<Clip::Key>& keys, float time, bool eased) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin()) return next->value;
    const Clip::Key& last = next[-1];
    if (next == keys.end()) return last.value;
    const float fraction = (time - last.time) / (next->time - last.time);
    return eased ? smoothStep(last.value, next->value, fraction) : std::lerp(last.value, next->value, fraction);
}

void assign(Pose& pose, Clip::Property property, float value) {
    switch (property) {
    case Clip::Property::X: pose.offset.x = value; break;
    case Clip::Property::Y: pose.offset.y = value; break;
    case Clip::Property::Scale: pose.scale = {value, value}; break;
    case Clip::Property::ScaleX: pose.scale.x = value; break;
    case Clip::Property::ScaleY: pose.scale.y = value; break;
    case Clip::Property::Rotation: pose.rotation = value; break;
    case Clip::Property::Alpha: pose.alpha = value; break;
    }
}

} // namespace

Clip& Clip::looping() {
    loops = true;
    return *this;
}

Clip& Clip::keys(std::string path, Property property, std::vector<Key> keys) {
    tracks.push_back({std::move(path), property, std::move(keys), true, {}});
    return *this;
}

Clip& Clip::linearKeys(std::string path, Property property, std::vector<Key> keys) {
    tracks.push_back({std::move(path), property, std::move(keys), false, {}});
    return *this;
}

Clip& Clip::sprites(std::string path, std::vector<std::string> sprites) {
    tracks.push_back({std::move(path), {}, {}, false, std::move(sprites)});
    return *this;
}

// An event set past the end is pulled back to it: at 2 in a clip of 1 second it fires at 1. Events
// at the same time fire in the order they were added.
Clip& Clip::event(float time, Action action) {
    events.emplace(std::min(time, length), std::move(action));
    return *this;
}

Clip& Clip::drive(std::function<void(Animator&, float)> newDriver) {
    driver = std::move(newDriver);
    return *this;
}

AnimatorGraph& AnimatorGraph::state(std::string name, Clip clip, StateOptions options) {
    // Covers the transitions added before this state, as atEnd covers the states added before the
    // transition, so a graph can be built in either order.
    const bool endsByTransition = std::ranges::any_of(transitions, [&](const Transition& way) {
        return way.waitsForEnd && (way.from == name || (way.from == anyState && way.to != name));
    });
    states.push_back({std::move(name), std::move(clip), std::move(options), endsByTransition});
    return *this;
}

AnimatorGraph& AnimatorGraph::transition(std::string from, std::string to, Condition condition) {
    transitions.push_back({std::move(from), std::move(to), std::move(condition), false});
    return *this;
}

AnimatorGraph& AnimatorGraph::atEnd(std::string from, std::string to, Condition condition) {
    for (State& state : states)
        if (state.name == from || (from == anyState && state.name != to)) state.endsByTransition = true;
    transitions.push_back({std::move(from), std::move(to), std::move(condition), true});
    return *this;
}

AnimatorGraph::Condition whenBool(std::string name, bool value) {
    return [=](Animator& animator) { return animator.getBool(name) == value; };
}

AnimatorGraph::Condition whenInt(std::string name, int value) {
    return [=](Animator& animator) { return animator.getInteger(name) == value; };
}

// Asking uses the trigger up, so one trigger leads through one transition only.
AnimatorGraph::Condition whenTriggered(std::string name) {
    return [=](Animator& animator) {
        const bool isSet = animator.getBool(name);
        if (isSet) animator.resetTrigger(name);
        return isSet;
    };
}

Animator::Animator(const AnimatorGraph* graph) : graph(graph), current(&graph->states.at(0)) {}

void Animator::setSpeed(float newSpeed) {
    if (std::exchange(speed_, newSpeed) != newSpeed) wake();
}

// A value that stays the same wakes nothing, but the first setting of a name counts as a change,
// even to 0.
void Animator::setFloat(std::string_view name, float value) {
    const auto found = std::ranges::find_if(parameters, [name](const auto& entry) { return entry.first == name; });
    if (found == parameters.end())
        parameters.emplace_back(name, value);
    else if (std::exchange(found->second, value) == value)
        return;
    transitionsAreDue = true;
    wake();
}

float Animator::getFloat(std::string_view name, float fallback) const {
    for (const auto& [key, value] : parameters)
        if (key == name) return value;
    return fallback;
}

// An unknown state is logged and the current one plays on. The old poses and targets are cleared
// before the switch, because targets are matched to the clip's tracks by index. onEnter comes
// last, when all fields describe the new state, so it may itself call play.
void Animator::play(std::string_view state, float startProgress) {
    const auto next = std::ranges::find(graph->states, state, &AnimatorGraph::State::name);
    if (next == graph->states.end()) {
        Log::error(object().path() + " has no animator state " + std::string(state));
        return;
    }
    if (current->options.onExit) current->options.onExit(*this);
    writeDefaultValues();
    current = &*next;
    time = startProgress * current->clip.length;
    // Starting at 0 leaves -1, so that an event at time 0 still fires. Starting halfway into a
    // clip of 2 seconds sets 1, and events up to there are skipped.
    firedUpTo = time > 0 ? time : -1;
    transitionsAreDue = true;
    isHeldAtEnd = false;
    ++entries;
    // Within a step the new clip begins where the old one stopped; a jump from outside counts from the next step on.
    anchorClip = time;
    anchorAt = playedTo;
    if (!isStepping) {
        restarts = true;
        wake();
    }
    if (current->options.onEnter) current->options.onEnter(*this);
}

float Animator::fractionOf(float clipTime) const {
    return current->clip.length > 0 ? clipTime / current->clip.length : 1;
}

float Animator::progress() const {
    return fractionOf(isStepping || !isActiveAndEnabled() ? time : clipTimeAt(Time::now()));
}

bool Animator::runsFreely() const {
    const Clip& clip = current->clip;
    return clip.events.empty() && !clip.driver && !current->endsByTransition;
}

float Animator::nextStop() const {
    const Clip& clip = current->clip;
    const auto nextEvent = clip.events.upper_bound(firedUpTo);
    return nextEvent == clip.events.end() ? clip.length : nextEvent->first;
}

// Looks ahead without changing anything. A clip with events, a driver or a transition at its end
// is held at its next stop, so nothing is drawn beyond an event that has not fired. A free loop
// wraps: from 1.5 in a clip of 2 seconds, one second later at rate 1 gives 0.5.
float Animator::clipTimeAt(double at) const {
    if (at == playedTo || restarts || !(anchorRate > 0)) return time;
    const Clip& clip = current->clip;
    const double reach = anchorClip + (at - anchorAt) * anchorRate;
    if (!runsFreely()) return static_cast<float>(std::min<double>(reach, nextStop()));
    if (!clip.loops) return static_cast<float>(std::min<double>(reach, clip.length));
    return clip.length > 0 ? static_cast<float>(std::fmod(reach, clip.length)) : 0;
}

void Animator::writeDefaultValues() {
    for (const auto& target : targets)
        if (target) target->pose = {};
    targets.clear();
}

void Animator::onStart() {
    // If play has run before the start, it has already called onEnter for its state.
    if (entries == 0 && current->options.onEnter) current->options.onEnter(*this);
}

void Animator::onEnable() {
    restarts = true;
    wake();
}

void Animator::onDisable() {
    if (isStepping || restarts) return;
    // It stands still while hidden, where it has come to by now, whether or not its step came first in this frame.
    time = clipTimeAt(Time::now());
    playedTo = Time::now();
}

// The first fitting transition in the order of adding wins. The condition is asked last, so a
// trigger is not used up by a transition that belongs to another state.
bool Animator::takeTransition(bool clipEnded) {
    for (const auto& way : graph->transitions) {
        if (way.waitsForEnd != clipEnded) continue;
        if (way.from != current->name && (way.from != AnimatorGraph::anyState || way.to == current->name)) continue;
        if (way.condition && !way.condition(*this)) continue;
        play(way.to);
        return true;
    }
    return false;
}

void Animator::onFrame() {
    const double now = Time::now(), frameStart = Time::frameStart();
    isStepping = true;
    if (std::exchange(restarts, false)) {
        playedTo = anchorAt = frameStart;
        anchorClip = time;
    } else if (playedTo < frameStart) {
        // It rested through frames in which nothing could happen: it comes to where those steps would have.
        advance(frameStart, anchorRate);
    }
    // One frame may pass through many clips; the limit only guards against a ring of clips with no length.
    constexpr int mostStops = 1000;
    // Each pass either takes a transition, which costs no time, or plays up to the next stop. play
    // marks transitions as due again, so several can follow one another in a single frame. An
    // event may hide the object, which ends the loop.
    for (int stop = 0; stop < mostStops && playedTo < now && isActiveAndEnabled(); ++stop)
        if (!std::exchange(transitionsAreDue, false) || !takeTransition(false)) advance(now, speed_ * speedFactor());
    isStepping = false;
    restUntilSomethingHappens();
}

void Animator::advance(double until, float rate) {
    const Clip& clip = current->clip;
    if (rate != anchorRate) {
        anchorClip = time;
        anchorAt = playedTo;
        anchorRate = rate;
    }
    if (!(rate > 0)) {
        playedTo = until;
        return;
    }
    if (runsFreely()) {
        moveTo(clipTimeAt(until));
        playedTo = until;
        return;
    }
    const float stop = nextStop();
    const double reach = anchorClip + (until - anchorAt) * rate;
    if (reach < stop) {
        moveTo(static_cast<float>(reach));
        playedTo = until;
        return;
    }
    // The game time at which the stop was reached: anchored at 10 with clip time 0 and rate 2, a
    // stop at 1 gives 10.5. The rest of the frame is played from there by the next pass of
    // onFrame.
    playedTo = std::min(until, anchorAt + (stop - anchorClip) / rate);
    anchorAt = playedTo;
    anchorClip = stop;
    moveTo(stop);
    const auto nextEvent = clip.events.upper_bound(firedUpTo);
    if (nextEvent != clip.events.end()) {
        // Set before the events run, because an event may call play, which sets its own value. The
        // changed entry count then keeps the old clip's remaining events from firing.
        firedUpTo = stop;
        const unsigned entry = entries;
        for (auto event = nextEvent; entries == entry && event != clip.events.end() && event->first == stop; ++event)
            event->second(*this);
        return;
    }
    // Reached only when no event is left, so events at the very end fire before the state is left.
    // A looping clip can also leave here.
    if (takeTransition(true)) return;
    if (!clip.loops || clip.length <= 0) {
        isHeldAtEnd = true;
        playedTo = until;
        return;
    }
    // The anchor's game time stays at the moment the clip ended, so no time is lost between
    // passes, and events at 0 fire again.
    time = anchorClip = 0;
    firedUpTo = -1;
}

/// Rests until the step before the next event or the clip's end, or until woken by a parameter, a speed or a jump.
void Animator::restUntilSomethingHappens() {
    const Clip& clip = current->clip;
    if (!isActiveAndEnabled() || transitionsAreDue || clip.driver) return;
    // A pace set in a frame that lasted no time is taken up only by the next step.
    if (speed_ * speedFactor() != anchorRate) return;
    constexpr double never = std::numeric_limits<double>::infinity();
    if (!(anchorRate > 0) || runsFreely() || isHeldAtEnd) {
        restUntil(never);
        return;
    }
    // Early enough that no rounding lets a stop pass unseen: at worst it wakes a frame before it is due.
    constexpr double margin = 1e-3;
    // From clip time 0.5 at game time 10, a stop at 2 with rate 1.5 is due at 11, so the rest ends
    // at 10.999.
    restUntil(anchorAt + (nextStop() - anchorClip) / anchorRate - margin);
}

float Animator::speedFactor() {
    const std::string& name = current->options.speedParameter;
    if (name.empty()) return 1;
    // While the parameter is unset the index stays -1 and the search is repeated, so a later
    // setFloat is noticed.
    if (std::exchange(speedName, &name) != &name || speedIndex < 0) {
        const auto found = std::ranges::find(parameters, name, &std::pair<std::string, float>::first);
        speedIndex = found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
    }
    return speedIndex < 0 ? 1 : parameters[speedIndex].second;
}

void Animator::moveTo(float newTime) {
    if (std::exchange(time, newTime) != newTime && current->clip.driver) current->clip.driver(*this, progress());
}

void Animator::onPresent(Look&) {
    if (!isEnabled()) return;
    const float shown = isActiveAndEnabled() ? clipTimeAt(Time::now()) : time;
    const auto& tracks = current->clip.tracks;
    // Looked up once per state, since play empties the list; a track whose child is missing is
    // skipped below.
    if (targets.empty())
        for (const auto& track : tracks)
            targets.push_back(track.path.empty() ? Handle<Object>(&object()) : child(track.path));

    for (size_t i = 0; i < tracks.size(); ++i) {
        const auto& track = tracks[i];
        if (!targets[i]) continue;
        if (!track.keys.empty()) assign(targets[i]->pose, track.property, sample(track.keys, shown, track.eased));
        // With four sprites, progress 0.6 gives index 2; at progress 1 the index would be 4, so it
        // is capped at 3.
        if (const size_t count = track.sprites.size())
            targets[i]->get<Image>()->setSprite(
                track.sprites[std::min(count - 1, static_cast<size_t>(fractionOf(shown) * static_cast<float>(count)))]);
    }
}

} // namespace quorrin
