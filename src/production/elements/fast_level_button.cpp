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

/// Refreshes the button just before it is drawn or hit.
class FastLevelButtonLook : public Component {
public:
    FastLevelButtonLook(IdleBase& element, FastLevelButton& button) : element(&element), button(button) {}

private:
    void onPresent(Look&) override {
        if (element) button.refresh();
    }

    Handle<IdleBase> element;
    FastLevelButton& button;
};

} // namespace

FastLevelButton::FastLevelButton(IdleBase& element, Object& buttonObject) : element(element) {
    findFastLevelButtonElements(buttonObject);
    buttonObject.add<FastLevelButtonLook>(element, *this);
    levelFastButton->onPress.add(&element, [this] { startLevlingWithFastLevelButton(); });
    levelFastButton->onRelease.add(&element, [this] { resetFastLevelElements(); });
}

void FastLevelButton::findFastLevelButtonElements(Object& buttonObject) {
    levelFastButton = buttonObject.get<Button>();
    fillBarImage = buttonObject.child<Image>("ProgressBar");
    _fastLevelButtonText = buttonObject.child<Label>("LevelNumber");
    _fastLevelUpCostText = buttonObject.child<Label>("LevelCost");
    levelCountText = buttonObject.child<Label>("LevelCount");
}

void FastLevelButton::handleFastlevelButton() {
    if (startedLeveling) hold();
}

void FastLevelButton::refresh() {
    const int level = element.getIdleLevel();
    const IdleNumber price = element.getLevelUpCost();
    const IdleNumber cash = scripts<GameManager>()->getCashMoney();
    const int amount = element.getBuyAmount();
    if (level != shownLevel) {
        _fastLevelButtonText->setText(element.getLevelText());
        setLevelProgress();
    }
    // With x10 or Max chosen in the level panel the price is that of several levels, and says how many, as the
    // panel does.
    if (amount != shownAmount) {
        levelCountText->setText("x" + std::to_string(amount));
        levelCountText->object().setActive(amount > 1);
    }
    shownAmount = amount;
    if (price != shownPrice) _fastLevelUpCostText->setText(price.ToString());
    if (price != shownPrice || cash != knownCash) affordable = GameManager::isEnoughMoneyToRemove(price, cash);
    shownLevel = level;
    shownPrice = price;
    knownCash = cash;
    levelFastButton->setInteractable(affordable && TutorialController::getTutorialStageForProdScene() >=
                                                       firstTutorialStageWithFastLeveling);
}

void FastLevelButton::setLevelProgress() {
    const int level = element.getIdleLevel();
    const int last = element.getLastBoostLevel(level);
    fillBarImage->setFillAmount(static_cast<float>(level - last) /
                                static_cast<float>(element.getNextBoostLevel(level) - last));
}

void FastLevelButton::startLevlingWithFastLevelButton() {
    startedLeveling = true;
    element.wake();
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
