/*
 * Photographs the intro, the story quests at chosen tasks, the daily quests and a few extras such
 * as the winter gift and the achievements. Apart from the intro, which launches the game without
 * preparing a save, each tour sets its progress first, and the quest tours also write counters
 * into the save before start().
 */
#include "gallery.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour intro("intro", [](Gallery& game) {
    game.launch();
    game.waitForScene("SecurityDialog");
    game.tap("AgreeButton");
    // Each page is photographed before ContinueButton leaves it, which gives intro-1 to intro-5;
    // the last tap leaves the fifth page.
    for (int page = 1; page <= 5; ++page) {
        game.picture("intro-" + std::to_string(page), 6);
        game.tap("ContinueButton");
    }
});

const GalleryTour story("quests-story", [](Gallery& game) {
    // Starts a new save for each picture, so the calls below do not depend on one another.
    const auto show = [&game](const char* picture, Progress progress, const char* sceneId, int task) {
        SavedGame save(game, progress, sceneId);
        // Both continents' counters get the task, so the same helper serves A1 with task 8 and A2
        // with task 27.
        save.quests.storyQuestCounterChocolate = save.quests.storyQuestCounterIcecream = task;
        save.start();
        NewPlayer(game).listenToGuide();
        game.tap("QuickInfoPanel");
        game.picture(picture);
    };
    show("quest-finished", Progress::TutorialDone, "A1", 1);
    show("quest-running", Progress::TutorialDone, "A1", 8);
    show("quest-ice-city", Progress::MidGame, "A2", 27);
    show("quest-city", Progress::TutorialDone, "A1", 13);

    // A stage's end, in the scene of its new candy and in another: the bar's button says what comes next.
    for (const auto& [picture, sceneId] :
         {std::pair{"quest-stage-finished", "A1"}, std::pair{"quest-stage-finished-elsewhere", "B1"}}) {
        // Both passes have the same counter, 18, and differ in the scene alone.
        SavedGame save(game, Progress::MidGame, sceneId);
        save.quests.storyQuestCounterChocolate = 18;
        save.start();
        NewPlayer(game).listenToGuide();
        game.picture(picture);
    }
});

const GalleryTour daily("quests-daily", [](Gallery& game) {
    SavedGame save(game, Progress::MidGame);
    save.quests.dailyRandomQuests = allRandomTasks();
    std::ranges::reverse(save.quests.dailyRandomQuests);
    // Both dates take the clock that the game itself runs on, so the saved quests are neither a
    // day nor a week old.
    save.quests.dailyQuestDate = save.quests.weeklyTimer = game.options.clock;
    save.quests.weeklyQuestCounter = 23;
    save.quests.materialsForged = save.quests.outfitsUpgraded = save.quests.outfitsColorized = 2;
    save.quests.activateManagersCounter = 25;
    save.game.dailyRewardStage = 6;
    save.start();
    game.tap("BottomNavBar/QuestButton");
    game.picture("daily-quests");
    // The super candy quests, paid by the machine that runs on this continent.
    game.reveal("ContentBox08/RunningQuest/GoToButton");
    game.picture("daily-quests-super-candies");
    // Three quests are collected in the open panel, and it is then closed and opened again to show
    // how the list looks after a reload of the panel.
    for (const std::string box : {"ContentBox07", "ContentBox05", "ContentBox03"}) {
        game.revealAndTap(box + "/RunningQuest/CompleteButton");
    }
    game.picture("daily-quests-collected", .4);
    game.back();
    game.tap("BottomNavBar/QuestButton");
    game.picture("daily-quests-reopened");
    game.revealAndTap("ContentBox02/RunningQuest/GoToButton");
    game.picture("login-reward");
});

const GalleryTour extras("quests-extras", [](Gallery& game) {
    startAt(game, Progress::LateGame);
    game.tap("SeasonalButton");
    game.picture("winter-gift");
    game.back();
    game.tap("SettingsButton");
    game.tap("AchievementsButton");
    game.picture("achievements");
});

} // namespace
} // namespace quorrin
