/*
 * Lays out the daily quest dialog and runs it while it is open. The layout functions build a daily
 * bar, ten quest boxes and a weekly bar, and the controller finds their parts again by name, so a
 * name changed on one side must change on the other. The controller keeps no quest data: on each
 * onQuestsChanged it reads the slots from DailyQuestManager and the counts from DailyQuestState
 * and redraws. Taps run the other way, carrying a slot or chest number to the controller, which
 * lets the manager decide and pay.
 */
#include "quests/daily/daily_quest_panel.hpp"

#include "city/buildings/building_tables.hpp"
#include "core/bars/daily_quest_bottom_bar_handler.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "core/rewards/coin_changer.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/countdown_text.hpp"
#include "platform/storage/preferences.hpp"
#include "production/hub/idle_manager.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/daily/daily_quest_state.hpp"
#include "quests/daily/daily_texts.hpp"
#include "quests/story/story_texts.hpp"
#include "quests/tasks/quest_rewards.hpp"
#include "ui/availability.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr int slotCount = DailyQuestState::slotCount;
constexpr int weeklyChest = DailyQuestManager::weeklyChest;
// Indexed by chest number: the first three belong to the daily bar, and the last, at weeklyChest,
// to the weekly one. Each is also the name of the chest's button.
constexpr const char* chestNames[] = {"CommonChestReward", "RareChestReward", "EpicChestReward",
                                      "LegendaryChestReward"};

std::string glowName(int chest) {
    return std::string(chestNames[chest]) + "Glow";
}

// Slots count from 0 but box names from 1, with two digits: slot 0 is "ContentBox01" and slot 9 is
// "ContentBox10".
std::string boxName(int slot) {
    return fmt::format("ContentBox{:02}", slot + 1);
}

/// Mirrors the DailyQuestManager's slots and bars, and passes the player's taps on.
class DailyQuestTaskManager : public PanelControllerBase {
public:
    // The local shared pointer keeps the tapped quest alive even if its slot is refilled during
    // the payment, so the box is redrawn from that quest and not from its successor.
    void collect(int slot) {
        const auto quest = questIn(slot);
        if (!quest || !quests->collectReward(*quest)) return;
        changeQuestContent(slot, *quest);
    }

    /// A chest of the bars that cannot be taken yet, or no more, says why.
    void takeBarChest(int chest) {
        if (DailyQuestManager::canTakeBarChest(chest)) return DailyQuestManager::getChestFromDailyQuest(chest);
        // A tap while a message is up is dropped, so refusals do not pile up.
        if (MessageSceneController::isPanelOpen()) return;
        const int needed = DailyQuestManager::questsNeededForBarChest(chest);
        MessageSceneController::startMessageScene(
            *this, ScriptTexts::Sentence(DailyQuestManager::barChestRefusal(chest),
                                         {{std::to_string(needed), static_cast<double>(needed)}}));
    }

    // Leaves for the place where the quest can be done. A type without a case leaves the panel
    // open.
    void goToQuest(int slot) {
        const auto quest = questIn(slot);
        if (!quest) return;
        using enum TaskType;
        SceneChangeManager& scenes = *sceneChangeManager;
        switch (quest->questTask.taskType) {
        case ACTIVATE_SUPPLY:
        case SPECIAL_BOOST_CITY: return scenes.UnloadAllAditiveScenesBeforeLoadingCity();
        case SPECIAL_ACTIVATE_MANAGER_BOOST:
        case SPECIAL_WATCH_ZEZO_BOOST:
        case SPECIAL_FIND_EXECUTIVE_MANAGER:
        case SPECIAL_SAVE_MONEY_WITH_MANAGER:
        case SPECIAL_DOUBLE_OFFLINE_TIME: return scenes.UnloadScene();
        case SPECIAL_BOOST_PRODUCTION:
            // The routine runs on the scene changer and not on this panel, so it does not depend
            // on the panel lasting through the UnloadScene that follows. With no IdleManager there
            // is no dialog to start, and only the unloading happens.
            if (const auto hub = scripts<IdleManager>())
                scenes.startRoutine(
                    SceneChangeManager::LoadSceneAndStartDialog<Handle<IdleManager>>("BoostScene", hub));
            return scenes.UnloadScene();
        case SPECIAL_BUY_FOR_GEMS: return scenes.ReplaceAdditiveScene("ShopScene");
        case SPECIAL_OPEN_CHESTS: return scenes.ReplaceAdditiveScene("ChestInventoryScene");
        // Written before the scene is requested, this sets forging apart from the other three
        // quests that open the same scene.
        case SPECIAL_FORGE_MATERIAL: Preferences::setInt("OpenForgeContent", 1); [[fallthrough]];
        case SPECIAL_CRAFT_OUTFIT:
        case SPECIAL_COLORIZE_OUTFIT:
        case SPECIAL_UPGRADE_OUTFIT: return scenes.ReplaceAdditiveScene("TailoringScene");
        case SPECIAL_COLLECT_DAILY_REWARD: return scenes.ReplaceAdditiveScene("DailyReward");
        default: return;
        }
    }

protected:
    void onCreate() override {
        PanelControllerBase::onCreate();
        // The manager must already exist, as the lines below use it unchecked.
        quests = scripts<DailyQuestManager>();
        quests->onQuestsChanged.add(this, &DailyQuestTaskManager::refresh);
        quests->spawnObjects = get<SpawnObjects>();
        quests->coinStartPoint = child("QuestCamera");
        // The first loaded scene's HUD adds its targets to this panel's spawner, which has to be
        // handed to the manager first because it is reached through it here.
        if (const auto hud = Scenes::loaded().front()->root().getInChildren<SpawnObjects>())
            quests->spawnObjects->addTargetsOf(*hud);
    }

