/*
 * Checks small view helpers one at a time: zooming, drawing order, fading, a countdown, cameras, a
 * tossed object, a search for stray objects, and tab buttons. Each test shows a small layout,
 * feeds it input, time or new positions, and reads the resulting object state. Positions grow
 * downwards, so a higher y is lower on the screen.
 */
#include "core/bars/active_button.hpp"
#include "core/view/closeup_fade_out.hpp"
#include "core/view/delta_controller.hpp"
#include "core/view/find_objects_with_to_large_distance.hpp"
#include "core/view/main_camera.hpp"
#include "core/view/position_renderer_sorter.hpp"
#include "core/view/timer_two.hpp"
#include "core/view/ui_zoom_image.hpp"
#include "platform/animation/push_body.hpp"
#include "platform/engine.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/input.hpp"
#include "platform/services/random.hpp"
#include "support/game_test.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using View = GameTest;

TEST_F(View, APinchAndTheWheelZoomWithinTheLimits) {
    show(scrollView("View", Axis::Both, group("Content").size(4000).scaled(.5).with<UIZoomImage>()));
    Input& input = engine().input();
    const auto scale = [&] { return object("Content").scale().x; };
    input.fingerDown(1, {300, 900});
    input.fingerDown(2, {600, 900});
    frame();
    input.fingerMoved(2, {700, 900});
    frame();
    // The fingers went from 300 to 400 apart. Their gain of 100 gives .5 * (1 + 100 / 1728), about
    // .529.
    EXPECT_NEAR(scale(), .5 * (1 + 10 * 100 * .1 / (.9 * 1920)), 1e-5);
    EXPECT_TRUE(UIZoomImage::isCurrentlyZooming());
    // Scrolling is off during the pinch, as the fingers would otherwise drag the content too.
    EXPECT_FALSE(object("View").get<ScrollView>()->isEnabled());

    input.fingerMoved(2, {310, 900});
    frame();
    // The fingers are now 10 apart, which asks for far less than the content started with. The
    // zoom stops at .5.
    EXPECT_EQ(scale(), .5f);
    input.fingerUp(2, {310, 900});
    frame();
    EXPECT_FALSE(UIZoomImage::isCurrentlyZooming());
    EXPECT_TRUE(object("View").get<ScrollView>()->isEnabled());

    input.wheel({540, 960}, 2);
    // Two steps of the wheel add .1 each. A hundred steps would go far beyond the upper limit, so
    // the zoom ends at 5.
    EXPECT_FLOAT_EQ(scale(), .7f);
    input.wheel({540, 960}, 100);
    EXPECT_EQ(scale(), 5);
}

// However far the player zooms out, the content still covers the whole view, so that each end of it stays at an edge.
TEST_F(View, ZoomedOutAsFarAsItGoesTheContentStillFillsTheView) {
    const Layout content =
        group("Content").size(3000, 2400).scaled(.65f).with<UIZoomImage>().wire<UIZoomImage>([](UIZoomImage& zoom) {
            zoom.minZoom = .5f;
        });
    show(scrollView("View", Axis::Both, content).margin({0, 0, 0, 300}));
    Input& input = engine().input();
    // The margin leaves 1620 of the height of 1920, and content 2400 high needs a scale of .675 to
    // fill it. That is above both minZoom and the starting .65, so it becomes the real lower
    // limit.
    const float fills = 1620.f / 2400;
    input.wheel({540, 960}, -100);
    EXPECT_FLOAT_EQ(object("Content").scale().x, fills);

    // Zooms in a little first, so that the pinch from 800 down to 10 has a way to go before it
    // meets the same limit.
    input.wheel({540, 960}, 2);
    input.fingerDown(1, {100, 900});
    input.fingerDown(2, {900, 900});
    frame();
    input.fingerMoved(2, {110, 900});
    frame();
    EXPECT_FLOAT_EQ(object("Content").scale().x, fills);
}

TEST_F(View, LowerThingsAreSortedToTheFront) {
    const Layout thing = group("Walker").at(0, -900).with<PositionRendererSorter>();
    show(group("Content", {thing, thing.named("Tree").wire<PositionRendererSorter>(
                                      [](PositionRendererSorter& sorter) { sorter.runOnlyOnce = true; })}));
    wait(.2);
    // The order rises by 10 per unit of y: -900 gives 19000, and 100 gives 29000 after the move.
    // The tree is sorted once, so it keeps 19000.
    EXPECT_EQ(object("Walker").sortingOrder, 19000);
    for (const char* name : {"Walker", "Tree"})
        object(name).setPosition({0, 100});
    wait(.2);
    EXPECT_EQ(object("Walker").sortingOrder, 29000);
    EXPECT_EQ(object("Tree").sortingOrder, 19000);
}

