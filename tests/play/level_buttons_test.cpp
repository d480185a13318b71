#include "core/texts/script_texts.hpp"
#include "play/management_test.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"

#include <fmt/format.h>

namespace quorrin {
namespace {

/// A production element with the button on it that buys one level a press, and the way to its level panel.
struct Element {
    const char* name;
    /// Where its level button, its price and its level-up mark are.
    const char* home;
    /// What opens its level panel.
    const char* panelButton;
    int topLevel;
    const char* topLevelSaying;
    IdleBase& (*find)();
    void (*setLevel)(SavedGame&, int);
};

const Element elements[] = {
    {"Floor", "Floor0", "Floor0/LevelButton", 799, "FloorTopLevel",
     []() -> IdleBase& { return *scripts<IdleManager>()->getFloorIdle(0); },
     [](SavedGame& save, int level) { save.scenes["A1"].savedFloorIdles[0].idleLevel = level; }},
    {"Train", "CarToHarbourStation", "CarToHarbourStation", 2399, "TrainTopLevel",
     []() -> IdleBase& { return *scripts<IdleManager>()->getTrainIdle(); },
     [](SavedGame& save, int level) { save.scenes["A1"].SavedCarIdleProps.idleLevel = level; }},
    {"Ship", "Harbour", "Harbour", 2399, "ShipTopLevel",
     []() -> IdleBase& { return *scripts<IdleManager>()->getShipIdle(); },
     [](SavedGame& save, int level) { save.scenes["A1"].SavedBaseIdleProps.idleLevel = level; }},
};

/// What the player has: cash for one level and not for ten, too little for one, or an element with nothing above.
enum class Purse { ForOneLevel, ShortOfOne, AtTopLevel };

struct ButtonCase {
    const Element* element;
    /// The level panel's choice of how many levels its own button buys.
    const char* panelChoice;
    Purse purse;
};

std::string nameOf(const ButtonCase& c) {
    constexpr const char* purses[] = {"ForOneLevel", "ShortOfOne", "AtTopLevel"};
    return fmt::format("{}_{}_{}", c.element->name, c.panelChoice, purses[static_cast<int>(c.purse)]);
}

void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << nameOf(c);
}

std::vector<ButtonCase> allCases() {
    std::vector<ButtonCase> cases;
    for (const Element& element : elements)
        for (const char* choice : {"Factor1", "Factor10", "FactorMax"})
            for (const Purse purse : {Purse::ForOneLevel, Purse::ShortOfOne, Purse::AtTopLevel})
                cases.push_back({&element, choice, purse});
    return cases;
}

class LevelButtons : public ManagementTest, public testing::WithParamInterface<ButtonCase> {
protected:
    /// The texts shown on the button, in their order.
    std::vector<std::string> textsOn(const std::string& button) const {
        std::vector<std::string> texts;
        for (const Seen& seen : look())
            if (seen.path.find(button + "/") != std::string::npos && !seen.text.empty()) texts.push_back(seen.text);
        return texts;
    }
};

// The button on the element buys one level a press, whatever the panel has chosen for its own button; so it shows
// the price of one level, is grey while that cannot be paid or there is no level left, and its tap then says why.
TEST_P(LevelButtons, ShowWhatATapBuysAndSayWhyWhenGrey) {
    const ButtonCase& c = GetParam();
    const Element& element = *c.element;
    const bool atTop = c.purse == Purse::AtTopLevel;
    SavedGame save = camp(1, false);
    if (atTop) element.setLevel(save, element.topLevel);
    start(save);
    IdleBase& idle = element.find();
    const int level = idle.getIdleLevel();
    const IdleNumber oneLevel = idle.getLevelUpCost();
    setCash(atTop ? 1e200 : c.purse == Purse::ForOneLevel ? oneLevel * 1.5 : oneLevel * 0.5);

    revealAndTap(element.panelButton);
    tap(c.panelChoice);
    tap("HeaderBar/ExitButton");
    const std::string button = std::string(element.home) + "/LevelFastButton";
    reveal(button);
    wait(0.4); // The level-up mark follows every 0.3 s.

    const std::string levelText = "Level " + std::to_string(level + 1);
    const std::string priceText = atTop ? ScriptTexts::Localize("TopLevel") : oneLevel.ToString();
    EXPECT_THAT(textsOn(button), testing::ElementsAre(levelText, priceText));
    EXPECT_EQ(looksGrey(button), c.purse != Purse::ForOneLevel);
    EXPECT_EQ(isShown(std::string(element.home) + "/LevelUpPossible"), c.purse == Purse::ForOneLevel);

    const double before = cash();
    tap(button);
    switch (c.purse) {
    case Purse::ForOneLevel:
        EXPECT_EQ(idle.getIdleLevel(), level + 1);
        EXPECT_NEAR(cash(), before - static_cast<double>(oneLevel), 1e-9 * before);
        EXPECT_THAT(scenes(), testing::ElementsAre("Scene_A1"));
        break;
    case Purse::ShortOfOne:
        EXPECT_EQ(idle.getIdleLevel(), level);
        EXPECT_EQ(scenes().back(), "NotEnoughCash");
        break;
    case Purse::AtTopLevel:
        EXPECT_EQ(idle.getIdleLevel(), level);
        EXPECT_EQ(cash(), before);
        EXPECT_EQ(scenes().back(), "MessageScene");
        EXPECT_TRUE(std::ranges::any_of(
            look(), [&](const Seen& seen) { return seen.text == ScriptTexts::Localize(element.topLevelSaying); }))
            << "it says " << element.topLevelSaying;
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, LevelButtons, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<ButtonCase>& info) { return nameOf(info.param); });

} // namespace
} // namespace quorrin
