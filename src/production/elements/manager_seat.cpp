/*
 * Draws the manager's seat of a production element. Each call to show compares index and manager
 * with the last ones and repaints figure and caption only if they differ, then refreshes the
 * effect panel, whose state changes with time. Clicks on the panel go straight to the element.
 * After forgetTexts the next call repaints, because an unset index equals no number.
 */
#include "production/elements/manager_seat.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/elements/idle_base.hpp"
#include "production/elements/idle_props.hpp"

namespace quorrin {
namespace {

constexpr Color normalColor = rgb(0xffffff);
constexpr Color cooldownColor = rgb(0xfa7777);
constexpr int lastTutorialStageAboutManagers = 7;

} // namespace

// The sprite that the figure has in the scene is remembered as the look of an empty seat, so this
// must run before a manager is shown. The figure member has to stay declared ahead of emptySprite,
// which is read from it.
ManagerSeat::ManagerSeat(IdleBase& element, Object& seat)
    : figure(seat.child<Image>("ManagerFigure")), mark(seat.child("ManagerMark")), caption(seat.child<Label>("Text")),
      effectButton(seat.child<Button>("EffectPanel")), effectIcon(seat.child<Image>("EffectPanel/Image")),
      effectText(seat.child<Label>("EffectPanel/Text")),
      progressCircle(seat.child<Image>("EffectPanel/ProgressCircle")), glow(seat.child("EffectPanel/circle_glow")),
      restIcon(seat.child("EffectPanel/RestIcon")), emptySprite(figure->sprite()) {
    effectButton->onClick.add(&element, &IdleBase::OnEffectButtonClicked);
}

void ManagerSeat::show(int managerIndex, ManagerObject* manager) {
    const bool isVacant = managerIndex == IdlePropsBaseClass::noManager;
    if (managerIndex != oldManagerIndex || manager != oldManager) {
        // Remembered before the checks below, so that a missing manager is logged once and not on
        // every call.
        oldManagerIndex = managerIndex;
        oldManager = manager;
        if (isVacant)
            showVacancy();
        else if (manager)
            showManager(*manager);
        else
            OrvelLogger::Error("needsNewManagerSprite but no ManagerObject available! managerIndex=" +
                               std::to_string(managerIndex));
    }
    effectButton->object().setActive(!isVacant);
    if (manager) showEffect(*manager);
}

void ManagerSeat::showVacancy() {
    figure->setSprite(emptySprite);
    caption->setKey("NoManager");
    // The mark appears from stage 8 on, so it does not draw attention to managers while the
    // tutorial is still busy with them.
    if (TutorialController::getTutorialStageForProdScene() > lastTutorialStageAboutManagers) mark->show();
}

void ManagerSeat::showManager(const ManagerObject& manager) {
    figure->setSprite(manager.getFigureSprite());
    effectIcon->setSprite(IdleBase::getEffectPanelSprite(manager.effectType));
    caption->setText("");
    mark->hide();
}

void ManagerSeat::showEffect(ManagerObject& manager) {
    // An active effect takes precedence over a cooldown. Only a ready manager can be clicked.
    const Phase phase = manager.isActive()        ? Phase::Active
                        : manager.isCoolingDown() ? Phase::CoolingDown
                                                  : Phase::Ready;
    effectButton->setInteractable(phase == Phase::Ready);
    effectIcon->object().setActive(phase != Phase::CoolingDown);
    // The parent is switched, so whatever surrounds the text vanishes with it. That is why the
    // ready phase need not clear the old time.
    effectText->object().parent()->setActive(phase != Phase::Ready);
    progressCircle->object().setActive(phase == Phase::Active);
    glow->setActive(phase == Phase::Active);
    restIcon->setActive(phase == Phase::CoolingDown);
    if (phase == Phase::Active) {
        effectText->setText(manager.getRemainingEffectTimeString());
        effectText->setColor(normalColor);
        // The filled part is the share of time left, so the circle shrinks as the effect runs.
        progressCircle->setFillAmount(manager.getRemainingEffectTime() / manager.getEffectTime());
    } else if (phase == Phase::CoolingDown) {
        effectText->setText(manager.getRemainingCoolingDownTimeString());
        effectText->setColor(cooldownColor);
    }
}

} // namespace quorrin
