#include "city/tutorial/city_tutorial_layout.hpp"

#include "city/buildings/buildings.hpp"
#include "city/hud/city_hud_layout.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

/// Over the town's offers.
constexpr int hintSortingOrder = 200'000;

/// Keeps a hint out of sight while Zezo or a panel has the player's attention, and once its advice has been followed.
class Hint : public Component {
public:
    using Test = bool (*)(Object& hint);
    explicit Hint(Test applies) : applies(applies) {}

protected:
    void onCreate() override { guide = find("ZezoTutorialPanel"); }
    void onPresent(Look& look) override {
        if (guide->isActive() || Scenes::count() > 1 || (applies && !applies(object()))) look.pose.alpha = 0;
    }

private:
    Test applies;
    Handle<Object> guide;
};

bool isFirstStage(Object&) {
    return TutorialController::getTutorialStageForCity() < 0;
}

bool standsEmpty(Object& hint) {
    return !hint.getInParent<SupplyBuilding>()->isFilled();
}

bool observatoryIsAffordable(Object&) {
    return scripts<GameManager>()->hasEnoughCashMoneyToRemove(SkillTreeManager::getUnlockCosts());
}

/// Where a hint's hand and bubble go: the bubble from the middle of its parent's bottom edge, the hand from the middle
/// of the edge that it points at. The bubble's place keeps it clear of the neighbours' names and prices.
struct HintPlace {
    Vec2 hand;
    Vec2 bubble;
    Pointing direction = Pointing::Up;
    /// Narrower than a bubble's own width, it wraps its words onto more lines.
    float bubbleWidth = 0;
    /// Beside a small button, or between two buildings, a smaller hand keeps off the neighbours.
    float handScale = 1.3f;
};

Layout townHint(const std::string& textKey, const HintPlace& place, Hint::Test applies = nullptr) {
    // The edge of the parent that the hand comes from, by the way it points.
    constexpr Vec2 from[] = {Anchor::Bottom, Anchor::Top, Anchor::Right, Anchor::Left};
    // The town is drawn smaller than the canvas; so much keeps the bubble's words as large as the look asks.
    Layout bubble = hintBubble("Bubble", textKey);
    if (place.bubbleWidth > 0) bubble = bubble.width(place.bubbleWidth);
    return group({bubble.scaled(1.1f).anchor(Anchor::Bottom, place.bubble.x, place.bubble.y),
                  glowingHand("Hand", place.direction)
                      .scaled(place.handScale)
                      .anchor(from[static_cast<int>(place.direction)], place.hand.x, place.hand.y)})
        .sortingOrder(hintSortingOrder)
        .with<Hint>(applies);
}

/// The hand under the offer's cash button, small enough to keep off the roof of the building below; `handX` from the
/// offer's middle, further left where that building's sign stands right under the button.
Layout offerHint(const std::string& textKey, Vec2 bubble, Hint::Test applies = nullptr, float handX = -110) {
    return townHint(textKey, {{handX, 252}, bubble, Pointing::Up, 0, 1}, applies);
}

/// The park's and the observatory's prices stand too close above the town hall's row of names for a hand and a bubble
/// under each other: the hand comes up under the cash button, `handX` from the offer's middle, and a narrower bubble
/// stands on its right at its height.
Layout besideHandHint(const std::string& textKey, float handX, Hint::Test applies = nullptr) {
    return townHint(textKey, {{handX, 252}, {handX + 500, 288}, Pointing::Up, 693, .85f}, applies);
}

/// The hand over the roof, clear of the name under the building; or beside it, smaller, where a neighbour's price is
/// above and the neighbour stands close.
Layout buildingHint(const std::string& textKey, Vec2 bubble, Hint::Test applies = nullptr,
                    Pointing direction = Pointing::Down) {
    if (direction == Pointing::Down) return townHint(textKey, {{0, -90}, bubble, direction}, applies);
    return townHint(textKey, {{70, 0}, bubble, direction, 0, 1}, applies);
}

/// A hand at a part of the bars, `aside` from its middle where a label is in the way. Zezo speaks of these parts
/// while their stage passes, so the hand keeps out of his speech and of the panels like every other hint.
Layout barHint(Pointing direction, float aside = 0) {
    const bool isAbove = direction == Pointing::Down;
    return group({glowingHand("Hand", direction)
                      .anchor(isAbove ? Anchor::Top : Anchor::Bottom, aside, isAbove ? -130 : 130)})
        .fill()
        .anchor(Anchor::Centre)
        .sortingOrder(hintSortingOrder)
        .moving(motion::fadeIn(.4f))
        .with<Hint>(nullptr);
}