TEST_F(View, AFadedOutGroupLetsTapsThrough) {
    show(group("Group").alpha(0).with<CloseupFadeOut>());
    for (const float target : {1.f, 0.f}) {
        object("Group").get<CloseupFadeOut>()->fade = target;
        wait(.3);
        // After .3 seconds the fade must still be under way, which rules out a jump to the target.
        EXPECT_NE(object("Group").alpha, target);
        wait(2);
        EXPECT_EQ(object("Group").alpha, target);
        // Input is taken at full alpha and refused at 0, so an invisible group does not swallow
        // taps.
        EXPECT_EQ(object("Group").takesInput, target == 1);
    }
}

TEST_F(View, TheCountdownStartsOver) {
    show(box("Ring", theme::pill).with<timerTwo>());
    // The readings come after 2.5 and 12.5 seconds. Both find three quarters of the ring, so one
    // round lasts 10 seconds and then begins again.
    for (const double step : {2.5, 10.0}) {
        wait(step);
        EXPECT_NEAR(object("Ring").get<Image>()->fillAmount(), .75, .02);
    }
}

TEST_F(View, CamerasFindTheMainCamera) {
    show(group({group("Main Camera").with<Camera>(), group("World").with<FindMainCamera>(),
                group("Second Camera").with<Camera>().with<CameraStacker>().wire<Camera>([](Camera& camera) {
                    camera.isOverlay = true;
                })}));
    EXPECT_EQ(object("World").camera.get(), object("Main Camera").get<Camera>().get());
    EXPECT_TRUE(object("Second Camera").get<Camera>()->isShown());
}

TEST_F(View, ATossedThingRisesAndFallsBack) {
    // Fixes the random draw, so that the height of the toss can be worked out.
    Random::script({400});
    show(group("Sweet").at(500, 1000).with<PushBody>().with<DeltaController>());
    // 8 m/s against gravity: 3.2 m high after 0.8 s.
    wait(.8);
    // The 3.2 m show as 320 units, taken off because up is the smaller y. A second later the sweet
    // has fallen past its start.
    EXPECT_NEAR(object("Sweet").position().y, 1000 - 320, 15);
    EXPECT_LE(std::abs(object("Sweet").rotation()), 10);
    wait(1);
    EXPECT_GT(object("Sweet").position().y, 1000);
}

TEST_F(View, StrayObjectsAreReported) {
    show(group("Root", {group("Thing").at(0, 49'000)}).with<FindObjectsWithToLargeDistance>());
    frame();
    EXPECT_THAT(logLines(), testing::Contains(HasSubstr("No Far objects")));
    // The limit lies between the two places: 49'000 is still accepted, and 51'000 is reported with
    // name and position.
    object("Thing").setPosition({0, 51'000});
    frame();
    expectError("Found object Thing at location (0.0, 51000.0)");
}

TEST_F(View, ButtonsChangeTheirLookAndStayUsable) {
    const auto tab = [](const char* name) { return primaryButton(name, name); };
    show(column("Tabs", {tab("Floor"), tab("Train"), tab("Harbour").onClick(&ActiveButton::showBase)})
             .with<ActiveButton>()
             .wire<ActiveButton>([](ActiveButton& tabs) {
                 tabs.FloorButton = tabs.child("Floor");
                 tabs.ElevatorButton = tabs.child("Train");
                 tabs.BaseButton = tabs.child("Harbour");
             }));
    bool canDo = false;
    // The condition is asked again at each look: the button changes with canDo without a frame in
    // between.
    greyUnless(object("Harbour"), [&canDo] { return canDo; });
    EXPECT_TRUE(looksGrey("Harbour"));
    canDo = true;
    EXPECT_FALSE(looksGrey("Harbour"));
    canDo = false;
    // Grey is just a look. The tap still reaches showBase, which dims the floor tab to half and
    // leaves its own at full strength.
    tap("Harbour");
    EXPECT_EQ(object("Floor").get<Image>()->color().a, .5f);
    EXPECT_EQ(object("Harbour").get<Image>()->color().a, 1);
}

} // namespace
} // namespace quorrin
