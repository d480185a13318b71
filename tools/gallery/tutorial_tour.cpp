#include "core/tutorial/tutorial_controller.hpp"
#include "gallery.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

#include <fmt/core.h>

#include <set>

namespace quorrin {
namespace {

std::string lessonStop() {
    return fmt::format("the lesson's stage {}", TutorialController::getTutorialStageForProdScene());
}

const GalleryTour firstSteps("tutorial", [](Gallery& game) {
    game.watchHands(lessonStop);
    NewPlayer player(game);
    std::set<std::string> seen;
    player.onSight = [&](const std::string& sight) {
        // Zezo and the hand have something new at every stage; a panel or a named hint is shown once.
        const int stage = TutorialController::getTutorialStageForProdScene();
        std::string name = sight;
        if (sight == "hand") name = fmt::format("stage{}-tap-{}", stage, player.pointedAt()->name());
        const std::string key = sight == "guide" ? game.text("ExplanationText") : name;
        if (seen.insert(key).second) game.picture(fmt::format("tutorial-{:03}-{}", seen.size(), name), 0);
    };
    player.passOpening();
    player.finishTutorials();
});

/// A player who stops to read at every new step and looks a while before each tap, so that what stands waiting, the
/// train, the ship and a reward, puts up a hand of its own. Only the pointers' report shows what was seen.
const GalleryTour reader("tutorial-reader", [](Gallery& game) {
    game.watchHands(lessonStop);
    NewPlayer player(game);
    player.lookSeconds = 3;
    player.onProgress = [&] { game.wait(20); };
    player.passOpening();
    player.finishTutorials();
});

const GalleryTour lastSteps("tutorial-late", [](Gallery& game) {
    game.watchHands(lessonStop);
    const auto visit = [&](const std::string& name, SavedGame save, int stage) {
        save.game.productionTutorialStage = stage;
        save.game.tutAfterFirstProd = 0;
        save.start();
        if (game.isShown("ZezoTutorialPanel")) game.picture(name + "-guide");
        NewPlayer(game).listenToGuide();
        game.picture(name + "-tap");
    };
    SavedGame early(game, Progress::TutorialDone);
    early.buildScene("A1", 4, 30, true);
    visit("tutorial-17", early, 17);
    early.game.savedCashMoney = 1e20;
    visit("tutorial-18", early, 18);
    early.quests.storyQuestCounterChocolate = 8;
    visit("tutorial-beds", early, 20);
    visit("tutorial-19", SavedGame(game, Progress::MidGame), 19);
    visit("tutorial-elsewhere", SavedGame(game, Progress::MidGame, "B1"), 19);

    // Every bed taken, the goal that asks for Rodive reached and the free cash due: three hands wait their turns,
    // before the way to the city is shown and after it.
    for (const int stage : {16, 20}) {
        SavedGame full(game, Progress::TutorialDone);
        if (stage < 20) full.game.cityTutorialStage = 0;
        full.buildScene("A1", 7, 30, true);
        full.ledgers[Location::Location1].totalHouseCapacity = 50;
        full.ledgers[Location::Location1].ProductionSceneDatas.front().totalAmountOfWorkers = 50;
        full.quests.storyQuestCounterChocolate = 8;
        const std::string name = fmt::format("tutorial-{}-beds-full", stage);
        visit(name, full, stage);
        game.picture(name + "-reward", 6);
        game.tap("InhabitantsTextField");
        game.back();
        game.picture(name + "-collect");
        game.tap("CollectPanel/CollectButton");
        game.tap("InfoPanel/CollectButton");
        NewPlayer(game).listenToGuide();
        game.picture(name + "-after", 3);
    }
});

} // namespace
} // namespace quorrin