/// The map button sits in the corner right under the bar's counters, where a hand would cover one of them: a ring
/// glows around it instead.
Layout mapHint() {
    constexpr BoxStyle ring{transparent, transparent, 44, 12, theme::gold.top};
    return group({box("Ring", ring).fill().scaled(1.12f).moving(motion::pulse(.06f, .8f)),
                  hintBubble("Bubble", "CityHintMap").anchor(Anchor::TopRight, -120, -790)})
        .fill()
        .anchor(Anchor::Centre)
        .sortingOrder(hintSortingOrder)
        .moving(motion::fadeIn(.4f))
        .with<Hint>(nullptr);
}

/// Sparkles that greet a new building for a few seconds.
Layout highlight(std::string name, Vec2 centre) {
    constexpr int count = 7;
    const Layouts sparkles = repeat(count, [](int index) {
        const float phase = static_cast<float>(index) / count;
        return image("city/common/sparkle")
            .at(200 * std::cos(phase * 6.28f), 160 * std::sin(phase * 6.28f))
            .moving(motion::puff({0, -50}, 1.4f, 3 * phase));
    });
    return group(std::move(name), sparkles)
        .at(centre.x, centre.y)
        .sortingOrder(hintSortingOrder)
        .moving([](float seconds) { return Pose{.alpha = std::clamp(6 - seconds, 0.f, 1.f)}; });
}

void hangHints(Object& layer) {
    Object& scene = layer.scene().root();
    const auto hang = [&](const char* path, const Layout& hint) {
        return scene.child(path)->instantiate(hint.ignoresInput().hidden());
    };
    // Under a "LockedPanel", a hint goes away with the offer.
    const std::pair<const char*, Layout> hints[] = {
        {"SuperCandyMachine", buildingHint("CityHintMachine", {0, 270})},
        {"IdleSuperCandyTextField", barHint(Pointing::Up)},
        {"BottomRight/BoostButton", barHint(Pointing::Down)},
        {"SuperCandyTextField", barHint(Pointing::Up, -110)},
        {"BottomLeft/Food", barHint(Pointing::Down)},
        {"Bakery/LockedPanel", offerHint("CityHintBuildBakery", {140, 720})},
        {"Bakery", buildingHint("CityHintOpenBakery", {240, 270}, standsEmpty)},
        {"BottomLeft/Entertainment", barHint(Pointing::Down)},
        {"Cinema/LockedPanel", offerHint("CityHintBuildCinema", {410, 330}, nullptr, -195)},
        {"Cinema", buildingHint("CityHintOpenCinema", {210, 270}, standsEmpty, Pointing::Left)},
        {"BottomRight/MapButton", mapHint()},
        {"Townhall", buildingHint("CityHintTownhall", {0, 270})},
        {"SpecialBuildings/Park/LockedPanel", besideHandHint("CityHintPark", -215)},
        {"Townhall", buildingHint("CityHintHouseLevel", {0, 270}, nullptr, Pointing::Left)},
        {"Observatory/LockedPanel", besideHandHint("CityHintObservatory", 150, observatoryIsAffordable)},
    };
    for (int index = 0; index < std::ssize(hints); ++index)
        hang(hints[index].first, hints[index].second.named("CityHint" + std::to_string(index)));

    hang("House (1)/LockedPanel", offerHint("CityHintHouse", {0, 478}, isFirstStage).named("HouseHint"))->show();
    hang("CityView/Content", highlight("UnlockBakery", scene.child("Bakery")->position() - Vec2{0, 190}));
    hang("CityView/Content", highlight("UnlockCinema", scene.child("Cinema")->position() - Vec2{0, 190}));
    hang("BottomRight/MapButton", alertBadge("ClickmapButton"));

    // The real meter covers the show once it is revealed.
    const Vec2 meter = scene.child("BottomLeft/Happiness")->position();
    hang("BottomLeft", happinessMeter("HappinessTutorial").at(meter.x, meter.y))->setSiblingIndex(0);
}

} // namespace

Layout cityTutorialLayer() {
    return guidePanel(cityBottomBarHeight).whenBuilt(hangHints);
}

} // namespace quorrin
