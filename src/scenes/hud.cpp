/*
 * Builds the bars and buttons that lie over production scenes and cities. Both variants pass their
 * parts through `hud`, which adds the loading panel and puts SpawnObjects at the root. Counters
 * wrapped in `receiving` look for that SpawnObjects above them once built and register their icon
 * as the target for one kind of reward.
 */
#include "scenes/hud.hpp"

#include "city/buildings/building_tables.hpp"
#include "city/hud/city_hud.hpp"
#include "city/hud/city_hud_layout.hpp"
#include "core/rewards/coin_changer.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "production_management/ledger/population_counters.hpp"
#include "progression/zezo/zezo_offer_button.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Reward = SpawnObjects::MoneyTargetType;

Layout counterButton(std::string name, std::string labelName, std::string icon) {
    return counter(std::move(name), std::move(labelName), std::move(icon)).with<Button>();
}

/// Rewards of this kind fly to the counter's icon.
Layout receiving(Reward reward, const Layout& counter) {
    // Registration waits until the object exists, since a layout is only a description. The
    // counter needs a child named "Icon" and must sit somewhere below a SpawnObjects.
    return counter.whenBuilt(
        [reward](Object& built) { built.getInParent<SpawnObjects>()->addTarget(reward, *built.child("Icon")); });
}

Layout cashCounter() {
    // Built by hand rather than with counterButton, because this icon also carries a CoinChanger.
    // It must keep the name "Icon", which `receiving` looks up.
    const Layout icon = image("Icon", "icons/coin").size(92).anchor(Anchor::Left, -32, 0).with<CoinChanger>();
    return receiving(Reward::Cash, box("CashTextField", theme::pill,
                                       {label("BankText", "", theme::light).fill().margin({64, 4, 22, 4}), icon})
                                       .size(280, 80)
                                       .with<Button>());
}

Layout diamondsCounter() {
    return receiving(Reward::Diamonds, counterButton("DiamondsTextField", "DiamondsText", "icons/diamond"));
}

Layout numbersButton() {
    return imageButton("NumberExplanationButton", "icons/question")
        .size(96)
        .at(1010, 220)
        .onClick<SceneChangeManager>([](SceneChangeManager& scenes) { scenes.LoadSceneAdditive("NumberExplanation"); });
}

Layout currencyBar(std::string name, Layouts counters) {
    return box(std::move(name), theme::chocolate, std::move(counters))
        .asRow(66)
        .padding({36, 10, 0, 0})
        .size(1100, 160)
        .anchor(Anchor::Top, 0, -10)
        .blocksInput();
}

Layout hud(Layouts parts) {
    // SpawnObjects belongs on this outer group: counters in any bar below can then find it among
    // their parents.
    return group("Canvas_GUI", {group("GUI_Panel", std::move(parts)), loadingPanel()}).with<SpawnObjects>();
}

Layout cityTopBar(Location location) {
    const std::string candy = superCandyIcon(location);
    const Layout counters = currencyBar(
        "TopLeft", {receiving(Reward::Supercandy, counterButton("SuperCandyTextField", "SuperCandiesText", candy)),
                    cashCounter().named("BankTextField"), diamondsCounter().named("DiamondText")});
    // The rate is a plain counter, with no button and no rewards flying to it.
    const Layout rate = counter("IdleSuperCandyTextField", "IdleSuperCandyText", "icons/machine").at(198, 216);
    const Layout settings = iconButton("SettingsButton", "icons/settings").at(1000, 232);
    return group("TopNavBar", {counters, rate, group("TopRight", {settings})});
}

} // namespace

Layout productionHud() {
    // Idle cash can be pressed but is not a reward target; only the cash and diamond counters are.
    return hud({currencyBar("TopNavBar", {counterButton("IdleCashTextField", "IdleCashText", "icons/idleCash"),
                                          cashCounter(), diamondsCounter()}),
                numbersButton(), zezoOfferButton().at(830, 410)});
}

Layout cityHud(Location location) {
    // PopulationCounters finds its exclamation mark by name, so the warning must stay in this HUD
    // under "LowProductionWarning".
    return hud({lowProductionWarning(), cityBottomBar(), cityTopBar(location)})
        .with<CityHud>()
        .with<PopulationCounters>()
        .wire<PopulationCounters>(
            [](PopulationCounters& counters) { counters.exclamationMark = counters.child("LowProductionWarning"); });
}

} // namespace quorrin
