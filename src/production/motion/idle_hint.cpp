#include "production/motion/idle_hint.hpp"

#include "core/tutorial/tutorial_controller.hpp"
#include "platform/services/time.hpp"

namespace quorrin {
namespace {

constexpr double patience = 5;
/// Up to this stage the tutorial points with arrows of its own.
constexpr int lastGuidedStage = 5;

} // namespace

void IdleHint::wait(Object& arrow, bool moneyIsWaiting) {
    if (!waitingSince && moneyIsWaiting && TutorialController::getTutorialStageForProdScene() > lastGuidedStage)
        waitingSince = Time::now();
    if (waitingSince && Time::now() - *waitingSince >= patience) arrow.show();
}

void IdleHint::dismiss(Object& arrow) {
    waitingSince.reset();
    arrow.hide();
}

} // namespace quorrin
