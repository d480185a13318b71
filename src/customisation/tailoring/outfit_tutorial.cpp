#include "customisation/tailoring/outfit_tutorial.hpp"

#include "customisation/outfits/outfit_manager.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using State = OutfitTutorialState;

/// From the middle of what it points at to the middle of the hand.
constexpr Vec2 handOffset{110, 100};

} // namespace

void OutfitTutorialLesson::OnNextButtonClicked() {
    State::setOutfitTutorialStage(pointingStage);
    showStage();
}

void OutfitTutorialLesson::showStage() {
    const int stage = State::getOutfitTutStage();
    child("ExplainTailoring")->setActive(stage == explainingStage);
    Object& hand = *child("Tut01");
    hand.setActive(stage == pointingStage);
    if (hand.isActive()) hand.setWorldPosition(find(target)->worldPosition() + handOffset);
}

TailoringTutorial::TailoringTutorial()
    : OutfitTutorialLesson(State::explainTailoring, State::pointAtOutfit, "OutfitPanelGrid/Outfit0") {}

void TailoringTutorial::onStart() {
    const int stage = State::getOutfitTutStage();
    const bool leftHalfway = stage == State::explainChangingRoom || stage == State::pointAtCraftButton;
    if (leftHalfway && !OutfitManager::getActiveOutfitForIdleType(IdleType::Floor))
        State::setOutfitTutorialStage(State::pointAtOutfit);
    showStage();
}

ChangingRoomTutorial::ChangingRoomTutorial()
    : OutfitTutorialLesson(State::explainChangingRoom, State::pointAtCraftButton, "CraftButton") {}

void OutfitTutorial::onFrame() {
    if (getOutfitTutStage() == explainChangingRoom) get<TailoringTutorial>()->setTailoringTutorialObjects();
}

Layout outfitTutorialObjects(std::string name, Caption title, const std::vector<ExplanationPoint>& points) {
    const Layout sheet = explanationSheet("ExplainTailoring", std::move(title), points, [](Object& button) {
                             button.getInParent<OutfitTutorialLesson>()->OnNextButtonClicked();
                         }).whenBuilt([](Object& built) { built.child("GotItButton")->setName("Button"); });
    return group(std::move(name), {pointer("Tut01", Pointing::Up).at(0, 0).hidden(), sheet});
}

} // namespace quorrin
