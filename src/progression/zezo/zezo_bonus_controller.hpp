#pragma once

#include "platform/scene/component.hpp"
#include "progression/zezo/zezo_offer.hpp"
#include "progression/zezo/zezo_ranking.hpp"

namespace quorrin {

class Image;
class Label;

/// Decides when Zezo flies into a production scene and what he offers, and runs the one-minute production boosts
/// that three of his offers grant. It shows him through the objects of zezoOfferButton().
class ZezoBonusController : public Component {
public:
    void OnZezoBonusClicked();
    /// Ends the current offer; the wait for the next begins.
    void resetTimer();
    /// Whether the wait since the last offer has passed.
    bool IsButtonReady() const;
    /// Adds an offer to the play statistics.
    static void recordOffer(const std::string& bonus, float reactionTime, bool taken);

    void addTrainBoost() { trainBoostActive = true; }
    void addShipBoost() { shipBoostActive = true; }
    void addFloorBoost() { floorBoostActive = true; }
    bool isTrainBoostActive() const { return trainBoostActive; }
    bool isShipBoostActive() const { return shipBoostActive; }
    bool isFloorBoostActive() const { return floorBoostActive; }

    // Kept in the game file.
    static const std::vector<int>& getZezoBonusPreferences() { return ranking().preferences; }
    static void setZezoBonusPreferences(std::vector<int> itemIds) { ranking().preferences = std::move(itemIds); }
    static const std::vector<double>& getZezoBonusScores() { return ranking().scores; }
    static void setZezoBonusScores(std::vector<double> scores) { ranking().scores = std::move(scores); }
    static bool getImplementationType() { return ranking().usesStandardImplementation; }
    static void setStandardImplementation(bool standard) { ranking().usesStandardImplementation = standard; }
    static Ticks getTimeSinceZezoBonusRefreshed() { return ranking().timeTicksSinceLastRefresh; }
    static void setTimeSinceZezoBonusRefreshed(Ticks ticks) { ranking().timeTicksSinceLastRefresh = ticks; }
    static float getZezoFrequenzy() { return ranking().msToWaitBeforeNextOffer; }
    static void setInterpolationPeriod(float milliseconds) { ranking().msToWaitBeforeNextOffer = milliseconds; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    static ZezoRanking& ranking() { return runState<ZezoRanking>(); }

    void checkIfUpdateOnZezoBonusIsNeeded();
    Routine refreshZezoBonusPreferences();
    void runOffer();
    void runCountdown();
    void runProductionBoosts();
    void setNewZezoBonus();
    int getBonusFromLocalRule() const;
    int getBonusFromMLList();
    void showOffer(ZezoOffer offer);

    Handle<Object> zezoGO;
    Handle<Object> loadingBar;
    Handle<Image> appearanceLoadingBar;
    Handle<Image> zezoBonusImage;
    Handle<Label> amountText;

    Ticks lastButtonClick = 0;
    float sceneTime = 0;
    float appearanceTimer = 0;
    float bonusTime = 0;
    bool rankingWasChecked = false;
    bool bonusIsChosen = false;
    bool zezoBonusOpened = false;
    bool trainBoostActive = false;
    bool shipBoostActive = false;
    bool floorBoostActive = false;
};

} // namespace quorrin
