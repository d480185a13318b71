/*
 * Builds the survey dialog and handles its two buttons. Both buttons and the back key end in
 * closeFeedback, which marks the prompt as answered and unloads its scene; the survey button opens
 * the link first. The time of the first showing lives in the preferences, so the wait runs on
 * across restarts.
 */
#include "shop_online/rating/feedback.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "shop_online/rating/rating_scenes.hpp"
#include "shop_online/stored_wait.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

#include "core/dialogs/links.hpp"
#include <algorithm>

namespace quorrin {

void Feedback::onStart() {
    constexpr auto firstSeenKey = "FeedbackWaitTime";
    // Written once only: a later showing finds the key and keeps the old time, so the wait does
    // not start afresh.
    if (!Preferences::hasKey(firstSeenKey)) storeTicksNow(firstSeenKey);
    lastButtonClick = readStoredTicks(firstSeenKey);
}

bool Feedback::onBackKey() {
    closeFeedback();
    return true;
}

bool Feedback::IsButtonReady() const {
    // With exactly zero seconds left this is still false, although CheckTime already shows zero.
    return secondsLeftOfWait(lastButtonClick, msToWait) < 0;
}

std::string Feedback::CheckTime() const {
    return waitToString(std::max(0.f, secondsLeftOfWait(lastButtonClick, msToWait)));
}

void Feedback::openFeedback() {
    openLinkOfSetting("surveyUrl");
    closeFeedback();
}

void Feedback::closeFeedback() {
    // Set for a refusal and the back key too, not just for an opened survey.
    Preferences::setInt("FeedbackSend", 1);
    scripts<SceneChangeManager>()->UnloadSceneWithName(object().scene().name());
}

Layout feedbackScene() {
    const Layout answers =
        row({textButton("CloseButton", Text{"RateDecline"}, theme::wafer).fillWidth().onClick(&Feedback::closeFeedback),
             primaryButton("SurveyButton", Text{"SurveyOpen"}).fillWidth().onClick(&Feedback::openFeedback)})
            .gap(24)
            .fillWidth();
    return dialog("FeedbackPanel", Text{"SurveyTitle"},
                  {vignette("Picture", "feedback", 540), paragraph("SurveyText", Text{"SurveyText"}), answers},
                  {.exitButton = "", .gap = 32})
        .with<Feedback>();
}

} // namespace quorrin
