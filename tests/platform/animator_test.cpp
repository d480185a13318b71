#include "platform/animation/animator.hpp"
#include "platform/scene/layout.hpp"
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
    frame(); // With the first frame, 1.68 s of clips.
    EXPECT_EQ(events, "abcabcabca");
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
    EXPECT_NEAR(find("Body")->pose.offset.y, -60, .1);
    wait(3);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(find("Body")->pose.offset.y, 0);
    kill();
}

} // namespace
} // namespace quorrin
