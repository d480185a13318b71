#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "support/balances.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// A daily quest ready to collect, somewhere in the game, and the balance that its reward goes to.
struct RewardPlace {
    const char* name;
    Progress progress;
    const char* sceneId;
    /// The slot, from 0; on the first day the slots hold the pool's rows in their own order.
    int slot;
    IdleNumber (*balance)();
};

using balances::cash;
using balances::diamonds;
using balances::superCandies;

constexpr int useManagers = 5, forge = 9, boostCity = 4;

const RewardPlace places[] = {
    {"cash in a production scene", Progress::MidGame, "A1", useManagers, cash},
    {"diamonds", Progress::MidGame, "A1", forge, diamonds},
    {"super candies before the city was ever entered", Progress::MidGame, "A1", boostCity, superCandies},
    {"super candies on the ice continent", Progress::MidGame, "A2", boostCity, superCandies},
    {"super candies with no machine built", Progress::TutorialDone, "A1", boostCity, superCandies},
    {"cash late in the game", Progress::LateGame, "F2", useManagers, cash},
};

class RewardFigures : public GameTest, public testing::WithParamInterface<RewardPlace> {};

// A row shows what collecting it adds to the balance, to the figure; a reward that comes to nothing shows no figure
// at all rather than a 0.
TEST_P(RewardFigures, ARowShowsWhatCollectingItPays) {
    const RewardPlace& place = GetParam();
    SavedGame save(*this, place.progress, place.sceneId);
    save.quests.dailyRandomQuests = allRandomTasks();
    save.quests.dailyQuestDate = options.clock;
    save.start();
    wait(1);
    DailyQuestManager::getActiveRandomQuests().at(place.slot)->questTask.fulfilled = true;
    tap("BottomNavBar/QuestButton");
    const std::string box = fmt::format("ContentBox{:02}/RunningQuest/", place.slot + 1);
    reveal(box + "CompleteButton");
    const bool showsFigure = isShown(box + "ContentBoxReward");
    const std::string shown = showsFigure ? text(box + "ContentBoxReward/Text") : "";
    // The balance starts from nothing, so that the reward is not lost beside it.
    scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), 0);
    const IdleNumber before = place.balance();
    wait(1);
    tapNow(box + "CompleteButton");
    const IdleNumber gained = place.balance() - before;
    EXPECT_TRUE(DailyQuestManager::getActiveRandomQuests().at(place.slot)->rewardCollected);
    if (showsFigure) {
        EXPECT_NE(shown, "0");
        EXPECT_EQ(shown, gained.ToString());
    } else {
        EXPECT_EQ(gained.getValue(), 0) << gained.ToString();
    }
    // A machine that runs pays for the quest.
    if (place.balance == superCandies) {
        EXPECT_EQ(showsFigure, place.progress != Progress::TutorialDone) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(DailyQuests, RewardFigures, testing::ValuesIn(places), namedByItsName);

} // namespace
} // namespace quorrin
