/*
 * Photographs the first launch and then the bars around the play field as the game goes on, from
 * the padlocks of the first lessons to a late save, the city and the settings. The hud tour plays
 * one new game forward with NewPlayer and then replaces it with prepared saves. The guide has to
 * be heard out before a padlock is tapped, as its lessons come between.
 */
#include "gallery.hpp"
#include "production_management/tutorial/tutorial_stages.hpp"
#include "support/saves/new_player.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

// Launches without a save, since the start screen and the consent dialog come before any play. The
// first picture is taken before that dialog is waited for.
const GalleryTour start("start", [](Gallery& game) {
    game.launch();
    game.picture("start", 1.3);
    game.waitForScene("SecurityDialog");
    game.picture("consent");
});

const GalleryTour hud("hud", [](Gallery& game) {
    startAt(game, Progress::NewGame);
    NewPlayer(game).playToStage(9);
    NewPlayer(game).listenToGuide();
    game.tap("CandyShopButtonFake");
    game.picture("hud_early");
    for (const char* padlock : {"ShopFake", "PowerUpFake", "TailoringButtonFake", "IdleOverviewButtonFake",
                                "QuestButtonFake", "PrestigeButtonFake", "MapButtonFake"}) {
        game.tap(padlock);
        game.picture(std::string("padlock_") + padlock, .4);
    }
    // Until its own button opens, the overview's padlock sends the player to the income figure, which opens it.
    NewPlayer player(game);
    player.playToStage(tutorial::SecondHouse);
    game.wait(1);
    // A panel is answered first, and the guide is listened to only if there was none. The loop
    // ends when neither had anything to do, so the padlock is tapped on a quiet screen.
    while (player.answerPanel() || player.listenToGuide())
        game.wait(1);
    game.tap("IdleOverviewButtonFake");
    game.picture("padlock_IdleOverviewButtonFake_second_house", .4);
    game.back();
    game.picture("quit");
    // The lessons are over before the story goals have opened the tailor: its padlock holds its place in the bar.
    SavedGame storyBehind(game, Progress::TutorialDone);
    storyBehind.quests.storyStageChocolate = 0;
    storyBehind.quests.storyQuestCounterChocolate = 4;
    storyBehind.start();
    NewPlayer(game).listenToGuide();
    game.tap("TailoringButtonFake");
    game.picture("hud_tailor_before_the_story", .4);
    startAt(game, Progress::LateGame, "A2");
    game.picture("hud_late");
    startAt(game, Progress::MidGame, "Choclate_City");
    game.picture("hud_city");
    game.tap("SettingsButton");
    game.tap("MusicOn");
    game.picture("settings");
    game.tap("DiscordButton");
    // The link has no target here, so a message comes up instead; it has to be closed before the
    // next button in the settings can be tapped.
    game.waitForScene("MessageScene");
    game.picture("link_not_set");
    game.tap("OKButton");
    game.tap("Invite/ShareButton");
    game.waitForScene("MessageScene");
    game.picture("invite_not_set");
    game.tap("OKButton");
    game.tap("LanguageButton");
    game.picture("languages");
});

} // namespace
} // namespace quorrin
