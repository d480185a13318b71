/*
 * Plays through a table of ways in which a balance changes and checks that the texts on screen
 * agree with the balances held by the game's managers. One table, figures, ties a piece of a
 * label's path to a function that writes the expected text; the other, roads, gives a saved game,
 * the steps up to the change, the change itself and the figures that must be visible after it. The
 * test at the end walks each road and compares labels and balances just before and just after the
 * change. The expected texts are built anew at each comparison, so a label that lags behind its
 * manager fails.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/outfits/outfit_tutorial_state.hpp"
#include "platform/storage/fields.hpp"
#include "platform/widgets/label.hpp"
#include "progression/boosts/boost_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/core.h>

#include <set>

namespace quorrin {
namespace {

// The comparison is made on formatted text, not on the number: a change too small to alter the
// ToString form goes unseen, which is why the saves below keep balances low or prices in
// proportion.
std::string cashIn(Location location) {
    return scripts<GameManager>()->getCashMoney(location).ToString();
}
// Names no location and so leaves the choice to the manager; figures tied to one continent go
// through cashIn instead.
std::string cashHere() {
    return scripts<GameManager>()->getCashMoney().ToString();
}
std::string candiesHere() {
    return scripts<GameManager>()->getAmountOfSuperCandies().ToString();
}
// Written by std::to_string, without the IdleNumber form that cash, candies and skill points take.
std::string diamonds() {
    return std::to_string(GameManager::getDiamonds());
}
std::string skillPoints(SkillConstellations colour) {
    return IdleNumber(SkillTreeManager::Instance().getSkillpoints(colour)).ToString();
}

/// "5x" beside a card of the tailor's shelf, for the card named on it.
std::string cardsOnShelf(const Harness& game, const std::string& path) {
    // Cuts the path down to the card's cell. The 10 steps over "PanelGrid/", so the search for the
    // next slash starts inside the cell's own name: "x/PanelGrid/Material3/TotalAmount" becomes
    // "x/PanelGrid/Material3".
    const std::string cell = path.substr(0, path.find('/', path.find("PanelGrid/Material") + 10));
    // The card is identified by the title it shows, not by the number in its path, so the order of
    // the shelf may differ from that of the catalogue.
    const std::string name = game.object(cell).child<Label>("ContentTitle")->text();
    for (const Ressource& card : Ressource::catalogue())
        if (OutfitManager::getMaterialNameByRessource(card.material) == name)
            return fmt::format("{}x", RessourceManager::getInstance().amountOf(card.material));
    // Returned as the expected text, so an unknown title ends up as a readable mismatch in
    // figuresOnScreen.
    return "no card named " + name;
}

/// How many of a boost the inventory's tile holds; its first tile is the way to the shop.
std::string boostsOnTile(const Harness&, const std::string& path) {
    const auto& boosts = BoostManager::getInstance().getAvailableBoostsList();
    // The 6 is the length of "/Owned", and stoi stops at the first character that is no digit:
    // "/Owned1/Left" gives 1. A path without a number there makes stoi throw.
    const std::size_t index = std::stoi(path.substr(path.find("/Owned") + 6));
    return index < boosts.size() ? std::to_string(boosts[index].amount) : "no such boost";
}

/// A figure on screen, found by a piece of its label's path, and the balance that it shows.
struct Figure {
    // Matched by showsAt; a slash at the end marks a list of tiles rather than a single label.
    const char* where;
    // Null for a figure of a list, in which case balanceAt has to be set, as figuresOnScreen calls
    // one or the other.
    std::string (*balance)();
    /// For a figure of a list, what it shows depends on where it is.
    std::string (*balanceAt)(const Harness&, const std::string& path) = nullptr;
};

// A label is checked against each entry that fits it. "ShopDiamondsText" also ends with
// "DiamondsText" and so is compared twice; entries that overlap like this must therefore agree on
// the balance.
const Figure figures[] = {
    {"CashCounter/BankText", cashHere},
    {"ShopCashText", cashHere},
    {"BankText/Value", cashHere},
    {"CurrencyBar/Cash/CashText", cashHere},
    {"ChocolateSkillPoint/YouHaveTextCash", [] { return cashIn(Location::Location1); }},
    {"IcecreamSkillPoint/YouHaveTextCash", [] { return cashIn(Location::Location2); }},
    {"ChocolateSkillPoint/YouHaveTextSkill", [] { return skillPoints(SkillConstellations::Praline); }},
    {"IcecreamSkillPoint/YouHaveTextSkill", [] { return skillPoints(SkillConstellations::Icecream); }},
    {"DiamondsText", diamonds},
    {"ShopDiamondsText", diamonds},
    {"SuperCandiesText", candiesHere},
    {"CurrencyBar/SuperCandies/SuperCandyText", candiesHere},
    {"Cash/BankText", [] { return cashIn(Location::Location1); }},
    {"CommonText", [] { return fmt::format("Left: {}", scripts<ChestManager>()->commonchests); }},
    {"TotalAmount", nullptr, cardsOnShelf},
    {"AvailableBoostsContent/", nullptr, boostsOnTile},
};

bool showsAt(const std::string& path, const std::string& where) {
    // For a list, the container may stand anywhere in the path, but just the labels called Left
    // count, so a tile's other texts are not taken for amounts.
    if (where.ends_with('/')) return path.find(where) != std::string::npos && path.ends_with("/Left");
    // Fits the named object itself or something below it. The end of the path is compared as plain
    // text, without regard to where a name begins.
    return path.ends_with(where) || path.find(where + "/") != std::string::npos;
}

/// One way in which a balance changes, from a saved game to the figures that must then be on screen.
struct Road {
    const char* name;
    // Called with the running test, which starts the save it returns.
    std::function<SavedGame(Harness&)> saved;
    // The first comparison falls between these two, so everything that merely opens a panel
    // belongs in before and the step under test in change.
    std::function<void(GameTest&)> before, change;
    // Pieces of path read by showsAt, like Figure::where. They are looked for after the change,
    // not before it.
    std::vector<const char*> shown;
};

SavedGame midGame(Harness& harness) {
    SavedGame save(harness, Progress::MidGame);
    save.game.savedSuperCashMoney = 3000;
    return save;
}

SavedGame earningCamp(Harness& harness) {
    SavedGame save(harness, Progress::TutorialDone);
    save.buildScene("A1", 4, 10, true);
    save.game.savedSuperCashMoney = 2800;
    return save;
}

/// Past the outfit tutorial, with ten cards of every kind.
SavedGame withCards(Harness& harness) {
    // The cards are stored by their own save() here, apart from the SavedGame, which the caller
    // still has to start.
    OutfitAndRessourceSaveData cards;
    cards.savedAmountOfRessources.assign(Ressource::kindCount, 10);
    cards.savedOutfitData = OutfitCatalogue::completed({});
    cards.outfitTutorialCounter = OutfitTutorialState::done;
    cards.save();
    SavedGame save = midGame(harness);
    save.preferences.set("ForgeTutorial", 1);
    return save;
}

SavedGame earningWithEmptyPockets(Harness& harness) {
    SavedGame save = earningCamp(harness);
    // From zero, half a minute of income is sure to show; added to a large sum it could vanish in
    // the rounding of the text.
    save.game.savedCashMoney = 0;
    save.preferences.set("UpdateLog", 1);
    return save;
}

/// A fortune whose text the file writes in a form of its own, which a small price cannot move.
SavedGame fortuneWithItsOwnText(Harness& harness) {
    SavedGame save = midGame(harness);
    // Read from JSON so that the number arrives together with its stored text; assigning 1e30
    // would not bring "1.00af" along.
    save.game.savedCashMoney = fromJson<IdleNumber>(R"({"stringRepresentation":"1.00af","value":1e30})").value();
    return save;
}

SavedGame city(Harness& harness) {
    SavedGame save(harness, Progress::TutorialDone, "Choclate_City");
    save.game.savedCandies = 2e6;
    return save;
}

void openShop(GameTest& game) {
    // Cities have their shop button in another place than the other scenes, so the path depends on
    // the base scene.
    game.tap(isCityName(Scenes::baseName()) ? "BottomRight/ShopButton" : "BottomNavBar/Shop");
}

// Takes two taps, the card's own button and then the one in the panel that follows. The free card,
// FreeInstantCash, goes the same way.
void buyForDiamonds(GameTest& game, const std::string& card) {
    game.revealAndTap(card + "/BuyButton");
    game.tap("Panel/Button");
}

// Entries bring their own save and don't build on one another. Capture-free lambdas and plain
// functions such as openShop fit the same fields.
const Road roads[] = {
    {"a skill point bought for cash in the shop",
     midGame,
     [](GameTest& game) {
         const double price = SkillTreeManager::Instance().getCashMoneyNeededToBuy(1, SkillConstellations::Praline);
         // Three times the price pays for one point and leaves about two thirds, a change large
         // enough to show in the shortened text. It is set before the shop opens, so the first
         // comparison starts from settled figures.
         scripts<GameManager>()->setCashMoney(Location::Location1, 3 * price);
         openShop(game);
     },
     [](GameTest& game) { game.revealAndTap("ChocolateSkillPoint/CashButton"); },
     {"CashCounter/BankText", "ShopCashText", "ChocolateSkillPoint/YouHaveTextCash",
      "ChocolateSkillPoint/YouHaveTextSkill"}},
    {"an ice skill point bought for cash in a chocolate scene",
     midGame,
     [](GameTest& game) {
         const double price = SkillTreeManager::Instance().getCashMoneyNeededToBuy(1, SkillConstellations::Icecream);
         // The cash belongs to the second location while the scene stands in the first, so the
         // counter of the scene is not among the figures listed below.
         scripts<GameManager>()->setCashMoney(Location::Location2, 3 * price);
         openShop(game);
     },
     [](GameTest& game) { game.revealAndTap("IcecreamSkillPoint/CashButton"); },
     {"IcecreamSkillPoint/YouHaveTextCash", "IcecreamSkillPoint/YouHaveTextSkill"}},
    {"a skill point bought for diamonds",
     midGame,
     openShop,
     [](GameTest& game) { game.revealAndTap("ChocolateSkillPoint/DiamondsButton"); },
     {"DiamondsText", "ShopDiamondsText", "ChocolateSkillPoint/YouHaveTextSkill"}},
    {"the shop's free hour of cash",
     earningCamp,
     openShop,
     [](GameTest& game) { buyForDiamonds(game, "FreeInstantCash"); },
     {"CashCounter/BankText", "ShopCashText", "ChocolateSkillPoint/YouHaveTextCash"}},
    {"hours of cash bought for diamonds",
     earningCamp,
     openShop,
     [](GameTest& game) { buyForDiamonds(game, "H4InstantCash"); },
     {"CashCounter/BankText", "ShopCashText", "DiamondsText", "ShopDiamondsText"}},
    {"a chest bought for diamonds",
     midGame,
     openShop,
     [](GameTest& game) { buyForDiamonds(game, "RareChest"); },
     {"DiamondsText", "ShopDiamondsText"}},
    {"a level bought",
     earningCamp,
     [](GameTest& game) { game.revealAndTap("Floor0/LevelButton"); },
     [](GameTest& game) { game.tap("BuyLevelButton"); },
     {"CashCounter/BankText"}},
    {"the income of half a minute, under the day's quests",
     earningWithEmptyPockets,
     [](GameTest& game) { game.tap("BottomNavBar/QuestButton"); },
     [](GameTest& game) { game.wait(30); },
     {"CashCounter/BankText", "CurrencyBar/Cash/CashText", "CurrencyBar/SuperCandies/SuperCandyText"}},
    {"balances set behind the panels' backs",
     midGame,
     openShop,
     [](GameTest& game) {
         // Goes straight to the managers, with no button or purchase that could tell the panels;
         // the single frame below is all the time the figures get to catch up.
         scripts<GameManager>()->setCashMoney(Location::Location1, 12345);
         GameManager::setDiamonds(4321);
         game.frame();
     },
     {"CashCounter/BankText", "ShopCashText", "ChocolateSkillPoint/YouHaveTextCash", "DiamondsText",
      "ShopDiamondsText"}},
    {"a supply filled with super candies",
     city,
     [](GameTest& game) { game.revealAndTap("Bakery"); },
     [](GameTest& game) {
         game.tap("4Hours");
         game.tap("FillButton");
     },
     {"SuperCandiesText", "CashCounter/BankText", "DiamondsText"}},
    {"the first piece of the super candy machine unlocked",
     city,
     [](GameTest& game) {
         scripts<GameManager>()->setCashMoney(Location::Location1, 5e6);
         game.revealAndTap("SuperCandyMachine");
     },
     [](GameTest& game) { game.tap("UnlockButton"); },
     {"BankText/Value", "CashCounter/BankText"}},
    {"the income of half a minute on the map",
     earningWithEmptyPockets,
     [](GameTest& game) {
         game.tap("MapButton");
         game.tap("Map/B1");
     },
     [](GameTest& game) { game.wait(30); },
     {"Cash/BankText", "CashCounter/BankText"}},
    {"cash for the time away, taken fivefold for diamonds",
     earningWithEmptyPockets,
     [](GameTest& game) {
         game.away(10 * 3600);
         game.waitForScene("WelcomeBackScene");
         game.wait(1.2);
     },
     [](GameTest& game) {
         game.tap("ButtonX5");
         // The second comparison needs the scene below, so it waits until the welcome has closed.
         game.waitUntil([] { return !Scenes::isLoaded("WelcomeBackScene"); });
     },
     {"CashCounter/BankText", "DiamondsText"}},
    {"the super candies of the city's machine",
     [](Harness& harness) {
         SavedGame save = city(harness);
         // Takes back the two million candies that city() gives, so that five seconds of
         // production show in the text.
         save.game.savedCandies = 0.0;
         save.buildMachines(1);
         return save;
     },
     [](GameTest&) {},
     [](GameTest& game) { game.wait(5); },
     {"SuperCandiesText"}},
    {"a chest opened from the inventory",
     [](Harness& harness) {
         SavedGame save(harness, Progress::TutorialDone);
         save.game.chestInfo = {.CommonChests = 3};
         return save;
     },
     [](GameTest& game) { game.tap("ChestButton"); },
     [](GameTest& game) { game.tap("CommonButton"); },
     {"CommonText"}},
    {"cards forged",
     withCards,
     [](GameTest& game) {
         game.tap("TailoringButton");
         game.tap("OpenForgeButton");
         game.tap("Material0");
     },
     [](GameTest& game) {
         game.tap("ForgeButton");
         game.tap("TimeReduceWithDiamondsButton");
         game.wait(1);
         game.tap("CollectButton");
     },
     {"TotalAmount"}},
    {"cards spent on an outfit",
     withCards,
     [](GameTest& game) {
         game.tap("TailoringButton");
         game.tap("Outfit0");
     },
     [](GameTest& game) { game.tap("CraftButton"); },
     {"TotalAmount"}},
    {"a boost bought in the shop over the boosts",
     midGame,
     [](GameTest& game) {
         game.tap("PowerUp");
         game.tap("ShopButton");
     },
     [](GameTest& game) {
         buyForDiamonds(game, "X2Boost");
         // Closes the shop to uncover the inventory beneath, whose tiles were built before the
         // purchase and must now show the new amount.
         game.tap("CloseButton");
     },
     {"AvailableBoostsContent/"}},
    {"a level too cheap to move a fortune, whose text came from the file",
     fortuneWithItsOwnText,
     [](GameTest& game) {
         // Makes sure the road begins with the text from the file; otherwise it could run without
         // ever meeting that form.
         EXPECT_EQ(game.text("CashCounter/BankText"), "1.00af");
         game.revealAndTap("Floor0/LevelButton");
     },
     [](GameTest& game) { game.tap("BuyLevelButton"); },
     {"CashCounter/BankText"}},
};

class BalanceFigures : public GameTest {
protected:
    /// Checks every figure on screen against its balance, and gives their texts by path.
    std::map<std::string, std::string> figuresOnScreen(const std::string& moment) {
        // Keyed by path, so the test can compare two moments as a whole and look up single
        // figures.
        std::map<std::string, std::string> seen;
        for (const Seen& label : look())
            for (const Figure& figure : figures)
                if (showsAt(label.path, figure.where)) {
                    const std::string balance = figure.balance ? figure.balance() : figure.balanceAt(*this, label.path);
                    // An EXPECT rather than an ASSERT, so the loop goes on and one run names all
                    // the stale figures.
                    EXPECT_EQ(label.text, balance) << moment << ": " << label.path;
                    seen[label.path] = label.text;
                }
        return seen;
    }
};

// Whichever road changes a balance, every figure of it on screen follows in that frame, not at the next scene.
TEST_F(BalanceFigures, EveryShownFigureFollowsItsBalanceAtOnce) {
    for (const Road& road : roads) {
        // Adds the road's name to each failure below, since the same lines serve the whole table.
        SCOPED_TRACE(road.name);
        road.saved(*this).start();
        road.before(*this);
        const auto before = figuresOnScreen("before");
        road.change(*this);
        const auto after = figuresOnScreen("after");
        // figuresOnScreen compares just the labels it finds, so a figure missing from the screen
        // would pass unnoticed without this check.
        for (const char* where : road.shown)
            EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& seen) { return showsAt(seen.first, where); }))
                << where << " is not on screen";
        // Catches a change that did not happen, such as a refused purchase, where old texts and
        // old balances would still agree.
        EXPECT_NE(before, after) << "no figure changed";
    }
}

} // namespace
} // namespace quorrin
