#include "core/bars/fake_navbar_controller.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "quests/story/story_state.hpp"

namespace quorrin {
namespace {

constexpr const char* infoKeys[] = {"PowerUpInfoText",  "ShopInfoText", "TailoringInfoText", "IdleOverviewInfoText",
                                    "PrestigeInfoText", "MapInfoText",  "QuestInfoText"};
constexpr int overviewFeature = 3;
constexpr double infoSeconds = 2;

struct FakeNavbarState {
    Handle<Object> bar;
    /// 1 once the first production scene has been prestiged.
    int prestigeCounter = 0;
};

} // namespace

void FakeNavbarController::onStart() {
    runState<FakeNavbarState>().bar = child("BarBottomFake");
    const auto firstScene = scripts<GameManager>()->getSceneInfo("A1", false);
    if (firstScene && firstScene->PrestigeCounter > 0) setPrestigeCounter();
    disableFakeNavbarComponents();
    if (StoryState::get().chocolate.stage > 0) child("CandyShopButtonFake")->hide();
}

void FakeNavbarController::disableFakeNavbarComponents() {
    const FakeNavbarState& state = runState<FakeNavbarState>();
    if (!state.bar) return;
    const int stage = TutorialController::getTutorialStageForProdScene();
    const std::pair<const char*, bool> outgrown[] = {
        {"QuestButtonFake", TutorialController::getTutorialStageForCity() >= 1},
        // The tailor opens with the story goals alone, which may lag behind the lessons: until it opens, its
        // padlock holds its place in the bar.
        {"TailoringButtonFake", StoryState::get().chocolate.counter >= 6},
        {"IdleOverviewButtonFake", stage >= 12},
        {"PowerUpFake", stage >= 14},
        {"ShopFake", stage >= 14},
        {"MapButtonFake", stage >= 17},
        {"PrestigeButtonFake", stage >= 19 && state.prestigeCounter == 1},
    };
    for (const auto& [name, isOutgrown] : outgrown)
        if (isOutgrown) state.bar->child(name)->hide();
}

void FakeNavbarController::setPrestigeCounter() {
    runState<FakeNavbarState>().prestigeCounter = 1;
}

void FakeNavbarController::disableFakeNavBar() {
    child("BarBottomFake")->hide();
}

void FakeNavbarController::enableFakeNavBar() {
    child("BarBottomFake")->show();
}

void FakeNavbarController::openInfoPanel(int feature) {
    showInfoPanel();
    // While the income figure opens the overview, its padlock sends the player there.
    if (feature == overviewFeature &&
        tutorial::incomeFigureOpensOverview(TutorialController::getTutorialStageForProdScene()))
        return setInfoText("IdleOverviewIncomeInfoText");
    if (feature >= 0 && feature < std::ssize(infoKeys)) setInfoText(infoKeys[feature]);
}

void FakeNavbarController::openCandyShopInfo() {
    showInfoPanel();
    setInfoText("CandyShopInfoText");
}

void FakeNavbarController::showNotice(const char* textKey) {
    showInfoPanel();
    setInfoText(textKey);
}

void FakeNavbarController::showInfoPanel() {
    const Handle<Object> infoPanel = child("FakeInfoPanel");
    // Every tap is answered in full: the notice pops up anew and stays its whole time, though an earlier tap's
    // notice was still up and would have taken this one away with it.
    hiding.stop();
    infoPanel->hide();
    infoPanel->show();
    hiding = after(infoSeconds, [infoPanel] { infoPanel->hide(); });
}

void FakeNavbarController::setInfoText(const char* key) {
    child<Label>("FakeInfoText")->setKey(key);
}

} // namespace quorrin
