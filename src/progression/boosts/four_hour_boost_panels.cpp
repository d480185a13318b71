/*
 * Supplies the city's and the continent's side of the video boost panel: whose time is added, how
 * much counts as full and what is on offer. In both, startDialog keeps the owner before open,
 * since open refreshes at once and refresh asks the owner for the time left. The continent's panel
 * also depends on the hour, which it checks again on every refresh.
 */
#include "progression/boosts/four_hour_boost_panels.hpp"

#include "city/state/city_manager.hpp"
#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/boosts/night_hours.hpp"

namespace quorrin {
namespace {

constexpr float secondsPerHour = 3600;
// Four hours below the bar's 24, so a four-hour purchase made just under this limit still fits the
// bar.
constexpr float cityFullSeconds = 20 * secondsPerHour;
constexpr float nightFullSeconds = 8 * secondsPerHour;
constexpr float barSeconds = 24 * secondsPerHour;

} // namespace

void BoostPanelControllerCity::startDialog(Handle<CityManager> owner) {
    cityManager = std::move(owner);
    open();
}

void BoostPanelControllerCity::grant() {
    cityManager->addBoostCity();
    // Comes after addBoostCity, so that production is calculated once the boost has been added.
    scripts<SCMElementManager>()->calcAndSetSCMProduction();
    const bool isOnIce = GameManager::getCurrentLocation() == Location::Location2;
    scripts<CongratulationsManager>()->setCongratulationsInfo("x2Boost", isOnIce ? "x2BoostIceCity" : "x2BoostCity", 0);
    // Takes the panel's own scene away, so the player returns from the congratulation to the city
    // and not to this panel.
    sceneChangeManager->UnloadSceneAndReplaceAdditive("BoostSceneCity", "Congratulations");
}

void BoostPanelControllerCity::refresh() {
    const float remaining = cityManager->getRemainingBoostTimeForCityInSeconds();
    showOffer("Watch", remaining >= cityFullSeconds);
    showTimeLeft(remaining, barSeconds);
}

void BoostPanelControllerContinent::onCreate() {
    VideoBoostPanel::onCreate();
    // By day the boost cannot be added at all.
    offerRefusal = isNight() ? nullptr : "BoostNightOnly";
    playText->setText(ScriptTexts::Localize(isNight() ? "Add4h" : "ComeBackLater"));
}

void BoostPanelControllerContinent::startDialog(Handle<GameManager> owner) {
    gameManager = std::move(owner);
    open();
}

void BoostPanelControllerContinent::grant() {
    gameManager->addBoostContinent();
}

void BoostPanelControllerContinent::refresh() {
    const auto remaining = static_cast<float>(gameManager->getRemainingBoostTimeForContinentInSeconds());
    // A video that began before 08:00 may end after it; while it plays, the panel keeps its night
    // state.
    if (isNight() || isWatchingVideo) {
        showOffer("Add4h", remaining >= nightFullSeconds);
    } else {
        // showOffer is skipped by day because it would overwrite offerRefusal with null or the
        // full message. When night falls on an open panel, the branch above clears the refusal
        // again.
        offerRefusal = "BoostNightOnly";
        playText->setText(ScriptTexts::Localize("ComeBackLater"));
    }
    showTimeLeft(remaining, barSeconds);
}

} // namespace quorrin
