/*
 * Checks when the tutorial asks for a rating, and how its paged text panel behaves. The first test
 * runs saves with different stages through a city stripped down to the tutorial controller; the
 * second builds a panel by hand and taps through it to the end.
 */
#include "core/core_test.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "core/tutorial/tutorial_panel.hpp"

namespace quorrin {
namespace {

using TutorialDriver = CoreTest;

TEST_F(TutorialDriver, AsksForARatingFromTheLastStageUntilThereIsAnAnswer) {
    // A bare scene in place of the real city leaves the controller as the one thing there that
    // could open the rating panel.
    Scenes::catalogue()["Choclate_City"] = [] { return bareScene().with<TutorialController>(); };
    // Stage 18 is too early, 19 asks, and 20 stays quiet because an answer is stored.
    const std::tuple<int, const char*, bool> cases[] = {{18, "", false}, {19, "", true}, {20, "later", false}};
    for (const auto& entry : cases) {
        giveSave(
            [&](GameSaveData& data) { std::tie(data.productionTutorialStage, data.ratedGame, std::ignore) = entry; });
        enter("Choclate_City");
        EXPECT_EQ(Scenes::isLoaded("RateGame"), std::get<bool>(entry));
    }
}

TEST_F(TutorialDriver, ThePagedPanelTurnsItsPagesAndGoesAway) {
    const Layout panel = group("Pages", {label("Text", "", theme::body.wrapped()).size(300, 60),
                                         tapArea("ScrollButton").size(100).at(540, 1200)})
                             .with<TutorialPanel>()
                             .onClick(&TutorialPanel::NextPage);
    show(group("Guide").with<TutorialPanelController>());
    TutorialPanelController& guide = *object("Guide").get<TutorialPanelController>();
    guide.panelTemplate = panel;
    guide.tutorialSteps.resize(1);
    guide.CreatePanel(0);
    // A second call for the same step must not put another panel beside the first.
    guide.CreatePanel(0);
    frame();
    EXPECT_EQ(guide.object().childCount(), 1);

    const int pages = object("Text").get<Label>()->pageCount();
    ASSERT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page) {
        // The button shows while another page follows. The tap on the last page, where it is
        // hidden, removes the panel.
        EXPECT_EQ(isShown("ScrollButton"), page < pages);
        tap("Pages");
    }
    EXPECT_FALSE(tryObject("Pages"));
}

} // namespace
} // namespace quorrin
