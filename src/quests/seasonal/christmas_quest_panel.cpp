/*
 * Offers three outfits of which a player can take one, with a countdown above nothing but its own
 * label. Each frame refreshes the time left and switches all three buttons by the same condition.
 * Choosing opens the card scene with the bought cards and records the choice in the preferences,
 * which turns the buttons off from the next frame on. One table of gifts supplies the cards'
 * names, pictures, texts and chests.
 */
#include "quests/seasonal/christmas_quest_panel.hpp"

#include "core/panels/panel_controller_base.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/texts/script_texts.hpp"
#include "core/timing/countdown_text.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr DateTime endDate{2021, 1, 4};
// Written on choosing and read by the condition for the buttons; a new name would let players
// choose again.
constexpr auto takenKey = "ChristmasQuestFulfilled";

// The object name ties a gift's card in the layout to the button that the panel looks up.
struct Gift {
    const char* objectName;
    /// Names its picture and its text.
    const char* outfit;
    Ressource::RarityType chest;
};
constexpr Gift gifts[] = {{"NutCrackerOutfit", "Nutcracker", Ressource::RarityType::Nutcracker},
                          {"ReindeerOutfit", "Reindeer", Ressource::RarityType::Reindeer},
                          {"SantaOutfit", "Santa", Ressource::RarityType::Santa}};

/// Counts down to the end of the winter event, and gives one outfit's cards to a player who has reached F1.
class ChristmasQuestPanelController : public PanelControllerBase {
public:
    // Asks the condition again, so a second press in the same frame, before the buttons are
    // switched off, gives nothing.
    void collectOutfit(Ressource::RarityType chest) {
        if (!mayChoose()) return;
        // The chest is bought while the arguments are being made, so the cards are already settled
        // when the card scene starts to load.
        sceneChangeManager->startRoutine(SceneChangeManager::LoadSceneAndStartDialog<std::vector<Ressource>>(
            "CardScene", RessourceManager::getInstance().buyChest(chest)));
        Preferences::setInt(takenKey, 1);
    }

protected:
    // Finds the handles once, as they are used every frame. Each button is looked up through its
    // own card, because all three are called "SelectButton".
    void onCreate() override {
        PanelControllerBase::onCreate();
        timeLeftText = child<Label>("TimeLeftText");
        for (const Gift& gift : gifts)
            selectButtons.push_back(child(gift.objectName)->child<Button>("SelectButton"));
    }

    // Runs one update at once, so the label is not empty and the buttons are right from the start.
    void onStart() override { onFrame(); }

    void onFrame() override {
        calculateLeftTime();
        for (const auto& button : selectButtons)
            button->setInteractable(mayChoose());
    }

    Handle<Button> getExitButton() override { return child<Button>("TitlePanel/ExitButton"); }

private:
    void calculateLeftTime() {
        // Never goes below zero: ten seconds after the end gives -10, which is shown as 0.
        const double leftTime = std::max(secondsBetween(Time::clock(), endDate.ticks()), 0.0);
        timeLeftText->setText(ScriptTexts::Captioned("TimeLeft", countdownTextWithTenths(leftTime)));
    }

    // Any stored value other than 1 counts as not yet taken. The scene is asked about only if the
    // gift is still open.
    bool mayChoose() const { return Preferences::getInt(takenKey) != 1 && gameManager->getSceneInfo("F1", false); }

    Handle<Label> timeLeftText;
    std::vector<Handle<Button>> selectButtons;
};

using Controller = ChristmasQuestPanelController;

Layout giftCard(int index) {
    // Refers to the table, which lasts as long as the program, so the click handler below can hold
    // on to this reference.
    const Gift& gift = gifts[index];
    // Gives 0, a third and two thirds, so the snow and the figures of the three cards do not move
    // in step.
    const float phase = static_cast<float>(index) / 3;
    const Layout figure =
        box("", theme::skyWell,
            {image("icons/snowflake").size(44).at(40, 30).moving(motion::puff({10, 220}, 5, phase)),
             image("icons/snowflake").size(32).at(200, 30).moving(motion::puff({-10, 240}, 6, phase + .5f)),
             image("OutfitImage", std::string("figures/outfits/") + gift.outfit)
                 .width(260)
                 .anchor(Anchor::Bottom, 0, -14)
                 .moving(motion::sway(3, 2.4f, phase))});
    return card(gift.objectName,
                {figure.size(248, 330), label("OutfitName", Text{gift.outfit}, theme::body.sized(36)).size(248, 56),
                 primaryButton("SelectButton", Text{"SeasonalChoose"})
                     .size(248, 120)
                     .onClick<Controller>([&gift](Controller& panel) { panel.collectOutfit(gift.chest); })});
}

} // namespace

Layout christmasQuestScene() {
    return dialog("Panel", Text{"SeasonalTitle"},
                  {paragraph("InfoText", Text{"SeasonalInfo"}),
                   row("Outfits", repeat(std::size(gifts), giftCard)).gap(14),
                   band("", {image("icons/clock").size(60), label("TimeLeftText", "", theme::body.sized(36))})},
                  {.width = 990, .gap = 30})
        .with<Controller>();
}

} // namespace quorrin
