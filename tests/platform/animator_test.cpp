/*
 * Checks the animator's timing: events in clips shorter than a frame, triggers that work once, and
 * resting animators that match ones stepped in every frame. Each test builds its graph locally,
 * hands a pointer to it to a figure, drives frames and compares events, poses or progress.
 */
#include "platform/animation/animator.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/time.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using Animators = GameTest;

TEST_F(Animators, FireEveryEventInOrderEvenOffScreenWhenAFrameSpansSeveralClips) {
    std::string events;
    AnimatorGraph graph;
    graph
        .state("Out",
               Clip(.2f).event(0, [&](Animator&) { events += 'a'; }).event(.2f, [&](Animator&) { events += 'b'; }))
        .state("Back", Clip(.3f).event(.1f, [&](Animator&) { events += 'c'; }))
        .atEnd("Out", "Back")
        .atEnd("Back", "Out");
    show(group("Figure").at(-5000, 0).with<Animator>(&graph));
    find<Animator>("Figure")->setSpeed(100);
    // One round lasts 0.5 s, with a at 0, b at 0.2 and c at 0.3. In 1.68 s three rounds complete
    // and a fourth begins at 1.5; its b would come at 1.7, so the text ends in a.
    frame(); // With the first frame, 1.68 s of clips.
    EXPECT_EQ(events, "abcabcabca");
    // The graph and the text its events write to are locals, so the game has to end before they
    // do.
    kill();
}

TEST_F(Animators, UseUpTriggersAndLeaveNoPoseBehind) {
    int entered = 0;
    AnimatorGraph graph;
    graph.state("Idle")
        .state("Jump", Clip(1).linearKeys("Body", Clip::Property::Y, {{0, 0}, {1, -120}}),
               {.onEnter = [&](Animator&) { ++entered; }})
        .transition("Idle", "Jump", whenTriggered("Go"))
        .atEnd("Jump", "Idle");
    show(group("Figure", {group("Body")}).with<Animator>(&graph));
    find<Animator>("Figure")->setTrigger("Go");
    wait(.5);
    draw();
    // Half of the 1 s clip has passed, so the body is halfway to -120.
    EXPECT_NEAR(find("Body")->pose.offset.y, -60, .1);
    wait(3);
    // Three more seconds would allow further jumps if the trigger were still set. Idle has no keys
    // for the body, so its offset has to return to 0.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(find("Body")->pose.offset.y, 0);
    kill();
}

/// An animator rests while nothing can happen in its clip, and its clip is worked out from the time. Over frames of
/// uneven length, one of none, with its pace and parameters set from outside, a jump, and its figure hidden for a
/// while, it must pass the same points of the same clips and fire its events in the same frames as when stepped in
/// every frame.
TEST_F(Animators, AtRestPlayAsIfSteppedInEveryFrame) {
    using enum Clip::Property;
    std::string events;
    // Writes the frame number and a space, so the text tells when each event fired and its spaces
    // count the events.
    const auto note = [&](Animator&) { events += fmt::format("{} ", Time::frameCount()); };
    AnimatorGraph graph;
    graph.state("Stand", Clip(1.3f).looping().linearKeys("Body", Y, {{0, 0}, {1.3f, 10}}))
        .state("Step", Clip(.7f).linearKeys("Body", X, {{0, 0}, {.7f, 20}}).event(.4f, note))
        .state("Hold", Clip(.5f).keys("Body", Rotation, {{0, 0}, {.5f, 30}}), {.speedParameter = "pace"})
        .transition("Stand", "Step", whenTriggered("Go"))
        .atEnd("Step", "Hold")
        .transition("Hold", "Stand", whenBool("back"));
    struct Run {
        std::vector<std::string> seen;
        std::vector<float> progress;
        std::string events;
    };
    const auto play = [&](bool ignoresRests) {
        events.clear();
        // Set before boot so that the whole run uses it, the first frame included.
        options.ignoresRests = ignoresRests;
        boot();
        show(group("Figure", {group("Body")}).with<Animator>(&graph));
        Animator& rig = *find<Animator>("Figure");
        Run run;
        for (int frame = 0; frame < 900; ++frame) {
            switch (frame) {
            case 40: rig.setSpeed(1.7f); break;
            case 60: find("Figure")->setActive(false); break;
            case 120: find("Figure")->setActive(true); break;
            // Only Hold names pace as its speed parameter, so this acts on that state alone, on
            // top of the general speed.
            case 140: rig.setFloat("pace", .6f); break;
            case 150: rig.setTrigger("Go"); break;
            case 330: rig.play("Step", .3f); break;
            case 420: rig.setBool("back", true); break;
            case 500: rig.setSpeed(.4f); break;
            // With back false again, the figure stays in Hold after this Step instead of returning
            // to Stand.
            case 600: rig.setBool("back", false), rig.setTrigger("Go"); break;
            case 620: find("Figure")->setActive(false); break;
            case 680: find("Figure")->setActive(true); break;
            case 700: rig.setSpeed(0); break;
            case 760: rig.setSpeed(2.5f); break;
            default: break;
            }
            // Frame 40 takes no time, every third frame is long and the rest short, so a resting
            // animator cannot count on an even step.
            engine().frame(frame == 40 ? 0 : frame % 3 == 0 ? 1.0 / 24 : 1.0 / 90);
            run.seen.push_back(fmt::format("{} {}@{}", frame, rig.stateName(), rig.progress()));
            run.progress.push_back(rig.progress());
        }
        run.events = events;
        return run;
    };
    const Run resting = play(false), stepped = play(true);
    for (const Run* run : {&resting, &stepped}) {
        EXPECT_EQ(std::ranges::count(run->events, ' '), 3) << run->events;
        for (const int hidden : {60, 620}) {
            // Hidden frames run from 60 to 119, so progress after frame 59 must equal that after
            // frame 119. Frame 120 then moves on by one step, not by the time spent hidden.
            EXPECT_EQ(run->progress[hidden - 1], run->progress[hidden + 59]) << "stands still while hidden";
            EXPECT_NEAR(run->progress[hidden + 60], run->progress[hidden - 1], .1) << "and goes on from there";
        }
    }
    EXPECT_EQ(resting.events, stepped.events);
    // Equal lengths are required before the loop indexes both lists. The loop stops at the first
    // frame that differs, which is where the runs part.
    ASSERT_EQ(resting.seen.size(), stepped.seen.size());
    for (size_t i = 0; i < resting.seen.size(); ++i)
        ASSERT_EQ(resting.seen[i], stepped.seen[i]);
}

} // namespace
} // namespace quorrin
