#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "play/openers.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/harbour/ship_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/train/car_idle.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/format.h>

namespace quorrin {
namespace {

/// What a price is paid in: how much of it the player has, and a way to give the player so much.
struct Currency {
    const char* name;
    double (*has)();
    void (*set)(double);
    /// Whole diamonds or points: one fewer than the price is too few.
    bool isWhole = false;
};

const Currency cash{
    "cash", [] { return static_cast<double>(scripts<GameManager>()->getCashMoney()); },
    [](double amount) { scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), amount); }};
const Currency chocolateCash{
    "chocolate cash", [] { return static_cast<double>(scripts<GameManager>()->getCashMoney(Location::Location1)); },
    [](double amount) { scripts<GameManager>()->setCashMoney(Location::Location1, amount); }};
const Currency diamonds{"diamonds", [] { return static_cast<double>(GameManager::getDiamonds()); },
                        [](double amount) { GameManager::setDiamonds(amount); }, true};
const Currency superCandies{
    "super candies", [] { return static_cast<double>(scripts<GameManager>()->getAmountOfSuperCandies()); },
    [](double amount) { scripts<GameManager>()->setSuperCandies(GameManager::getCurrentLocation(), amount); }};
const Currency pralinePoints{
    "skill points",
    [] { return static_cast<double>(SkillTreeManager::Instance().getSkillpoints(SkillConstellations::Praline)); },
    [](double amount) {
        SkillTreeManager::Instance().setSkillpoints(SkillConstellations::Praline, static_cast<int>(amount));
    },
    true};

/// A button that shows what it costs, and how many of a thing it gives for that; where it is, and how the thing is
/// counted.
struct Offer {
    const char* name;
    std::function<void(GameTest&)> open;
    const char* button;
    /// The label that shows the price, and the currency it is paid in.
    const char* price;
    const Currency* currency;
    /// How many of the thing the player has.
    std::function<double(const GameTest&)> count;
    /// The label that shows how many a tap gives ("x10", "+1", "2.3T"), or none where it is one.
    const char* amount = nullptr;
    /// What is tapped after the button to say yes.
    std::vector<const char*> confirm = {};
    /// Whether the button is taken away, rather than greyed, while the purse falls short.
    bool hidesWhenShort = false;
};

void PrintTo(const Offer& offer, std::ostream* out) {
    *out << offer.name;
}

