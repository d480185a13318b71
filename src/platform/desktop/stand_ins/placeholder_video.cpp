/*
 * Stands in for a rewarded ad with an animated screen on the overlay. load marks a video as ready,
 * and show uses it up and opens the screen. When the screen ends, by countdown, button or back
 * key, its callback leads to PlaceholderVideo::end, which gives any reward and then reports the
 * video hidden. A further show needs a further load.
 */
#include "platform/desktop/stand_ins/placeholder_video.hpp"

#include "platform/animation/motions.hpp"
#include "platform/desktop/stand_ins/device_look.hpp"
#include "platform/services/log.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

#include <cmath>

namespace quorrin {

namespace {

constexpr double videoSeconds = 5;

/// Runs the countdown, and tells once how the video ended.
class VideoScreen : public Component {
public:
    explicit VideoScreen(std::function<void(bool watched)> onEnd) : onEnd(std::move(onEnd)) {}

    void close() { end(false); }

protected:
    void onCreate() override {
        // Both children are looked up by the names that progressRow() gives them, so a rename has
        // to be made in both places.
        countdown = child<Label>("CountdownText");
        progress = child<Image>("Progress");
        showTimeLeft();
    }

    void onFrame() override {
        played += Time::delta();
        showTimeLeft();
        if (played >= videoSeconds) end(true);
    }

    bool onBackKey() override {
        close();
        return true;
    }

private:
    void showTimeLeft() {
        // Rounding up keeps the count above 0 while time is left: after 1.2 seconds 3.8 remain and
        // 4 is shown.
        countdown->setText(std::to_string(static_cast<int>(std::ceil(videoSeconds - played))));
        progress->setFillAmount(played / videoSeconds);
    }

    void end(bool watched) {
        // The countdown and the close button may both get here, and the check keeps the later one
        // from reporting a second ending.
        if (object().isBeingDestroyed()) return;
        object().destroy();
        onEnd(watched);
    }

    std::function<void(bool watched)> onEnd;
    Handle<Label> countdown;
    Handle<Image> progress;
    double played = 0;
};

Layout twinklingStar(int index) {
    struct Spot {
        float x, y, size;
    };
    // The index must stay within these six spots, which is why picture() repeats the star six
    // times.
    constexpr Spot spots[] = {{130, 140, 96}, {790, 120, 72}, {830, 560, 104},
                              {110, 620, 68}, {290, 790, 84}, {680, 800, 60}};
    const Spot& spot = spots[index];
    // Each star gets its own phase, 0, .37, .74 and so on, so that they do not sway in step.
    const float phase = static_cast<float>(index) * .37f;
    return image("icons/star")
        .size(spot.size)
        .at(spot.x, spot.y)
        .moving(motion::both(motion::sway(18, 1.6f, phase), motion::pulse(.25f, 1.1f, phase)));
}

Layout picture() {
    constexpr BoxStyle screen{rgb(0x4fb4f5), rgb(0xc9a6ff), 64, 10, deviceLook::white};
    return box("", screen,
               {image("shop/decor/rays").size(880).moving(motion::spin(9)),
                image("icons/gift").size(440).moving(motion::both(motion::bob({0, -30}, .9f), motion::sway(7, 1.8f)))})
        .holding(repeat(6, twinklingStar))
        .size(920)
        .moving(motion::popIn());
}

Layout progressRow() {
    constexpr BoxStyle gold{rgb(0xffe36b), rgb(0xf7a823), 50};
    return row({box("", deviceLook::chip, {box("Progress", gold).fill()}).size(770, 44),
                box("", deviceLook::chip.rounded(60), {label("CountdownText", "", deviceLook::title)}).size(120)})
        .gap(30);
}

Layout videoScreen() {
    constexpr BoxStyle backdrop{deviceLook::dusk, deviceLook::night, 0};
    const Layout badge =
        box("", deviceLook::chip,
            {image("icons/video").size(72), label("TitleText", Text{"PlaceholderVideo"}, deviceLook::plain)})
            .asRow(20)
            .size(560, 104);
    return box("RewardedVideo", backdrop,
               {badge.anchor(Anchor::TopLeft, 80, 100),
                image("CloseButton", "icons/close")
                    .size(124)
                    .anchor(Anchor::TopRight, -70, 90)
                    .onClick(&VideoScreen::close),
                column(
                    {picture(), progressRow(),
                     label("HintText", Text{"PlaceholderVideoHint"}, deviceLook::title.sized(50).wrapped()).width(920),
                     label("NoteText", Text{"PlaceholderVideoNote"}, deviceLook::hint.wrapped()).width(860)})
                    .gap(48)
                    .offset(0, 60)})
        .fill()
        .blocksInput()
        .moving(motion::fadeIn(.15f));
}

} // namespace

void PlaceholderVideo::initialise(const std::string&) {
    initialised = true;
    onInitialised();
}

void PlaceholderVideo::load(const std::string& unit) {
    loaded = true;
    onLoaded(unit);
}

void PlaceholderVideo::show(const std::string& unit, const std::string& placement) {
    if (!isReady(unit)) return onDisplayFailed(unit, -1);
    Log::info("Video: showing the placeholder for " + placement);
    // The flags change before the screen opens, so a listener to onDisplayed already finds isReady
    // false. A load made during the show sets loaded again and counts once the screen has ended.
    loaded = false;
    isShowing = true;
    Scenes::overlay().instantiate(videoScreen().with<VideoScreen>([this, unit](bool watched) { end(unit, watched); }));
    onDisplayed(unit);
}

void PlaceholderVideo::end(const std::string& unit, bool watched) {
    // Lowered before the callbacks, so that a listener may show the next loaded video at once. The
    // reward goes out before onHidden, so whoever waits for the video to close already knows
    // whether it paid.
    isShowing = false;
    if (watched) onReward(unit, {"Reward", 1});
    onHidden(unit);
}

} // namespace quorrin
