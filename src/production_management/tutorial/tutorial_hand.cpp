/*
 * Places the tutorial's hands over their targets and settles which of several competing pointers
 * is visible. Every TutorialHand and YieldsToLessons enters itself in a list when constructed and
 * leaves it when destroyed, so the lists hold plain pointers without owning them. onGui switches a
 * hand or its edge arrows on, pointedAt reads that state back, and the scene's own pointers ask
 * for it through isLessonPointing before they are drawn.
 */
#include "production_management/tutorial/tutorial_hand.hpp"

#include "core/scripts.hpp"
#include "platform/animation/pose.hpp"
#include "platform/scene/scenes.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

constexpr float edgeY = 1100, arrowInset = 76, handInset = 216;
/// A target whose middle is closer to the edge than this is hard to make out.
constexpr float sightMargin = 40;

// On a canvas 1000 wide, an inset of 76 gives x = 76 on the left and 924 on the right.
float fromEdge(Pointing side, float inset) {
    return side == Pointing::Left ? inset : canvasSize.x - inset;
}

Layout signpost(std::string name, Pointing side) {
    return group(std::move(name), {edgeArrow("GoThereButton", side).onClick(&TutorialHand::glideToTarget),
                                   glowingHand("", side).at(fromEdge(side, handInset), edgeY)})
        .hidden();
}

std::vector<TutorialHand*>& hands() {
    static std::vector<TutorialHand*> hands;
    return hands;
}

// The order of entry is kept, and goesBefore uses it to settle ties.
std::vector<YieldsToLessons*>& pointers() {
    static std::vector<YieldsToLessons*> pointers;
    return pointers;
}

} // namespace

TutorialHand::TutorialHand(const Aim& aim) : aim(aim) {
    hands().push_back(this);
}

TutorialHand::~TutorialHand() {
    std::erase(hands(), this);
}

const std::vector<TutorialHand*>& TutorialHand::all() {
    return hands();
}

void TutorialHand::onCreate() {
    target = find(aim.targetPath);
    if (aim.ownHandPath) ownHand = find(aim.ownHandPath);
    hand = child("Hand");
    toLeft = child("ToLeft");
    toRight = child("ToRight");
}

void TutorialHand::onGui() {
    const Vec2 middle = target->screenRect().centre();
    // Only the horizontal position counts: a middle at x = 30 calls for the left arrow, one at x =
    // 40 for the hand.
    const bool isLeft = middle.x<sightMargin, isRight = middle.x> canvasSize.x - sightMargin;
    const bool isThere = target->isActiveInHierarchy();
    const bool showsWay = isThere && aim.leadsThere && !scripts<SwitchCamera>()->isGliding();
    toLeft->setActive(showsWay && isLeft);
    toRight->setActive(showsWay && isRight);
    hand->setActive(isThere && !isLeft && !isRight);
    // The hand is made transparent rather than inactive, so pointedAt still reports the target
    // while the target's own hand does the showing.
    hand->alpha = ownHand && ownHand->isActiveInHierarchy() ? 0 : 1;
    hand->setPosition(middle + aim.offset);
}

Handle<Object> TutorialHand::pointedAt() const {
    // The children keep their last state while this component is off, so they cannot be asked
    // before this test.
    if (!isActiveAndEnabled()) return {};
    for (const auto& side : {toLeft, toRight})
        if (side->isActive()) return side->child("GoThereButton");
    return hand->isActive() ? target : nullptr;
}

bool TutorialHand::isLessonPointing(const Object* standIn) {
    return std::ranges::any_of(hands(), [&](const TutorialHand* lesson) {
        // A hand that has given way to this very pointer must not count. Otherwise each would hide
        // for the other and the player would see neither.
        const bool standsIn = standIn && lesson->ownHand.get() == standIn;
        return !lesson->aim.isReminder && !standsIn && lesson->pointedAt();
    });
}

void TutorialHand::glideToTarget() {
    scripts<SwitchCamera>()->scrollToFirstLockedTransform(target);
}

YieldsToLessons::YieldsToLessons(Precedence precedence) : precedence(precedence) {
    pointers().push_back(this);
}

YieldsToLessons::~YieldsToLessons() {
    std::erase(pointers(), this);
}

bool YieldsToLessons::wouldShow() const {
    if (!isActiveAndEnabled() || !object().isActiveInHierarchy()) return false;
    // The search is repeated until the guide has been found, and the result is then kept.
    if (!guide) guide = tryFind("ZezoTutorialPanel");
    const bool isPanelOver = Scenes::topmost().get() != &object().scene();
    // A pointer outside the canvas does not count as showing, so it cannot hold back one that the
    // player can see.
    const bool isInSight = !object().screenRect().intersection({{0, 0}, canvasSize}).empty();
    return isInSight && !(guide && guide->isActive()) && !isPanelOver && !TutorialHand::isLessonPointing(&object());
}

bool YieldsToLessons::goesBefore(const YieldsToLessons& other) const {
    // The value declared earlier in Precedence wins.
    if (precedence != other.precedence) return precedence < other.precedence;
    // Of two alike, the one made first.
    return std::ranges::find(pointers(), this) < std::ranges::find(pointers(), &other);
}

bool YieldsToLessons::isAnyUp() {
    return std::ranges::any_of(pointers(), [](const YieldsToLessons* pointer) { return pointer->wouldShow(); });
}

void YieldsToLessons::onPresent(Look& look) {
    // Others are asked only whether they would show, not whether they wait, which avoids endless
    // recursion. As goesBefore ranks any two pointers, just one of those that would show stays
    // visible.
    const bool waits = !wouldShow() || std::ranges::any_of(pointers(), [this](const YieldsToLessons* other) {
        return other != this && other->goesBefore(*this) && other->wouldShow();
    });
    if (waits) look.pose.alpha = 0;
}

Layout tutorialHand(std::string name, const Aim& aim) {
    // The names must match those looked up in onCreate. The hand starts hidden at 0, 0 because
    // onGui gives it its place.
    return group(std::move(name), {glowingHand("Hand", aim.direction).scaled(aim.scale).at(0, 0).hidden(),
                                   signpost("ToLeft", Pointing::Left), signpost("ToRight", Pointing::Right)})
        .with<TutorialHand>(aim);
}

Layout edgeArrow(std::string name, Pointing direction) {
    return iconButton(std::move(name), direction == Pointing::Left ? "icons/arrowLeft" : "icons/arrowRight",
                      theme::gold)
        .size(124)
        .at(fromEdge(direction, arrowInset), edgeY);
}

} // namespace quorrin
