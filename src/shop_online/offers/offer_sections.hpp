#pragma once

#include "core/amounts/idle_number.hpp"
#include "shop_online/offers/diamond_offers.hpp"
#include "shop_online/shop/shop_sections.hpp"

#include <cstdint>

namespace quorrin {

class Label;

// The sections that sell for diamonds. Their buy operations are called by a confirm dialog, which they replace with
// "Congratulations"; short of diamonds, they open "NotEnoughDiamonds" over it.

/// Sells chests, and gives an iron one for a video twice a day.
class CratesPanelController : public ShopSection {
public:
    CratesPanelController() : ShopSection("Crates") {}

    void BuyCommonChest();
    void BuyRareChest();
    void BuyEpicChest();
    void BuyLegendaryChest();
    void OnBonusButtonClicked();

protected:
    void onStart() override;
    void onFrame() override;

private:
    void onVideoEnded(bool success, const std::string& text);

    static constexpr float msToWait = 43'200'000;
    std::uint64_t lastButtonClick = 0;
    Handle<Object> freeChestButton, freeChestTextGO;
    Handle<Label> freeChestText;
};

/// Sells boosts for the inventory.
class PowerUpPanelController : public ShopSection {
public:
    PowerUpPanelController() : ShopSection("Boosts") {}

    void Buy1h2xBoost();
    void Buy3d4xBoost();
    void Buy7d5xBoost();
    void Buy4h10xBoost();
    void Buy12h20xBoost();
    void Buy10m100xBoost();
};

/// Sells hours or days of the continent's income, and gives the first hour away.
class InstantCashPanelController : public ShopSection {
public:
    InstantCashPanelController() : ShopSection("InstantCash") {}

    void Buy4hFreeIC();
    void Buy4hIC();
    void Buy1dIC();
    void Buy3dIC();

    /// Whether the trips bring any cash: only managed work earns while the player travels.
    bool bringsSomething() const { return totalCash1h > 0; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void endFreeOffer();

    IdleNumber totalCash1h, totalCash4h, totalCash1d, totalCash3d;
};

/// Sells hours or days of the super candy machine's output. Only the cities show it.
class CandyPanelController : public ShopSection {
public:
    CandyPanelController() : ShopSection("InstantSuperCandy") {}

    void Buy4hSC();
    void Buy1dSC();
    void Buy3dSC();

    /// Whether the trips bring any super candies: a machine that is not set up makes none.
    bool bringsSomething() const { return totalSuperCandies4h > 0; }

protected:
    void onStart() override;

private:
    IdleNumber totalSuperCandies4h, totalSuperCandies1d, totalSuperCandies3d;
};

} // namespace quorrin
