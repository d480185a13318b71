#include "scenes/hud.hpp"

#include "core/rewards/coin_changer.hpp"
#include "core/rewards/spawn_objects.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "core/switching/scene_change_manager.hpp"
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
    return counter.whenBuilt(
        [reward](Object& built) { built.getInParent<SpawnObjects>()->addTarget(reward, *built.child("Icon")); });
}

Layout cashCounter() {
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

Layout hud(Layouts counters, Layouts floating = {}) {
    const Layout bar = box("TopNavBar", theme::chocolate, std::move(counters))
                           .asRow(66)
                           .padding({36, 10, 0, 0})
                           .size(1100, 160)
                           .anchor(Anchor::Top, 0, -10)
                           .blocksInput();
    return group("Canvas_GUI",
                 {group("GUI_Panel", {bar, numbersButton()}).holding(std::move(floating)), loadingPanel()})
        .with<SpawnObjects>();
}

} // namespace

Layout productionHud() {
    return hud({counterButton("IdleCashTextField", "IdleCashText", "icons/idleCash"), cashCounter(), diamondsCounter()},
               {zezoOfferButton().at(950, 520)});
}

Layout cityHud() {
    return hud(
        {receiving(Reward::Supercandy, counterButton("SuperCandyTextField", "SuperCandiesText", "icons/superCandy")),
         cashCounter(), diamondsCounter()});
}

} // namespace quorrin
