#include "production/elements/fast_level_button.hpp"

#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/elements/idle_base.hpp"

namespace quorrin {
namespace {

constexpr float timeWhenLevelUpFiringStarts = 1.0f;
constexpr float frequencyForLeveling = 0.1f;
constexpr int firstTutorialStageWithFastLeveling = 4;

} // namespace

FastLevelButton::FastLevelButton(IdleBase& element, Object& buttonObject)
    : element(element), button(buttonObject.get<Button>()), progressBar(buttonObject.child<Image>("ProgressBar")),
      levelText(buttonObject.child<Label>("LevelNumber")), costText(buttonObject.child<Label>("LevelCost")) {
    button->onPress.add(&element, [this] { startLevlingWithFastLevelButton(); });
    button->onRelease.add(&element, [this] { resetFastLevelElements(); });
}

void FastLevelButton::step() {
    refresh();
    if (startedLeveling) hold();
}

void FastLevelButton::refresh() {
    const int level = element.getIdleLevel();
    const IdleNumber price = element.getLevelUpCost();
    const IdleNumber cash = scripts<GameManager>()->getCashMoney();
    if (level != shownLevel) {
        levelText->setText(element.getLevelText());
        progressBar->setFillAmount(element.getLevelProgress());
    }
    if (price != shownPrice) costText->setText(price.ToString());
    if (price != shownPrice || cash != knownCash) affordable = GameManager::isEnoughMoneyToRemove(price, cash);
    shownLevel = level;
    shownPrice = price;
    knownCash = cash;
    button->setInteractable(affordable &&
                            TutorialController::getTutorialStageForProdScene() >= firstTutorialStageWithFastLeveling);
}

void FastLevelButton::startLevlingWithFastLevelButton() {
    startedLeveling = true;
    buyLevel();
}

void FastLevelButton::resetFastLevelElements() {
    startedLeveling = false;
    timeSinceButtonPressed = 0;
    levelCounterSinceButtonPressed = 0;
}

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
