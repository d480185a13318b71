/*
 * Builds layouts for the maps; the functions keep no state, and callers can chain further settings
 * onto the result. MapController finds several of these widgets by name, such as "Dialog", "Cash",
 * "CoinImage" and "money_needed", so a name changed here must change there too.
 */
#include "progression/maps/map_pieces.hpp"

#include "ui/kit.hpp"

namespace quorrin {

// The height follows the text: a size of 40 gives a plate 88 high, whatever the width.
Layout mapPlate(Caption caption, float width, float textSize) {
    constexpr BoxStyle plate{theme::white, theme::cream, 32, 6, theme::ink, 8, theme::wafer.lip};
    return box("", plate,
               {label("Name", std::move(caption), theme::body.sized(textSize)).fill().margin({18, 4, 18, 12})})
        .size(width, textSize * 2.2f);
}

Layout hereMarker() {
    return image("YouAreHere", "maps/markers/pin").width(92).moving(motion::bob({0, 10}, 1.2f));
}

Layout sailingShip(float width) {
    return image("maps/markers/ship")
        .width(width)
        .pivot(Anchor::Bottom)
        .moving(motion::both(motion::sway(5, 3), motion::bob({36, 0}, 11)));
}

Layout passingClouds(const std::vector<float>& heights) {
    return group("Clouds", repeat(static_cast<int>(heights.size()),
                                  [&](int index) {
                                      // The sprites repeat after three: indexes 0 to 3 give
                                      // cloud1, cloud2, cloud3 and cloud1 again. The path leads
                                      // from x -220 to 1300, and the timing values grow with the
                                      // index so that the clouds do not move in step.
                                      return image("maps/markers/cloud" + std::to_string(index % 3 + 1))
                                          .alpha(.85f)
                                          .at(-220, heights[index])
                                          .moving(motion::drift({1520, 0}, 70 + 17.f * index, .2f + .29f * index));
                                  }))
        .ignoresInput();
}

Layout mapCashCounter() {
    return counter("Cash", "BankText", "icons/coin").size(320, 96).at(556, 212).with<Button>();
}

Layout unlockDialog(Caption title, Layouts content) {
    return dialog("Dialog", std::move(title), std::move(content),
                  {.width = 980, .exitButton = "CloseButton", .gap = 20})
        .whenBuilt([](Object& built) {
            // Renaming waits until the dialog is built, because the frame is reached as the parent
            // of its title panel.
            built.child("TitlePanel")->parent()->setName("unlockPanel");
            built.child("TitleText")->setName("LocationHeader");
        })
        .hidden();
}

Layout unlockPrice() {
    return band("Price", {image("CoinImage", "icons/coin").size(84), label("money_needed", "", theme::heading)})
        .height(136);
}

} // namespace quorrin
