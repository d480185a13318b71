#pragma once

#include "customisation/cards/ressource.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"

#include <optional>

namespace quorrin {

/// Works the forge, which turns several cards of one kind into a random card of the next rarity after a wait.
/// What must outlast the panel is in ForgeState.
class ForgePanelController : public Component {
public:
    /// The forge has taken or given cards, so the panel around it should count them again.
    Signal<> onCardsChanged;

    /// Chooses the cards for the next forging. Ignored while the forge is hidden or busy.
    void fillItemNeededPanel(Ressource::Material material, int amount, Ressource::RarityType rarityType);

    void onForgeButtonClicked();
    void onVideoButtonClicked();
    void OnVideoWatched(bool success);
    void onTimeReduceWithDiamondsButtonClicked();
    void onCollectButtonClicked();

    void openForgeInfo() { forgeInfo->show(); }
    void closeForgeInfo() { forgeInfo->hide(); }
    void closeForgeTutorial();
    void closeForgePanel();

    /// Seconds of forging so far, videos included; -1 if none has begun.
    static float getForgeTime();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void Forge();
    /// Shows the wait for cards of this rarity and makes it the forge's.
    float getSecondsNeededForUnblocking(Ressource::RarityType rarity);
    void showStage();
    void showForgedCard();
    void clearChoice();
    void showHint(const char* textKey);

    std::optional<Ressource> chosenCard;
    int shownStage = 0;
    Handle<Object> forgeTutorial, forgeInfo;
    RoutineHandle hint;
};

} // namespace quorrin
