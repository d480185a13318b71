/*
 * Runs the dialog in which a supply building is filled. startDialog finds the building and its
 * controller, the time tabs set the chosen time, and the fill button hands the purchase to the
 * controller. The chosen time is kept here for display and also in the controller, which works out
 * the cost, so the two must be changed together. onFrame rewrites times, stock and cost from the
 * clock and the building, and does nothing until a building is known. The tutorial's steps run
 * through the same handlers, which compare the city's stage with choosingStage().
 */
#include "city/dialog/city_building_scene_controller.hpp"

#include "city/buildings/supply_building_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/text/numbers.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// In seconds, and an int, so that the divisions in TimeSpanToString drop the remainder.
constexpr int hour = 3600;
constexpr float previewAlpha = .8f;

struct Choice {
    std::string_view button;
    int hours;
};
// The names must equal those of the tabs in the layout, because a tapped tab is looked up here by
// its object's name. A tab without an entry is treated as the maximum.
constexpr Choice fixedChoices[] = {{"1Hour", 1}, {"4Hours", 4}, {"12Hours", 12}, {"24Hours", 24}};

int stage() {
    return TutorialController::getTutorialStageForCity();
}

// Nothing is counted down in the supply itself: the rest follows from its start and length at each
// call. A supply of 7200 seconds that began 3000 seconds ago has 4200 left, and one that ended
// long ago has 0, not a negative number.
double secondsLeftOf(const Supply& supply) {
    return std::max(supply.supplyTime - secondsBetween(supply.startTimeTicks, Time::clock()), 0.0);
}

} // namespace

Handle<Button> CityBuildingSceneController::getExitButton() {
    return child<Button>("TopNav/ExitButton");
}

void CityBuildingSceneController::onCreate() {
    PanelControllerBase::onCreate();
    costText = child<Label>("PanelBody/CostValueText");
    remainingTimeText = child<Label>("PanelBody/ProgressBar/Text");
    progressBarFillImage = child<Image>("ProgressBar/Fill");
    progressBarNextFillImage = child<Image>("ProgressBar/NextFill");
    fillButton = child<Button>("FillButton");
    fillButtonValue = child<Label>("FillButton/FillValueText");

    fillButton->onClick.add(this, &CityBuildingSceneController::OnFillButtonClicked);
    // Right after a fill nothing is chosen and the cost is 0: a tap would fill nothing.
    greyUnless(fillButton->object(), [this] { return building && controller && controller->canFill(*building); });
    // Each child of the tab row is bound, so each must have a Button. The listeners are added
    // before startDialog has set a building, which is why the handlers check for one.
    for (Object* choice : child("PanelBody/FillTime")->children())
        choice->get<Button>()->onClick.add(this, [this, choice] { OnSwitchTimeButtonClicked(*choice); });
}

void CityBuildingSceneController::startDialog(BuildingTypes kind, Handle<Object> source) {
    isFood = kind == BuildingTypes::FoodStation;
    // Both kinds end up in the same SupplyBuilding handle, so that the later code needs only
    // isFood to tell them apart.
    if (source) building = isFood ? Handle<SupplyBuilding>(source->get<Food>()) : source->get<Entertainment>();
    // Leaving here keeps the building null, and onFrame and the button handlers rely on that: they
    // test the building alone before they use the controller.
    if (!building)
        return OrvelLogger::Error(fmt::format("{}Component is null!!! Object has value = {}",
                                              isFood ? "Food" : "Entertainment", source ? source->name() : ""));
    controller = source->getInParent<SupplyBuildingController>();
    // The controller may still hold a time from before; it is taken over, so that the button, the
    // cost and the lit tab agree.
    chosenSeconds = controller->getFillTime();
    initCityBuildingScenePanel();
    // Called by hand, so that the times and the cost are written without waiting for the next
    // frame.
    onFrame();
}

void CityBuildingSceneController::initCityBuildingScenePanel() {
    child<Label>("TopNav/NameText")->setKey(buildingNameKey(building->name()));
    child<Image>("BuildingImage")->setSprite(controller->getSpriteForBuilding(*building));
    child<Image>("PanelBody/Rori")->setSprite(isFood ? "icons/food" : "icons/entertainment");
    child<Label>("PanelBody/DescriptionText")->setKey(isFood ? "FoodSupplyText" : "EntertainmentSupplyText");
    child<Label>("FillText")->setKey(isFood ? "FoodText" : "EntertainmentText");
    calculateLeftTimeUntilSupplyEnds();
    showCapacity();

    // Compares in seconds: 14400 is 4 * 3600 and lights the tab for four hours, while 15000
    // matches no entry and leaves all tabs unlit.
    const auto choice =
        std::ranges::find(fixedChoices, chosenSeconds, [](const Choice& one) { return one.hours * hour; });
    if (choice == std::end(fixedChoices))
        showNoChosenTab(*child("FillTime"));
    else
        showChosenTab(*child(choice->button));
}

void CityBuildingSceneController::showCapacity() {
    child<Label>("PanelBody/ValueText")
        ->setText(fmt::format("{}/{}", building->actualSupply, building->maxSupplyCapacity));
}

// Also writes to the building: once no time is left, its start and length go back to 0. Running it
// again is harmless, since a length of 0 leaves no time either.
void CityBuildingSceneController::calculateLeftTimeUntilSupplyEnds() {
    timeLeftUntilSupplyEnds = secondsLeftOf(*building);
    if (timeLeftUntilSupplyEnds > 0) return;
    building->startTimeTicks = 0;
    building->supplyTime = 0;
}