    // The dialog itself is given an empty exit button name, so the base class gets the button that
    // stands in the top bar.
    Handle<Button> getExitButton() override { return child<Button>("TopBar/ExitButton"); }

private:
    // Null for a slot that is not filled yet, which callers must check. The slot must not be
    // negative.
    static std::shared_ptr<Quest> questIn(int slot) {
        const auto& slots = DailyQuestManager::getActiveRandomQuests();
        return slot < std::ssize(slots) ? slots[slot] : nullptr;
    }

    Object& getContentBoxForQuest(int slot) { return *child(boxName(slot)); }

    // The boxes are filled before the list is first shown, so it does not appear with blank texts.
    // A slot without a quest leaves its box as it was.
    void refresh() {
        setQuestStageProgress();
        setTimeTillReset();
        setTimeTillWeeklyReset();
        for (int slot = 0; slot < slotCount; ++slot)
            if (const auto quest = questIn(slot)) changeQuestContent(slot, *quest);
        // The layout starts the list hidden, so this runs on the first refresh. Later polls find
        // it active and do not scroll it away from where the player has moved it.
        if (!child("QuestPanel")->isActive()) activatePanelTransforms();
    }

    void setQuestStageProgress() {
        const DailyQuestState& daily = DailyQuestState::get();
        // The day's count is slot fills minus ten, so it makes sense only once all ten quests are
        // drawn: 13 fills show as "3/10".
        showBar(*child("TopBar"), daily.collectedToday(), slotCount);
        showBar(*child("BottomBar"), daily.weeklyQuestStage, DailyQuestState::weeklyGoal);
        // The weekly chest is itself the last index, hence the inclusive bound.
        for (int chest = 0; chest <= weeklyChest; ++chest) {
            child(glowName(chest))->setActive(DailyQuestManager::canTakeBarChest(chest));
        }
    }

    // Both countdowns are worked out anew at each refresh and stand still in between.
    void setTimeTillReset() { showCountdown(*child("TopBar"), startOfDay(Time::clock()) + ticksPerDay); }
    void setTimeTillWeeklyReset() { showCountdown(*child("BottomBar"), DailyQuestState::get().endOfWeek()); }

    /// The list opens on the first reward that is waiting.
    void activatePanelTransforms() {
        child("QuestPanel")->show();
        // Stops at the first match. With no reward waiting, the list is not scrolled at all.
        for (int slot = 0; slot < slotCount; ++slot)
            if (const auto quest = questIn(slot); quest && quest->awaitsCollection())
                return child<ScrollView>("QuestPanel")->scrollTo(getContentBoxForQuest(slot));
    }

    static void showBar(Object& bar, int done, int goal) {
        bar.child<Label>("DailyActivityNumberText")->setText(fmt::format("{}/{}", done, goal));
        // Without the cast this would be whole-number division, and the bar would stay empty until
        // the goal: 7 of 10 must give 0.7, not 0.
        bar.child<Image>("LoadingBarFill")->setFillAmount(static_cast<double>(done) / goal);
    }

    // A reset time already past is shown as zero and not as a negative time, as happens while
    // weeklyTimer is still 0.
    static void showCountdown(Object& bar, Ticks resetTime) {
        bar.child<Label>("DailyResetNumberText")
            ->setText(countdownText(std::max(secondsBetween(Time::clock(), resetTime), 0.0)));
    }

