/*
 * Shows the back-story page by page, typing each sentence under its picture, and then loads the
 * first scene. A tap on the screen or the button ends in the same step: it completes a sentence
 * still being typed, turns the page, or leaves after the last one. The label's visible character
 * count doubles as the state, with -1 for a complete sentence. The scene function below builds the
 * objects that the component finds by name and by position, so the two have to change together.
 */
#include "quests/intro/story_dialog.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/switching/loading_panel.hpp"
#include "core/switching/loading_panel_scene.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/preferences.hpp"
#include "ui/kit.hpp"

#include <array>

namespace quorrin {
namespace {

// Sizes both sentence arrays, the pictures and the stars, and bounds the page turning. Raising it
// without adding sentences would still compile and leave null pointers at the end of the arrays.
constexpr int pageCount = 5;
// A sentence of 101 characters takes 100 waits, about three seconds.
constexpr double secondsPerLetter = 0.03;
using Sentences = std::array<const char*, pageCount>;

constexpr Sentences english{
    "Welcome to Brimvale. For a long time the Rodive lived happily and in harmony with each other, producing candies "
    "and enjoying their lives.",
    "But one day a business man from far away spotted the island and smelled big business.",
    "He stole all their recipes and destroyed the factories, so that the Rodive no longer could produce their beloved "
    "Candies",
    "But one of the Rodive, the tribal elders, can still remember the recipes and is ready to reveal them to you...",
    "...if you rebuild the city in return and lead the Rodive back to their old prosperity."};

constexpr Sentences german{
    "Willkommen im Brimvale. Lange Zeit lebten die Rodive glücklich und im Einklang miteinander, produzierten "
    "Süßigkeiten und genossen ihr Leben.",
    "Doch eines Tages entdeckte ein Geschäftsmann aus weiter Ferne die Insel und roch das große Geschäft.",
    "So stahl er all ihre Rezepte und zerstörte die Fabriken, sodass die Rodive keine Süßigkeiten mehr produzieren "
    "konnten.",
    "Aber einer der Rodive, der Stammesälteste, kann sich nach wie vor an die Rezepte erinnern und ist bereit dir "
    "diese zu verraten...",
    "...wenn du im Gegenzug dafür die Stadt wieder aufbaust und die Rodive zu altem Wohlstand zurück führst."};

/// Types the story out, one sentence to a picture, and then starts the game.
class StoryDialog : public Component {
public:
    /// Completes the sentence or, if it is complete, moves on.
    void nextStep() {
        // Zero or more means that the typing routine is still uncovering letters.
        if (textDisplay->visibleCharacters() >= 0) return finishSentence();
        // With five pages, index 3 still turns to 4; at index 4 the story is over and the code
        // below runs.
        if (index + 1 < pageCount) return showPage(index + 1);
        Preferences::setInt("TutorialActive", 1);
        LoadScene("Scene_A1");
    }

protected:
    bool onBackKey() override {
        SceneChangeManager::askToQuit(*this);
        return true;
    }

    void onStart() override {
        // Every language other than German reads the English story.
        sentences = service<Device>().language() == "German" ? &german : &english;
        textDisplay = child<Label>("StoryText");
        showPage(0);
    }

private:
    // The old picture has to be hidden before the index moves, as the index is the only record of
    // which one is showing. On the first call both are page 0, which is hidden and then shown.
    void showPage(int page) {
        child("StoryPanels")->childAt(index)->hide();
        index = page;
        child("StoryPanels")->childAt(index)->show();
        // Stars of earlier pages are not reset, so the row fills up: on the third page three are
        // lit.
        child("Pages")->childAt(index)->get<Image>()->setSprite("icons/star");
        child("Pages")->childAt(index)->play(motion::bounce());
        textDisplay->setText((*sentences)[index]);
        // The handle is kept so that a tap can stop the typing. A page turns only after its
        // sentence is complete, so two routines never type at once.
        typing = startRoutine(type());
    }

    /// The sentence is laid out whole and uncovered, so that no word jumps to the next line as it grows.
    Routine type() {
        // Stops one short of the full count, because the line after the loop uncovers the rest:
        // four characters show as 1, 2, 3 and then all.
        for (int letters = 1; letters < textDisplay->characterCount(); ++letters) {
            textDisplay->setVisibleCharacters(letters);
            co_await seconds(secondsPerLetter);
        }
        textDisplay->setVisibleCharacters(-1);
    }

    void finishSentence() {
        // Without the stop, the routine would wake up and cover the end of the sentence again.
        typing.stop();
        textDisplay->setVisibleCharacters(-1);
    }

    void LoadScene(const std::string& sceneName) {
        // The screen can still be tapped on the last page while the scene loads; this keeps a
        // further tap from starting a second load.
        if (Scenes::isChangingBaseScene()) return;
        showLoadingPanel(*child("LoadingPanel"), sceneName);
        OrvelLogger::Info("The story is told, on to " + sceneName);
        startRoutine(load(sceneName));
        OrvelLogger::Info("Waiting for " + sceneName);
    }

    // Takes the name by value, since the coroutine goes on after the caller's string is gone.
    Routine load(std::string sceneName) {
        OrvelLogger::Info("Loading scene " + sceneName);
        // Checks once a frame and updates the bar until the load is done; waiting in the loop
        // header lets the frames in between be drawn.
        for (const SceneOperation loading = Scenes::load(sceneName); !loading.isDone(); co_await nextFrame())
            showLoadingProgress(*child("LoadingPanel"), loading.progress());
    }

    const Sentences* sentences = &english;
    int index = 0;
    Handle<Label> textDisplay;
    RoutineHandle typing;
};

// Names and files count from one, so page 0 is "StoryPanel1" with "picture1". Each picture starts
// hidden and is later reached by its position in the group, so the order matters.
Layout picture(int page) {
    const std::string number = std::to_string(page + 1);
    return image("StoryPanel" + number, "story/pictures/picture" + number)
        .width(1200)
        .moving(motion::both(motion::fadeIn(.4f), motion::bob({24, 0}, 14)))
        .hidden();
}

} // namespace

Layout storyDialogScene() {
    const Layout pictures =
        group("StoryPanels", repeat(pageCount, picture)).size(1080, 1220).anchor(Anchor::Top).clipped();
    const Layout page =
        box("", theme::panel, {paragraph("StoryText", "", theme::body.sized(48)).fill().margin({52, 36, 52, 56})})
            .size(1000, 480)
            .at(540, 1410);
    // One star to a page, in page order, as the component lights them by position.
    const Layout stars =
        row("Pages", repeat(pageCount, [](int) { return image("icons/starEmpty").size(72); })).at(290, 1780);
    // The whole screen turns the page; the button is there to say so.
    return group("Story", {box("", theme::chocolate).fill().margin(-10, -10), pictures, page, stars,
                           tapArea("Screen").onClick(&StoryDialog::nextStep),
                           primaryButton("ContinueButton", Text{"Continue"}, "icons/arrowRight")
                               .width(440)
                               .at(810, 1780)
                               .onClick(&StoryDialog::nextStep),
                           loadingPanel()})
        .with<StoryDialog>();
}

} // namespace quorrin
