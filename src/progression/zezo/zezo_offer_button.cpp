/*
 * Builds the two forms in which Zezo floats over a scene: a balloon with parcel and countdown for
 * production, and a balloon with sign and hint for a city. Both are plain layouts that start out
 * of sight. Their clicks go to a component, ZezoBonusController for the first and CityZezoBoost
 * for the second.
 */
#include "progression/zezo/zezo_offer_button.hpp"

#include "city/buildings/building_tables.hpp"
#include "platform/animation/motions.hpp"
#include "progression/zezo/city_zezo_boost.hpp"
#include "progression/zezo/zezo_bonus_controller.hpp"
#include "ui/pieces.hpp"

namespace quorrin {
namespace {

constexpr float badgeSide = 132;
constexpr BoxStyle badge{theme::white, theme::cream, badgeSide / 2, theme::outline, theme::ink};

/// The offer, dangling under the basket.
Layout parcel() {
    // AmountText starts empty and hidden, since only the three production boosts have an amount
    // text.
    return box("Parcel", badge,
               {
                   image("ZezoBonusImage", "icons/coin").size(92),
                   label("AmountText", "", theme::outlined.sized(36)).anchor(Anchor::Bottom, 0, 8).hidden(),
               })
        .size(badgeSide)
        .pivot(Anchor::Top)
        .at(100, 258)
        .moving(motion::bob({4, 0}, 2.2f));
}

} // namespace

Layout zezoOfferButton() {
    // The parcel belongs to the balloon's group, so it rises and sinks with it while swinging
    // sideways on its own. The countdown stays outside that group and does not bob.
    const Layout balloon =
        group({image("Zezo", "figures/zezo/balloon_empty").height(330).anchor(Anchor::Top), parcel()})
            .moving(motion::bob({0, 8}, 3));
    const Layout countdown =
        progressBar("LoadingBar", "AppearanceLoadingBar", theme::goldFill).size(150, 26).anchor(Anchor::Bottom);
    return group("ZezoOffer", {balloon, countdown})
        .size(200, 440)
        .moving(motion::popIn())
        .onClick(&ZezoBonusController::OnZezoBonusClicked)
        .hidden();
}

Layout cityZezoOffer(Location location) {
    const Motion floating = motion::both(motion::popIn(), motion::bob({0, 8}, 3));
    // The town is as colourful as the balloon, so he brings a patch of night sky to stand out against.
    constexpr BoxStyle sky{rgb(0x3b2a86), rgb(0x3f8fe0), 110, 10, theme::gold.top};
    // The rays are 560 wide against a group of 232, so they ignore input; otherwise they would
    // catch taps far beside the balloon. The sky box is 12 smaller than the pill under it, which
    // leaves a rim of 6 all round.
    const Layout zezo =
        group("Zezo", {image("collectibles/ceremony/rays").size(560).moving(motion::spin(14)).ignoresInput(),
                       box("", theme::pill.rounded(116)).size(232, 372), box("", sky).size(220, 360),
                       image("figures/zezo/balloon_empty").height(320).offset(0, 8).moving(motion::sway(4, 2.4f)),
                       alertBadge("Mark").size(76).anchor(Anchor::TopLeft, -6, 0)})
            .size(232, 372)
            .anchor(Anchor::Top)
            .onClick(&CityZezoBoost::OnZezoBonusClicked);
    const Layout sign = box("ZezoSign", badge, {image(superCandyIcon(location)).size(92)})
                            .size(badgeSide)
                            .at(116, 394)
                            .onClick(&CityZezoBoost::openInfoPanelZezo);
    const Layout info =
        box("ZezoInfoPanel", theme::bubble,
            {label("InfoText", Text{"ZezoCityHint"}, theme::body.sized(36).wrapped()).fill().margin(24, 16)})
            .size(480, 160)
            .at(-210, 394);
    // The three parts are hidden one by one and the group is not, so each can be shown on its own.
    return group("CityZezoOffer", {zezo.moving(floating).hidden(), sign.moving(floating).hidden(), info.hidden()})
        .size(232, 460);
}

} // namespace quorrin