    // A box is in one of three states: running, with description, bar and go button; on offer,
    // with glow and collect button; or finished, with only the tick row. A placeholder in a
    // freshly built panel has no tick to keep, so it uses the running row with a fixed text.
    void changeQuestContent(int slot, const Quest& quest) {
        Object& box = getContentBoxForQuest(slot);
        const QuestTask& task = quest.questTask;
        const bool isPlaceholder = task.specialIndicator == DailyQuestState::placeholderMark;
        const bool isOffer = quest.awaitsCollection();
        // A box keeps its tick when the placeholder moves in.
        const bool isTicked = quest.rewardCollected || (isPlaceholder && box.child("FinishedQuest")->isActive());
        box.child("FinishedQuest")->setActive(isTicked);
        box.child("RunningQuest")->setActive(!isTicked);
        box.child("CompletedGlow")->setActive(isOffer);
        box.child("CompleteButton")->setActive(isOffer);
        box.child("ContentBoxDescription")->setActive(!isOffer);
        // The reward's parent is the column that also holds the go button, so a placeholder loses
        // that button too, although it is set active below.
        box.child("ContentBoxReward")->parent()->setActive(!isPlaceholder);
        box.child("ProgressBar")->setActive(!isOffer && !isPlaceholder);
        box.child("GoToButton")->setActive(!isOffer);
        box.child<Image>("QuestIconImage")->setSprite(DailyTexts::getSpriteFromQuestTask(task));
        // A placeholder pays nothing and has no progress worth showing, so the amounts and reward
        // are skipped.
        if (isPlaceholder) return box.child<Label>("ContentBoxDescription")->setKey("DailyQuestFinished");
        updateThisContentBox(box, task);
    }

    void updateThisContentBox(Object& box, const QuestTask& task) const {
        box.child<Label>("ContentBoxDescription")->setText(DailyTexts::localizeDescription(task));
        box.child<Label>("BarText")->setText(task.currentAmount.ToString() + "/" + task.amountNeeded.ToString());
        box.child<Image>("LoadingBarFill")->setFillAmount(StoryTexts::getProgressPercent(task));
        // A reward that comes to nothing, as super candies do before the continent's machine makes any, promises
        // no figure.
        const IdleNumber reward = quests->rewardAmount(task);
        // Hides just the reward row, not its column, so the go button stays.
        box.child("ContentBoxReward")->setActive(reward.getValue() > 0);
        box.child<Image>("ContentBoxReward/Image")->setSprite(DailyTexts::getRewardSprite(task.rewardType));
        box.child<Label>("ContentBoxReward/Text")->setText(reward.ToString());
    }

    Handle<DailyQuestManager> quests;
};

using Controller = DailyQuestTaskManager;

// The ten boxes repeat the same inner names, so these parts must be looked up through their own
// box. The buttons capture the slot by value because the parameter is gone by the time of a tap.
Layout runningQuest(int slot) {
    const Layout task =
        column(
            {paragraph("ContentBoxDescription", "", theme::body.sized(36).left()).height(100),
             progressBar("ProgressBar", "LoadingBarFill").holding({label("BarText", "", theme::body.sized(32)).fill()}),
             primaryButton("CompleteButton", Text{"Collect"}, "icons/gift")
                 .fillWidth()
                 .moving(motion::pulse(.03f, 1))
                 .onClick<Controller>([slot](Controller& panel) { panel.collect(slot); })
                 .hidden()})
            .gap(8)
            .fillWidth();
    const Layout reward =
        row("ContentBoxReward", {image("Image", "").size(56), label("Text", "", theme::body.sized(36))})
            .gap(6)
            .size(220, 58);
    const Layout goTo =
        button("GoToButton", theme::blue.rounded(30), {label("Text", Text{"QuestGo"}, theme::outlined.sized(40))})
            .size(210, 100)
            .onClick<Controller>([slot](Controller& panel) { panel.goToQuest(slot); });
    return row("RunningQuest", {task, column({reward, goTo}).gap(4)}).fill();
}

Layout contentBox(int slot) {
    constexpr BoxStyle glow{theme::gold.top, theme::gold.bottom, 36, 5, theme::ink, 10, theme::gold.lip};
    const Layout finished =
        row("FinishedQuest",
            {label("FinishedText", Text{"QuestCollected"}, theme::body.colored(theme::gain).left()).fillWidth(),
             image("icons/check").size(120).moving(motion::popIn())});
    // The controller shows either the running or the finished row. The finished one must start
    // hidden, since its active state is later read as the tick to keep.
    const Layout contents =
        row({pictureWell("QuestIconImage", "").size(164), runningQuest(slot), finished.fill().hidden()});
    return box(boxName(slot), theme::card,
               {box("CompletedGlow", glow).fill().hidden(), contents.gap(20).padding({20, 16, 20, 26}).fill()})
        .fillWidth()
        .height(212);
}

