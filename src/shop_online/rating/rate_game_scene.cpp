/*
 * Builds the rating prompt in two versions under one canvas and shows one of them, chosen from the
 * account's id at the start. Both end in the same three buttons, which record an answer and then
 * unload the scene. The website button only opens a link and leaves the prompt standing.
 */
#include "core/dialogs/links.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/rating/rating_scenes.hpp"
#include "shop_online/rating/rating_state.hpp"
#include "shop_online/rating/store_rating.hpp"
#include "ui/kit.hpp"
#include "ui/vignette.hpp"

namespace quorrin {
namespace {

// Only the last digit decides, so an id of any length works without overflow: "1207" gives 7 % 2 =
// 1 and is odd, "1208" is not. An empty text or one with any other character, such as "12a7",
// counts as not odd. The empty check must come first, because back() needs a character.
bool isOddNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && (text.back() - '0') % 2 == 1;
}

/// Runs the rating prompt. Every second account is also told about the reforestation.
class RatingManager : public Component {
public:
    void openRateDialog() {
        rateOnStorePage();
        close();
    }
    void openWebsite() { openLinkOfSetting("reforestationUrl"); }
    void declineRating() {
        RatingState::declineRating();
        close();
    }
    void rateLater() {
        RatingState::rateLater();
        close();
    }

protected:
    void onStart() override {
        const bool withForest = isOddNumber(UserController::GetUserId());
        // The two calls take opposite values, so one version is visible, and an account without a
        // numeric id gets the plain one.
        child("RatePanel")->setActive(!withForest);
        child("RatePanelWithRainForest")->setActive(withForest);
    }

    bool onBackKey() override {
        // Leaving with the back key postpones the question rather than refusing it.
        rateLater();
        return true;
    }

private:
    void close() { scripts<SceneChangeManager>()->UnloadSceneWithName(object().scene().name()); }
};

Layout star(int index) {
    // Each star's last argument is .12 lower than its neighbour's, from 0 for the first to -.48
    // for the fifth, so they do not pulse in step.
    return image("icons/star").size(104).moving(motion::pulse(.14f, 1.5f, static_cast<float>(index) * -.12f));
}

// Takes the content by value, so that the shared buttons can be appended to it before it is moved
// into the dialog.
Layout prompt(std::string name, Layouts content) {
    content.push_back(
        primaryButton("RateButton", Text{"RateNow"}, "icons/star").fillWidth().onClick(&RatingManager::openRateDialog));
    content.push_back(
        row({textButton("DeclineButton", Text{"RateDecline"}, theme::wafer)
                 .fillWidth()
                 .onClick(&RatingManager::declineRating),
             secondaryButton("LaterButton", Text{"RateLater"}).fillWidth().onClick(&RatingManager::rateLater)})
            .gap(24)
            .fillWidth());
    return dialog(std::move(name), Text{"RateTitle"}, std::move(content), {.exitButton = "", .gap = 28});
}

} // namespace

Layout rateGameScene() {
    const Layout stars = row("Stars", repeat(5, star));
    const Layout plain =
        prompt("RatePanel", {vignette("Picture", "rateUs", 540), paragraph("RateText", Text{"RateText"})});
    const Layout withForest =
        prompt("RatePanelWithRainForest",
               {image("shop/forest/reforestation").width(840), stars, paragraph("RateText", Text{"RateForestText"}),
                secondaryButton("WebsiteButton", Text{"ForestWebsite"}, "icons/tree")
                    .size(560, 120)
                    .onClick(&RatingManager::openWebsite)});
    return group("RateCanvas", {plain, withForest.hidden()}).with<RatingManager>();
}

} // namespace quorrin
