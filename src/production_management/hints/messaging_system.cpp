/*
 * Decides frame by frame which hints a production scene shows. onStart looks up the widgets and
 * floors by name once, and the later calls use those handles without testing them. onFrame runs
 * the balance mark and the floor arrow only past the StoryGoals stage, while the prestige mark
 * follows the cash at any stage. The arrow depends on two flags kept between frames: one for a
 * price once passed, one for a tap.
 */
#include "production_management/hints/messaging_system.hpp"

#include "city/decoration/emotion_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "production/floors/floor_controler.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/camera/switch_camera.hpp"
#include "production_management/overview/link_verdicts.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "progression/prestige/prestige.hpp"

#include <algorithm>

namespace quorrin {
namespace {

/// A link is exhausted below this share of the next slowest.
constexpr double exhaustedShare = 0.4;
constexpr float secondsBetweenBubbles = 30;
/// The tutorial shows the way to that house.
constexpr double veryFirstFloorPrice = 10;

double cash() {
    return scripts<GameManager>()->getCashMoney();
}

} // namespace

void MessagingSystem::onStart() {
    exclamationMark = find("IdleOverviewButton/ImbalanceMark");
    prestigeExclamationMark = find("PrestigeExclamationMark");
    arrowRight = find("NextFloorArrow");
    dailyRewardButton = find("DailyRewardButton");
    floors = find<FloorControler>("Floors");
    view = find<ScrollView>("Street_Panel/ScrollView");
    sceneId = GameManager::getActiveSceneId();
}

void MessagingSystem::onFrame() {
    if (TutorialController::getTutorialStageForProdScene() > tutorial::StoryGoals) {
        const IdleManager& hub = *scripts<IdleManager>();
        showBalance(
            {hub.getProductionIdleCashForScene(), hub.getTrainIdleCashForScene(), hub.getShipIdleCashForScene()});
        showNextFloorArrow();
    }
    prestigeExclamationMark->setActive(canAffordPrestige());
}

// Whole days are compared, not hours: a reward taken at 23:50 brings the button back at 00:10,
// twenty minutes later.
void MessagingSystem::onGui() {
    if (TutorialController::getTutorialStageForProdScene() > tutorial::DailyReward)
        dailyRewardButton->setActive(startOfDay(Time::clock()) > startOfDay(GameManager::getDailyRewardDate()));
}

void MessagingSystem::showBalance(const Rates& rates) {
    const auto verdicts = judgeLinks(rates);
    // Gives the index of the first link with that verdict, or the number of links when there is
    // none, which the test for Strong below relies on.
    const auto linkThatIs = [&](LinkVerdict verdict) {
        return static_cast<int>(std::ranges::find(verdicts, verdict) - verdicts.begin());
    };
    const bool isUnbalanced = linkThatIs(LinkVerdict::Strong) < std::ssize(rates);
    exclamationMark->setActive(isUnbalanced);
    if (!isUnbalanced) return;

    const int weak = linkThatIs(LinkVerdict::Weak);
    // With a weak link at 30 and the middle one at 100 the share is 0.3 and the timer runs; at 50
    // it is 0.5 and the method ends here. The timer is not reset then, so separate weak spells add
    // up to one bubble.
    if (rates[weak] / rates[linkThatIs(LinkVerdict::None)] >= exhaustedShare) return;
    emotionTimer += Time::delta();
    if (emotionTimer <= secondsBetweenBubbles) return;
    emotionTimer = 0;
    exhaustWorkersOf(weak);
}

void MessagingSystem::exhaustWorkersOf(int link) {
    const IdleManager& hub = *scripts<IdleManager>();
    // The order has to match Rates (floors, train, harbour), since the link's index picks the
    // crew.
    const std::array crews{&hub.getAllActiveWorkingRodive(), &hub.getAllActiveConductors(),
                           &hub.getAllActiveTransportRodive()};
    for (const Handle<Object>& figure : *crews[link])
        if (figure) scripts<EmotionController>()->activateEmotion(*figure, Emotions::exhausted);
}

void MessagingSystem::showNextFloorArrow() {
    const Handle<Object> plot = floors->getFloorToUnlock();
    // Nothing in this class clears buttonClicked again, so after a tap the arrow stays hidden as
    // long as this component lives.
    if (buttonClicked || !plot) {
        isArrowEarned = false;
        return arrowRight->hide();
    }
    const double price = floors->getCostToUnlockFloor();
    // Once earned the arrow stays, even when the cash dips again, until it is tapped.
    if (cash() > price && price != veryFirstFloorPrice) isArrowEarned = true;
    // It leads the way to a plot out of sight; over a plot that stands wholly in view it would only be in the way.
    arrowRight->setActive(isArrowEarned && !isWhollyInView(*plot));
}

// Compares left and right edges only. With a view from 0 to 800, a target ending at 801 still
// counts as in view, one ending at 802 does not.
bool MessagingSystem::isWhollyInView(const Object& target) const {
    constexpr float slack = 1;
    const Rect shown = view->object().screenRect();
    const Rect rect = target.screenRect();
    return rect.origin.x >= shown.origin.x - slack && rect.end().x <= shown.end().x + slack;
}

void MessagingSystem::scrollToFirstLockedTransform() {
    arrowRight->hide();
    buttonClicked = true;
    scripts<SwitchCamera>()->scrollToFirstLockedTransform(floors->getFloorToUnlock());
}

int MessagingSystem::getPrestigeCounter() const {
    return scripts<GameSceneManager>()->getPrestigeCounter();
}

bool MessagingSystem::canAffordPrestige() const {
    const int counter = getPrestigeCounter();
    // The counter is tested first, so no price is asked for once the last prestige is reached.
    // Cash exactly equal to the price is not enough.
    return counter < Prestige::maxCounter && cash() > Prestige::getBasePrice(sceneId, counter);
}

} // namespace quorrin
