/*
 * Builds the list of login days and keeps it in step with the player's place in the cycle. The day
 * boxes are laid out once from the reward table, and the panel then marks each as claimed, current
 * or still to come. Claiming pays through the login rewards, marks the days afresh and swaps this
 * scene for the congratulations. The stage itself is not stored here but asked for each time, so
 * the marks follow whatever the claim has changed.
 */
#include "quests/login_reward/daily_reward_panel.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "platform/text/strings.hpp"
#include "quests/login_reward/login_rewards.hpp"
#include "quests/tasks/quest_rewards.hpp"
#include "ui/kit.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

// Indices 0 to 4 are left where they are; from index 5, the sixth day, the list scrolls to the
// current day on opening.
constexpr int daysInView = 5;
constexpr BoxStyle activeDay{theme::gold.top, theme::gold.bottom, 36, 5, theme::ink, 10, theme::gold.lip};

// The layout names the boxes with this and the panel finds them by it, so index 0 is "Day1" in
// both.
std::string dayName(int index) {
    return "Day" + std::to_string(index + 1);
}

/// Shows where the player stands in the login cycle, and pays the day.
class DailyReward : public PanelControllerBase {
public:
    void ButtonClick() {
        // Disabled before anything is paid, since a second press would claim the following day as
        // well.
        child<Button>("ClaimButton")->setInteractable(false);
        // Has to come before the scene change, because it fills in what the congratulations are to
        // show.
        claimLoginReward();
        // The stage has moved on by now, so the paid day gets its check and the next one is
        // highlighted. After the last day the cycle is back at 0 and no day is checked.
        setActiveDayPanel();
        sceneChangeManager->UnloadSceneAndReplaceAdditive("DailyReward", "Congratulations");
    }

protected:
    void onStart() override {
        setActiveDayPanel();
        if (nextLoginReward() >= daysInView) SnapTo(*child(dayName(nextLoginReward())));
    }

    Handle<Button> getExitButton() override { return child<Button>("Close_Button"); }

private:
    void SnapTo(Object& day) { child<ScrollView>("ScrollView")->scrollTo(day); }

    // Sets every mark both ways, so it can be called again at any stage. With today at 3, days 0
    // to 2 are checked and half faded, day 3 is gold, and the later ones are plain.
    void setActiveDayPanel() {
        const int today = nextLoginReward();
        for (int index = 0; index < loginCycleDays; ++index) {
            Object& day = *child(dayName(index));
            day.get<Image>()->setBox(index == today ? activeDay : theme::card);
            day.child("Claimed")->setActive(index < today);
            day.child("Today")->setActive(index == today);
            day.child("RewardImage")->alpha = index < today ? .5f : 1;
        }
    }
};

// A chest's value picks the chest and a boost's value is part of the file name, so a factor of 5
// needs "boosts/x5".
std::string spriteOf(const LoginReward& reward) {
    if (reward.kind == LoginReward::Kind::Chest) return QuestRewards::chestSprite(reward.value);
    return reward.kind == LoginReward::Kind::Boost ? fmt::format("boosts/x{}", reward.value) : "icons/diamond";
}

Caption captionOf(const LoginReward& reward) {
    if (reward.kind == LoginReward::Kind::Chest) return Text{QuestRewards::chestNameKey(reward.value)};
    // The key is built from the boost's name, so "30m5x" needs a text called "LoginBoost30m5x".
    if (reward.kind == LoginReward::Kind::Boost) return Text{fmt::format("LoginBoost{}", reward.boostName)};
    return ScriptTexts::Sentence("LoginDiamonds", {{std::to_string(reward.value), static_cast<double>(reward.value)}});
}

/// The day's number large, and the words that the language writes around it small above and below it: "Day" above
/// "5", "第" above "5" above "天".
Layout dayNumber(int index) {
    const std::string written = ScriptTexts::Localize("LoginDay");
    const std::size_t mark = written.find("{0}");
    // Without a placeholder the mark is npos and this takes the whole text, which then stands
    // above the number.
    const std::string before = trim(written.substr(0, mark));
    // The placeholder is three characters long. The check for npos is needed because npos + 3
    // wraps round to 2 and would repeat most of the text below the number.
    const std::string after = mark == std::string::npos ? "" : trim(written.substr(mark + 3));
    Layouts lines;
    if (!before.empty()) lines.push_back(label("DayCaption", before, theme::body.sized(32)));
    lines.push_back(label("DayNumber", std::to_string(index + 1), theme::heading.sized(68)));
    if (!after.empty()) lines.push_back(label("DayCaptionAfter", after, theme::body.sized(32)));
    return column("Number", std::move(lines)).gap(0).width(120);
}

Layout day(int index) {
    const LoginReward& reward = loginRewards[index];
    return box(dayName(index), theme::card,
               {dayNumber(index), pictureWell("RewardImage", spriteOf(reward)).size(190, 166),
                paragraph("RewardText", captionOf(reward), theme::body.sized(42).left()),
                image("Claimed", "icons/check").size(96).hidden(),
                image("Today", "icons/gift").size(104).moving(motion::sway(9, .9f)).hidden()})
        .asRow(24)
        .padding({20, 12, 28, 22})
        .fillWidth()
        .height(200);
}

} // namespace

Layout dailyRewardScene() {
    return dialog("Panel", Text{"LoginTitle"},
                  {paragraph("HintText", Text{"LoginHint"}, theme::note.sized(34)),
                   scrollView("ScrollView", Axis::Vertical,
                              column("DailyRewards", repeat(loginCycleDays, day)).gap(14).fillWidth())
                       .fill(),
                   primaryButton("ClaimButton", Text{"Collect"}, "icons/gift")
                       .size(520, 150)
                       .onClick(&DailyReward::ButtonClick)},
                  {.height = 1600, .exitButton = "Close_Button"})
        .with<DailyReward>();
}

} // namespace quorrin
