#include "customisation/tailoring/outfit_tutorial.hpp"

#include "core/scripts.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "customisation/tailoring/tailoring_panel_controller.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "ui/kit.hpp"

#include <algorithm>
#include <optional>

namespace quorrin {
namespace {

using State = OutfitTutorialState;

const char* tabOf(IdleType kind) {
    return kind == IdleType::Car ? "Card06" : kind == IdleType::Base ? "Card07" : "Card05";
}

/// What a hand may not lie on: the words, the pictures, and the faces of the other buttons.
std::vector<Rect> obstaclesAround(const Object& root, const Object& target) {
    // A figure fills the middle of its picture; the hand may lie on the air around it.
    constexpr float figureShare = .75f;
    std::vector<Rect> found;
    const auto isWithin = [](const Object* object, const Object& ancestor) {
        for (; object; object = object->parent().get())
            if (object == &ancestor) return true;
        return false;
    };
    const auto gather = [&](const auto& self, const Object& object, const Object* button) -> void {
        if (!object.isActiveInHierarchy() || object.alpha <= .05f) return;
        if (const auto own = object.get<Button>(); own && own->isEnabled()) button = &object;
        const Rect rect = object.screenRect();
        if (const auto label = object.get<Label>(); label && label->isEnabled() && !label->text().empty()) {
            const TextSetting setting = label->setting();
            const float x = (rect.size.x - setting.size.x) * static_cast<float>(label->style().align) / 2;
            found.push_back({rect.origin + Vec2{x, (rect.size.y - setting.size.y) / 2}, setting.size});
        }
        if (const auto image = object.get<Image>(); image && image->isEnabled() && button) {
            const bool isFace = image->boxStyle() && image->boxStyle()->top.a > .99f;
            // A picture that holds others is a frame, and what it holds is what counts.
            const bool isPicture = !image->boxStyle() && object.children().empty() && !image->sprite().empty();
            if (isFace && !isWithin(&object, target)) found.push_back(rect);
            if (isPicture) {
                const Vec2 figure = rect.size * figureShare;
                found.push_back({rect.centre() - figure / 2, figure});
            }
        }
        for (const Object* child : object.children())
            self(self, *child, button);
    };
    gather(gather, root, nullptr);
    return found;
}

float overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.empty() ? 0 : both.size.x * both.size.y;
}

} // namespace

/// The hand stands beside the target and points at it, where it covers no word, no picture and no other button: the
/// tabs' labels are measured in the language of the day, and between two cards the finger reaches into the air of its
/// own card's picture. A smaller hand is taken where a large one does not fit, and the hand keeps within the screen.
void OutfitTutorialLesson::placeHand(Object& hand, Object& target) {
    const Rect rect = target.screenRect();
    const Object* panel = &target;
    while (panel->parent())
        panel = panel->parent().get();
    // What lies around changes with the tab chosen and the cards held.
    std::vector<Rect> obstacles = obstaclesAround(*panel, target);
    if (rect == placedAt && &target == placedFor.get() && obstacles == placedAmong) return;
    placedAt = rect;
    placedFor = &target;
    placedAmong = std::move(obstacles);
    constexpr float baseSize = 110;
    struct Place {
        Vec2 centre;
        float size;
        Pointing direction;
        float cost;
    };
    std::optional<Place> best;
    for (const float size : {110.0f, 90.0f, 76.0f})
        for (const Pointing direction : {Pointing::Left, Pointing::Right, Pointing::Up, Pointing::Down}) {
            const bool across = direction == Pointing::Left || direction == Pointing::Right;
            // Along the edge that the finger comes from, and how far into the target it reaches: up to its middle,
            // as into a tab whose word is short.
            const float depth = across ? rect.size.x : rect.size.y;
            for (float along = .1f; along < .95f; along += .1f)
                for (float into = -8; into <= depth / 2; into += 8) {
                    const Vec2 tip = direction == Pointing::Left    ? Vec2{rect.end().x - into, 0}
                                     : direction == Pointing::Right ? Vec2{rect.origin.x + into, 0}
                                     : direction == Pointing::Up    ? Vec2{0, rect.end().y - into}
                                                                    : Vec2{0, rect.origin.y + into};
                    const Vec2 point = across ? Vec2{tip.x, rect.origin.y + rect.size.y * along}
                                              : Vec2{rect.origin.x + rect.size.x * along, tip.y};
                    const Vec2 centre = point - (fingertipOf({}, size, direction));
                    const auto glove = gloveOf(centre, size, direction);
                    const bool onScreen = std::ranges::all_of(glove, [](const Rect& part) {
                        return part.origin.x >= 0 && part.origin.y >= 0 && part.end().x <= canvasSize.x &&
                               part.end().y <= canvasSize.y;
                    });
                    if (!onScreen) continue;
                    float cost = 0;
                    for (const Rect& part : glove)
                        for (const Rect& obstacle : placedAmong)
                            cost += overlap(part, obstacle);
                    // Rather large, beside rather than above or below, and near the middle of the edge.
                    cost += (baseSize - size) * 2 + (across ? 0 : 40) + std::abs(along - .5f) * 40 + into / 8;
                    if (!best || cost < best->cost) best = Place{centre, size, direction, cost};
                }
        }
    if (!best) return;
    constexpr float degrees[] = {0, 180, -90, 90};
    hand.children().front()->setRotation(degrees[static_cast<int>(best->direction)]);
    hand.setScale(best->size / baseSize);
    hand.setWorldPosition(best->centre);
}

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
        if (hand.isActive())
            placeHand(hand, *target);
        else
            placedFor = {};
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
