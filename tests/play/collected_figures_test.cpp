/*
 * Checks for a table of rewards that the figure on the dialog is the amount that collecting it
 * pays. A row holds the steps that bring its reward on show, the labels of figure and button, and
 * a function that reads the balance concerned. The one parameterised test runs the steps, reads
 * the figure, taps the button and compares the text with the gain. The functions ahead of the
 * table prepare the game so that the wanted reward comes up and is more than zero.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "progression/zezo/zezo_offer.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "support/balances.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <functional>

namespace quorrin {
namespace {

using balances::cash;
using balances::diamonds;
using balances::superCandies;

/// A reward on show with its figure, the button that collects it, and the balance that it goes to.
struct ShownReward {
    const char* name;
    // Has to end with the figure readable and the button ready to tap, as the test adds no wait of
    // its own.
    std::function<void(GameTest&)> reach;
    const char* figure;
    const char* button;
    // Called twice, before and after the tap, so it has to read the live balance.
    IdleNumber (*balance)();
};

constexpr double tenHours = 36'000;

/// Comes back after ten hours to a mid game of empty pockets, so that what is paid stands out.
void welcomedBack(GameTest& game, const std::string& sceneId) {
    SavedGame save(game, Progress::MidGame, sceneId);
    save.game.savedCashMoney = save.game.savedCandies = 0.0;
    // Just enough for the fivefold answer, which costs 50 diamonds.
    save.game.savedSuperCashMoney = 50.0;
    save.preferences.set("UpdateLog", 1);
    save.start();
    // With ads removed the buttons that offer a video pay at once. The test reads the balance
    // right after its tap and could not wait for one.
    ShopItemsManager::setRemoveAds(true);
    // A city is paid from the candy machine's production, which needs an element at work to give
    // an offer above zero.
    if (sceneId != "A1") scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlocked = true;
    game.away(tenHours);
    game.waitForScene("WelcomeBackScene");
    game.wait(1.2);
}

void zezoOffers(GameTest& game, ZezoOffer offer) {
    SavedGame save(game, Progress::MidGame);
    save.game.savedCashMoney = 0.0;
    save.preferences.set("FirstBonus", 1);
    save.start();
    ShopItemsManager::setRemoveAds(true);
    // A score for each offer, all zero but the wanted one, whose enum value is its index. This
    // settles which offer Zezo brings.
    std::vector<double> scores(zezoOfferCount);
    scores[static_cast<int>(offer)] = 1;
    ZezoBonusController::setZezoBonusScores(scores);
    ZezoBonusController::setInterpolationPeriod(10'000);
    game.waitUntil([&] { return game.isShown("ZezoOffer"); }, 61, "Zezo");
    game.tap("ZezoOffer");
}

void zezoInTheCity(GameTest& game) {
    startAt(game, Progress::TutorialDone, "Choclate_City");
    ShopItemsManager::setRemoveAds(true);
    SCMElementManager& machine = *scripts<SCMElementManager>();
    machine.getSCMElementAtIndex(0).unlock();
    // Works out the production again after the unlock, so that it includes the new element.
    machine.calcAndSetSCMProduction();
    game.waitUntil([&] { return game.isShown("CityZezoOffer/Zezo"); }, 120, "Zezo");
    game.tap("CityZezoOffer/Zezo");
}

void loginReward(GameTest& game) {
    SavedGame save(game, Progress::MidGame);
    save.start();
    scripts<SceneChangeManager>()->LoadSceneAdditive("DailyReward");
    game.wait(.5);
}

// Rows that share a `reach` differ in button and figure. "x2Text" and "ButtonX2" keep their names
// in a city, where they stand for three times the amount.
const ShownReward rewards[] = {
    {"welcome back", [](GameTest& game) { welcomedBack(game, "A1"); }, "MoneyAmount", "ButtonX1", cash},
    {"welcome back twice over", [](GameTest& game) { welcomedBack(game, "A1"); }, "x2Text", "ButtonX2", cash},
    {"welcome back five times over for diamonds", [](GameTest& game) { welcomedBack(game, "A1"); }, "x5Text",
     "ButtonX5", cash},
    {"welcome back to a city", [](GameTest& game) { welcomedBack(game, "Choclate_City"); }, "MoneyAmount", "ButtonX1",
     superCandies},
    {"welcome back to a city threefold", [](GameTest& game) { welcomedBack(game, "Choclate_City"); }, "x2Text",
     "ButtonX2", superCandies},
    {"Zezos cash", [](GameTest& game) { zezoOffers(game, ZezoOffer::Cash); }, "CashContent/Amount", "BonusButton",
     cash},
    {"Zezos diamonds", [](GameTest& game) { zezoOffers(game, ZezoOffer::Diamonds); }, "DiamondsContent/Amount",
     "BonusButton", diamonds},
    {"Zezos super candies", zezoInTheCity, "PlainOffer/Amount", "CollectButton", superCandies},
    {"Zezos super candies after a video", zezoInTheCity, "VideoOffer/Amount", "BonusButton", superCandies},
    {"the login reward", loginReward, "Day1/RewardText", "ClaimButton", diamonds},
};

// googletest finds this function through the argument's namespace and prints the name for a
// failing row; otherwise it would print the bytes of the struct.
void PrintTo(const ShownReward& reward, std::ostream* out) {
    *out << reward.name;
}

class CollectedFigures : public GameTest, public testing::WithParamInterface<ShownReward> {};

// The figure on show is what collecting adds to the balance, as the game writes an amount; the words after it
// ("25 diamonds") name what it is.
TEST_P(CollectedFigures, TheShownFigureIsWhatCollectingPays) {
    const ShownReward& reward = GetParam();
    reward.reach(*this);
    const std::string shown = text(reward.figure);
    // Cuts at the first plain or no-break space: "25 diamonds" gives "25". A space that is not
    // found yields npos, the largest value, so the other one wins, and with neither the whole text
    // is kept.
    const std::string figure = shown.substr(0, std::min(shown.find(' '), shown.find("\u00a0")));
    // A figure of "0" would agree with a button that pays nothing, so it ends the test here.
    ASSERT_FALSE(figure.empty() || figure == "0") << shown;
    const IdleNumber before = reward.balance();
    tap(reward.button);
    const IdleNumber gained = reward.balance() - before;
    // Compared as text, so the gain goes through the same rounding and units as the figure on
    // show.
    EXPECT_EQ(figure, gained.ToString()) << shown;
}

INSTANTIATE_TEST_SUITE_P(Rewards, CollectedFigures, testing::ValuesIn(rewards), namedByItsName);

} // namespace
} // namespace quorrin
