#pragma once

#include "core/panels/panel_controller_base.hpp"
#include "core/state/location.hpp"

#include <vector>

namespace quorrin {

struct Continent;

/// The continent map: it travels to unlocked scenes and the city, and sells the next scene. It has no exit; the
/// player leaves it by travelling.
class MapController : public PanelControllerAndroidBackButtonHandler {
public:
    /// The ids of all production scenes, continent by continent in the order in which they are unlocked.
    static std::vector<std::string> GetSceneOrderList();

    void OnButtonClicked(const std::string& sceneId);
    void OnUnlockButtonClicked();
    /// Closes whichever dialog is open.
    void OnExitButtonClicked() override;
    void OnOkButtonClicked();
    void onCityButtonClicked();
    void onConstellationButtonClicked();
    void OnBoostButtonClicked();
    /// Straight to the first scene's prestige, past the overview.
    void onPrestigeButtonClicked();
    void onCashGOButtonClicked();
    void loadWorldMap();
    /// Travels to a production scene or a city behind the loading panel.
    void LoadScene(const std::string& sceneId);

    Location getActivatedLocation() const;

protected:
    void onCreate() override;
    /// Income goes on while the map is open, and the unlock dialog's offer with it.
    void onGui() override;
    /// Closes whichever dialog is open. The map itself is left by travelling, so with none open the key asks to quit,
    /// as it does over a scene with no panel.
    bool onBackKey() override;

private:
    void switchLocation(Location location);
    void deactivateUnlockNumbers();
    void initButtonNamesAndListeners();
    void showExclamationMark();
    void HandleDialog(const std::string& sceneId);
    void showWhetherAffordable();
    /// Whether the continent's cash pays the scene's price.
    bool isAffordable(const std::string& sceneId) const;
    /// Whether the scene of the open unlock dialog can be bought now: the cash and the free beds are there.
    bool canUnlock() const;
    void showCandiesOf(const std::string& sceneId);
    void unlock(const std::string& sceneId);
    void closeDialog();
    Routine travel(std::string sceneName);

    bool isUnlocked(std::string_view sceneId) const;
    Handle<Object> getLocationTransform(Location location) const;
    Handle<Object> getButtonTransform(const std::string& sceneId) const;

    const Continent* continent = nullptr;
    Handle<Object> canvasGUI;
    Handle<Object> dialog;
    Handle<Object> cashGO;
    std::string nextLocationToUnlock;
    /// The scene that the unlock dialog sells; empty while it is closed.
    std::string unlockButtonText;
};

} // namespace quorrin
