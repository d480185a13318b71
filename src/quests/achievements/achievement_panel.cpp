/*
 * Shows the achievements as a list of tappable entries under the player's points. The entries and
 * the panel read AchievmentManager's data again in every frame, so a claim or a newly unlocked
 * achievement shows without any message between them. A tap on a claimable entry goes to
 * AchievmentManager::OnEarnIt(), which books the points and marks the achievement done.
 */
#include "quests/achievements/achievement_panel.hpp"

#include "core/dialogs/message_scene_controller.hpp"
#include "core/panels/panel_controller_base.hpp"
#include "core/texts/script_texts.hpp"
#include "quests/achievements/achievment_manager.hpp"
#include "ui/availability.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Keeps one entry of the list in step with its achievement.
class AchievementEntry : public Component {
public:
    explicit AchievementEntry(int index) : record(AchievmentManager::achievments()[index]) {}

    void claim() {
        if (record.claim == Achievment::Claim::Open) return AchievmentManager::OnEarnIt(record.Name);
        // A grey entry still takes the tap, and says why it pays nothing.
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(
                *this, ScriptTexts::Localize(record.Unlocked ? "AchievementReachedBefore" : "AchievementNotYet"));
    }

protected:
    void onStart() override {
        greyUnless(object(), [this] { return record.claim == Achievment::Claim::Open; });
        // Fills in title, picture and colour at once, so the bare layout is not seen before the
        // first frame.
        onFrame();
    }

    void onFrame() override {
        const bool isClaimable = record.claim == Achievment::Claim::Open;
        // A claimed entry disappears for the rest of the run. The claim itself is not stored, so
        // in the next run the entry is back, unlocked but no longer claimable.
        object().setActive(record.claim != Achievment::Claim::Done);
        // Gold can be claimed, wafer was unlocked in an earlier run, and card is still locked.
        get<Image>()->setBox(isClaimable ? theme::gold : record.Unlocked ? theme::wafer : theme::card);
        child<Label>("Title")->setText(record.titleLine);
        child<Image>("Picture")->setSprite(record.Unlocked ? "quests/medalGold" : "quests/medalLocked");
        child("ClaimHint")->setActive(isClaimable);
    }

private:
    // Refers into the manager's list instead of copying, so changes there are seen here. The list
    // must not grow or shrink while an entry lives.
    const Achievment& record;
};

class AchievementPanel : public PanelControllerBase {
protected:
    void onStart() override { onFrame(); }
    void onFrame() override {
        child<Label>("TextPoints")->setText("Points: " + std::to_string(AchievmentManager::totalPoints()));
    }
    Handle<Button> getExitButton() override { return child<Button>("ExitButton"); }
};

Layout entry(int index) {
    const Achievment& record = AchievmentManager::achievments()[index];
    // Description and points are fixed here, while title and picture stay empty for
    // AchievementEntry to fill. The points need sortingOrder(1), as the star comes later in the
    // list and would cover them.
    return box(record.Name, theme::card,
               {label("Title", "", theme::body.sized(44).left()).size(500, 60).anchor(Anchor::TopLeft, 190, 30),
                label("Description", record.Description, theme::body.sized(32).left().wrapped())
                    .size(500, 90)
                    .anchor(Anchor::TopLeft, 190, 94),
                label("Points", std::to_string(record.Points), theme::outlined)
                    .size(120)
                    .anchor(Anchor::Right, -24, 0)
                    .sortingOrder(1),
                image("Picture", "").size(150).anchor(Anchor::Left, 24, -4),
                image("icons/star").size(140).anchor(Anchor::Right, -14, -8), alertBadge("ClaimHint").hidden()})
        .sortingGroup()
        .fillWidth()
        .height(220)
        .with<AchievementEntry>(index)
        .onClick(&AchievementEntry::claim);
}

} // namespace

Layout achievementScene() {
    const int count = static_cast<int>(AchievmentManager::achievments().size());
    return dialog("AchievmentsPanel", Text{"AchievementsTitle"},
                  {band("", {image("icons/trophy").size(130).moving(motion::sway(4, 2.4f)),
                             label("TextPoints", "", theme::heading)}),
                   column("Entries", repeat(count, entry)).gap(24).fillWidth()})
        .with<AchievementPanel>();
}

} // namespace quorrin
