/*
 * Runs the story and daily quests in a booted game and checks their texts, progress, rewards and
 * what a restart keeps. Most tests build a saved game, start it, change a counter or preference
 * directly and wait a moment for the managers to notice. The quest found afterwards comes from the
 * manager again, since collecting a reward or restarting replaces it. The StageFinished preference
 * is shared by the story tests: it stands for the candy panel having been opened at the end of a
 * stage.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "customisation/chests/chest_manager.hpp"
#include "customisation/forge/forge_state.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/localisation.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/daily/daily_texts.hpp"
#include "quests/story/quest_manager.hpp"
#include "quests/story/story_tasks.hpp"
#include "quests/story/story_texts.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

using enum TaskType;
using Prompt = QuestManager::Prompt;
constexpr double day = 86'400;

class Quests : public GameTest {
protected:
    // Puts the whole daily pool into the save, dated today, so that the game keeps these quests
    // instead of treating them as yesterday's. StageFinished is removed because it would change
    // the prompt at a stage end.
    void start(int storyTask = 0, const std::string& sceneId = "A1") {
        SavedGame saved(*this, Progress::TutorialDone, sceneId);
        saved.quests = {.dailyRandomQuests = allRandomTasks(),
                        .dailyQuestDate = options.clock,
                        .storyQuestCounterChocolate = storyTask};
        saved.preferences.erase("StageFinished");
        saved.start();
        wait(.1);
    }
    // Moves the clock between quitting and booting, so the time passes while the game is closed.
    // It comes back in Scene_A1, whatever scene the test started in.
    void restart(double secondsLater = 0) {
        quit();
        options.clock = addSeconds(options.clock, secondsLater);
        boot();
        Scenes::load("Scene_A1");
        waitForScene("Scene_A1");
        wait(.1);
    }

    QuestManager& story() { return *scripts<QuestManager>(); }
    // Needs an active quest on the current continent, so it is not for use once the line has
    // ended. Fetch it anew after a reward or a restart.
    Quest& quest() { return *story().getActiveQuestForContinent(); }
    // Completes the current quest without playing it. The reward has to be taken before
    // handleFinishedQuest, which moves the line on to the next quest. Clearing StageFinished
    // leaves a stage end, if one was reached, waiting for its candy panel.
    void collectStoryReward() {
        quest().questTask.fulfilled = true;
        story().GetChestFromQuest(quest());
        story().handleFinishedQuest();
        Preferences::deleteKey("StageFinished");
        wait(.1);
    }

    DailyQuestManager& daily() { return *scripts<DailyQuestManager>(); }
    /// The first day's slots are the pool's rows in their own order.
    Quest& slot(int index) { return *DailyQuestManager::getActiveRandomQuests().at(index); }
};

/// What goes wrong where a goal is put together from pieces: a mark left unfilled, a blank doubled or dropped in
/// next to a piece that is missing, a blank inside Chinese, a key with no text.
void expectWholeSentence(const std::string& sentence, const std::string& language, const std::string& about) {
    EXPECT_FALSE(sentence.empty()) << language << " " << about;
    for (const char* broken : {"{", "}", "  ", "(english", "\u00a0 ", " \u00a0"})
        EXPECT_FALSE(contains(sentence, broken)) << language << " " << about << ": " << sentence;
    EXPECT_NE(sentence.back(), ' ') << language << " " << about << ": " << sentence;
    // A blank between two Chinese characters; one beside a Latin name is how Chinese sets it apart.
    if (language == "Chinese") {
        // The range from blank to tilde is printable ASCII, so both neighbours of the blank must
        // lie outside it: a blank after a digit or a Latin letter passes, one between two Chinese
        // characters fails.
        EXPECT_THAT(sentence, testing::Not(testing::ContainsRegex("[^ -~]( |\u00a0)[^ -~]")))
            << about << ": " << sentence;
    }
}

TEST_F(Quests, EveryStoryAndDailyTaskReadsAsASentenceInEveryLanguage) {
    for (const char* language :
         {"English", "German", "Spanish", "Chinese", "Portuguese", "Italian", "French", "Russian"}) {
        Localisation::setLanguage(language);
        // The inner loop has no fixed length; it stops at the first index without a task, so tasks
        // added to a line are covered too.
        for (Location line : {Location::Location1, Location::Location2})
            for (int i = 0; const auto task = getStoryQuestTaskAtIndex(i, line); ++i) {
                expectWholeSentence(StoryTexts::localizeDescription(*task), language, "story " + std::to_string(i));
                EXPECT_NE(StoryTexts::getSceneNameForQuest(*task), "") << i;
            }
        for (const QuestTask& task : allRandomTasks())
            expectWholeSentence(DailyTexts::localizeDescription(task), language, task.description);
    }
    // The loop above leaves the last language set, and the sentences below are English.
    Localisation::setLanguage("English");
    const auto sentence = [](int i) {
        return StoryTexts::localizeDescription(*getStoryQuestTaskAtIndex(i, Location::Location1));
    };
    EXPECT_EQ(sentence(6), "Open 1\u00a0Wooden Chest");
    EXPECT_EQ(sentence(99), "Bring candy house 30\u00a0to level 50");
}

// Each language says a count its own way, with the number where its words want it.
TEST_F(Quests, GoalsCountInTheWordsOfEachLanguage) {
    // The counts are picked for their grammar. Russian has one form for 2, another for 100, and
    // says 21 in the singular, where French uses the plural. German carries a soft hyphen for
    // breaking the long word, and Chinese joins number and word without a blank but also without a
    // line break.
    QuestTask houses{.amountNeeded = 2, .description = "UnlockProduction"};
    QuestTask diamonds{.amountNeeded = 100, .description = "SpendDiamonds"};
    QuestTask chests{.amountNeeded = 21, .description = "OpenChest", .specialIndicator = 1};
    const std::tuple<const char*, const QuestTask*, const char*> cases[] = {
        {"German", &houses, "Kaufe 2\u00a0Nasch\u00adhäuser"}, {"Russian", &houses, "Купи 2\u00a0цеха"},
        {"Russian", &diamonds, "Потрать 100\u00a0алмазов"},    {"Russian", &chests, "Открой 21\u00a0железный сундук"},
        {"Chinese", &diamonds, "花费\u2060100\u2060颗钻石"},   {"French", &chests, "Ouvre 21\u00a0coffres en fer"},
    };
    for (const auto& [language, task, expected] : cases) {
        Localisation::setLanguage(language);
        // Both text classes get the same task and have to agree word for word.
        EXPECT_EQ(StoryTexts::localizeDescription(*task), expected) << language;
        EXPECT_EQ(DailyTexts::localizeDescription(*task), expected) << language;
    }
}

TEST_F(Quests, AStoryTaskIsFollowedOfferedAndPaidOnce) {
    start(5);
    // The stored level counts from 0 and the bar from 1: 48 shows as 49/50, and 49 fulfils the
    // task.
    scripts<IdleManager>()->harbourIdleProps.idleLevel = 48;
    wait(.1);
    EXPECT_EQ(text("QuickInfoPanel/QuestPanel/BarText"), "49/50");
    scripts<IdleManager>()->harbourIdleProps.idleLevel = 49;
    wait(.1);
    EXPECT_TRUE(isShown("CollectPanel/CollectButton"));
    EXPECT_FALSE(isShown("CollectPanel/TutArrow"));
    // The arrow is a late hint: it is absent when the button appears and there five seconds on.
    wait(5);
    EXPECT_TRUE(isShown("CollectPanel/TutArrow"));

    restart();
    ASSERT_TRUE(story().questFinishedFlag());
    // Taken once here and again inside collectStoryReward, the reward still has to come to a
    // single chest.
    story().GetChestFromQuest(quest());
    collectStoryReward();
    EXPECT_EQ(scripts<ChestManager>()->commonchests, 1);
    EXPECT_EQ(quest().questId, 6);
    EXPECT_EQ(text("QuestPanel/QuestText"), "Open 1\u00a0Wooden Chest");
}

TEST_F(Quests, AStageEndHoldsTheRewardUntilTheCandyPanelWasOpened) {
    // Task 9 is the last of the first stage, so collecting it moves the line to task 10 and stage
    // 1, counted from 0.
    start(9);
    collectStoryReward();
    EXPECT_EQ(QuestManager::currentStageChocolate(), 1);
    scripts<GameManager>()->setCurrentlyEarnedCash(4e9);
    restart();
    EXPECT_EQ(story().prompt(), Prompt::NewCandy);

    // Opening the candy panel is played by setting the preference. The next quest then shows its
    // own progress, 4 of the 5 billion.
    Preferences::setInt("StageFinished", 1);
    wait(.1);
    EXPECT_FALSE(isShown("FinishStage"));
    EXPECT_EQ(text("QuestPanel/BarText"), "4B/5B");

    Preferences::deleteKey("StageFinished");
    // With the 4e9 counted before the restart this reaches the 5e9 target. The quest is done, but
    // the stage end keeps its place on screen until the preference is set again.
    scripts<GameManager>()->setCurrentlyEarnedCash(1e9);
    wait(.1);
    EXPECT_TRUE(isShown("FinishStage"));
    Preferences::setInt("StageFinished", 1);
    wait(.1);
    EXPECT_EQ(story().prompt(), Prompt::Collect);
}

TEST_F(Quests, TheLineEndsWithALastCandyAndStaysEnded) {
    // Index 159 is the last of the 160 chocolate tasks, so collecting it leaves no quest behind
    // it.
    start(159);
    collectStoryReward();
    EXPECT_EQ(QuestManager::currentStageChocolate(), 25);
    EXPECT_EQ(story().prompt(), Prompt::NewCandyElsewhere);
    EXPECT_EQ(text("QuestPanel/LocationNameText"), "Donut Grove");
    Preferences::setInt("StageFinished", 1);
    wait(.1);
    // With the preference gone, the ended line has to be known from the saved state after the
    // restart, or the last candy would be offered a second time.
    Preferences::deleteKey("StageFinished");
    restart();
    EXPECT_EQ(story().getActiveQuestTask(), NO_RANDOM_QUEST);
    EXPECT_EQ(story().prompt(), Prompt::StoryComplete);
}

TEST_F(Quests, ACashRewardCollectedInACityPays) {
    SavedGame saved(*this, Progress::MidGame);
    saved.quests.storyQuestCounterChocolate = 1;
    saved.start();
    wait(1);
    scripts<SceneChangeManager>()->LoadScene("Choclate_City");
    waitForScene("Choclate_City");
    wait(.1);
    // Emptying the balance lets the reward be read off exactly, with nothing to subtract.
    scripts<GameManager>()->setCashMoney(Location::Location1, 0);
    const double income = scripts<ProductionContinentManager>()->getTotalIdleCashForContinent(0, "Choclate_City");
    story().GetChestFromQuest(quest());
    // Without this the comparison below would also hold for no income and no reward.
    EXPECT_GT(income, 0);
    EXPECT_DOUBLE_EQ(scripts<GameManager>()->getCashMoney(), 120 * income);
}

TEST_F(Quests, AnOldCounterMovesOnlyItsOwnLine) {
    start();
    // The old counter picks a stage, and the new counter goes to that stage's first task: 85 falls
    // into the fifteenth ice cream stage, which begins at task 86. The chocolate line has to stay
    // at 0.
    story().setNewIceStageFromOldQuestCounter(85);
    EXPECT_EQ(QuestManager::storyQuestCounterIcecream(), 86);
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 0);
    // By the same rule 30 belongs to the second chocolate stage, which begins at task 10.
    story().setNewChocolateStageFromOldQuestCounter(30);
    EXPECT_EQ(quest().questId, 10);
    EXPECT_EQ(Preferences::getString("UpdateQuestInA1"), "true");
}

TEST_F(Quests, AConvertedGameFileHoldsOverTheOldQuestFiles) {
    SavedGame saved(*this, Progress::TutorialDone);
    // Two sources disagree: the game file's old counter says 60, while the quest file and the
    // ledger's active quest say 3. The old counter wins and lands on 18, the start of a stage.
    saved.game.storyQuestCounter = 60;
    saved.quests.storyQuestCounterChocolate = 3;
    saved.ledgers[Location::Location1].activeChocolateQuest =
        std::make_shared<Quest>(Quest{3, "Story", -1, false, *getStoryQuestTaskAtIndex(3, Location::Location1), 0});
    // Without this mark the start converts the old counter; with it the conversion would count as
    // done.
    saved.preferences.erase("UpdatedToNewQuestCounter");
    saved.start();
    EXPECT_EQ(QuestManager::storyQuestCounterChocolate(), 18);
    EXPECT_EQ(quest().questTask.taskType, REMOVE_BLOCKADE);
    // The converted counter has to be on disk already, as the mark may keep a later start from
    // converting again.
    EXPECT_EQ(fileJson("QuestCounter_save.json")["storyQuestCounterChocolate"].asInt64(), 18);
    EXPECT_TRUE(isShown("FinishStage"));
}

TEST_F(Quests, AnOldCounterOfTheOtherContinentStartsItsStageThere) {
    SavedGame saved(*this, Progress::MidGame, "A1");
    saved.game.storyQuestCounterIce = 85;
    saved.quests.storyQuestCounterIcecream = 3;
    const auto oldQuest =
        std::make_shared<Quest>(Quest{3, "Story", -1, false, *getStoryQuestTaskAtIndex(3, Location::Location2), 0});
    // The stale quest goes into the ledgers of all locations, so it is waiting when the other
    // continent is entered.
    for (auto& [location, ledger] : saved.ledgers)
        ledger.activeIcecreamQuest = oldQuest;
    saved.preferences.erase("UpdatedToNewQuestCounter");
    saved.start();
    EXPECT_EQ(QuestManager::storyQuestCounterIcecream(), 86);
    // The conversion ran in a chocolate scene. Entering the ice continent must show the first
    // quest of the new stage and not bring back quest 3 from the ledger.
    scripts<SceneChangeManager>()->LoadScene("Scene_A2");
    waitForScene("Scene_A2");
    wait(1);
    const QuestTask firstOfStage = *getStoryQuestTaskAtIndex(86, Location::Location2);
    EXPECT_EQ(QuestManager::storyQuestCounterIcecream(), 86);
    EXPECT_EQ(quest().questTask.taskType, firstOfStage.taskType);
    EXPECT_EQ(quest().questTask.amount, firstOfStage.amount);
    // Counted from 0, so this is the fifteenth stage, the one that the old counter 85 maps to.
    EXPECT_EQ(quest().belongsToStage, 14);
}

TEST_F(Quests, ADailyQuestPaysOnceAndLeavesAPlaceholder) {
    start();
    Quest& forging = slot(9);
    wait(1);
    // A quest that is not fulfilled is refused and pays nothing.
    EXPECT_FALSE(daily().collectReward(forging));
    ForgeState::materialsForgedCounter() = 2;
    wait(1);
    // Read after the quest was fulfilled and before it is collected, so the difference is the
    // reward of 25, counted once although collectReward is called twice.
    const int diamonds = GameManager::getDiamonds();
    EXPECT_TRUE(daily().collectReward(forging));
    EXPECT_FALSE(daily().collectReward(forging));
    EXPECT_EQ(GameManager::getDiamonds(), diamonds + 25);
    wait(1);
    restart();
    // A collected quest is not dropped, which would shift the slots behind it; id 999 holds its
    // place across the restart.
    EXPECT_EQ(slot(9).questId, 999);
    EXPECT_EQ(DailyQuestState::get().collectedToday(), 1);
    EXPECT_EQ(DailyQuestState::get().weeklyQuestStage, 1);
}

TEST_F(Quests, DailyCountersWorkAfterARestartAndCountAChestOnce) {
    start();
    // The restart comes before the counting, so the quests must be tied to their counters after
    // being loaded and not just when first dealt.
    restart();
    GameManager::setDiamonds(100);
    GameManager::removeDiamonds(60, ShopItemsForDiamonds{});
    scripts<ChestManager>()->addOpenedChestAtIndex(2);
    // The quests are updated many times within this second, yet the one opened chest must count as
    // 1.
    wait(1);
    EXPECT_EQ(slot(6).questTask.currentAmount.getValue(), 60);
    EXPECT_EQ(slot(2).questTask.currentAmount.getValue(), 1);
}

TEST_F(Quests, ANewDayAndANewWeekStartAfresh) {
    start();
    // Enough to fulfil the forging quest today; tomorrow's quests must not find it still counted.
    ForgeState::materialsForgedCounter() = 2;
    DailyQuestState::get().randomQuestStage = 16;
    DailyQuestState::get().weeklyQuestStage = 70;
    Preferences::setInt("ChestCollected", 2);
    EXPECT_FALSE(DailyQuestManager::canTakeBarChest(0));
    EXPECT_TRUE(DailyQuestManager::canTakeBarChest(DailyQuestManager::weeklyChest));
    wait(1);

    // The first start on a new day clears the old quests, and the new ones are seen after the next
    // restart.
    restart(day);
    EXPECT_TRUE(DailyQuestManager::getActiveRandomQuests().empty());
    EXPECT_FALSE(Preferences::hasKey("ChestCollected"));
    restart();
    wait(1);
    ASSERT_EQ(DailyQuestManager::getTaskTypesOfRandomQuest().size(), 10u);
    for (const auto& fresh : DailyQuestManager::getActiveRandomQuests())
        EXPECT_FALSE(fresh->questTask.fulfilled) << fresh->questTask.description;

    // Six days after the start the week is still running and keeps its 70; the seventh day, added
    // below, sets it to 0.
    restart(5 * day);
    EXPECT_EQ(DailyQuestState::get().weeklyQuestStage, 70);
    restart(day);
    EXPECT_EQ(DailyQuestState::get().weeklyQuestStage, 0);
}

} // namespace
} // namespace quorrin