// Sets both the bar's width and the chests' places, so the two stay in step.
constexpr float barWidth = 770;

/// Stands on its bar, so far along.
Layout barChest(int chest) {
    const int goal = chest == weeklyChest ? DailyQuestState::weeklyGoal : slotCount;
    const int needed = DailyQuestManager::questsNeededForBarChest(chest);
    // The grey state takes a function and not a value, because the answer changes as quests are
    // collected. A chest needing 5 of 10 would stand at 770 * 5 / 10 = 385.
    return group({image(glowName(chest), "collectibles/ceremony/rays").size(270).moving(motion::spin(8)).hidden(),
                  greyUnless(imageButton(chestNames[chest], QuestRewards::chestSprite(chest)),
                             [chest] { return DailyQuestManager::canTakeBarChest(chest); })
                      .size(130)
                      .onClick<Controller>([chest](Controller& panel) { panel.takeBarChest(chest); }),
                  label("Needed", std::to_string(needed), theme::outlined.sized(32)).anchor(Anchor::Bottom, 0, 22)})
        .size(130)
        .at(barWidth * static_cast<float>(needed) / static_cast<float>(goal), 12);
}

// Both bars use the same label and fill names, so the controller starts each lookup from "TopBar"
// or "BottomBar".
Layout activityBar(const char* captionKey, const BoxStyle& fill, Layouts chests) {
    const Layout words =
        row({label("Caption", Text{captionKey}, theme::body),
             label("DailyActivityNumberText", "", theme::body.colored(theme::gain)), spacer(),
             image("icons/clock").size(48), label("DailyResetNumberText", "", theme::note.left()).size(220, 48)});
    const Layout bar = progressBar("", "LoadingBarFill", fill).width(barWidth).holding(std::move(chests));
    return box("QuestStageProgressBar", theme::inset, {words.fillWidth(), bar})
        .asColumn(46)
        .align(Align::Start)
        .padding({28, 14, 20, 56})
        .fillWidth();
}

Layout currencyBar() {
    const Layout cash = counter("Cash", "CashText", "icons/coin").whenBuilt([](Object& pill) {
        pill.child("Icon")->add<CoinChanger>();
    });
    // The icon is chosen once, for the location at the time of building.
    const Layout candies = counter("SuperCandies", "SuperCandyText", superCandyIcon(GameManager::getCurrentLocation()));
    return row("CurrencyBar",
               {cash.width(300), counter("Diamonds", "DiamondsText", "icons/diamond").width(300), candies.width(300)})
        .gap(40)
        .with<DailyQuestBottomBarHandler>()
        .wire<DailyQuestBottomBarHandler>([](DailyQuestBottomBarHandler& bar) {
            bar.cashText = bar.child<Label>("CashText");
            bar.diamondsText = bar.child<Label>("DiamondsText");
            bar.superCandyText = bar.child<Label>("SuperCandyText");
        });
}

} // namespace

Layout questScene() {
    // Here weeklyChest serves as a count: it gives the daily bar chests 0 to 2.
    const Layout topBar = column("TopBar", {activityBar("QuestsToday", theme::goldFill, repeat(weeklyChest, barChest)),
                                            closeButton("ExitButton").anchor(Anchor::TopRight, 80, -157)});
    const Layout list = scrollView("QuestPanel", Axis::Vertical,
                                   column("Content", repeat(slotCount, contentBox)).fillWidth(), "Viewport");
    const Layout bottomBar =
        column("BottomBar", {activityBar("QuestsThisWeek", theme::pinkFill, {barChest(weeklyChest)})});
    // SpawnObjects is attached ahead of the controller, whose onCreate fetches it from the same
    // object.
    return dialog("QuestCanvas", Text{"DailyQuestsTitle"},
                  {topBar.fillWidth(), group({list.hidden()}).fill(), bottomBar.fillWidth()},
                  {.width = 990, .height = 1600, .exitButton = "", .gap = 18})
        .holding({group("QuestCamera").at(540, 960), currencyBar().at(540, 1852)})
        .with<SpawnObjects>()
        .with<Controller>();
}

} // namespace quorrin
