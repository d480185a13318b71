/*
 * Builds the two scenes seen before the game: the title with its loading panel, and the dialog
 * that asks for consent. Both stand on the same island and reuse the same logo. BeginAnimation
 * sits on StartScreen and PrivacyAgreement on the dialog; the buttons and the loading bar are
 * placed beneath the component they call.
 */
#include "scenes/start_scenes.hpp"

#include "core/start/begin_animation.hpp"
#include "core/start/privacy_agreement.hpp"
#include "core/view/delta_controller.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/push_body.hpp"
#include "scenes/managers.hpp"
#include "shop_online/account/account_label.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

Layout island() {
    // A cloud crosses from x = -200 to 1280 in `period`. `phase` sets how far along it starts, so
    // the two do not enter together.
    const auto cloud = [](const char* sprite, float y, float width, float period, float phase) {
        return image(sprite).width(width).at(-200, y).moving(motion::drift({1480, 0}, period, phase));
    };
    return group({image("start/title/background"), cloud("maps/markers/cloud1", 130, 300, 70, .2f),
                  cloud("maps/markers/cloud2", 470, 240, 90, .8f),
                  image("maps/markers/ship")
                      .width(130)
                      .at(200, 1170)
                      .moving(motion::both(motion::bob({50, 0}, 12), motion::sway(4, 2)))});
}

const AnimatorGraph& sweetGraph() {
    // The sweet grows to full size within 0.3 seconds, starts to fade at 1.1 and is invisible at
    // 1.5, when the event removes it. With a new one every quarter of a second, about six exist at
    // a time; without that event they would pile up.
    constexpr float life = 1.5f;
    static const AnimatorGraph graph = AnimatorGraph().state(
        "Fly", Clip(life)
                   .keys("", Clip::Property::Scale, {{0, .2f}, {.3f, 1}})
                   .keys("", Clip::Property::Alpha, {{0, 1}, {1.1f, 1}, {life, 0}})
                   .linearKeys("", Clip::Property::Rotation, {{0, 0}, {life, 240}})
                   .event(life, [](Animator& sweet) { sweet.get<DeltaController>()->SelfDestruct(); }));
    return graph;
}

/// The island's two small peaks take turns to spit sweets.
class SweetFountain : public Component {
protected:
    void onStart() override { startRoutine(spit()); }

private:
    // Runs without end, and the wait at the bottom of the loop is what hands control back between
    // two sweets.
    Routine spit() {
        static constexpr const char* sweets[] = {"icons/superCandy", "icons/candy", "icons/food"};
        static constexpr Vec2 peaks[] = {{350, 710}, {738, 730}};
        // Two peaks and three sweets make a pattern that repeats after six: count 4 sends a candy
        // from the first peak.
        for (std::size_t count = 0;; ++count) {
            const Vec2 peak = peaks[count % std::size(peaks)];
            // sweetGraph calls SelfDestruct on DeltaController when the clip ends, so a sweet has
            // to carry both.
            object().instantiate(image(sweets[count % std::size(sweets)])
                                     .size(64)
                                     .at(peak.x, peak.y)
                                     .with<PushBody>()
                                     .with<DeltaController>()
                                     .with<Animator>(&sweetGraph()));
            co_await seconds(.25);
        }
    }
};

// Returns a layout that the scenes adapt: the title renames it StartButton and makes it clickable,
// and the consent scene draws it smaller and higher.
Layout logo() {
    return image("Logo", "start/title/logo").width(960).at(540, 300);
}

/// Nudges the bar along while the title shows, so that the wait does not look like a hang.
const AnimatorGraph& warmUpGraph() {
    // The lambda runs once, on the first call, because the clip needs a loop to receive its four
    // events.
    static const AnimatorGraph graph = [] {
        Clip clip(2);
        // fillit is called on the BeginAnimation above the bar, so the bar must stay somewhere
        // inside StartScreen.
        for (const float time : {.4f, .8f, 1.2f, 1.6f})
            clip.event(time, [](Animator& bar) { bar.object().getInParent<BeginAnimation>()->fillit(); });
        return AnimatorGraph().state("WarmUp", clip);
    }();
    return graph;
}

Layout startLoadingPanel() {
    const Layout tip =
        box("Tip", theme::bubble, {paragraph("TipText", "", theme::body.sized(34)).fill().margin(28, 12)})
            .size(940, 124)
            .at(540, 1650)
            .hidden();
    // The pill behind the bar is 776 by 76, which leaves a rim of 8 on each side. Both have the
    // same centre and must be moved together.
    const Layout bar = progressBar("LoadingBar", "LoadingBarForeground", theme::pinkFill)
                           .size(760, 60)
                           .holding({label("LoadingBarText", Text{"StartLoading"}, theme::outlined.sized(36))})
                           .with<Animator>(&warmUpGraph());
    // The panel starts hidden and ignores input, so taps do not stop at it when it covers the
    // title.
    return group("LoadingPanel", {tip, box("", theme::pill).size(776, 76).at(540, 1770), bar.at(540, 1770)})
        .ignoresInput()
        .hidden();
}

} // namespace

Layout startScene() {
    // The bobbing belongs to the button as well, so picture and tap target are one object.
    const Layout title = logo()
                             .moving(motion::both(motion::popIn(), motion::bob({0, 10}, 3)))
                             .named("StartButton")
                             .onClick(&BeginAnimation::OnStartButtonClicked);
    const Layout version = label("ApplicationVersion", "", theme::outlined.sized(30)).anchor(Anchor::Bottom, 0, -34);
    return group({startScreenScripts(), group("StartScreen", {island(), group("Sweets").with<SweetFountain>(), title,
                                                              startLoadingPanel(), version, accountLabel()})
                                            .with<BeginAnimation>()});
}

Layout consentScene() {
    // Takes the method to call as a pointer, so the two links differ in name, text and target but
    // share their looks.
    const auto link = [](const char* name, const char* textKey, void (PrivacyAgreement::*open)()) {
        return button(name, theme::blue, {label("Text", Text{textKey}, theme::outlined.sized(38))})
            .fillWidth()
            .height(116)
            .onClick(open);
    };
    const Layout links = row({link("TermsButton", "TermsOfService", &PrivacyAgreement::OpenTerms),
                              link("PrivacyButton", "PrivacyPolicy", &PrivacyAgreement::OpenPrivacyPolicy)})
                             .fillWidth();
    // All three buttons call methods of PrivacyAgreement, which is added to this dialog in the
    // last step.
    const Layout consent =
        dialog("Consent", Text{"ConsentTitle"},
               {image("dialogs/privacyDialog").width(480).moving(motion::bob({0, 6}, 2.4f)),
                paragraph("ConsentText", Text{"ConsentText"}, theme::body.sized(38)), links,
                primaryButton("AgreeButton", Text{"ConsentAgree"}).size(560, 150).onClick(&PrivacyAgreement::Agree)},
               {.exitButton = "", .gap = 30});
    return group({island(), consent.with<PrivacyAgreement>(), logo().width(720).at(540, 220)});
}

} // namespace quorrin
