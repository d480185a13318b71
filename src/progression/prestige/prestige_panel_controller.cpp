/*
 * Runs the dialog that offers a scene's next prestige. startDialog settles which scene is meant
 * and reads its counter, then fills in either the offer or the notice that the maximum is reached.
 * The offer stores the price, and the button's grey state and its click both work from that stored
 * price and the stored scene id. Until an offer has been shown the button does nothing.
 */
#include "progression/prestige/prestige_panel_controller.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/scene_info.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "progression/maps/continents.hpp"
#include "progression/prestige/prestige.hpp"
#include "progression/prestige/prestige_scenes.hpp"
#include "ui/availability.hpp"

namespace quorrin {

Handle<Button> PrestigePanelController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

void PrestigePanelController::onCreate() {
    PanelControllerBase::onCreate();
    prestigeButton = child<Button>("PrestigeButton");
    // The condition is a callback rather than a fixed state, so the button follows the player's
    // cash while the dialog is open. isOffered is tested first because sceneId and cashToUnlock
    // mean nothing before an offer.
    greyUnless(prestigeButton->object(), [this] { return isOffered && canPrestige(); });
    prestigeButton->onClick.add(this, [this] { OnPrestigeButtonClicked(); });
}

// A grey button still says why: the cash is short ("NotEnoughCash"), or the scene lies on the other continent.
void PrestigePanelController::OnPrestigeButtonClicked() {
    if (!isOffered) return;
    // Cash is not checked here: resetScene does that itself and opens "NotEnoughCash" when it
    // falls short.
    if (Prestige::isOnActiveContinent(sceneId)) return Prestige::resetScene(sceneId, cashToUnlock);
    if (!MessageSceneController::isPanelOpen())
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("PrestigeOnItsContinent"));
}

void PrestigePanelController::startDialog(std::string id) {
    // A city has no prestige of its own.
    const Continent& here = continentAt(GameManager::getCurrentLocation());
    // Must happen before the record is looked up, so that the record, name, picture and price all
    // belong to the same scene.
    if (id == here.cityName) id = here.places.front().sceneId;
    const auto record = gameManager->getSceneInfo(id, false);
    // Without a record isOffered stays false, so the button remains grey and its clicks are
    // ignored.
    if (!record) return;
    // From here on id has been moved from, so the code below must use sceneId.
    sceneId = std::move(id);

    const std::string displayName = displayNameOf(sceneId);
    if (!displayName.empty()) {
        child<Label>("TitlePanel/Text")->setText(displayName);
        child<Image>("Landmark")->setSprite(landmarkOf(sceneId));
    }
    showPrestigeStars(*child("Stars"), record->PrestigeCounter);
    if (record->PrestigeCounter < Prestige::maxCounter)
        showOffer(record->PrestigeCounter);
    else
        showMaximum(displayName);
}

void PrestigePanelController::showOffer(int counter) {
    cashToUnlock = Prestige::getPrice(sceneId, counter);
    child<Label>("PrestigeButton/Text")->setText(cashToUnlock.ToString());
    // The coin follows the scene's own continent, which need not be the one that the player is on.
    child<Image>("PrestigeButton/Icon")->setSprite(continentAt(locationOf(sceneId)).coin);
    child<Label>("Faktor1")->setText(Prestige::getFactorText(sceneId, counter));
    // startDialog calls this only below maxCounter, so counter + 1 is at most 4. For "A1" at
    // counter 1 the labels read "4x" and "20x".
    child<Label>("Faktor2")->setText(Prestige::getFactorText(sceneId, counter + 1));
    isOffered = true;
}

bool PrestigePanelController::canPrestige() const {
    return Prestige::isOnActiveContinent(sceneId) && gameManager->hasEnoughCashMoneyToRemove(cashToUnlock);
}

void PrestigePanelController::showMaximum(const std::string& displayName) {
    // These names must match those given in prestigeScene. "PrestigeText" is left out because it
    // carries the closing message.
    for (const char* part :
         {"PrestigeButton", "ContentBox01", "ContentBox02", "Arrow 1", "Arrow 2", "Faktor1", "Faktor2"})
        child(part)->hide();
    child<Label>("PrestigeText")->setText(displayName + " " + ScriptTexts::Localize("MaxPrestigeText"));
    OrvelLogger::Info("reached Max Prestige");
}

} // namespace quorrin
