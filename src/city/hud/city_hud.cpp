/*
 * Connects the city's bars to the game's state. onCreate finds the elements by path, sets up the
 * super candy figure and binds the buttons, which open scenes or panels of the shop. After that
 * onGui reads the state afresh at each call and sets the warning marks, the boost button and the
 * happiness meter, so no event is needed when a value changes. The tutorial's stage decides how
 * much of this is shown.
 */
#include "city/hud/city_hud.hpp"

#include "city/happiness/happiness_controller.hpp"
#include "city/happiness/happiness_rules.hpp"
#include "city/state/city_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/balance_figure.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/timing/double_click_suppressor.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

namespace {

// Stages of the city tutorial.
constexpr int superCandiesShownFrom = 4;
// Equal to mapStage but used differently: the marks are allowed from this stage on, while the map
// button sets its flag in that one stage alone.
constexpr int needsShownFrom = 15;
constexpr int mapStage = 15;
constexpr int happinessAnimatedFrom = 16;

int stage() {
    return TutorialController::getTutorialStageForCity();
}

SceneChangeManager& scenes() {
    return *scripts<SceneChangeManager>();
}

void OnMapButtonClicked() {
    // A map opened before or after this stage leaves the flag untouched.
    if (stage() == mapStage) Preferences::setInt("MapTut", 1);
    scenes().UnloadAllAditiveScenesAndLoadNewAdditive("MapScene");
}

void OnShopButtonClicked() {
    scenes().LoadSceneAdditive("ShopScene");
}

void OnSettingsButtonClicked() {
    scenes().LoadSceneAdditive("SettingsScene");
}

void OnSuperCandyButtonClicked() {
    scenes().openShopWithPanel("SuperCandy");
}

void OnCashButtonClicked() {
    // Set before the shop opens, so the flag is already there when the shop's own code runs.
    Preferences::setInt("Cash", 1);
    scenes().openShopWithPanel("InstantCash");
}

void OnDiamondsButtonClicked() {
    Preferences::setInt("Diamonds", 1);
    scenes().openShopWithPanel("Diamonds");
}

} // namespace

void CityHud::onCreate() {
    city = find<CityController>("CityCanvas");
    // The tutorial hands out the first super candies, and the figure stays empty until then.
    const BalanceFigure::Reading candies = BalanceFigure::superCandies();
    // The amount -1 means "not shown yet", and the second function turns anything negative into an
    // empty text. At stage 3 the figure is blank; from stage 4 on it shows the real amount,
    // including 0.
    showBalance(
        *child("SuperCandiesText"), [candies] { return stage() >= superCandiesShownFrom ? candies() : IdleNumber(-1); },
        [](const IdleNumber& amount) { return amount < 0 ? std::string() : amount.ToString(); });

    const Handle<Object> happiness = child("BottomLeft/Happiness");
    happinessText = happiness->child<Label>("HappinessText");
    happinessFactor = happiness->child<Label>("HappinessFactor");
    happinessFillImage = happiness->child<Image>("FillImage");
    happinessAnimator = happiness->get<Animator>();
    exclamationMarkFood = child("BottomLeft/Food/exclamationMark");
    exclamationMarkEntertainment = child("BottomLeft/Entertainment/exclamationMark");
    boostButtonWithAnimator = child("BoostButton/Button");
    boostButtonWithoutAnimator = child("BoostButton/ButtonWithoutAnimation");
    bindButtons();
}

void CityHud::bindButtons() {
    // Each button bound here passes through the suppressor, so that a hasty second tap does not
    // open a scene twice. The listener holds its own copy of the action, because the parameter is
    // gone by the time of the tap.
    const auto bind = [this](const char* path, std::function<void()> action) {
        child<Button>(path)->onClick.add(this, [action] {
            if (!DoubleClickSuppressor::suppress()) action();
        });
    };
    // The two boost buttons do the same, as onGui shows only one of them at a time.
    bind("BottomRight/BoostButton/Button", [this] { OnBoostButtonClicked(); });
    bind("BottomRight/BoostButton/ButtonWithoutAnimation", [this] { OnBoostButtonClicked(); });
    bind("BottomRight/MapButton", OnMapButtonClicked);
    bind("BottomRight/ShopButton", OnShopButtonClicked);
    bind("TopRight/SettingsButton", OnSettingsButtonClicked);
    bind("TopLeft/BankTextField", OnCashButtonClicked);
    bind("TopLeft/SuperCandyTextField", OnSuperCandyButtonClicked);
    bind("TopLeft/DiamondText", OnDiamondsButtonClicked);
}

// Unlike the other buttons, this one hands the city manager to the dialog that it opens, and the
// loading runs as a routine of this component.
void CityHud::OnBoostButtonClicked() {
    startRoutine(
        SceneChangeManager::LoadSceneAndStartDialog<Handle<CityManager>>("BoostSceneCity", scripts<CityManager>()));
}

void CityHud::onGui() {
    // The stage is tested first, so the city is not asked about its needs before stage 15.
    exclamationMarkFood->setActive(stage() >= needsShownFrom && city->lacksFood());
    exclamationMarkEntertainment->setActive(stage() >= needsShownFrom && city->lacksEntertainment());
    showHappiness();

    // The button begs for attention only while no boost runs.
    const bool isBoosted = scripts<CityManager>()->isVideoBoostCityActive();
    // The two are always set to opposite states, so there is one boost button to tap, whether a
    // boost runs or not.
    boostButtonWithAnimator->setActive(!isBoosted);
    boostButtonWithoutAnimator->setActive(isBoosted);
}

void CityHud::showHappiness() {
    const double happiness = HappinessController::getHappiness();
    // Only this text is rounded. The bar and the face below use the exact value, as a share of
    // full happiness: 72 becomes 0.72.
    happinessText->setText(std::to_string(roundHalfToEven(happiness)) + "%");
    happinessFactor->setText("x " + formatNumber(scripts<HappinessController>()->getHappinessFactor()));
    happinessFillImage->setFillAmount(happiness / fullHappiness);
    // Until this stage "Blend" is not set from here, and the meter's face graph reads a missing
    // value as 1, the happy face.
    if (stage() >= happinessAnimatedFrom)
        happinessAnimator->setFloat("Blend", static_cast<float>(happiness / fullHappiness));
}

} // namespace quorrin
