#include "production/floors/vovuv_controller.hpp"

#include "city/decoration/emotion_controller.hpp"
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
constexpr int lastWakefulTutorialStage = 8;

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
    enrolAndDress(*rori, IdleType::Floor);
    journey = {floorIdle->getIdleManagerIdle().hasManager() && GameSceneManager::initializingProductionWorker(),
               Time::now()};
    moveSpeed = floorIdle->getMoveSpeed();
    scripts<IdleManager>()->addWorkingVovuv(this);
}

void VovuvController::onFrame() {
    interpolationTime += Time::delta();
    const bool isManaged = floorIdle->getIdleManagerIdle().hasManager();
    if (isManaged && floorIdle->hasAllWorkers()) activateVovuv();

    // The crew stands shoulder to shoulder, so a tap must reach an idle worker rather than a busy one in front.
    clickArea->sortingOrder = vovuvWorking ? 0 : 2 * static_cast<int>(canvasSize.y) - object().sortingOrder;

    if (vovuvWorking) {
        moveVovuv();
        if (isManaged && emotion->isActive() && !hidingEmotion.isRunning())
            hidingEmotion = startRoutine(EmotionController::deactivateEmotions(rori));
    } else if (interpolationTime > secondsUntilSleepy) {
        if (TutorialController::getTutorialStageForProdScene() > lastWakefulTutorialStage)
            scripts<EmotionController>()->activateEmotion(*rori, Emotions::sleepy);
        interpolationTime = 0;
    }
}

void VovuvController::activateVovuv() {
    if (vovuvWorking) return;
    if (journey.justStartedScene) walkingBack = Random::range(0, 100) <= 50;
    readyForNewAnimation = true;
    vovuvWorking = true;
    journey.startTime = Time::now();
}

void VovuvController::moveVovuv() {
    if (isAnimating) return;
    if (readyForNewAnimation) startAnimation(walkingBack ? Move::WalkingLoaded : Move::WalkingEmpty);

    const Vec2 start = points.start->position(), end = points.end->position();
    const bool hasArrived = animationController.calculateAndAnimateProgress(
        walkingBack ? end : start, walkingBack ? start : end, object(), moveSpeed, isAnimating, journey);
    // Whoever stands lower is nearer.
    object().sortingOrder = static_cast<int>(object().position().y);
    if (hasArrived) startRoutine(work());
}

Routine VovuvController::work() {
    isAnimating = true;
    startAnimation(walkingBack ? Move::WorkDown : Move::WorkUp);
    if (!walkingBack) waitTime = 0.5f * floorIdle->getEarnTime();
    if (waitTime == 0) waitTime = usualWorkSeconds;
    animator->speed = usualWorkSeconds / waitTime;

    co_await seconds(waitTime);

    if (walkingBack) {
        transferMoneyInBucket();
        vovuvWorking = false;
        startAnimation(Move::Idle);
    }
    walkingBack = !walkingBack;
    isAnimating = false;
    readyForNewAnimation = true;
    journey.startTime = Time::now();
    animator->speed = 1;
}

void VovuvController::transferMoneyInBucket() {
    floorControler->produceMoneyWithClick(floorIdle->name());
    floorIdle->OnMoneyBucketCashValueChanged();
}

void VovuvController::startAnimation(Move move) {
    // The pot is up to the left and the bucket down to the right; at both the worker shows its face.
    struct Stance {
        bool back, flip, moving, full, working;
    };
    static constexpr Stance stances[] = {
        {true, true, true, false, false},    // WalkingEmpty
        {false, false, false, false, true},  // WorkUp
        {false, true, true, true, false},    // WalkingLoaded
        {false, true, false, false, true},   // WorkDown
        {false, false, false, false, false}, // Idle
    };
    const Stance& stance = stances[static_cast<int>(move)];
    animator->setBool("back", stance.back);
    animator->setBool("flip", stance.flip);
    animator->setBool("moving", stance.moving);
    animator->setBool("full", stance.full);
    animator->setBool("working", stance.working);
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
    points = firstWorkersPoints.copyForNewWorker();
    object().setPosition(points.start->position());
}

void VovuvController::setVovuvMood() {
    rori->get<WorkerSpriteResolvers>()->setVovuvMood();
}

void VovuvController::dressVovuvWithOutfit() {
    dressInActiveOutfit(*rori, IdleType::Floor);
}

} // namespace quorrin
