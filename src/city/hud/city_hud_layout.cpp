/*
 * Lays out the city's bottom bar, its happiness meter and the warning about low production. The
 * names given here form the paths under which CityHud finds labels, marks and buttons, so both
 * sides must change together. The meter carries an animator whose graph picks a face by the
 * "Blend" value that CityHud sets. Marks and warnings that depend on the game's state start
 * hidden, apart from the badge inside the production warning, which is hidden along with its
 * button.
 */
#include "city/hud/city_hud_layout.hpp"

#include "core/bars/bottom_nav_bar_handler.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/motions.hpp"
#include "ui/kit.hpp"

namespace quorrin {

namespace {

// The lower bound belongs to the band and the upper does not, so neighbouring bands never match
// together: 0.8 is happy, not neutral. A "Blend" that has not been set counts as 1.
AnimatorGraph::Condition whenBlendIn(float from, float below) {
    // The bounds are captured by copy, because the loop that passes them in has ended long before
    // the animator asks.
    return [=](Animator& animator) {
        const float blend = animator.getFloat("Blend", 1);
        return blend >= from && blend < below;
    };
}

const AnimatorGraph& faceGraph() {
    // Built at the first call and then shared. The meter is given a pointer to the graph, so it
    // must not be a temporary.
    static const AnimatorGraph graph = [] {
        struct Mood {
            std::string name;
            float from, below, period;
        };
        // The bands meet at 0.8 and 0.4 without a gap, and the infinite ends take in values
        // outside 0 to 1, so one face fits whatever the happiness. Each name is also the name of
        // its icon.
        const Mood moods[] = {{"happy", .8f, INFINITY, 1}, {"neutral", .4f, .8f, 2.5f}, {"sad", -INFINITY, .4f, 4}};
        AnimatorGraph faces;
        for (const Mood& mood : moods) {
            // The first and last keys are equal, so the loop has no jump. A sad face, with period
            // 4, reaches 6 at 2 and is back at -6 at 4, a quarter of the happy face's pace.
            const std::vector<Clip::Key> nod{{0, -6}, {mood.period / 2, 6}, {mood.period, -6}};
            faces.state(mood.name, Clip(mood.period)
                                       .looping()
                                       .sprites("Face", {"icons/" + mood.name})
                                       .keys("Face", Clip::Property::Rotation, nod));
            // Each face is reached directly from both others, under the condition of the face
            // being entered, so a fall from 0.9 to 0.2 skips the neutral one. Comparing addresses
            // works because both loops refer to elements of the same array.
            for (const Mood& other : moods)
                if (&other != &mood) faces.transition(other.name, mood.name, whenBlendIn(mood.from, mood.below));
        }
        return faces;
    }();
    return graph;
}

/// A counter such as "120/250".
Layout population(const std::string& name, std::string icon) {
    const Layout pill = counter("", name + "Text", std::move(icon)).size(284, 76).anchor(Anchor::Right);
    return group(name, {pill}).size(316, 100);
}

// A population counter that also opens a panel when tapped. CityHud switches its mark on through
// paths such as "BottomLeft/Food/exclamationMark".
Layout need(const std::string& name, std::string icon, std::string panel) {
    return population(name, std::move(icon))
        .onClicked(panelOpener(std::move(panel)))
        .holding({alertBadge("exclamationMark").size(52).anchor(Anchor::TopRight, 12, -8).hidden()});
}

// Two buttons for one place: the pulsing one shows first, and CityHud swaps it for the still one
// while a boost runs.
Layout boostButton() {
    return group("BoostButton", {tileButton("Button", "icons/boost", Text{"Boost"}).moving(motion::pulse(.05f, 1.2f)),
                                 tileButton("ButtonWithoutAnimation", "icons/boost", Text{"Boost"}).hidden()})
        .size(172, 176);
}

} // namespace

Layout happinessMeter(std::string name) {
    return box(std::move(name), theme::bubble,
               {image("Face", "icons/happy").size(92).at(66, 64),
                label("HappinessText", "", theme::body.sized(44)).size(150, 54).at(196, 42),
                label("HappinessFactor", "", theme::body.sized(32).colored(theme::softInk)).size(150, 42).at(196, 88),
                progressBar("HappinessBar", "FillImage").size(240, 32).at(144, 136)})
        .size(288, 172)
        .with<Animator>(&faceGraph());
}

Layout cityBottomBar(Location location) {
    // The three counters are 316 wide and set 352 apart, which leaves 36 between them.
    const Layout left =
        group("BottomLeft", {population("Inhabitants", "icons/inhabitants").at(186, 70),
                             need("Food", "icons/food", "FoodInfoScene").at(538, 70),
                             need("Entertainment", "icons/entertainment", "EntertainmentInfoScene").at(890, 70),
                             happinessMeter("Happiness").at(168, 222)});
    const Layout right =
        row("BottomRight",
            {tileButton("ShopButton", "icons/shop", Text{"HudShop"}), boostButton(),
             tileButton("QuestButton", "icons/quests", Text{"Quests"}).holding({alertBadge("Image").hidden()}),
             tileButton("MapButton", "icons/map", Text{"Map"})})
            .gap(14)
            .anchor(Anchor::BottomRight, -22, -18);
    // The background reaches 10 beyond the bar on three sides, while its top edge stays level with
    // it. Its colour is the only thing here that depends on the location.
    return group("BottomNavBar", {box("", location == Location::Location2 ? theme::berry : theme::chocolate)
                                      .fill()
                                      .margin({-10, 0, -10, -10}),
                                  left, right})
        .fillWidth()
        .height(cityBottomBarHeight)
        .anchor(Anchor::Bottom)
        .blocksInput()
        .with<BottomNavBarHandler>();
}

Layout lowProductionWarning() {
    // The offset is counted from cityBottomBarHeight, so the button stays 300 above the bar if the
    // bar's height changes.
    return iconButton("LowProductionWarning", "icons/machine")
        .holding({alertBadge("Alert")})
        // Up on the right edge, beside the road, where the opening view of either town has no plot's name or price.
        .anchor(Anchor::BottomRight, -28, -cityBottomBarHeight - 300)
        .onClicked(panelOpener("LowSCMProduction"))
        .hidden();
}

} // namespace quorrin
