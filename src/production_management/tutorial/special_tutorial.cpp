/*
 * Watches the prestige count in the record of scene A1 and, while it is still 0, brings up one
 * panel when the cash reaches tutorial::prestigeCash. onCreate must run first, since the other
 * methods use the panel it finds.
 */
#include "production_management/tutorial/special_tutorial.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/texts/script_texts.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "ui/guide_panel.hpp"

namespace quorrin {

void SpecialTutorial::onCreate() {
    panel = find("Tutorial/TutorialPanel0");
}

void SpecialTutorial::initializePanelForTutorial(int stage) {
    if (stage == 0 && scripts<GameManager>()->getCashMoney() >= tutorial::prestigeCash) panel->show();
}

bool SpecialTutorial::checkIfPlayerFulfilledExcercise(int stage) {
    if (stage != 0) return false;
    const auto game = scripts<GameManager>();
    // The record may be null, so it is tested before its counter is read.
    if (const auto record = game->getSceneInfo("A1", false); record && record->PrestigeCounter > 0) {
        panel->hide();
        return true;
    }
    // The cash is tested before the flag is exchanged; the other way round, a poor player would
    // use up the single explanation.
    if (game->getCashMoney(Location::Location1) >= tutorial::prestigeCash && !std::exchange(waitingOver, true)) {
        find<GuidePanel>("ZezoTutorialPanel")
            ->explain(ScriptTexts::Localize("TutorialText22"), GuidePanel::Emotion::Happy);
        panel->show();
    }
    return false;
}

void SpecialTutorial::deactivateTutorialPanel(int stage) {
    if (stage == 0) panel->hide();
}

} // namespace quorrin
