#pragma once

#include "platform/scene/object.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/run_state.hpp"

#include <array>
#include <cstdint>

namespace quorrin {

struct Look;

/// Behaviour on an object. The engine calls the steps below while the object is shown and the component enabled.
/// An override calls its base class's step only where that class says so; never call Component's own.
class Component : public Tracked {
public:
    Object& object() const { return *object_; }
    const std::string& name() const { return object_->name(); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    /// Steps run in the order in which the scene lists its components; a higher order goes after a lower one.
    int stepOrder = 0;

    /// Runs the routine to its first wait, then once a frame, even while hidden, until this component is destroyed.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle after(double delaySeconds, std::function<void()> action);
    void stopAllRoutines();

    /// Has nothing to do in its steps before this game time: they are not called until then, and cost nothing
    /// meanwhile. For a component that would only count the time in each frame.
    void restUntil(double gameTime) { restsUntil_ = gameTime; }
    /// Ends a rest, so that its next steps are called. For whatever changes what it waits for.
    void wake();

    // Short forms of the object's look-ups.
    template <class T>
    Handle<T> get() const {
        return object_->get<T>();
    }
    Handle<Object> child(std::string_view path) const { return object_->child(path); }
    template <class T>
    Handle<T> child(std::string_view path) const {
        return object_->child<T>(path);
    }
    /// The object at `path` in this component's scene, else wherever the free function finds it. A miss logs an error.
    Handle<Object> find(std::string_view path) const;
    Handle<Object> tryFind(std::string_view path) const;
    template <class T>
    Handle<T> find(std::string_view path) const {
        return Object::required<T>(find(path));
    }

protected:
    /// Once, when the object is first shown. All creation steps of a scene come before any start step.
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onPhysicsStep() { skip(Step::Physics); }
    virtual void onFrame() { skip(Step::Frame); }
    virtual void onLateFrame() { skip(Step::LateFrame); }
    /// Once a frame, last of all.
    virtual void onGui() { skip(Step::Gui); }
    /// At the end of the frame, while the other objects that go with this one can still be reached.
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}
    virtual void onLanguageChanged() {}
    /// Offered to the components of the topmost scene, the last created first, until one answers true.
    virtual bool onBackKey() { return false; }
    /// The player closes the window. Offered to every component, the last created first, until one answers true: it
    /// keeps the game running to ask the player first.
    virtual bool onCloseAsked() { return false; }
    /// The wheel turned over this object or a descendant; positive is away from the player. True if it was used.
    virtual bool onWheel(float /*notches*/) { return false; }
    /// Just before the object is drawn, and only then: the place for work that merely changes how it looks.
    virtual void onPresent(Look&) { skip(Step::Present); }

private:
    friend class DisplayList;
    friend class Input;
    friend class Object;
    friend class Scheduler;

    enum class Step { Physics, Frame, LateFrame, Gui, Present };
    /// A step that turns out to be the empty default is never called again.
    void skip(Step step) { skippedSteps_ |= 1u << static_cast<unsigned>(step); }
    bool skips(Step step) const { return skippedSteps_ >> static_cast<unsigned>(step) & 1u; }

    // What the scheduler reads of every component it steps comes first, in the line of the object's start.
    double restsUntil_ = 0;
    unsigned skippedSteps_ = 0;
    bool live_ = false;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    Object* object_ = nullptr;
    /// Where in each step's list the scheduler last saw it begin a rest: it is there or, after others left, before.
    std::array<std::uint32_t, 4> restSlots_{};
};

} // namespace quorrin
