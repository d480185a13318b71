/*
 * Drives a scene graph frame by frame and checks when components are created, started, stepped,
 * paused and destroyed, how routines and listeners end with their owner, and how scenes load and
 * rows lay out. Witness and Stepper write their callbacks to a Journal through note(), and notes()
 * takes the lines out for comparison. Dozer and Sleeper keep their own counts and times. Several
 * tests call notes() right after show() to drop the create and start lines.
 */
#include "platform/scene/layout.hpp"
#include "platform/scene/messenger.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

void note(const std::string& line) {
    runState<Journal>().lines.push_back(line);
}

// Empties the journal as it reads it, so a line is reported once, and an empty result means that
// nothing was noted since the last call.
std::vector<std::string> notes() {
    return std::exchange(runState<Journal>().lines, {});
}

class Witness : public Component {
    void onCreate() override { note("create " + name()); }
    void onStart() override { note("start " + name()); }
    void onDestroy() override { note("destroy " + name()); }
};

class Stepper : public Component {
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onGui() override { note("gui"); }
};

/// Counts its frames, and rests for a second whenever asked to.
class Dozer : public Component {
public:
    int frames = 0;
    bool restsNext = false;

private:
    void onFrame() override {
        ++frames;
        if (std::exchange(restsNext, false)) restUntil(Time::now() + 1);
    }
};

class Sleeper : public Component {
public:
    std::vector<std::pair<bool, Ticks>> pauses;

private:
    void onPause(bool paused) override { pauses.emplace_back(paused, Time::clock()); }
};

Layout witness(const std::string& name, Layouts children = {}) {
    return group(name, std::move(children)).with<Witness>();
}

Routine inner() {
    note("inner begins");
    co_await seconds(1);
    note("inner ends");
}

Routine outer() {
    co_await inner();
    note("outer goes on");
    co_await nextFrame();
    note("outer ends");
}

// The unnamed parameter lives in the coroutine's frame, so the caller's use_count tells whether
// that frame is gone. The condition never comes true, so the pointer is let go only when the
// routine is destroyed.
Routine hoard(std::shared_ptr<int>) {
    co_await until([] { return false; });
}

Routine doze(std::shared_ptr<int>) {
    co_await seconds(100);
}

Routine stumble(Handle<Object> gone) {
    co_await nextFrame();
    gone->hide();
    note("unreachable");
}

using SceneGraph = GameTest;

TEST_F(SceneGraph, CreatesEverythingBeforeStartingAnythingAndHiddenObjectsWhenFirstShown) {
    // Last is listed first, but its step order of 1 puts it behind its siblings; Hidden is not
    // even created yet.
    show(group({witness("Last").stepOrder(1), witness("A", {witness("B"), witness("Hidden").hidden()}), witness("C")}));
    EXPECT_THAT(notes(), ElementsAre("create A", "create B", "create C", "create Last", "start A", "start B", "start C",
                                     "start Last"));
    find("Hidden")->show();
    EXPECT_THAT(notes(), ElementsAre("create Hidden"));
    frame();
    find("Hidden")->hide();
    find("Hidden")->show();
    frame();
    EXPECT_THAT(notes(), ElementsAre("start Hidden"));
}

TEST_F(SceneGraph, RunsTheStepsOfAFrameInOrderAndOnlyWhileShown) {
    show(group("Parent", {group("Child").with<Stepper>()}));
    notes();
    engine().frame(.02);
    EXPECT_THAT(notes(), ElementsAre("physics", "frame", "late", "gui"));
    find("Parent")->hide();
    wait(1);
    EXPECT_THAT(notes(), ElementsAre());
    EXPECT_TRUE(find("Child")->isActive());
}

TEST_F(SceneGraph, HandlesListenersAndRoutinesEndWithTheirOwnerAtTheEndOfTheFrame) {
    show(witness("Parent", {witness("Child")}));
    const Handle<Witness> child = find<Witness>("Child");
    const auto treasure = std::make_shared<int>();
    const RoutineHandle routine = child->startRoutine(hoard(treasure));
    const RoutineHandle sleeping = child->startRoutine(doze(treasure));
    Messenger::event("Ping").add(child, [] { note("pong"); });
    notes();

    find("Parent")->destroy();
    // destroy() takes effect at the end of the frame, so this ping is still answered and the
    // handle still holds; the second ping finds no listener.
    Messenger::broadcast("Ping");
    EXPECT_TRUE(child);
    wait(.1);
    Messenger::broadcast("Ping");
    EXPECT_FALSE(child);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_FALSE(sleeping.isRunning());
    EXPECT_EQ(treasure.use_count(), 1);
    EXPECT_THAT(notes(), ElementsAre("pong", "destroy Parent", "destroy Child"));
}

