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

/// A hand under its parent, `aside` from the middle, and a bubble below that. `bubbleShift` keeps the bubble in view.
Layout townHint(const std::string& textKey, float aside, float drop, float bubbleShift, Hint::Test applies = nullptr) {
    return group({hintBubble("Bubble", textKey).scaled(1.3f).anchor(Anchor::Bottom, bubbleShift, drop + 220),
                  glowingHand("Hand", Pointing::Up).scaled(1.3f).anchor(Anchor::Bottom, aside, drop)})
        .sortingOrder(hintSortingOrder)
        .with<Hint>(applies);
}

Layout offerHint(const std::string& textKey, float bubbleShift, Hint::Test applies = nullptr) {
    return townHint(textKey, -110, 275, bubbleShift, applies);
}

Layout buildingHint(const std::string& textKey, float bubbleShift, Hint::Test applies = nullptr) {
    return townHint(textKey, 0, 50, bubbleShift, applies);
}

/// A hand at a part of the bars.
Layout barHint(Pointing direction) {
    const bool isAbove = direction == Pointing::Down;
    return group(
               {glowingHand("Hand", direction).anchor(isAbove ? Anchor::Top : Anchor::Bottom, 0, isAbove ? -130 : 130)})
        .fill()
        .anchor(Anchor::Centre)
        .sortingOrder(hintSortingOrder)
        .moving(motion::fadeIn(.4f));
}

Layout mapHint() {
    return barHint(Pointing::Down)
        .holding({hintBubble("Bubble", "CityHintMap").anchor(Anchor::TopRight, -120, -330)})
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
        {"SuperCandyMachine", buildingHint("CityHintMachine", 0)},
        {"IdleSuperCandyTextField", barHint(Pointing::Up)},
        {"BottomRight/BoostButton", barHint(Pointing::Down)},
        {"SuperCandyTextField", barHint(Pointing::Up)},
        {"BottomLeft/Food", barHint(Pointing::Down)},
        {"Bakery/LockedPanel", offerHint("CityHintBuildBakery", 240)},
        {"Bakery", buildingHint("CityHintOpenBakery", 240, standsEmpty)},
        {"BottomLeft/Entertainment", barHint(Pointing::Down)},
        {"Cinema/LockedPanel", offerHint("CityHintBuildCinema", 210)},
        {"Cinema", buildingHint("CityHintOpenCinema", 210, standsEmpty)},
        {"BottomRight/MapButton", mapHint()},
        {"Townhall", buildingHint("CityHintTownhall", 0)},
        {"SpecialBuildings/Park/LockedPanel", offerHint("CityHintPark", 0)},
        {"Townhall", buildingHint("CityHintHouseLevel", 0)},
        {"Observatory/LockedPanel", townHint("CityHintObservatory", 0, 275, 210, observatoryIsAffordable)},
    };
    for (int index = 0; index < std::ssize(hints); ++index)
        hang(hints[index].first, hints[index].second.named("CityHint" + std::to_string(index)));

    hang("House (1)/LockedPanel", offerHint("CityHintHouse", 0, isFirstStage).named("HouseHint"))->show();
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
