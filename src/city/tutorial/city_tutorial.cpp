/*
 * Leads the player through the first steps in the city, one stage at a time. startNewTutStage arms
 * a set of flags, and checkIfPlayerFulfilledTutorialStep then works them off over many calls: the
 * view moves to the building, the guide speaks, the stage's object and hint appear, and from then
 * on the goal is tested. Stages are mapped to slots, which index the parallel lists of revealed
 * objects and hints. Some goals also change the game or set the stored stage back, so testing them
 * is not free of effects.
 */
#include "city/tutorial/city_tutorial.hpp"

#include "city/buildings/entertainment_controler.hpp"
#include "city/buildings/food_controler.hpp"
#include "city/buildings/special_building_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "ui/guide_panel.hpp"

namespace quorrin {
namespace {

// clang-format off
enum Stage {
    // Starts at -1 so that OpenMachine is 0. The order matters, since stages are compared by size
    // and slotOf computes with their numbers.
    BuildHouse = -1,
    OpenMachine, StartMachine, ShowRate, ShowBoost, GiveCandies,
    ExplainFood, BuildBakery, OpenBakery, ChooseFood, FillBakery,
    ExplainEntertainment, BuildCinema, OpenCinema, ChooseEntertainment, FillCinema,
    OpenMap, OpenTownHall, BuildPark, LevelHouse, Finished,
    /// Only a text, outside the order of the stages.
    ObservatoryHint,
};

/// A place in both the list of the objects that are revealed and the list of the hints.
enum Slot {
    Machine, Rate, Boost, Candies, FoodCounter, BakeryOffer, Bakery, EntertainmentCounter, CinemaOffer, Cinema,
    Happiness, TownHall, Park, TownHallAgain, Last,
};

// One entry for each Slot, in the same order. The town hall stands in twice, for TownHall and for
// TownHallAgain, so hiding either slot hides the same object.
constexpr const char* stageObjects[] = {
    "SuperCandyMachine", "IdleSuperCandyTextField", "BottomRight/BoostButton", "SuperCandyTextField",
    "BottomLeft/Food", "Content/UnlockBakery", "FoodStations/Bakery",
    "BottomLeft/Entertainment", "Content/UnlockCinema", "Entertainments/Cinema",
    "BottomLeft/Happiness", "Townhall", "SpecialBuildings/Park", "Townhall", "BottomRight/ShopButton",
};
// clang-format on

struct Speech {
    int stage;
    const char* key;
};
constexpr Speech speeches[] = {
    {BuildHouse, "TutorialText24"}, {OpenMachine, "TutorialText13"},          {ExplainFood, "TutorialText15"},
    {OpenBakery, "TutorialText16"}, {ExplainEntertainment, "TutorialText17"}, {OpenCinema, "TutorialText18"},
    {OpenMap, "TutorialText19"},    {OpenTownHall, "TutorialText20"},         {ObservatoryHint, "TutorialText23"},
};

// After the top-up the player can spend 60'000 and still have the 184'000 at which the machine's
// hint appears.
constexpr double startingCash = 244'000;
constexpr double cashForMachineHint = 184'000;
// Covers the 1'000'000 asked for the park or the 1'700'000 for the house level, but not both
// together.
constexpr double giftOfSuperCandies = 2'000'000;
constexpr double superCandiesForPark = 1'000'000;
constexpr double superCandiesForHouseLevel = 1'700'000;
constexpr int workersForPark = 190;
constexpr int lessonFillSeconds = 4 * 3600;
constexpr float mapPatienceSeconds = 30;

/// The two stages of a fill go back over the slots of their building.
int slotOf(int stage) {
    if (stage >= ChooseEntertainment) return stage - 5;
    if (stage >= ChooseFood) return stage - 3;
    return stage >= StartMachine ? stage - 1 : stage;
}

GameManager& game() {
    return *scripts<GameManager>();
}

CityManager& city() {
    return *scripts<CityManager>();
}

int workers() {
    return scripts<ProductionContinentManager>()->getTotalWorkersInContinent();
}

bool isReadyForTownHall() {
    return game().getAmountOfSuperCandies() >= superCandiesForPark && workers() >= workersForPark;
}

// The city itself is the first scene and a panel is loaded on top of it as the second. With two
// panels open, neither this test nor openPanelIs holds.
bool noPanelIsOpen() {
    return Scenes::count() == 1;
}

bool openPanelIs(std::string_view name) {
    return Scenes::count() == 2 && Scenes::nameAt(1) == name;
}

bool bakeryIsEmpty() {
    return city().getFoodStations(0)->supplyTime == 0;
}

bool cinemaIsEmpty() {
    return city().getEntertainment(0)->supplyTime == 0;
}

/// A hint waits until the player can afford what it asks for.
bool isWithinReach(int slot) {
    switch (slot) {
    case Machine: return game().getCashMoney(Location::Location1) >= cashForMachineHint;
    case TownHall: return isReadyForTownHall();
    case Park: return game().getAmountOfSuperCandies() >= superCandiesForPark;
    case TownHallAgain: return game().getAmountOfSuperCandies() >= superCandiesForHouseLevel;
    default: return true;
    }
}

} // namespace

void CityTutorial::onCreate() {
    for (const char* path : stageObjects) {
        // The number of objects collected so far is the number of the hint, so this line has to
        // stay ahead of the next one, which raises it.
        allTutorialPanels.push_back(find("CityHint" + std::to_string(allGameObjects.size())));
        allGameObjects.push_back(find(path));
    }
    // Stays hidden until isGoalReached is asked about a stage past LevelHouse.
    allGameObjects[Last]->hide();
    guide = find<GuidePanel>("ZezoTutorialPanel");
    view = find<ScrollView>("CityView");
    find<Button>("BottomRight/MapButton")->onClick.add(this, &CityTutorial::completeNextStep);
    find<Button>("Observatory/UnlockWithCashButton")->onClick.add(this, &CityTutorial::observatoryUnlocked);
}

// Suggests the observatory once the tutorial has reached the town hall. It keeps quiet when the
// speech about the town hall is due itself, and asks for twice the price, so that buying leaves at
// least as much again.
void CityTutorial::onStart() {
    const int stage = TutorialController::getTutorialStageForCity();
    if (Preferences::hasKey("ObservatoryUnlocked") || stage < OpenTownHall) return;
    if (stage == OpenTownHall && isReadyForTownHall()) return;
    if (!game().hasEnoughCashMoneyToRemove(2 * SkillTreeManager::getUnlockCosts())) return;
    scrollToObservatory();
    activateZezoTutorial(ObservatoryHint);
}

void CityTutorial::initializeObjectsForTutorial(int stage) {
    // Only raises the cash to the starting sum; a player who has more keeps it.
    if (stage == BuildHouse && game().getCashMoney(Location::Location1) < startingCash)
        game().setCashMoney(Location::Location1, startingCash);
    // Hides what the current and the later stages are going to reveal. Since fills go back over
    // earlier slots, resuming at ChooseFood hides the bakery too, until the stage is activated and
    // shows it again.
    for (int later = std::max<int>(stage, BuildHouse); later < Finished; ++later)
        activateObject(later, false);
}

void CityTutorial::startNewTutStage() {
    // The first flag asks for the camera move, the second for the speech, the third for object and
    // hint. Each is cleared when its part is done, while newTutorialStepInitialized opens the way
    // once the view has arrived.
    newTutorialStepActivated = checkIfExplanationNeeded = newStageNeedsToBeActivated = true;
    newTutorialStepInitialized = false;
}

bool CityTutorial::checkIfPlayerFulfilledTutorialStep(int stage) {
    // For the town hall the camera waits until the player has the candies and the workers. Until
    // then newTutorialStepInitialized stays false, and the stage stops at the next check.
    if (newTutorialStepActivated && (stage != OpenTownHall || (isReadyForTownHall() && !townHallHintIsOn))) {
        checkIfNewCameraPositionIsNeededAndStartLerping(stage);
        newTutorialStepActivated = false;
    }
    if (!newTutorialStepInitialized || checkIfTutorialIsInExplanationMode(stage)) return false;
    // The exchange makes this happen once a stage, in the first call after the speech has ended.
    if (std::exchange(newStageNeedsToBeActivated, false)) activateNewCityStage(stage);
    return isGoalReached(stage);
}

// The view.

void CityTutorial::checkIfNewCameraPositionIsNeededAndStartLerping(int stage) {
    if (stage == BuildHouse) return scrollToSecondHouse();
    if (stage == OpenMachine || stage == StartMachine) return scrollToSCM();
    // Zezo begins to explain food by praising the machine, so the view goes to the bakery only once it is for sale. The
    // machine stands to the right of him, where he does not hide its sign.
    if (stage == ExplainFood) return scrollTo("SuperCandyMachine", {-220, 100});
    if (stage >= BuildBakery && stage <= ChooseFood) return scrollToBakery();
    if (stage == ExplainEntertainment || stage == BuildCinema) return scrollToCinema();
    if (stage == OpenTownHall) return scrollToTownhall();
    // Stages without a move of their own count as arrived at once. Those above are released by
    // lerpTo when it reaches its goal.
    newTutorialStepInitialized = true;
}

void CityTutorial::scrollTo(std::string_view building, Vec2 lift) {
    // Stopping the running move also cuts off the release at its end, so signs it has pinned must
    // go back here.
    releaseSigns();
    cameraMove.stop();
    cameraMove = startRoutine(lerpTo(find(building), lift));
}

namespace {

Rect united(const Rect& a, const Rect& b) {
    const Vec2 from{std::min(a.origin.x, b.origin.x), std::min(a.origin.y, b.origin.y)};
    const Vec2 to{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
    return {from, to - from};
}

// A part counts as lying within itself.
bool isWithin(const Object& part, const Object& building) {
    for (const Object* above = &part; above; above = above->parent().get())
        if (above == &building) return true;
    return false;
}

/// Whether the part would be drawn whenever the building is.
bool isShownWith(const Object& part, const Object& building) {
    // Stops short of the building, so one that is still hidden can be measured as if it were
    // showing.
    for (const Object* above = &part; above && above != &building; above = above->parent().get())
        if (!above->isActive()) return false;
    return true;
}

/// The building with its name and the buttons that buy it, in the units of the content that holds it. A name is
/// measured as it reads in the player's language. The hints that hang on the building are left out: they keep clear
/// of the view's edges on their own.
Rect subjectOf(const Object& building, const Object& content) {
    // Takes parts from world space into the content's own units, which do not depend on the zoom.
    // lerpTo multiplies by the scale afterwards.
    const Transform toContent = content.worldTransform().inverse();
    const auto placed = [&](const Object& part) {
        return (toContent * part.worldTransform()).bounds({{}, part.size()});
    };
    Rect subject = placed(building);
    // Signs and buttons end the descent: they are added whole and their children are not visited.
    // The lambda is handed to itself because it has no name to call itself by.
    const auto gather = [&](const auto& self, const Object& part) -> void {
        for (const Object* child : part.children()) {
            if (!isShownWith(*child, building) || child->name().starts_with("CityHint")) continue;
            const bool isName = child->name() == "NameText" || child->name() == "OfferText";
            if (isName && child->childCount() > 0)
                subject = united(subject, placed(*child->childAt(0)));
            else if (child->get<Button>())
                subject = united(subject, placed(*child));
            else
                self(self, *child);
        }
    };
    gather(gather, building);
    return subject;
}

} // namespace

// Each frame covers a growing share of the way that is left, so the view eases in and closes fast. The building comes
// to the middle where it can, and at any rate wholly into view with its name and prices.
Routine CityTutorial::lerpTo(Handle<Object> target, Vec2 lift) {
    // The square of half a unit, which spares a root when the distance is compared.
    constexpr float duration = 10, closeEnoughSquared = .25f;
    constexpr float closeUp = .8f;
    constexpr float edgeRoom = 24;
    for (float time = 0;;) {
        // time is the share of the remaining way covered in this frame. At 60 frames a second it
        // is only .1 after one second, yet with a resting goal less than a twentieth of the way is
        // left by then.
        time += Time::delta() / duration;
        // Comes before the measuring, as goal and limits have to fit the scale that this frame
        // shows.
        view->setContentScale(std::lerp(view->content->scale().x, closeUp, std::min(time, 1.f)));
        const Vec2 scale = view->content->scale(), seen = view->object().size();
        const Rect subject = subjectOf(*target, *view->content);
        // Offsets between to - seen and from show the subject whole. One from 100 to 500 in a
        // window 800 wide allows -300 to 100. The size checks below also keep the lower limit from
        // exceeding the upper one, which std::clamp requires.
        const Vec2 from = subject.origin * scale - Vec2{edgeRoom, edgeRoom};
        const Vec2 to = subject.end() * scale + Vec2{edgeRoom, edgeRoom};
        // position() is the place of the pivot, so the second term leads from there to the middle.
        // It is zero when the pivot is the centre.
        const Vec2 middle = target->position() + (Anchor::Centre - target->placement().pivot) * target->size();
        Vec2 goal = middle * scale - seen / 2 + lift;
        // Too big to fit, it keeps its middle.
        if (to.x - from.x <= seen.x) goal.x = std::clamp(goal.x, to.x - seen.x, from.x);
        if (to.y - from.y <= seen.y) goal.y = std::clamp(goal.y, to.y - seen.y, from.y);
        // Arrival is measured against this goal. One outside the view's range could never be
        // reached, and the stage would not go on.
        goal = view->clamped(goal);
        view->stopMovement();
        view->setOffset(lerp(view->offset(), goal, time));
        const bool hasArrived = (view->offset() - goal).squaredLength() < closeEnoughSquared;
        if (hasArrived) view->setOffset(goal);
        co_await nextFrame();
        if (hasArrived) break;
    }
    newTutorialStepInitialized = true;

    // The city's left end and the buildings the stage speaks of leave no framing at some stops that keeps every
    // neighbour's sign wholly in or out of the window. While the view rests there, a sign that a side of the window
    // would cut slides in whole; it goes back to its building once the view moves.
    // Buildings that the stage reveals meanwhile are looked at again a few times a second.
    constexpr float secondsBetweenLooks = .2f;
    const Vec2 rest = view->offset();
    const float restScale = view->content->scale().x;
    // Starts with a full interval so that the first look happens at once. The exact comparison
    // ends the loop at the slightest scroll or zoom.
    for (float sinceLook = secondsBetweenLooks; view->offset() == rest && view->content->scale().x == restScale;
         sinceLook += Time::delta()) {
        if (sinceLook >= secondsBetweenLooks) {
            sinceLook = 0;
            // Signs are measured at their own places, so those pinned by the last look have to go
            // back first.
            releaseSigns();
            pinSignsInView(*target);
        }
        co_await nextFrame();
    }
    releaseSigns();
}

// Collects the visible signs and prices, then moves each sign that a side of the window cuts.
// Signs of the building the stage speaks of are not moved, but they do count as obstacles.
void CityTutorial::pinSignsInView(const Object& building) {
    constexpr float room = 12;
    const Rect seen = view->object().screenRect();
    const float scale = view->content->scale().x;
    std::vector<Object*> plates;
    std::vector<Rect> taken;
    const auto gather = [&](const auto& self, Object& part) -> void {
        if (!part.isActiveInHierarchy()) return;
        if ((part.name() == "NameText" || part.name() == "OfferText") && part.childCount() > 0) {
            Object& plate = *part.childAt(0);
            if (!plate.isActiveInHierarchy()) return;
            taken.push_back(plate.screenRect());
            if (!isWithin(part, building)) plates.push_back(&plate);
            return;
        }
        if (part.name().starts_with("UnlockWith")) taken.push_back(part.screenRect());
        for (Object* child : part.children())
            self(self, *child);
    };
    gather(gather, *view->content);

    for (Object* plate : plates) {
        const Rect sign = plate->screenRect();
        float shift = 0;
        // A sign from -30 to 90 in a window starting at 0 gets a shift of 12 + 30 = 42 and then
        // spans 12 to 132. A sign wholly inside or wholly outside matches neither case and keeps a
        // shift of 0.
        if (sign.origin.x < seen.origin.x && sign.end().x > seen.origin.x)
            shift = seen.origin.x + room - sign.origin.x;
        else if (sign.origin.x < seen.end().x && sign.end().x > seen.end().x)
            shift = seen.end().x - room - sign.end().x;
        if (shift == 0) continue;
        const Rect slid{sign.origin + Vec2{shift, 0}, sign.size};
        // Where it would slide over another sign or a price, or not fit at all, it steps out of view instead.
        const bool fits = slid.origin.x >= seen.origin.x && slid.end().x <= seen.end().x &&
                          std::ranges::none_of(taken, [&](const Rect& other) {
                              return other != sign && !slid.intersection(other).empty();
                          });
        // The place is noted before the sign is touched. The shift is in screen units and the
        // position in content units, hence the division: 42 at a scale of .8 is 52.5.
        pinnedSigns.push_back({plate, plate->position()});
        if (fits)
            plate->setPosition(plate->position() + Vec2{shift / scale, 0});
        else
            plate->hide();
    }
}

// Harmless when nothing is pinned. Showing each plate is right because only visible ones were
// collected.
void CityTutorial::releaseSigns() {
    for (const auto& [plate, place] : pinnedSigns)
        if (plate) {
            plate->setPosition(place);
            plate->show();
        }
    pinnedSigns.clear();
}

// Zezo.

bool CityTutorial::checkIfTutorialIsInExplanationMode(int stage) {
    // Once the speech has begun, only the guide decides how long the stage waits.
    if (!checkIfExplanationNeeded) return guide->isExplaining();
    // This stage has no speech, so the gift must come before the check that returns for such
    // stages. It sets the balance and does not add to it.
    if (stage == GiveCandies) {
        activateObject(stage, true);
        game().setSuperCandies(Location::Location1, giftOfSuperCandies);
    }
    if (stage >= Finished || std::ranges::count(speeches, stage, &Speech::stage) == 0) return false;
    if (stage == OpenTownHall && (!isReadyForTownHall() || townHallHintIsOn)) return true;
    activateZezoTutorial(stage);
    // The town hall appears while he is still talking about it.
    return stage != OpenTownHall;
}

void CityTutorial::activateZezoTutorial(int stage) {
    // Cleared here so that the speech starts once. The stage must have an entry in speeches,
    // because the search result is used without a check.
    checkIfExplanationNeeded = false;
    const bool isGlad = stage == OpenBakery || stage == ExplainEntertainment;
    guide->explain(ScriptTexts::Localize(std::ranges::find(speeches, stage, &Speech::stage)->key),
                   isGlad ? GuidePanel::Emotion::Happy : GuidePanel::Emotion::Neutral, "",
                   // The view cannot scroll far enough to lift the houses over his speech, nor clear them of it
                   // and of the goal above at once with him standing over his words.
                   stage == BuildHouse ? GuidePanel::Place::Beside : GuidePanel::Place::Low);
}

// Objects and hints.

void CityTutorial::activateNewCityStage(int stage) {
    activateObject(stage, true);
    activateTutorialPanel(stage);
}

void CityTutorial::activateObject(int stage, bool activate) {
    const int slot = slotOf(stage);
    if (slot < 0 || slot > Last) return;
    if (!activate) {
        if (slot == Happiness) OrvelLogger::Info("!!!!We deactivate happiness!");
        return allGameObjects[slot]->hide();
    }

    // Both must hold for the machine to stay hidden: a low stage in production and at most 10
    // workers. StartMachine shares the slot and so tries again.
    constexpr int lastEarlyProductionStage = 18, fewWorkers = 10;
    const bool isEarly =
        TutorialController::getTutorialStageForProdScene() <= lastEarlyProductionStage && workers() <= fewWorkers;
    if ((slot == Machine && isEarly) || (slot == TownHall && !isReadyForTownHall())) return;
    allGameObjects[slot]->show();
    // The next slot is the building itself, which has to stand there while its offer is shown.
    if (slot == BakeryOffer || slot == CinemaOffer) allGameObjects[slot + 1]->show();
    // TownHallAgain is the same object and belongs to a later stage, so resuming at BuildPark has
    // hidden the town hall. This brings it back.
    if (slot == Park && isReadyForTownHall()) allGameObjects[TownHall]->show();
}

void CityTutorial::activateTutorialPanel(int stage) {
    int slot = slotOf(stage);
    // If the building is still empty and its panel is closed, the hint moves to the building: for
    // ChooseFood from BakeryOffer (5) to Bakery (6).
    if (!openPanelIs("CityBuildingsScene")) {
        if ((stage == ChooseFood || stage == BuildCinema) && bakeryIsEmpty()) {
            TutorialController::setTutorialStageCity(BuildBakery);
            slot = Bakery;
        } else if ((stage == ChooseEntertainment || stage == FillCinema) && cinemaIsEmpty()) {
            TutorialController::setTutorialStageCity(OpenMap);
            slot = Cinema;
        }
    }
    setPanel(slot - 1, false);
    // Out of reach, no new hint appears, though the one before is already gone.
    if (!isWithinReach(slot)) return;
    setPanel(slot, true);
    if (slot == TownHall) townHallHintIsOn = true;
}

void CityTutorial::setPanel(int index, bool isShown) {
    // The range check is needed: BuildHouse has slot -1, so activateTutorialPanel asks for -2 and
    // -1.
    if (index >= 0 && index < std::ssize(allTutorialPanels)) allTutorialPanels[index]->setActive(isShown);
}

// The number is used as a slot without passing through slotOf; mapStep hands in Happiness.
void CityTutorial::deactivateTutorialPanel(int stage) {
    setPanel(stage, false);
}

void CityTutorial::deactivateTutPanelWhenPlayerClicksMap(int stage) {
    if (openPanelIs("MapScene")) deactivateTutorialPanel(stage);
}

void CityTutorial::completeNextStep() {
    nextStepCompletedManual = true;
    // The tap ends the stage before the map has opened, and the next one may be a long way off.
    setPanel(Happiness, false);
    find("BottomNavBar/ClickmapButton")->hide();
}

void CityTutorial::observatoryUnlocked() {
    setPanel(Last, false);
}

// Goals.

bool CityTutorial::isGoalReached(int stage) {
    // Several stages have nothing to wait for and return true in the same call that activated
    // them. Others unlock offers on the way, so a stage should be asked only while it is current.
    switch (stage) {
    case BuildHouse: return city().getHouse(1)->isUnlocked;
    case OpenMachine: return openPanelIs("SCMScene");
    case StartMachine: return machineStep();
    case ShowRate:
    case GiveCandies: nextStepCompletedManual = false; return true;
    case ShowBoost: return true;
    case ExplainFood: find<FoodControler>("FoodStations")->SetUnlockPanelStatus(); return true;
    case BuildBakery: return city().getFoodStations(0)->isUnlocked;
    case OpenBakery:
    case OpenCinema: return openPanelIs("CityBuildingsScene");
    case ChooseFood:
    case FillBakery: return foodStep(stage);
    case ExplainEntertainment: find<EntertainmentControler>("Entertainments")->SetUnlockPanelStatus(); return true;
    case BuildCinema: return city().getEntertainment(0)->isUnlocked;
    case ChooseEntertainment:
    case FillCinema: return entertainmentStep(stage);
    case OpenMap: return mapStep();
    case OpenTownHall: return townHallStep();
    case BuildPark: return city().getSpecialBuilding(0)->isUnlocked;
    case LevelHouse: return houseLevelStep();
    // Never reports success, so the tutorial rests here with the last object shown.
    default: allGameObjects[Last]->show(); return false;
    }
}

bool CityTutorial::machineStep() {
    const auto& [factory, chimney, pump, assemblyLine] = scripts<SCMElementManager>()->getSCMElementList();
    const bool isRunning = factory.unlocked || assemblyLine.unlocked || pump.unlocked;
    if (isRunning || chimney.unlocked) setPanel(Rate, false);
    // The chimney alone is enough only after the player has closed the panel. Each of the other
    // parts counts at once.
    return isRunning || (chimney.unlocked && noPanelIsOpen());
}

bool CityTutorial::foodStep(int stage) {
    // The player has left the panel without filling the bakery, so the hint leads back to it.
    if (noPanelIsOpen() && bakeryIsEmpty()) {
        setPanel(Bakery, true);
        setPanel(BakeryOffer, false);
        setPanel(EntertainmentCounter, false);
        TutorialController::setTutorialStageCity(FillBakery);
    }
    // Choosing is done when the selected fill lasts at least four hours, 14'400 seconds. The
    // filling stage after it ends when the panel is closed.
    if (stage == ChooseFood) return find<FoodControler>("FoodStations")->getFillTime() >= lessonFillSeconds;
    if (noPanelIsOpen()) find("HappinessTutorial")->hide();
    return noPanelIsOpen();
}

bool CityTutorial::entertainmentStep(int stage) {
    const bool isChoosing = stage == ChooseEntertainment;
    if (noPanelIsOpen() && cinemaIsEmpty()) {
        const int hint = isChoosing ? Park : TownHall;
        setPanel(hint, true);
        setPanel(hint + 1, false);
        TutorialController::setTutorialStageCity(OpenMap);
    }
    const bool isDone = isChoosing ? find<EntertainmentControler>("Entertainments")->getFillTime() >= lessonFillSeconds
                                   : noPanelIsOpen();
    // Forgets earlier taps on the map button, since mapStep reads this flag in the stage that
    // follows.
    if (isDone) nextStepCompletedManual = false;
    if (isDone && !isChoosing) fillHappiness();
    return isDone;
}

bool CityTutorial::mapStep() {
    deactivateTutPanelWhenPlayerClicksMap(Happiness);
    if (Preferences::hasKey("MapTut")) return true;
    // Adds up over calls, and after more than 30 seconds the stage ends by itself. The stored key
    // then makes later calls return early.
    waitTimer += Time::delta();
    if (waitTimer > mapPatienceSeconds) {
        find("BottomNavBar/ClickmapButton")->show();
        Preferences::setInt("MapTut", 1);
        return true;
    }
    if (nextStepCompletedManual) setPanel(Happiness, false);
    return false;
}

bool CityTutorial::townHallStep() {
    if (isReadyForTownHall() && !std::exchange(townHallHintIsOn, true)) allGameObjects[TownHall]->show();
    if (openPanelIs("TownhallScene")) {
        setPanel(TownHall, false);
        // Remembers that the panel was open, because the goal is reached only after it has been
        // closed again.
        openedScene = true;
    }
    if (!noPanelIsOpen() || !openedScene) return false;
    // houseLevelStep uses the same flag for its own hint, which would never appear if it stayed
    // set.
    townHallHintIsOn = openedScene = false;
    find<SpecialBuildingController>("SpecialBuildings")->SetUnlockPanelStatus();
    return true;
}

bool CityTutorial::houseLevelStep() {
    if (isWithinReach(TownHallAgain) && !std::exchange(townHallHintIsOn, true)) {
        allGameObjects[TownHallAgain]->show();
        setPanel(TownHallAgain, true);
    }
    // The level counts even if the hint was never shown.
    return city().getHouse(0)->level >= 2;
}

// The show of a filling happiness meter.

void CityTutorial::fillHappiness() {
    // Plays once in the life of this object, however often the stage is repeated.
    if (!std::exchange(happinessShowWasPlayed, true)) startRoutine(playHappinessShow());
}

Routine CityTutorial::playHappinessShow() {
    constexpr float duration = 4;
    const Handle<Object> meter = find("BottomLeft/HappinessTutorial");
    const auto showShare = [&](float share) {
        meter->child<Image>("FillImage")->setFillAmount(share);
        meter->get<Animator>()->setFloat("Blend", share);
        meter->child<Label>("HappinessText")->setText(formatDecimals(share * 100, 0) + "%");
    };
    meter->show();
    // The share grows evenly, so after one second the meter reads 25%.
    for (float animTime = 0; animTime <= duration; animTime += Time::delta()) {
        showShare(animTime / duration);
        co_await nextFrame();
    }
    // The last frame of the loop can fall short of four seconds, so the full meter is set
    // separately.
    showShare(1);
    meter->child<Label>("HappinessFactor")->setText("x 1.25");
}

} // namespace quorrin
