/*
 * Lays out the inhabitants dialog and fills in its figures when it opens. The layout creates the
 * count labels empty, and the controller attached to the dialog finds them by name in onStart, so
 * a name changed in one place has to change in the other. The top band covers the whole continent,
 * the three crew cards only the open production scene. Both ways out end in closeScene.
 */
#include "production_management/inhabitants/vovuv_explanation.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/ledger/production_scene.hpp"
#include "production_management/tutorial/production_tutorial.hpp"
#include "quests/story/quest_manager.hpp"
#include "ui/explanation.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// Counts the workers once, when the panel opens.
class VovuvExplanationController : public Component {
public:
    // The quest arrow and the tutorial are dealt with before the unloading that takes this panel
    // away. The tutorial is looked up only in scene A1, so other scenes can do without one.
    void closeScene() {
        scripts<QuestManager>()->deactivateInhabitantsTutArrow();
        if (GameManager::getActiveSceneId() == "A1") scripts<ProductionTutorial>()->startNewTutStage();
        scripts<SceneChangeManager>()->UnloadScene();
    }

protected:
    void onStart() override {
        const ProductionContinentManager& ledger = *scripts<ProductionContinentManager>();
        const int workers = ledger.getTotalWorkersInContinent(), places = ledger.getTotalHouseCapacity();
        child<Label>("TotalRodiveText")->setText(fmt::format("{}/{}", workers, places));
        // The cast keeps the fraction: 30 workers in 40 places fill 0.75 of the bar, where whole
        // numbers would give 0. Without places the bar is full, and nothing is divided by zero.
        child<Image>("PlacesBar")->setFillAmount(places > 0 ? static_cast<double>(workers) / places : 1);

        // Used without a test, so the panel needs an open production scene beneath it.
        const ProductionScene& scene = *scripts<ProductionScene>();
        showCount("ProductionRodiveText", scene.totalAmountOfWorkersInFloors());
        showCount("HarborRodiveText", scene.totalAmountOfWorkersInBoat());
        showCount("TrainRodiveText", scene.totalAmountOfWorkersInTrain());
        child<Button>("ExitButton")->onClick.add(this, &VovuvExplanationController::closeScene);
    }

    // Takes the same way out as the exit button, so the arrow and the tutorial stage are not left
    // behind.
    bool onBackKey() override {
        closeScene();
        return true;
    }

private:
    void showCount(const char* labelName, int count) { child<Label>(labelName)->setText(std::to_string(count)); }
};

// `labelName` is the name under which the controller finds the count, not a text to show. Each
// card gets its own `phase` so that the three figures do not sway in step.
Layout crew(std::string labelName, const std::string& outfit, std::string icon, Caption caption, float phase) {
    return card("",
                {image("figures/outfits/" + outfit).height(210).pivot(Anchor::Bottom).moving(motion::sway(3, 2, phase)),
                 row({image(std::move(icon)).size(68), label(std::move(labelName), "", theme::heading.sized(52))})
                     .gap(10),
                 label("Caption", std::move(caption), theme::note.sized(30)).fillWidth()})
        .gap(6)
        .fillWidth();
}

} // namespace

Layout vovuvExplanationScene() {
    const Layout count = row({label("Caption", Text{"InhabitantsOnContinent"}, theme::note.left()).fillWidth(),
                              label("TotalRodiveText", "", theme::heading.sized(52))});
    const Layout continent =
        band("", {image("icons/inhabitants").size(120),
                  column({count.fillWidth(), progressBar("Places", "PlacesBar", theme::pinkFill).height(36)})
                      .gap(8)
                      .fillWidth()});
    const Layout crews =
        row({crew("HarborRodiveText", "Sailor", "icons/ship", Text{"Ship"}, 0),
             crew("TrainRodiveText", "Conductor", "icons/train", Text{"Train"}, .3f),
             crew("ProductionRodiveText", "Default", "icons/candyHouse", Text{"OverviewHouses"}, .6f)});
    return dialog("InhabitantsPanel", Text{"InhabitantsTitle"},
                  {continent, label("CrewsCaption", Text{"InhabitantsAtWorkHere"}, theme::body), crews.fillWidth(),
                   explanationPoint({"icons/house", Text{"InhabitantsExplained"}})})
        .with<VovuvExplanationController>();
}

} // namespace quorrin