/// The figure in a text such as "Cost 155M", "x10" or "+1"; "Free" is nothing.
std::string figureIn(const std::string& text) {
    if (text == ScriptTexts::Localize("Free")) return "0";
    std::string figure;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        if (std::ranges::any_of(word, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            figure = word;
        start = end + 1;
    }
    while (!figure.empty() && (figure.front() == 'x' || figure.front() == '+'))
        figure.erase(0, 1);
    return figure;
}

/// The amount that a figure as the game writes it stands for, to the figure's own precision: "9.3T", "2K", "850".
double valueOf(const std::string& figure) {
    std::size_t digits = 0;
    const double number = std::stod(figure, &digits);
    const std::string suffix = figure.substr(digits);
    if (suffix.empty()) return number;
    for (int power = 1; power < 100; ++power) {
        const std::string written = IdleNumber(std::pow(1000.0, power)).ToString();
        if (written.substr(1) == suffix) return number * std::pow(1000.0, power);
    }
    throw std::invalid_argument("no amount is written " + figure);
}

/// An amount written as the game writes it.
std::string shown(double amount) {
    return IdleNumber(amount).ToString();
}

IdleBase& firstFloor() {
    return *scripts<IdleManager>()->getFloorIdle(0);
}

std::function<void(GameTest&)> levelPanel(const char* element, const char* choice) {
    return [element, choice](GameTest& game) {
        startAt(game, Progress::MidGame);
        game.revealAndTap(element);
        game.tap(choice);
    };
}

double managersOfTheFloors(const GameTest&) {
    return static_cast<int>(scripts<IdleManager>()->productionIdlesProps.at(0).GetManagerList().size());
}

double chests(const GameTest&) {
    const ChestManager& c = *scripts<ChestManager>();
    return c.commonchests + c.rarechests + c.epicchests + c.legendarychests;
}

/// Whether the thing is bought: its padlock is gone.
std::function<double(const GameTest&)> openedWhenGone(const char* lock) {
    return [lock](const GameTest& game) { return game.isShown(lock) ? 0 : 1; };
}

/// The level of a row of the town hall, as it shows it.
double townHallLevel(const GameTest& game) {
    return std::stod(figureIn(game.text("Row0/PanelBody/ActualState/LevelText")));
}

double sceneRecords(const GameTest&) {
    double records = 0;
    for (const char* scene : {"A1", "B1", "D1", "E1", "F1", "A2", "B2", "D2", "E2", "F2"})
        records += scripts<GameManager>()->getSceneInfo(scene, false) != nullptr;
    return records;
}

const Offer offers[] = {
    {"ALevelOfTheLevelPanel", levelPanel("Floor0/LevelButton", "Factor1"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash, [](const GameTest&) { return firstFloor().getIdleLevel(); },
     "BuyLevelButton/FactorValue"},
    {"TenLevelsOfTheLevelPanel", levelPanel("Floor0/LevelButton", "Factor10"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash, [](const GameTest&) { return firstFloor().getIdleLevel(); },
     "BuyLevelButton/FactorValue"},
    {"TenLevelsOfTheTrain", levelPanel("CarToHarbourStation", "Factor10"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash,
     [](const GameTest&) { return scripts<IdleManager>()->getTrainIdle()->getIdleLevel(); },
     "BuyLevelButton/FactorValue"},
    {"ALevelOnTheHouse",
     [](GameTest& game) {
         startAt(game, Progress::MidGame);
         game.revealAndTap("Floor0/LevelButton");
         game.tap("Factor10");
         game.tap("HeaderBar/ExitButton");
         game.reveal("Floor0/LevelFastButton");
     },
     "Floor0/LevelFastButton", "Floor0/LevelFastButton/LevelCost", &cash,
     [](const GameTest&) { return firstFloor().getIdleLevel(); }},
    {"AManager", openFloorManager, "HireButton", "HireButton/Price", &cash, managersOfTheFloors},
    {"AChestInTheShop",
     openShop,
     "WoodenChest/BuyButton",
     "WoodenChest/BuyButton/Price",
     &diamonds,
     chests,
     nullptr,
     {"Panel/Button"}},
    {"ABoostInTheShop",
     openShop,
     "X2Boost/BuyButton",
     "X2Boost/BuyButton/Price",
     &diamonds,
     [](const GameTest&) { return BoostManager::getInstance().getAvailableBoostsList().size(); },
     nullptr,
     {"Panel/Button"}},
    {"HoursOfCashInTheShop",
     [](GameTest& game) {
         openShop(game);
         cash.set(0);
     },
     "H4InstantCash/BuyButton",
     "H4InstantCash/BuyButton/Price",
     &diamonds,
     [](const GameTest&) { return cash.has(); },
     "H4InstantCash/AmountText",
     {"Panel/Button"}},
    {"ASkillPointForCash", openShop, "ChocolateSkillPoint/CashButton", "ChocolateSkillPoint/CashButton/Price", &cash,
     [](const GameTest&) { return pralinePoints.has(); }, "ChocolateSkillPoint/Count"},
    {"TenSkillPointsForDiamonds", openShop, "x10ChocolateSkillPoint/DiamondsButton",
     "x10ChocolateSkillPoint/DiamondsButton/Price", &diamonds, [](const GameTest&) { return pralinePoints.has(); },
     "x10ChocolateSkillPoint/Count"},
    {"TheMachinesFactory", openMachine, "FactoryPage/UnlockedPanel/UpgradeButton",
     "FactoryPage/UnlockedPanel/UpgradeButton/CostText", &cash,
     [](const GameTest&) { return scripts<SCMElementManager>()->getSCMElementAtIndex(0).getLevelOfElement(); }},
    {"AHouseForCash", startingAt(Progress::TutorialDone), "Floor3/FloorLockedSymbol/UnlockWithCashButton",
     "UnlockWithCashButton/PriceText", &cash, openedWhenGone("Floor3/FloorLockedSymbol")},
    {"AHouseForDiamonds", startingAt(Progress::TutorialDone), "Floor3/FloorLockedSymbol/UnlockWithSCButton",
     "UnlockWithSCButton/PriceText", &diamonds, openedWhenGone("Floor3/FloorLockedSymbol")},
    {"ACityHouseForSuperCandies", startingAt(Progress::TutorialDone, "Choclate_City"),
     "House (3)/LockedPanel/UnlockWithCashButton", "House (3)/LockedPanel/UnlockWithCashButton", &superCandies,
     openedWhenGone("House (3)/LockedPanel")},
    {"ACityHouseForDiamonds", startingAt(Progress::TutorialDone, "Choclate_City"),
     "House (3)/LockedPanel/UnlockWithSuperCashButton", "House (3)/LockedPanel/UnlockWithSuperCashButton", &diamonds,
     openedWhenGone("House (3)/LockedPanel")},
    {"TheObservatory", startingAt(Progress::MidGame, "Choclate_City"), "Observatory/LockedPanel/UnlockWithCashButton",
     "Observatory/LockedPanel/UnlockWithCashButton", &cash, openedWhenGone("Observatory/LockedPanel")},
    {"TheTownHall", [](GameTest& game) { openTownHall(game); }, "Row0/PanelBody/UpgradeState/UpgradeButton",
     "Row0/PanelBody/UpgradeState/UnlockCosts", &superCandies, townHallLevel},
    {"TheMachinesFirstPart",
     [](GameTest& game) {
         startAt(game, Progress::TutorialDone, "Choclate_City");
         game.revealAndTap("SuperCandyMachine");
     },
     "FactoryPage/LockedPanel/UnlockButton", "FactoryPage/LockedPanel/UnlockButton/UnlockCosts", &cash,
     openedWhenGone("FactoryPage/LockedPanel")},
    {"PayingForABarrier", openBarrier, "UnblockButton", "UnblockButton/PriceText", &cash,
     openedWhenGone("BlockadePanel/Stage1")},
    {"SkippingABarriersWait", openBarrierWait, "DiamondsButton", "DiamondsButton/PriceText", &diamonds,
     [](const GameTest&) { return scripts<GameSceneManager>()->getBlockadeNr(); }},
    {"TheNextScene",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "A1");
         game.tap("MapButton");
         game.waitForScene("MapScene");
         game.tap("Map/D1");
     },
     "Dialog/unlockPanel/UnlockButton",
     "Dialog/unlockPanel/Price/money_needed",
     &cash,
     sceneRecords,
     nullptr,
     {},
     true},
    {"TheSecondContinent", openSecondContinent, "UnlockButton", "money_needed", &chocolateCash, sceneRecords},
    {"FiveTimesTheEarningsAway",
     [](GameTest& game) {
         openWelcomeBack(game);
         cash.set(0);
     },
     "ButtonX5", "ButtonX5/PriceText", &diamonds, [](const GameTest&) { return cash.has(); }, "x5Text"},
    {"AVideoBoostForDiamonds", openVideoBoost, "DiamondsButton", "DiamondsButton/Text", &diamonds,
     [](const GameTest&) { return scripts<IdleManager>()->isVideoBoostActive(); }},
    {"ASecondTopping", openSecondTopping, "LockedSecondTopping04Button", "LockedSecondTopping04Button/PriceText", &cash,
     [](const GameTest&) { return scripts<GameSceneManager>()->fourthCandyVariationUnlocked; }},
};

class Prices : public GameTest, public testing::WithParamInterface<Offer> {
protected:
    /// The texts that the offer shows: its price and how many it gives.
    std::pair<std::string, std::string> terms(const Offer& offer) {
        reveal(offer.button);
        return {figureIn(text(offer.price)), offer.amount ? figureIn(text(offer.amount)) : "1"};
    }

    void buy(const Offer& offer) {
        tap(offer.button);
        for (const char* yes : offer.confirm)
            tap(yes);
    }
};

// A tap takes the shown price and gives the shown count; with a little less than that price the button is grey, takes
// nothing and says why; with the price exactly it is grey if and only if a tap buys nothing.
TEST_P(Prices, ATapBuysWhatTheButtonSaysAndIsGreyExactlyWhenItCannot) {
    const Offer& offer = GetParam();
    const Currency& currency = *offer.currency;

    offer.open(*this);
    currency.set(currency.isWhole ? 1e6 : 1e200);
    wait(.4);
    const auto [price, amount] = terms(offer);
    // Rich, but not so rich that the price is lost in the sum.
    currency.set(std::max(valueOf(price) * 100, 1e6));
    frame();
    ASSERT_EQ(terms(offer).first, price);
    ASSERT_FALSE(looksGrey(offer.button)) << "with plenty of " << currency.name;
    double had = currency.has(), count = offer.count(*this);
    buy(offer);
    const double paid = had - currency.has();
    EXPECT_EQ(shown(paid), shown(valueOf(price))) << "the price shown is the price paid";
    const double got = offer.count(*this) - count;
    EXPECT_EQ(shown(got), shown(valueOf(amount))) << "the count shown is the count bought";
    ASSERT_GT(paid, 0);

    // Short by what the figure shows; short by a hair, so that the cash still reads as the price; the price exactly.
    for (const double part : {.95, 1 - 1e-9, 1.0}) {
        const bool isShort = part < .99;
        SCOPED_TRACE(fmt::format("with {} of the price", part));
        offer.open(*this);
        wait(.4);
        double purse = currency.isWhole ? (part < 1 ? paid - 1 : paid) : paid * part;
        while (isShort && shown(purse) == shown(paid))
            purse *= .99;
        currency.set(purse);
        frame();
        if (offer.hidesWhenShort && !isShown(offer.button)) {
            EXPECT_TRUE(part < 1) << "the price exactly pays it";
            continue;
        }
        reveal(offer.button);
        ASSERT_EQ(figureIn(text(offer.price)), price);
        const bool grey = looksGrey(offer.button);
        if (isShort) {
            EXPECT_TRUE(grey) << "with " << currency.has() << " for " << paid;
        }
        const std::vector<std::string> scenesBefore = scenes();
        had = currency.has(), count = offer.count(*this);
        buy(offer);
        if (grey) {
            EXPECT_EQ(currency.has(), had) << "a grey button takes nothing";
            EXPECT_EQ(offer.count(*this), count) << "a grey button gives nothing";
            EXPECT_NE(scenes(), scenesBefore) << "a grey button says why";
        } else {
            EXPECT_EQ(shown(had - currency.has()), shown(valueOf(price))) << "a green button buys";
            EXPECT_EQ(shown(offer.count(*this) - count), shown(valueOf(amount)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, Prices, testing::ValuesIn(offers),
                         [](const testing::TestParamInfo<Offer>& info) { return info.param.name; });

} // namespace
} // namespace quorrin
