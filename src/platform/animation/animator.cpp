#include "platform/animation/animator.hpp"

#include "platform/services/log.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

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

Clip& Clip::event(float time, Action action) {
    events.emplace(std::min(time, length), std::move(action));
    return *this;
}

Clip& Clip::drive(std::function<void(Animator&, float)> newDriver) {
    driver = std::move(newDriver);
    return *this;
}

AnimatorGraph& AnimatorGraph::state(std::string name, Clip clip, StateOptions options) {
    states.push_back({std::move(name), std::move(clip), std::move(options)});
    return *this;
}

AnimatorGraph& AnimatorGraph::transition(std::string from, std::string to, Condition condition) {
    transitions.push_back({std::move(from), std::move(to), std::move(condition), false});
    return *this;
}

AnimatorGraph& AnimatorGraph::atEnd(std::string from, std::string to, Condition condition) {
    transitions.push_back({std::move(from), std::move(to), std::move(condition), true});
    return *this;
}

AnimatorGraph::Condition whenBool(std::string name, bool value) {
    return [=](Animator& animator) { return animator.getBool(name) == value; };
}

AnimatorGraph::Condition whenInt(std::string name, int value) {
    return [=](Animator& animator) { return animator.getInteger(name) == value; };
}

AnimatorGraph::Condition whenTriggered(std::string name) {
    return [=](Animator& animator) {
        const bool isSet = animator.getBool(name);
        if (isSet) animator.resetTrigger(name);
        return isSet;
    };
}

Animator::Animator(const AnimatorGraph* graph) : graph(graph), current(&graph->states.at(0)) {}

void Animator::setFloat(std::string_view name, float value) {
    const auto found = std::ranges::find_if(parameters, [name](const auto& entry) { return entry.first == name; });
    if (found == parameters.end())
        parameters.emplace_back(name, value);
    else if (std::exchange(found->second, value) == value)
        return;
    transitionsAreDue = true;
}

float Animator::getFloat(std::string_view name, float fallback) const {
    for (const auto& [key, value] : parameters)
        if (key == name) return value;
    return fallback;
}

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
    firedUpTo = time > 0 ? time : -1;
    transitionsAreDue = true;
    ++entries;
    if (current->options.onEnter) current->options.onEnter(*this);
}

float Animator::progress() const {
    return current->clip.length > 0 ? time / current->clip.length : 1;
}

void Animator::writeDefaultValues() {
    for (const auto& target : targets)
        if (target) target->pose = {};
    targets.clear();
}

void Animator::onStart() {
    if (entries == 0 && current->options.onEnter) current->options.onEnter(*this);
}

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
    // One frame may pass through many clips; the limit only guards against a ring of clips with no length.
    constexpr int mostStops = 1000;
    float seconds = Time::delta();
    for (int stop = 0; stop < mostStops && seconds > 0 && isActiveAndEnabled(); ++stop)
        if (!std::exchange(transitionsAreDue, false) || !takeTransition(false)) seconds = advance(seconds);
}

/// Plays up to the next event or the clip's end, either of which may change state or speed. Returns the time left.
float Animator::advance(float seconds) {
    const Clip& clip = current->clip;
    const float rate = speed * speedFactor();
    if (!(rate > 0)) return 0;

    const auto nextEvent = clip.events.upper_bound(firedUpTo);
    const float stop = nextEvent == clip.events.end() ? clip.length : nextEvent->first;
    if (time + seconds * rate < stop) {
        moveTo(time + seconds * rate);
        return 0;
    }
    seconds -= (stop - time) / rate;
    moveTo(stop);
    if (nextEvent != clip.events.end()) {
        firedUpTo = stop;
        const unsigned entry = entries;
        for (auto event = nextEvent; entries == entry && event != clip.events.end() && event->first == stop; ++event)
            event->second(*this);
        return seconds;
    }
    if (takeTransition(true)) return seconds;
    if (!clip.loops || clip.length <= 0) return 0;
    time = 0;
    firedUpTo = -1;
    return seconds;
}

float Animator::speedFactor() {
    const std::string& name = current->options.speedParameter;
    if (name.empty()) return 1;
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
    const auto& tracks = current->clip.tracks;
    if (targets.empty())
        for (const auto& track : tracks)
            targets.push_back(track.path.empty() ? Handle<Object>(&object()) : child(track.path));

    for (size_t i = 0; i < tracks.size(); ++i) {
        const auto& track = tracks[i];
        if (!targets[i]) continue;
        if (!track.keys.empty()) assign(targets[i]->pose, track.property, sample(track.keys, time, track.eased));
        if (const size_t count = track.sprites.size())
            targets[i]->get<Image>()->setSprite(
                track.sprites[std::min(count - 1, static_cast<size_t>(progress() * static_cast<float>(count)))]);
    }
}

} // namespace quorrin
