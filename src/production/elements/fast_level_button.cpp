/*
 * Turns presses on an element's level button into purchases and keeps its texts, progress bar and
 * grey state current. A press buys at once through IdleBase::levelFast and starts a hold, which
 * the element's frame step turns into further purchases until the finger lifts or room runs out.
 * Drawing goes its own way: a component on the button calls refresh, which compares level and
 * price with those last shown. A press on a grey button is only noted, and the click that follows
 * explains it.
 */
#include "production/elements/fast_level_button.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/elements/idle_base.hpp"
#include "ui/availability.hpp"

#include <utility>

namespace quorrin {
namespace {

constexpr float timeWhenLevelUpFiringStarts = 1.0f;
constexpr float frequencyForLeveling = 0.1f;
constexpr int firstTutorialStageWithFastLeveling = 4;

/// Refreshes the button just before it is drawn or hit.
class FastLevelButtonLook : public Component {
public:
    FastLevelButtonLook(IdleBase& element, FastLevelButton& button) : element(&element), button(button) {}

private:
    void onPresent(Look&) override {
        // The button is a plain reference to something the element owns, so it may be touched only
        // while the handle still finds the element.
        if (element) button.refresh();
    }

    Handle<IdleBase> element;
    FastLevelButton& button;
};

} // namespace

FastLevelButton::FastLevelButton(IdleBase& element, Object& buttonObject) : element(element) {
    findFastLevelButtonElements(buttonObject);
    buttonObject.add<FastLevelButtonLook>(element, *this);
    greyUnless(buttonObject, [owner = Handle<IdleBase>(&element), this] { return owner && canLevelNow(); });
    levelFastButton->onPress.add(&element, [this] { startLevlingWithFastLevelButton(); });
    levelFastButton->onRelease.add(&element, [this] { resetFastLevelElements(); });
    levelFastButton->onClick.add(&element, [this] {
        // The exchange clears the flag as it reads it, so one refused press gives one explanation.
        if (std::exchange(refusedPress, false)) sayWhyNot();
    });
}

void FastLevelButton::findFastLevelButtonElements(Object& buttonObject) {
    levelFastButton = buttonObject.get<Button>();
    fillBarImage = buttonObject.child<Image>("ProgressBar");
    _fastLevelButtonText = buttonObject.child<Label>("LevelNumber");
    _fastLevelUpCostText = buttonObject.child<Label>("LevelCost");
    coin = buttonObject.child("Coin");
}

void FastLevelButton::handleFastlevelButton() {
    if (startedLeveling) hold();
}

bool FastLevelButton::canLevelNow() const {
    return isPastLesson() && element.canBuyOneLevel();
}

bool FastLevelButton::isPastLesson() {
    return TutorialController::getTutorialStageForProdScene() >= firstTutorialStageWithFastLeveling;
}

void FastLevelButton::refresh() {
    const int level = element.getIdleLevel();
    const bool atTop = element.isAtTopLevel();
    // A press buys one level, whatever the level panel has chosen for its own button, so this is the price shown.
    const IdleNumber price = atTop ? IdleNumber() : element.getOneLevelCost();
    if (level != shownLevel) {
        _fastLevelButtonText->setText(element.getLevelText());
        setLevelProgress();
        coin->setActive(!atTop);
        if (atTop) _fastLevelUpCostText->setKey("TopLevel");
    }
    // The level counts here too: after forgetTexts the price may be unchanged, yet its text must
    // be rebuilt. So shownLevel may be updated only after this test.
    if (!atTop && (price != shownPrice || level != shownLevel)) _fastLevelUpCostText->setText(price.ToString());
    shownLevel = level;
    shownPrice = price;
    // Before the lesson on levels the lesson holds the button, and it takes no taps.
    levelFastButton->setInteractable(isPastLesson());
}

void FastLevelButton::sayWhyNot() {
    if (element.isAtTopLevel()) {
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(element, ScriptTexts::Localize(element.topLevelTextKey()));
        return;
    }
    OrvelLogger::Info("Not enough Cash!!!");
    scripts<SceneChangeManager>()->LoadSceneAdditive("NotEnoughCash");
}

// Fills the bar by the way covered between two boost levels: at level 13 between 10 and 25 it
// shows 3 / 15 = 0.2. At the top level getLastBoostLevel stays below the maximum, so the bar is
// full and the divisor is not 0.
void FastLevelButton::setLevelProgress() {
    const int level = element.getIdleLevel();
    const int last = element.getLastBoostLevel(level);
    fillBarImage->setFillAmount(static_cast<float>(level - last) /
                                static_cast<float>(element.getNextBoostLevel(level) - last));
}

void FastLevelButton::startLevlingWithFastLevelButton() {
    // A grey button buys nothing; once the finger lifts, it says why.
    refusedPress = isPastLesson() && !element.canBuyOneLevel();
    if (refusedPress) return;
    // Set before the purchase, because a refusal inside buyLevel clears it again; set afterwards,
    // it would keep the hold running.
    startedLeveling = true;
    element.wake();
    buyLevel();
}

void FastLevelButton::resetFastLevelElements() {
    startedLeveling = false;
    timeSinceButtonPressed = 0;
    levelCounterSinceButtonPressed = 0;
}

// Purchases are counted from the press, not from the end of the first second. Once that second is
// over about ten are due, and they go out one per frame; after that the pace settles at one per
// 0.1 s.
void FastLevelButton::hold() {
    const float sinceLastDue =
        timeSinceButtonPressed - static_cast<float>(levelCounterSinceButtonPressed) * frequencyForLeveling;
    const bool isDue = timeSinceButtonPressed > timeWhenLevelUpFiringStarts && sinceLastDue > frequencyForLeveling;
    timeSinceButtonPressed += Time::delta();
    if (!isDue) return;
    ++levelCounterSinceButtonPressed;
    buyLevel();
}

void FastLevelButton::buyLevel() {
    // A refusal opens a panel, which must not open again ten times a second.
    if (!element.levelFast()) resetFastLevelElements();
}

} // namespace quorrin
