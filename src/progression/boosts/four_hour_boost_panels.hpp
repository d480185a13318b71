#pragma once

#include "core/panels/start_dialog.hpp"
#include "progression/boosts/video_boost_panel.hpp"

namespace quorrin {

class CityManager;

/// Sells four hours of boost for a city's super candy machine.
class BoostPanelControllerCity : public VideoBoostPanel, public IStartDialog<Handle<CityManager>> {
public:
    BoostPanelControllerCity() : VideoBoostPanel(VideoRequestors::X2BoostCity, ShopItemsForDiamonds::BOOST_CITY) {}

    void startDialog(Handle<CityManager> owner) override;

protected:
    void grant() override;
    void refresh() override;

private:
    Handle<CityManager> cityManager;
};

/// Sells four hours of the night boost. Whether its buttons work is settled by the hour at which it is opened.
class BoostPanelControllerContinent : public VideoBoostPanel, public IStartDialog<Handle<GameManager>> {
public:
    BoostPanelControllerContinent()
        : VideoBoostPanel(VideoRequestors::ContinentBoost, ShopItemsForDiamonds::BOOST_CITY) {}

    void startDialog(Handle<GameManager> owner) override;

protected:
    void onCreate() override;
    void grant() override;
    void refresh() override;
};

} // namespace quorrin