TEST_F(SceneGraph, RoutinesRunToTheirFirstWaitNestAndCanBeStopped) {
    show(witness("Owner"));
    notes();
    find<Witness>("Owner")->startRoutine(outer());
    const auto kept = std::make_shared<int>();
    find<Witness>("Owner")->after(.5, [kept] { note("stopped too late"); }).stop();
    frame();
    EXPECT_EQ(kept.use_count(), 1) << "a stopped routine that waits out a time is let go at once";
    // One frame and 58 more make 59/60 s, a frame short of inner's one second.
    wait(58 / 60.0);
    EXPECT_THAT(notes(), ElementsAre("inner begins"));
    frame();
    EXPECT_THAT(notes(), ElementsAre("inner ends", "outer goes on"));
    frame();
    EXPECT_THAT(notes(), ElementsAre("outer ends"));
}

TEST_F(SceneGraph, AResterIsNotSteppedUntilItsTimeOrAWakeAndADeadOneIsLetGo) {
    show(group("Owner").with<Dozer>());
    const Handle<Dozer> dozer = find<Dozer>("Owner");
    dozer->frames = 0;
    dozer->restsNext = true;
    frame();
    // At 60 frames a second, the rest of 1 s ends on the 60th frame after it began, so these 59
    // add no step.
    wait(59 / 60.0);
    EXPECT_EQ(dozer->frames, 1);
    frame();
    EXPECT_EQ(dozer->frames, 2) << "steps again in the frame in which its time is up";

    dozer->restsNext = true;
    frame();
    wait(.5);
    dozer->wake();
    frame();
    EXPECT_EQ(dozer->frames, 4);

    dozer->restsNext = true;
    frame();
    find("Owner")->destroy();
    wait(2);
    EXPECT_FALSE(dozer);
}

TEST_F(SceneGraph, AnEmptyHandleEndsTheRoutineWithAnErrorInsteadOfACrash) {
    show(witness("Owner"));
    notes();
    find<Witness>("Owner")->startRoutine(stumble({}));
    wait(.1);
    EXPECT_THAT(notes(), ElementsAre());
    expectError("Witness on Test/Owner failed");
}

TEST_F(SceneGraph, PanelsLoadAndUnloadInALaterFrameAndNeedlessUnloadsDoNothing) {
    show(group("Content"), "Base");
    Scenes::catalogue()["Panel"] = [] { return witness("Content"); };
    const SceneOperation loading = Scenes::loadAdditive("Panel");
    EXPECT_FALSE(loading.isDone());
    frame();
    EXPECT_THAT(scenes(), ElementsAre("Base", "Panel"));
    // Both scenes have a Content: the global search yields Base's, while a search from a component
    // finds the one in its own scene.
    EXPECT_EQ(find("Content")->path(), "Base/Content");
    EXPECT_EQ(Scenes::findComponent<Witness>()->find("Content")->path(), "Panel/Content");

    Scenes::setActive(*Scenes::topmost());
    // Unloading waits for the next frame. The repeated Panel, the last scene left and the unknown
    // name change nothing.
    for (const char* name : {"Panel", "Panel", "Base", "Absent"})
        Scenes::unload(name);
    EXPECT_EQ(Scenes::count(), 2);
    frame();
    EXPECT_THAT(scenes(), ElementsAre("Base"));
    EXPECT_EQ(Scenes::activeName(), "Base");
}

TEST_F(SceneGraph, ASleepingMachineIsAPauseAtTheOldTimeAndAResumeAtTheNew) {
    show(group("Sleeper").with<Sleeper>());
    const Ticks before = options.clock;
    // The clock jumps eight hours within one frame, yet game time does not take in the gap and
    // stays below 2 s.
    options.clock = addSeconds(before, 8 * 3600);
    engine().frame(8 * 3600);
    wait(1);
    EXPECT_THAT(find<Sleeper>("Sleeper")->pauses,
                ElementsAre(std::pair(true, before), std::pair(false, addSeconds(before, 8 * 3600))));
    EXPECT_LT(Time::now(), 2);
}

TEST_F(SceneGraph, RowsShareTheirRoomAndCloseUpAroundHiddenChildren) {
    show(row("Row", {group("A").size(100), group("B").fillWidth().height(50), group("C").size(200)})
             .gap(10)
             .padding(20, 20)
             .width(1000)
             .anchor(Anchor::TopLeft));
    EXPECT_EQ(find("Row")->size(), Vec2(1000, 240));
    // B gets 1000 - 2 * 20 padding - 100 - 200 - 2 * 10 gaps = 640 of width and starts at 20 + 100
    // + 10 = 130. The row is as tall as C plus padding, 240, and B is centred at 20 + (200 - 50) /
    // 2 = 95.
    EXPECT_EQ(find("B")->screenRect(), (Rect{{130, 95}, {640, 50}}));
    find("C")->hide();
    // Without C, B gets 1000 - 40 - 100 - 10 = 850. A is now the tallest, so B's top is 20 + (100
    // - 50) / 2 = 45.
    EXPECT_EQ(find("B")->screenRect(), (Rect{{130, 45}, {850, 50}}));
}

} // namespace
} // namespace quorrin
