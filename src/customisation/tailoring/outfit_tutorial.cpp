#include "customisation/tailoring/outfit_tutorial.hpp"

#include "core/scripts.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/tailoring/tailoring_panel_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/widgets/button.hpp"
#include "ui/kit.hpp"

#include <algorithm>

namespace quorrin {
namespace {

using State = OutfitTutorialState;

const char* tabOf(IdleType kind) {
    return kind == IdleType::Car ? "Card06" : kind == IdleType::Base ? "Card07" : "Card05";
}

/// The hand stands beside the target, on the side with more room, and points at it: the target's words stay in view,
/// and so do its neighbours', which sit above and below their pictures. It keeps within the screen.
void placeHand(Object& hand, const Object& target) {
    constexpr float gap = 60, halfHand = 58;
    const Rect rect = target.screenRect();
    const bool fromLeft = rect.centre().x < canvasSize.x / 2;
    const float x = fromLeft ? rect.origin.x - gap : rect.end().x + gap;
    hand.children().front()->setRotation(fromLeft ? 90 : -90);
    hand.setWorldPosition(target.worldPosition() +
                          Vec2{std::clamp(x, halfHand, canvasSize.x - halfHand) - rect.centre().x, 0});
}

} // namespace

void OutfitTutorialLesson::OnNextButtonClicked() {
    State::setOutfitTutorialStage(pointingStage);
    showStage();
}

void OutfitTutorialLesson::showStage() {
    const int stage = State::getOutfitTutStage();
    child("ExplainTailoring")->setActive(stage == explainingStage);
    if (stage != pointingStage) return deactivateTutArrows();
    pointing = true;
    onFrame();
}

void OutfitTutorialLesson::deactivateTutArrows() {
    pointing = false;
    child("Tut01")->hide();
}

// The hand waits, hidden, while what it would point at cannot be pressed: a grey Craft button is no lesson.
void OutfitTutorialLesson::onFrame() {
    Object& hand = *child("Tut01");
    if (pointing) {
        const Handle<Object> target = nextTap();
        hand.setActive(target && canPress(*target) && target->isActiveInHierarchy());
        if (hand.isActive()) placeHand(hand, *target);
    }
    // One hand at a time: that of the panel on top, which the others wait under.
    const bool isOnTop = Scenes::topmost().get() == &object().scene();
    hand.alpha = isOnTop ? 1 : 0;
    if (const Handle<Object> forge = tryFind("ForgeTutArrow")) forge->alpha = hand.isActive() ? 0 : 1;
}

TailoringTutorial::TailoringTutorial() : OutfitTutorialLesson(State::explainTailoring, State::pointAtOutfit) {}

std::shared_ptr<Outfit> TailoringTutorial::lessonOutfit() {
    // The Worker's outfit leads the catalogue.
    const Outfits& outfits = scripts<OutfitManager>()->getAllOutfits();
    const auto found =
        std::ranges::find_if(outfits, [](const auto& outfit) { return OutfitManager::canAffordNextStep(*outfit); });
    return found == outfits.end() ? nullptr : *found;
}

/// A player who has wandered off to the forge or to the tab of another kind is first led back.
Handle<Object> TailoringTutorial::nextTap() const {
    if (!find("TailoringPanel/OutfitContent")->isActive()) return find("CloseForgeButton");
    const auto lesson = lessonOutfit();
    if (!lesson) return {};
    const IdleType kind = lesson->oufitForType;
    if (TailoringPanelController::currentlyChosenIdleType() != kind) return find(tabOf(kind));
    // The cells list the outfits of one kind in catalogue order.
    int cell = 0;
    for (const auto& outfit : scripts<OutfitManager>()->getAllOutfits()) {
        if (outfit == lesson) break;
        cell += outfit->oufitForType == kind;
    }
    return find("OutfitPanelGrid/Outfit" + std::to_string(cell));
}

void TailoringTutorial::onStart() {
    const int stage = State::getOutfitTutStage();
    const bool leftHalfway = stage == State::explainChangingRoom || stage == State::pointAtCraftButton;
    if (leftHalfway && !OutfitManager::getActiveOutfitForIdleType(IdleType::Floor))
        State::setOutfitTutorialStage(State::pointAtOutfit);
    showStage();
}

ChangingRoomTutorial::ChangingRoomTutorial()
    : OutfitTutorialLesson(State::explainChangingRoom, State::pointAtCraftButton) {}

void OutfitTutorial::onFrame() {
    if (getOutfitTutStage() != explainChangingRoom) return;
    setActiveSceneForOutfitTut();
    if (tailoringOpen && !changingRoomOpen) get<TailoringTutorial>()->setTailoringTutorialObjects();
}

void OutfitTutorial::setActiveSceneForOutfitTut() {
    const std::string& topmost = Scenes::topmost()->name();
    tailoringOpen = topmost == "TailoringScene";
    changingRoomOpen = topmost == "ChangingRoomScene" || Scenes::isLoading("ChangingRoomScene");
}

Layout outfitTutorialObjects(std::string name, Caption title, const std::vector<ExplanationPoint>& points) {
    const Layout sheet = explanationSheet("ExplainTailoring", std::move(title), points, [](Object& button) {
                             button.getInParent<OutfitTutorialLesson>()->OnNextButtonClicked();
                         }).whenBuilt([](Object& built) { built.child("GotItButton")->setName("Button"); });
    return group(std::move(name), {pointer("Tut01", Pointing::Up).size(110).at(0, 0).hidden(), sheet});
}

} // namespace quorrin
