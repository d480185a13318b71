/*
 * Plays fingers, keys and the back key against small layouts and checks which object they reach.
 * The fixture's buttons add their names to one shared list when clicked, and the tests compare
 * that list in order. Raw points go straight to the engine's input, while a tap by name throws
 * PlayError where its target cannot be reached.
 */
#include "platform/scene/camera.hpp"
#include "platform/scene/input.hpp"
#include "platform/widgets/dropdown.hpp"
#include "platform/widgets/input_field.hpp"
#include "support/game_test.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

class BackKeyTaker : public Component {
public:
    int presses = 0;

private:
    // The count is at least 1 after the increment, so the result converts to true and the press is
    // taken here.
    bool onBackKey() override { return ++presses; }
};

class Taps : public GameTest {
protected:
    Layout target(const std::string& name) {
        return group(name).size(200).onClicked([this](Object& button) { clicked.push_back(button.name()); });
    }
    void tapAt(Vec2 point) {
        engine().input().fingerDown(1, point);
        engine().input().fingerUp(1, point);
    }
    void openPanel(const Layout& layout) {
        // The factory holds its own copy of the layout, because the catalogue keeps it after this
        // call has returned.
        Scenes::catalogue()["Panel"] = [layout] { return layout; };
        Scenes::loadAdditive("Panel");
        frame();
    }

    std::vector<std::string> clicked;
};

TEST_F(Taps, GoToWhatIsDrawnOnTop) {
    show(
        group({target("Sorted").sortingOrder(1).at(100, 100), target("Under").at(200, 100), target("Over").at(300, 100),
               target("Ghost").ignoresInput().at(300, 100), image("icons/coin").at(300, 100),
               group({target("Clipped").at(0, 0)}).size(50).at(800, 800).clipped()}));
    // Positions are centres. At (150, 100) Sorted and Under overlap and the sorting order decides;
    // at (290, 100) Over beats Under by coming later. (720, 720) lies on Clipped but outside its
    // parent's clip, which spans 775 to 825, so it hits nothing.
    for (const Vec2 point : {Vec2{150, 100}, Vec2{290, 100}, Vec2{720, 720}, Vec2{790, 790}})
        tapAt(point);
    EXPECT_THAT(clicked, ElementsAre("Sorted", "Over", "Clipped"));
}

TEST_F(Taps, ReachAButtonFadedOutButPassThroughAFadedGroupThatIgnoresThem) {
    show(group({group("Faded", {target("Invisible").at(100, 100)}).alpha(0), target("Beneath").at(400, 100),
                group("Gone", {target("Hidden").at(400, 100)}).alpha(0).ignoresInput()}));
    tapAt({100, 100});
    tapAt({400, 100});
    EXPECT_THAT(clicked, ElementsAre("Invisible", "Beneath"));
}

TEST_F(Taps, FollowTheCamera) {
    show(group({group("Eye").with<Camera>(), group("World", {target("Far").at(3000, 3000)})}));
    EXPECT_THROW(tap("Far"), PlayError);
    find("World")->camera = find<Camera>("Eye");
    find<Camera>("Eye")->centre = {2900, 2900};
    find<Camera>("Eye")->zoom = 2;
    // Far is 100 from the camera's centre on both axes, which zoom 2 makes 200; added to the
    // canvas centre (540, 960) that gives (740, 1160).
    tapAt({740, 1160});
    EXPECT_THAT(clicked, ElementsAre("Far"));
}

TEST_F(Taps, AreSwallowedByADisabledButtonButReachItsLiveChild) {
    show(group({target("Behind"), target("Parent").size(600).holding({target("Child").anchor(Anchor::TopLeft)})}));
    find<Button>("Parent")->setInteractable(false);
    tap("Parent");
    tap("Child");
    EXPECT_THAT(clicked, ElementsAre("Child"));
}

TEST_F(Taps, AndTheBackKeyStopAtTheTopmostPanelAndAtNothingWhileItUnloads) {
    show(target("Base").with<BackKeyTaker>());
    openPanel(group("Dialog", {backdrop(), target("Inside").at(100, 100)}).with<BackKeyTaker>());
    EXPECT_THROW(tap("Base"), PlayError);
    back();
    EXPECT_EQ(find<BackKeyTaker>("Dialog")->presses, 1);

    // No frame runs after this, so the input below comes while the panel is still on its way out.
    Scenes::unload("Panel");
    tapAt({100, 100});
    tapAt(canvasSize / 2);
    engine().input().back();
    EXPECT_EQ(find<BackKeyTaker>("Dialog")->presses, 1);
    EXPECT_EQ(find<BackKeyTaker>("Base")->presses, 0);
    EXPECT_THAT(clicked, ElementsAre());
}

TEST_F(Taps, ADragScrollsInsteadOfClickingAndThePressStillGetsItsRelease) {
    show(scrollView("List", Axis::Vertical,
                    column("Items", repeat(40, [this](int i) { return target("Item" + std::to_string(i)); })).gap(0)));
    int releases = 0;
    find<Button>("Item2")->onRelease.add(find("Item2"), [&] { ++releases; });
    drag({100, 500}, {130, 200});
    EXPECT_EQ(find<ScrollView>("List")->offset(), Vec2(0, 300));
    EXPECT_EQ(releases, 1);

    // Scrolled by 300, the list has Item2 under this point again. No fingerUp follows, yet the
    // press must still get its release.
    engine().input().fingerDown(1, {100, 200});
    away(1);
    EXPECT_EQ(releases, 2);

    EXPECT_THROW(tap("Item39"), PlayError);
    reveal("Item39");
    tap("Item39");
    // Forty items of 200 make 8000, less the 1920 that the view shows.
    EXPECT_EQ(find<ScrollView>("List")->offset(), Vec2(0, 8000 - 1920));
    EXPECT_THAT(clicked, ElementsAre("Item39"));
}

TEST_F(Taps, WorkTheInputFieldAndTheDropdown) {
    show(column({inputField("Field", "..."), dropdown("Choice", {{"First", "One"}, {"Second", "Two"}})}));
    tap("Field");
    engine().input().type("süß");
    // One backspace must take the whole ß, which is two bytes in UTF-8.
    key("backspace");
    EXPECT_EQ(find<InputField>("Field")->text(), "sü");
    tap("Choice/Caption");
    tap("Second");
    EXPECT_EQ(find<Dropdown>("Choice")->value(), 1);
    EXPECT_EQ(text("Choice/Caption"), "Two");
    EXPECT_FALSE(isShown("Options"));
}

} // namespace
} // namespace quorrin
