#include "production/floors/vovuv_controller.hpp"

#include "city/decoration/emotion_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "platform/animation/animator.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/floors/floor_idle.hpp"
#include "production/hub/idle_manager.hpp"
#include "production/motion/worker_rig.hpp"

namespace quorrin {
namespace {

/// How long a work phase lasts when its animation runs at its own pace.
constexpr float usualWorkSeconds = 2;
constexpr float secondsUntilSleepy = 15;
/// From one worker to the next. The path is seen from the side, so a step down it is short.
constexpr Vec2 stepAside{61, 7};
/// The share of the way to its place in the queue that a standing worker covers in a second.
constexpr float shuffleRate = 8;
constexpr int lastWakefulTutorialStage = 8;
/// A worker on its way wakes this early, so that no rounding lets it arrive a step late.
constexpr double arrivalMargin = 1e-3;

} // namespace

void VovuvController::onCreate() {
    clickArea = child("clickarea");
    clickArea->get<Button>()->onClick.add(this, &VovuvController::OnVovuvButtonClicked);
    rori = child("Rori");
    emotion = rori->child("Emotion");
    animator = rori->get<Animator>();
}

void VovuvController::onStart() {
    object().setPosition(getMovementPoints().start->position());
    object().sortingOrder = static_cast<int>(object().position().y);
    floorIdle = object().getInParent<FloorIdle>();
    floorControler = object().getInParent<FloorControler>();
    crew = object().getInParent<FloorCrew>();
    if (!crew) OrvelLogger::Error(name() + " has no crew to be drawn on its way");
    enrolAndDress(*rori, IdleType::Floor);
    journey = {floorIdle->getIdleManagerIdle().hasManager() && GameSceneManager::initializingProductionWorker(),
               Time::now()};
    awakeSince = Time::now() - Time::delta();
    moveSpeed = floorIdle->getMoveSpeed();
    scripts<IdleManager>()->addWorkingVovuv(this);
}

void VovuvController::onFrame() {
    // Asked only where the answer counts: a worker on its way need not reach into its floor's records every frame.
    const auto isManaged = [this] { return floorIdle->getIdleManagerIdle().hasManager(); };
    if (!vovuvWorking && isManaged() && floorIdle->hasAllWorkers()) activateVovuv();

    // The crew stands shoulder to shoulder, so a tap must reach an idle worker rather than a busy one in front.
    const int clickOrder = vovuvWorking ? 0 : 2 * static_cast<int>(canvasSize.y) - object().sortingOrder;
    if (std::exchange(shownClickOrder, clickOrder) != clickOrder) clickArea->sortingOrder = clickOrder;

    closeUpTheQueue();
    if (vovuvWorking) {
        moveVovuv();
        if (emotion->isActive() && !hidingEmotion.isRunning() && isManaged())
            hidingEmotion = startRoutine(EmotionController::deactivateEmotions(rori));
    } else if (Time::now() - awakeSince > secondsUntilSleepy) {
        if (TutorialController::getTutorialStageForProdScene() > lastWakefulTutorialStage)
            scripts<EmotionController>()->activateEmotion(*rori, Emotions::sleepy);
        awakeSince = Time::now();
    }
    // On its way a worker has nothing to do until it arrives, unless a bubble over its head is still to be seen to.
    if (isOnItsWay && (!emotion->isActive() || hidingEmotion.isRunning()))
        restUntil(journey.startTime + 1.0 / moveSpeed - arrivalMargin);
    // Cooking at the pot, or done shuffling up at the bucket, a worker has nothing to do until the work is over.
    if (isAnimating && (!walkingBack || object().position() == points.start->position())) restUntil(workEnds);
}

void VovuvController::activateVovuv() {
    if (vovuvWorking) return;
    if (journey.justStartedScene) {
        walkingBack = Random::range(0, 100) <= 50;
        startAnimation(walkingBack ? Move::SetWalkingLoadedOnStart : Move::VovuvWalkingEmpty);
    }
    readyForNewAnimation = true;
    vovuvWorking = true;
    journey.startTime = Time::now();
}

bool VovuvController::workerIsInStartPosition() {
    return !vovuvWorking && distance(object().position(), getMovementPoints().start->position()) < 0.0001f;
}

bool VovuvController::Activated() const {
    if (vovuvWorking) OrvelLogger::Error("Activated() called while " + name() + " is working");
    return false;
}

/// A worker who stands at the bucket follows its start point, which moves up when a colleague joins.
void VovuvController::closeUpTheQueue() {
    const bool standsInQueue = !vovuvWorking || (isAnimating && walkingBack);
    if (!standsInQueue) return;
    const Vec2 here = object().position(), place = points.start->position();
    if (here == place) return;
    object().setPosition(distance(here, place) < 1 ? place : lerp(here, place, shuffleRate * Time::delta()));
}

void VovuvController::moveVovuv() {
    if (isAnimating) return;
    if (readyForNewAnimation) startAnimation(walkingBack ? Move::VovuvWalkingLoaded : Move::VovuvWalkingEmpty);

    const float progress = AnimationController::progress(moveSpeed, journey);
    if (progress < 1) {
        // Its position stays where it set out: drawing alone follows it along the way.
        if (!std::exchange(isOnItsWay, true) && crew) crew->setOut(*this);
        return;
    }
    if (std::exchange(isOnItsWay, false) && crew) crew->arrive(*this);
    const Vec2 start = points.start->position(), end = points.end->position();
    object().setPosition(walkingBack ? lerp(end, start, progress) : lerp(start, end, progress));
    // Whoever stands lower is nearer.
    object().sortingOrder = static_cast<int>(object().position().y);
    startRoutine(work());
}

Vec2 VovuvController::placeOnItsWay(double time) const {
    const Vec2 start = points.start->position(), end = points.end->position();
    const float progress = AnimationController::progressAt(time, moveSpeed, journey);
    return walkingBack ? lerp(end, start, progress) : lerp(start, end, progress);
}

void VovuvController::showOnItsWay() {
    const Vec2 place = placeOnItsWay(Time::now());
    object().pose.offset = place - object().position();
    object().sortingOrder = static_cast<int>(place.y);
}

void FloorCrew::setOut(VovuvController& walker) {
    onTheirWay.emplace_back(&walker);
}

void FloorCrew::arrive(VovuvController& walker) {
    std::erase_if(onTheirWay, [&](const Handle<VovuvController>& one) { return !one || one.get() == &walker; });
    walker.object().pose.offset = {};
}

void FloorCrew::onPresent(Look&) {
    std::erase_if(onTheirWay, [](const Handle<VovuvController>& one) { return !one; });
    for (const Handle<VovuvController>& walker : onTheirWay)
        walker->showOnItsWay();
}

Routine VovuvController::work() {
    isAnimating = true;
    startAnimation(walkingBack ? Move::VovuvWorkDown : Move::VovuvWorkUp);
    if (!walkingBack) waitTime = 0.5f * floorIdle->getEarnTime();
    if (waitTime == 0) waitTime = usualWorkSeconds;
    animator->setSpeed(usualWorkSeconds / waitTime);
    workEnds = Time::now() + waitTime;

    co_await seconds(waitTime);
    wake();

    if (walkingBack) {
        transferMoneyInBucket();
        vovuvWorking = false;
        startAnimation(Move::IdleState);
    }
    walkingBack = !walkingBack;
    isAnimating = false;
    readyForNewAnimation = true;
    journey.startTime = Time::now();
    animator->setSpeed(1);
}

void VovuvController::transferMoneyInBucket() {
    floorControler->produceMoneyWithClick(floorIdle->name());
    floorIdle->OnMoneyBucketCashValueChanged();
}

void VovuvController::startAnimation(Move move) {
    constexpr std::nullopt_t unchanged = std::nullopt;
    static constexpr RigFlags flags[] = {
        {.back = true, .moving = true, .full = unchanged},   // VovuvWalkingEmpty
        {.back = unchanged, .moving = false, .full = true},  // VovuvWorkUp
        {.back = false, .moving = true, .full = unchanged},  // VovuvWalkingLoaded
        {.back = unchanged, .moving = false, .full = false}, // VovuvWorkDown
        {.back = false, .moving = false, .full = false},     // IdleState
        {.back = unchanged, .moving = true, .full = true},   // SetWalkingLoadedOnStart
    };
    if (move == Move::SetWalkingLoadedOnStart) animator->play("NPC_full_run_front");
    flags[static_cast<int>(move)].applyTo(*animator);

    // Standing workers turn to the pot on their left or to the bucket on their right; walking ones look ahead.
    const bool isWorking = move == Move::VovuvWorkUp || move == Move::VovuvWorkDown;
    const bool worksLeftOfStart = getMovementPoints().end->position().x < points.start->position().x;
    animator->setBool("working", isWorking);
    animator->setBool("flip", isWorking ? walkingBack : move != Move::IdleState && worksLeftOfStart);
    animator->setFloat("speed_multiplier", moveSpeed);
    readyForNewAnimation = false;
}

const WalkPoints& VovuvController::getMovementPoints() {
    if (!points.start) {
        const Handle<Object> crew = object().parent();
        points = {crew->child("WorkerStartPositions")->childAt(0), crew->child("WorkerEndPositions")->childAt(0)};
    }
    return points;
}

void VovuvController::setVovuvPositions(const WalkPoints& firstWorkersPoints) {
    points = firstWorkersPoints.copyForNewWorker(stepAside);
    // The whole queue moves up, so that it ends at the bucket however long it is, and those in it follow.
    for (Object* place : points.start->parent()->children())
        place->setPosition(place->position() - stepAside);
    for (const Handle<VovuvController>& colleague : object().parent()->getAllInChildren<VovuvController>())
        colleague->wake();
    object().setPosition(points.start->position());
}

void VovuvController::setVovuvMood() {
    rori->get<WorkerSpriteResolvers>()->setVovuvMood();
}

void VovuvController::dressVovuvWithOutfit() {
    dressInActiveOutfit(*rori, IdleType::Floor);
}

} // namespace quorrin
