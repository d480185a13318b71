/*
 * Connects the skill model with the scene: it picks the active lane, keeps drum, camera and info
 * panel on the same skill, and handles upgrades, point purchases, resets and the tutorial. The
 * active lane's index and the index of the selected skill are the shared state that nearly
 * everything reads. A change to the model is followed by refresh, which redraws the nodes, the
 * drum and the counters. Resets run over many frames from onFrame, and a purchase is first
 * recorded as an offer and then paid by cash or diamonds.
 */
#include "progression/constellations/skill_tree_panel_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/rewards/coin_changer.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/animation/motions.hpp"
#include "platform/graphics/sprite_library.hpp"
#include "platform/services/time.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/numbers.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "progression/constellations/constellation.hpp"
#include "progression/constellations/constellations_scene.hpp"
#include "progression/constellations/skill_list.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/story/story_texts.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "ui/availability.hpp"
#include "ui/theme.hpp"

namespace quorrin {
namespace {

using enum SkillConstellations;

// Holds the number of the tutorial panel reached so far, starting at 0.
constexpr auto tutorialKey = "ConstellationTutorial";
/// Later panels follow on from a purchase, and make no sense as a greeting.
constexpr int lastTutorialPanelOnOpening = 3;
constexpr double messageSeconds = 2.5;
constexpr int maxLevel = SkilltreeInfo::maxLevel;

/// The sky has always called F1 by a name of its own.
std::string sceneName(std::string_view sceneId) {
    return sceneId == "F1" ? "Donut Groove" : StoryTexts::getProductionSceneName(sceneId);
}

SkillTreeManager& model() {
    return SkillTreeManager::Instance();
}

// Relies on each node bearing its skill's name, and dereferences the result, so it is meant for
// the children of "Skills" alone.
const SkilltreeInfo& skillOf(const Object& node) {
    return *model().getSkillInfo(node.name());
}

void showProgress(const Object& node) {
    constexpr int mostStars = 5;
    const int level = skillOf(node).level;
    // Two levels make a star: levels 0 and 1 give one, 2 and 3 give two, and from level 8 on it
    // stays at five. The star at level 0 is not seen, because it is held by the "Bought" picture,
    // which is hidden then.
    const int stars = std::min(level / 2 + 1, mostStars);
    node.child<Image>("Star")->setSprite(SpriteLibrary{"skills/nodes"}.sprite("Stars", std::to_string(stars)));
    node.child("Bought")->setActive(level > 0);
    // The lit path leads from this node to the next, so it lights up as soon as this skill has a
    // level.
    node.child("path (1)")->setActive(level > 0);
}

} // namespace

// The order matters. The canvas must be found before the lanes, whose lists are looked up in it,
// and the lanes must be registered before the first constellation is chosen, since that already
// reads skills from the model.
void SkillTreePanelController::onCreate() {
    gui = child("Canvas_GUI_Constellations");
    camera = child<ConstellationCameraMover>("Constellation_Camera");
    const auto findLane = [this](SkillConstellations colour, const char* figure, const char* list) {
        return Lane{colour, child<Constellation>(figure), child(figure)->child("Skills"), gui->child<SkillList>(list)};
    };
    // Chocolate must stay first and ice cream second: OnConstellationClicked selects them by the
    // indices 0 and 1.
    lanes = {findLane(Praline, "Chocolate Constellation", "ChocolateScrollview"),
             findLane(Icecream, "Ice Cream Constellation", "IcecreamScrollview")};
    Preferences::setInt("ObservatoryUnlocked", 1);
    PanelControllerBase::onCreate();

    model().registerLanes();
    const Location location = GameManager::getCurrentLocation();
    if (location != Location::Location1 && location != Location::Location2)
        OrvelLogger::Error("didnt found constellation for location = " + toString(location));
    OnConstellationClicked(colourOfLocation(location));

    // The conditions are passed as functions and look at the selected skill, the current offer and
    // the balances when they are called, not at their values during creation.
    greyUnless(*gui->child("InfoPanel/UpgradeButton"), [this] { return canLevelSelectedSkill(); });
    Object& missing = *gui->child("MissingSkillpointPanel");
    greyUnless(*missing.child("BuyButtonCash"), [this] {
        return gameManager->hasEnoughCashMoneyToRemoveForLocation(purchase.cash, locationOfColour(purchase.colour));
    });
    greyUnless(*missing.child("BuyButtonDiamonds"),
               [this] { return GameManager::HasEnoughDiamondsToRemove(purchase.diamonds); });
    Object& resets = *gui->child("ResetSkillpointsPanel");
    // Cake stands for both lanes at once, here as in resetRefusal and priceOfReset.
    for (const auto& [offer, lanes] :
         {std::pair{"ChocolateSkillpoints", Praline}, {"IcecreamSkillpoints", Icecream}, {"AllCitiesPanel", Cake}})
        greyUnless(*resets.child(offer)->child("ResetButton"), [lanes = lanes] {
            return !resetRefusal(lanes) && GameManager::HasEnoughDiamondsToRemove(priceOfReset(lanes));
        });

    if (!Preferences::hasKey(tutorialKey)) Preferences::setInt(tutorialKey, 0);
    // A stored step of 0 to 3 is shown again on opening; from 4 on the screen opens without a
    // panel.
    if (const int step = Preferences::getInt(tutorialKey); step <= lastTutorialPanelOnOpening) showTutorialPanel(step);
}

Handle<Button> SkillTreePanelController::getExitButton() {
    return gui->child<Button>("TopBar/ExitButton");
}

void SkillTreePanelController::onFrame() {
    const int chosen = activeLane().list->step();
    // The exchange stores the new index before the call, which is needed because
    // OnSelectedSkillChanged finds the node through it. Frames without a change of selection skip
    // that work.
    if (std::exchange(indexOfSkillShownInInfoPanel, chosen) != chosen) OnSelectedSkillChanged();
    // True comes back just for steps that took off a level, so the screen is not redrawn while the
    // reset waits or moves on to another lane.
    if (reset.advance(Time::now())) refresh();
}

// Looking around

void SkillTreePanelController::OnConstellationClicked(SkillConstellations colour) {
    // Has to come first, since activeLane and all that follows depend on it.
    indexForActiveConstellation = colour == Icecream ? 1 : 0;
    const Lane& lane = activeLane();
    camera->SendTargetPosition(*lane.constellation);
    for (const Lane& each : lanes)
        each.list->object().setActive(&each == &lane);
    // Shown before the selection is set, because OnSelectedSkillChanged aims the camera at a node
    // only while this button is active.
    gui->child("TopBar/ExitSkilltreeButton")->show();
    gui->child<Label>("BottomBar/IslandText")->setKey(continentNameKey(lane.colour));
    // The lanes differ in length.
    setScrollBarPosition(std::min(indexOfSkillShownInInfoPanel, lane.nodes->childCount() - 1));
    // The marks for next and locked skills are drawn for the active lane alone, so a change of
    // lane needs a redraw.
    refresh();
}

void SkillTreePanelController::switchConstellation(int step) {
    // Clears the marks on both lanes, as later updates touch just the active one and would leave
    // them on the lane that is left. The new lane gets its own back from refresh.
    for (const Lane& lane : lanes)
        for (const Object* node : lane.nodes->children())
            for (const char* part : {"upgradearrow", "selection", "Skill", "Unlockable"})
                node->child(part)->hide();
    const int count = static_cast<int>(lanes.size());
    indexOfSkillShownInInfoPanel = 0;
    // Adding the count keeps the remainder from going negative: one step back from index 0 gives
    // (0 - 1 + 2) % 2 = 1, where -1 % 2 would be -1.
    OnConstellationClicked(lanes[(indexForActiveConstellation + step + count) % count].colour);
}

void SkillTreePanelController::OnOverviewButtonClicked() {
    camera->Overview();
    // Hiding the button also marks the overview: while it is hidden, a changed selection no longer
    // moves the camera.
    gui->child("TopBar/ExitSkilltreeButton")->hide();
}

void SkillTreePanelController::setScrollBarPosition(int index) {
    // A node of the longer lane can still be tapped while the camera leaves it.
    if (index >= activeLane().nodes->childCount()) return;
    // The drum and the index are set together. If the drum were left behind, the next onFrame
    // would take its old entry for a new choice and undo this one.
    activeLane().list->jumpTo(index);
    indexOfSkillShownInInfoPanel = index;
    OnSelectedSkillChanged();
}

// Needs an index within the active lane; setScrollBarPosition keeps to that by ignoring larger
// ones.
Object& SkillTreePanelController::selectedNode() const {
    return *activeLane().nodes->childAt(indexOfSkillShownInInfoPanel);
}

// Showing the model

void SkillTreePanelController::refresh() {
    // Covers both lanes, because a reset may be working on the one that is not active.
    for (const Lane& lane : lanes)
        for (const Object* node : lane.nodes->children())
            showProgress(*node);
    updateSkillsInTree();
    updateScrollViewForTree();
    OnSelectedSkillChanged();
    gui->child<Label>("SkillPointChoco/SkillPointChocoText")->setText(std::to_string(model().getSkillpoints(Praline)));
    gui->child<Label>("SkillPointIce/SkillPointIceText")->setText(std::to_string(model().getSkillpoints(Icecream)));
}

void SkillTreePanelController::updateSkillsInTree() {
    bool earlierSkillsAreUnlocked = true;
    for (const Object* node : activeLane().nodes->children()) {
        const int level = skillOf(*node).level;
        // The exchange runs only when a skill has no level, so just the first such skill gets
        // true. With levels 3, 1, 0, 0 the third is next and the fourth is locked.
        const bool isNext = level == 0 && std::exchange(earlierSkillsAreUnlocked, false);
        const bool isLocked = level == 0 && !isNext;
        // The picture is also shown at the highest level, so by itself it does not mean that the
        // skill can be unlocked; refusal tests for the highest level first.
        node->child("Unlockable")->setActive(isNext || level == maxLevel);
        node->child("upgradearrow")->setActive(level > 0 && level < maxLevel);
        // No padlock hides the skill's badge: what cannot be had yet is dimmed.
        node->child("Skill")->show();
        node->child<Image>("Skill")->setColor(isLocked ? theme::notYet : theme::white);
    }
}

void SkillTreePanelController::updateScrollViewForTree() {
    const Lane& lane = activeLane();
    bool earlierSkillsAreUnlocked = true;
    // Node and list entry share an index because both are built from the same lane in the same
    // order.
    for (int index = 0; index < lane.nodes->childCount(); ++index) {
        const int level = skillOf(*lane.nodes->childAt(index)).level;
        const bool isNext = level == 0 && std::exchange(earlierSkillsAreUnlocked, false);
        const Object& entry = lane.list->entry(index);
        // Dimmed like the tree: what cannot be unlocked yet.
        entry.child<Image>("Picture")->setColor(level == 0 && !isNext ? theme::notYet : theme::white);
        entry.child("LevelStarsImage")->setActive(level > 0);
        // Here each level has a sprite of its own, unlike the stars in the tree. Level 0 is
        // skipped, as the picture is hidden then.
        if (level > 0) entry.child<Image>("LevelStarsImage")->setSprite("skills/nodes/level" + std::to_string(level));
    }
}

void SkillTreePanelController::OnSelectedSkillChanged() {
    const Object& selected = selectedNode();
    // Visits all nodes, so the mark of the skill selected before goes out without having to be
    // remembered.
    for (const Object* node : activeLane().nodes->children())
        node->child("selection")->setActive(node == &selected);

    const SkilltreeInfo& skill = skillOf(selected);
    const Object& info = *gui->child("InfoPanel");
    info.child<Label>("UpgradeText")->setKey(skill.level > 0 ? "Upgrade" : "Unlock");
    info.child("NextLevelCaption")->setActive(skill.level < maxLevel);
    Label& bonus = *info.child<Label>("UpgradeNumberText");
    // The highest level has no next factor to ask for, so it gets a fixed text. Otherwise a next
    // factor of 1.15 reads "+15%".
    if (skill.level == maxLevel)
        bonus.setKey("SkillMaxLevel");
    else
        bonus.setText("+" + std::to_string(roundHalfToEven((skill.getFactor(skill.level + 1) - 1) * 100)) + "%");
    info.child<Label>("InfoText01")->setText(skill.getDescription(sceneName(skill.SceneID)));
    info.child<Label>("CostNumberText")->setText(std::to_string(SkilltreeInfo::getSkillPointsNeeded(skill.level)));
    info.child<Image>("SkillpointImage")->setSprite(skillPointSprite(skill.skillConstellation));

    // A running reset must not pull the camera out of the overview.
    if (gui->child("TopBar/ExitSkilltreeButton")->isActive())
        camera->SetTarget(selected.child("Camera_Position")->worldPosition());
}

void SkillTreePanelController::showMessage(const char* panelName) {
    // Without this the timer of an earlier message would hide the new one too soon: a message
    // shown 2 seconds after another would last half a second instead of 2.5.
    messageTimer.stop();
    if (shownMessage) shownMessage->hide();
    shownMessage = gui->child(panelName);
    shownMessage->show();
    messageTimer = after(messageSeconds, [this] { shownMessage->hide(); });
}

// Buying

const char* SkillTreePanelController::refusal() const {
    // Gives the name of the panel that explains why the skill cannot be levelled, or null if
    // nothing but points could be lacking. The order decides which reason is told. A skill with a
    // level below the highest passes at once, so the locks matter for the first level alone.
    const int level = skillOf(selectedNode()).level;
    if (level == maxLevel) return "MaxLevelReachedPanel";
    if (level > 0) return nullptr;
    // Reads the picture and not the model, so updateSkillsInTree must have run since the last
    // change of a level.
    if (!selectedNode().child("Unlockable")->isActive()) return "UnlockPreviousSkillsPanel";
    const bool isLocked = activeLane().colour == Icecream ? model().iceIsLocked() : model().chocIsLocked();
    return isLocked ? "UnlockObservatoryPanel" : nullptr;
}

// Too few points make this false but are no refusal: the button is greyed, while a click that
// arrives leads to the offer of the missing points.
bool SkillTreePanelController::canLevelSelectedSkill() const {
    const SkilltreeInfo& skill = skillOf(selectedNode());
    return !refusal() &&
           model().getSkillpoints(skill.skillConstellation) >= SkilltreeInfo::getSkillPointsNeeded(skill.level);
}

void SkillTreePanelController::OnLevelSkillButtonClicked() {
    if (skillOf(selectedNode()).level == 0)
        OrvelLogger::Info("isUnlocked for transofrm = " + selectedNode().name() + " has value " +
                          (selectedNode().child("Unlockable")->isActive() ? "True" : "False"));
    if (const char* message = refusal()) return showMessage(message);

    Object& node = selectedNode();
    // A copy, so that the old level is still known after incrementLevel. It decides below whether
    // this was the first level.
    const SkilltreeInfo before = skillOf(node);
    const SkillConstellations colour = before.skillConstellation;
    // With 3 points and a price of 5 this is -2, so two points are offered and nothing is changed
    // yet.
    const int left = model().getSkillpoints(colour) - SkilltreeInfo::getSkillPointsNeeded(before.level);
    if (left < 0) return offerMissingPoints(colour, -left);

    model().setSkillpoints(colour, left);
    model().incrementLevel(node.name(), false);
    refresh();
    node.child("Face")->play(motion::bounce());
    // Congratulations are for unlocking; later levels end with the bounce.
    if (before.level > 0) return;

    const std::string name = sceneName(before.SceneID);
    Object& panel = *gui->child("CongratulationsPanel");
    panel.child<Label>("Panel/Skill/SkillNameText")->setText(name);
    panel.child("SkillNameText")->setActive(!name.empty());
    panel.child<Image>("SkillImage")->setSprite(node.child<Image>("Skill")->sprite());
    panel.child<Label>("SkillEffectText")->setText(skillOf(node).getDescription(name));
    panel.show();
}

void SkillTreePanelController::closeCongratulationsPanel() {
    gui->child("CongratulationsPanel")->hide();
}

void SkillTreePanelController::offerMissingPoints(SkillConstellations colour, int points) {
    // Fixes points and prices for as long as the offer stands. The panel shows these values and
    // both buy buttons charge them, so the two agree.
    purchase = {colour, points, model().getCashMoneyNeededToBuy(points, colour),
                SkillTreeManager::getDiamondsNeededToBuy(points)};
    const Location location = locationOfColour(colour);
    Object& panel = *gui->child("MissingSkillpointPanel");
    panel.child<Image>("SkillpointImage")->setSprite(skillPointSprite(colour));
    panel.child<Label>("NeededSkillpointText")->setText(std::to_string(points));
    panel.child<Label>("CostNumberTextCash")->setText(purchase.cash.ToString());
    panel.child<Label>("CostNumberTextDiamonds")->setText(purchase.diamonds.ToString());
    showBalance(panel.child<Label>("SkillPointCashText")->object(), BalanceFigure::cashIn(location));
    showBalance(panel.child<Label>("SkillPointDiamondsText")->object(), BalanceFigure::diamonds(),
                BalanceFigure::whole);
    // The coins in the panel follow the constellation's location, which need not be the one being
    // played.
    for (const auto& coin : panel.getAllInChildren<CoinChanger>())
        coin->Location = location;
    panel.show();
}

void SkillTreePanelController::OnNotEnoughSkillpointsCloseButtonyClicked() {
    gui->child("MissingSkillpointPanel")->hide();
}

void SkillTreePanelController::OnBuySkillpointsWithCashMoneyClicked() {
    const Location location = locationOfColour(purchase.colour);
    // Asked again on the click, before anything is taken. Too little cash closes the offer along
    // with the message, whereas too few diamonds leave it open, so the player can still pay the
    // other way.
    if (!gameManager->hasEnoughCashMoneyToRemoveForLocation(purchase.cash, location)) {
        showMessage("NotEnoughCashPanel");
        return OnNotEnoughSkillpointsCloseButtonyClicked();
    }
    gameManager->removeCashMoneyInLocation(purchase.cash, location);
    deliverPoints();
    // The tutorial moves on with a purchase for cash, not with one for diamonds.
    activateNextTutorial();
}

void SkillTreePanelController::OnBuySkillpointsWithDiamondsClicked() {
    if (!GameManager::HasEnoughDiamondsToRemove(purchase.diamonds)) return showMessage("NotEnoughDiamondsPanel");
    GameManager::removeDiamonds(purchase.diamonds, ShopItemsForDiamonds::SKILLPOINT);
    deliverPoints();
}

void SkillTreePanelController::deliverPoints() {
    // Adds just the missing points: with 3 owned and 2 bought there are 5, and the upgrade itself
    // still takes another click.
    model().setSkillpoints(purchase.colour, model().getSkillpoints(purchase.colour) + purchase.points);
    refresh();
    OnNotEnoughSkillpointsCloseButtonyClicked();
}

void SkillTreePanelController::openShop() {
    // Stored before the scene changes, so that the request is in place when the shop opens.
    Preferences::setString("PanelToOpen", "Skillpoints");
    sceneChangeManager->ReplaceAdditiveScene("ShopScene");
}

// Resetting

void SkillTreePanelController::OnResetButtonClicked() {
    const int chocolate = LaneReset::getSkillpointsInLane(Praline);
    const int icecream = LaneReset::getSkillpointsInLane(Icecream);
    Object& panel = *gui->child("ResetSkillpointsPanel");
    // The panel for all cities shows both sums, so each number is written in two places.
    for (const char* offer : {"AllCitiesPanel", "ChocolateSkillpoints"})
        panel.child(offer)->child<Label>("ChocoSkillpointText")->setText(IdleNumber(chocolate).ToString());
    for (const char* offer : {"AllCitiesPanel", "IcecreamSkillpoints"})
        panel.child(offer)->child<Label>("IceSkillpointText")->setText(IdleNumber(icecream).ToString());
    showBalance(panel.child<Label>("TopBar/Diamonds/SkillPointChocoText")->object(), BalanceFigure::diamonds(),
                BalanceFigure::whole);
    panel.show();
}

// Null means that the reset may go ahead. The offer for both lanes needs spent points in each of
// them; with points in one alone, the player is pointed to the other offers.
const char* SkillTreePanelController::resetRefusal(SkillConstellations lanes) {
    const bool hasChocolate = LaneReset::getSkillpointsInLane(Praline) > 0;
    const bool hasIcecream = LaneReset::getSkillpointsInLane(Icecream) > 0;
    if (lanes == Cake) return hasChocolate && hasIcecream ? nullptr : "ResetNeedsBothPanel";
    return (lanes == Icecream ? hasIcecream : hasChocolate) ? nullptr : "NothingToResetPanel";
}

int SkillTreePanelController::priceOfReset(SkillConstellations lanes) {
    return lanes == Cake ? LaneReset::priceOfAllLanes : LaneReset::priceOfOneLane;
}

void SkillTreePanelController::resetLane(SkillConstellations colour, bool allLanes) {
    // A lane with no spent points has nothing to give back: the panel stays, and says so.
    if (const char* why = resetRefusal(allLanes ? Cake : colour)) return showMessage(why);
    // The panel closes before the diamonds are checked, so a shortage is reported over the plain
    // screen, unlike the refusal above.
    OnResetPanelCloseButtonClicked();
    const int price = priceOfReset(allLanes ? Cake : colour);
    if (!GameManager::HasEnoughDiamondsToRemove(price)) return showMessage("NotEnoughDiamondsPanel");
    // Paid in full before the first level comes off. The rest happens step by step in onFrame.
    // With allLanes the reset works down from the given colour, so lanes above it in the enum
    // would be left out.
    GameManager::removeDiamonds(price, ShopItemsForDiamonds::RESET_SKILLTREE);
    reset.begin(colour, allLanes);
}

void SkillTreePanelController::OnResetPanelCloseButtonClicked() {
    gui->child("ResetSkillpointsPanel")->hide();
}

void SkillTreePanelController::controlResetPanel() {
    Object& explanation = *gui->child("ResetInfoPanel");
    explanation.setActive(!explanation.isActive());
}

// The tutorial

void SkillTreePanelController::showTutorialPanel(int number) {
    // Shows the panel at this position and hides the others; a number beyond the last panel hides
    // them all.
    for (Object* panel : gui->child("TutorialPanels")->children())
        panel->setActive(panel->siblingIndex() == number);
}

void SkillTreePanelController::activateNextTutorial() {
    // Goes on counting past the last panel. The step after it matches no panel, which ends the
    // tutorial, and being above 3 it also keeps the next opening free of panels.
    const int step = truncateToInt(Preferences::getInt(tutorialKey) + 1.0);
    Preferences::setInt(tutorialKey, step);
    showTutorialPanel(step);
}

void SkillTreePanelController::onTutorialShopButtonClicked() {
    // The step is saved before leaving for the shop, so the player does not come back to the same
    // panel.
    activateNextTutorial();
    openShop();
}

} // namespace quorrin
