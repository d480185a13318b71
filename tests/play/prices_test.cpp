#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/chests/chest_manager.hpp"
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

const Currency cash{"cash", [] { return static_cast<double>(scripts<GameManager>()->getCashMoney()); },
                    [](double amount) { scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), amount); }};
const Currency diamonds{"diamonds", [] { return static_cast<double>(GameManager::getDiamonds()); },
                        [](double amount) { GameManager::setDiamonds(amount); }, true};
const Currency superCandies{
    "super candies", [] { return static_cast<double>(scripts<GameManager>()->getAmountOfSuperCandies()); },
    [](double amount) { scripts<GameManager>()->setSuperCandies(GameManager::getCurrentLocation(), amount); }};
const Currency pralinePoints{
    "skill points", [] { return static_cast<double>(SkillTreeManager::Instance().getSkillpoints(SkillConstellations::Praline)); },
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
    std::function<double()> count;
    /// The label that shows how many a tap gives ("x10", "+1", "2.3T"), or none where it is one.
    const char* amount = nullptr;
    /// What is tapped after the button to say yes.
    std::vector<const char*> confirm = {};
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

int managersOfTheFloors() {
    return static_cast<int>(scripts<IdleManager>()->productionIdlesProps.at(0).GetManagerList().size());
}

int chests() {
    const ChestManager& c = *scripts<ChestManager>();
    return c.commonchests + c.rarechests + c.epicchests + c.legendarychests;
}

void openShop(GameTest& game) {
    startAt(game, Progress::MidGame);
    game.tap("BottomNavBar/Shop");
}

const Offer offers[] = {
    {"ALevelOfTheLevelPanel", levelPanel("Floor0/LevelButton", "Factor1"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash, [] { return firstFloor().getIdleLevel(); }, "BuyLevelButton/FactorValue"},
    {"TenLevelsOfTheLevelPanel", levelPanel("Floor0/LevelButton", "Factor10"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash, [] { return firstFloor().getIdleLevel(); }, "BuyLevelButton/FactorValue"},
    {"TenLevelsOfTheTrain", levelPanel("CarToHarbourStation", "Factor10"), "BuyLevelButton",
     "BuyLevelButton/Price/CashNeededValue", &cash, [] { return scripts<IdleManager>()->getTrainIdle()->getIdleLevel(); },
     "BuyLevelButton/FactorValue"},
    {"ALevelOnTheHouse",
     [](GameTest& game) {
         startAt(game, Progress::MidGame);
         game.revealAndTap("Floor0/LevelButton");
         game.tap("Factor10");
         game.tap("HeaderBar/ExitButton");
         game.reveal("Floor0/LevelFastButton");
     },
     "Floor0/LevelFastButton", "Floor0/LevelFastButton/LevelCost", &cash, [] { return firstFloor().getIdleLevel(); }},
    {"AManager",
     [](GameTest& game) {
         SavedGame save(game, Progress::TutorialDone);
         save.preferences.set("ManagerInfo", 1);
         save.start();
         game.tap("Floor0/FloorManager");
     },
     "HireButton", "HireButton/Price", &cash, managersOfTheFloors},
    {"AChestInTheShop", openShop, "WoodenChest/BuyButton", "WoodenChest/BuyButton/Price", &diamonds, chests, nullptr,
     {"Panel/Button"}},
    {"ABoostInTheShop", openShop, "X2Boost/BuyButton", "X2Boost/BuyButton/Price", &diamonds,
     [] { return BoostManager::getInstance().getAvailableBoostsList().size(); }, nullptr, {"Panel/Button"}},
    {"HoursOfCashInTheShop",
     [](GameTest& game) {
         openShop(game);
         cash.set(0);
     }, "H4InstantCash/BuyButton", "H4InstantCash/BuyButton/Price", &diamonds,
     [] { return static_cast<double>(scripts<GameManager>()->getCashMoney()); }, "H4InstantCash/AmountText",
     {"Panel/Button"}},
    {"ASkillPointForCash", openShop, "ChocolateSkillPoint/CashButton", "ChocolateSkillPoint/CashButton/Price", &cash,
     [] { return SkillTreeManager::Instance().getSkillpoints(SkillConstellations::Praline); },
     "ChocolateSkillPoint/Count"},
    {"TenSkillPointsForDiamonds", openShop, "x10ChocolateSkillPoint/DiamondsButton",
     "x10ChocolateSkillPoint/DiamondsButton/Price", &diamonds,
     [] { return SkillTreeManager::Instance().getSkillpoints(SkillConstellations::Praline); },
     "x10ChocolateSkillPoint/Count"},
    {"TheMachinesFactory",
     [](GameTest& game) {
         startAt(game, Progress::MidGame, "Choclate_City");
         game.revealAndTap("SuperCandyMachine");
     },
     "FactoryPage/UnlockedPanel/UpgradeButton", "FactoryPage/UnlockedPanel/UpgradeButton/CostText", &cash,
     [] { return scripts<SCMElementManager>()->getSCMElementAtIndex(0).getLevelOfElement(); }},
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
    double had = currency.has(), count = offer.count();
    buy(offer);
    const double paid = had - currency.has();
    EXPECT_EQ(shown(paid), shown(valueOf(price))) << "the price shown is the price paid";
    const double got = offer.count() - count;
    EXPECT_EQ(shown(got), shown(valueOf(amount))) << "the count shown is the count bought";
    ASSERT_GT(paid, 0);

    for (const bool isShort : {true, false}) {
        SCOPED_TRACE(isShort ? "a little short of the price" : "with the price exactly");
        offer.open(*this);
        wait(.4);
        reveal(offer.button);
        // Cash that reads as the price pays it, so short is short by what the figure shows.
        const double purse = isShort ? (currency.isWhole ? paid - 1 : paid * .95) : paid;
        currency.set(purse);
        frame();
        ASSERT_EQ(figureIn(text(offer.price)), price);
        const bool grey = looksGrey(offer.button);
        if (isShort) {
            EXPECT_TRUE(grey) << "with " << currency.has() << " for " << paid;
        }
        const std::vector<std::string> scenesBefore = scenes();
        had = currency.has(), count = offer.count();
        buy(offer);
        if (grey) {
            EXPECT_EQ(currency.has(), had) << "a grey button takes nothing";
            EXPECT_EQ(offer.count(), count) << "a grey button gives nothing";
            EXPECT_NE(scenes(), scenesBefore) << "a grey button says why";
        } else {
            EXPECT_EQ(shown(had - currency.has()), shown(valueOf(price))) << "a green button buys";
            EXPECT_EQ(shown(offer.count() - count), shown(valueOf(amount)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, Prices, testing::ValuesIn(offers),
                         [](const testing::TestParamInfo<Offer>& info) { return info.param.name; });

} // namespace
} // namespace quorrin