void CityBuildingSceneController::onFrame() {
    if (!building) return;
    fillButtonValue->setText(TimeSpanToString(chosenSeconds));
    setRemainingTime();
    updateFillCost();

    // The stage begins only once this panel is open, so it cannot be asked for at creation.
    if (stage() == choosingStage() && !std::exchange(lessonHasBegun, true)) {
        // The player stays in the dialog until the lesson's next stage, where OnFillButtonClicked
        // brings the exit back. lessonHasBegun lets this run once, as a repeat in each frame could
        // show the hint again after a tap has hidden it.
        exitButton->object().hide();
        child("TutorialPanels/Click4Hours")->show();
    }
}

// From the clock: a float that counts down by frames drifts by minutes, and misses the time spent away.
void CityBuildingSceneController::setRemainingTime() {
    // Must be read before the next line overwrites the old value.
    const bool wasRunning = timeLeftUntilSupplyEnds > 0;
    const double left = timeLeftUntilSupplyEnds = secondsLeftOf(*building);
    if (left > 0)
        remainingTimeText->setText(TimeSpanToString(left));
    else
        remainingTimeText->setKey("NoTime");
    // Written while time is left, and once more when it runs out, which empties the bar. After
    // that the bar is left alone, so that the preview from showChoice stays visible on an empty
    // building.
    if (left > 0 || wasRunning) progressBarFillImage->setFillAmount(left / maxSupplyTime);
    showCapacity();
}

void CityBuildingSceneController::updateFillCost() {
    costText->setText(controller->calcFillCost(*building).ToString());
    // The lesson's hand asks for the fill only while it can be paid.
    child("TutorialPanels/FillSupply/Hand")->setActive(controller->upgradeButtonState);
}

void CityBuildingSceneController::OnSwitchTimeButtonClicked(Object& button) {
    if (!building) return;
    showChosenTab(button);
    const auto choice = std::ranges::find(fixedChoices, button.name(), &Choice::button);
    if (choice == std::end(fixedChoices)) {
        // The controller works out the time for this building, and only then can getFillTime
        // return it. In the other branch the time goes the opposite way, from here to the
        // controller. Either way both hold it before updateFillCost asks for the cost.
        controller->calcMaxFillTime(*building);
        chosenSeconds = controller->getFillTime();
        showChoice(1);
    } else {
        chosenSeconds = choice->hours * hour;
        controller->setFillTime(chosenSeconds);
        showChoice(isFood && choice->hours == 1 ? 1 : previewAlpha);
    }
    updateFillCost();
    activateValues(controller->upgradeButtonState);

    if (button.name() == "4Hours" && stage() == choosingStage()) {
        child("TutorialPanels/Click4Hours")->hide();
        child("TutorialPanels/FillSupply")->show();
    }
}

// Sets both bars to the chosen time. While a supply runs, setRemainingTime puts the first bar back
// to the time left, and only the second keeps showing the choice.
void CityBuildingSceneController::showChoice(float barAlpha) {
    const double fillAmount = static_cast<double>(chosenSeconds) / maxSupplyTime;
    progressBarFillImage->setFillAmount(fillAmount);
    progressBarFillImage->setColor(theme::white.withAlpha(barAlpha));
    progressBarNextFillImage->setFillAmount(fillAmount);
    progressBarNextFillImage->setColor(theme::white.withAlpha(previewAlpha));
}

// The fill texts and the refusal share one button, so exactly one of the two is shown.
void CityBuildingSceneController::activateValues(bool isAffordable) {
    child("FillText")->setActive(isAffordable);
    fillButtonValue->object().setActive(isAffordable);
    child("NotEnoughSuperCandyText")->setActive(!isAffordable);
}

void CityBuildingSceneController::OnFillButtonClicked() {
    if (!building) return;
    // This is stage 9 for food and 14 for entertainment. The hints go and the exit returns before
    // the fill is tried, so that a refused fill does not keep the player in the dialog.
    if (stage() == choosingStage() + 1) {
        child("TutorialPanels/Click4Hours")->hide();
        child("TutorialPanels/FillSupply")->hide();
        exitButton->object().show();
    }
    // A grey button still takes its tap, and the controller says why nothing was filled.
    if (!controller->fillSupply(*building)) return;
    calculateLeftTimeUntilSupplyEnds();
    controller->setFillTime(0);
    showCapacity();
    showNoChosenTab(*child("FillTime"));
    child("BuildingImage")->play(motion::bounce());
}

int CityBuildingSceneController::choosingStage() const {
    constexpr int foodStage = 8, entertainmentStage = 13;
    return isFood ? foodStage : entertainmentStage;
}

std::string CityBuildingSceneController::TimeSpanToString(double seconds) {
    // Fractions of a second are dropped. 3661 gives "1h:01m:01"; 90061 is 25 hours and 61 seconds,
    // and gives "1d:1h:01m", without the seconds.
    const int whole = truncateToInt(seconds);
    const int hours = whole / hour, minutes = whole / 60 % 60;
    if (hours >= 24) return fmt::format("{}d:{}h:{:02}m", hours / 24, hours % 24, minutes);
    return fmt::format("{}h:{:02}m:{:02}", hours, minutes, whole % 60);
}

} // namespace quorrin
