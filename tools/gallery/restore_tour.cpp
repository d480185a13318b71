/*
 * Plays the restoring of an old game against a loopback server that answers in place of the real
 * one. The first part finds an old player and downloads the save, the second shows the player
 * number after a new launch, and the third opens the restore scene when nothing is found and when
 * nobody is signed in. Replies must be set before the step that asks for them.
 */
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "gallery.hpp"
#include "support/loopback_server.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour restore("restore", [](Gallery& game) {
    LoopbackServer server;
    server.on("create_user", {.body = R"({"id":90210,"secret":"newcomer"})"});
    // This player differs from the one that create_user returns, 4711 against 90210, so there is
    // an old user to be found.
    server.on("check_platform_saved", {.body = R"({"id":4711,"secret":"old-hand"})"});
    server.on("statistic_app_start", {.body = R"({"status":"updated"})"});
    // The reply is held back until server.release(), which keeps the download on screen for its
    // picture.
    server.on("loadJSON", LoopbackServer::hang(R"([{"Game":{"savedActiveSceneId":"A1"}}])"));
    game.options.settings = {{"serverUrl", server.url("/api/V1/")}, {"playerId", "g0815"}};
    SavedGame(game, Progress::TutorialDone).write();
    game.launch();
    game.waitForScene("FoundOldUserScene");
    game.picture("restore_notice");
    game.tap("RestoreButton");
    game.picture("restore_find");
    game.tap("FindButton");
    game.picture("restore_found");
    game.tap("RestoreButton");
    game.picture("restore_download", 3);
    server.release();
    game.waitUntil([&] { return game.isShown("RestoreFinishedPanel"); }, 300);
    game.picture("restore_done");

    game.launch();
    game.wait(.1);
    game.tap("UserIdLabel");
    game.picture("player_number", .2);

    // An empty reply takes the place of the old player, so the search below ends in
    // restore_not_found.
    server.on("check_platform_saved", {});
    server.on("add_user_platform_game_id", {.body = R"({"status":"added"})"});
    // The signed-in pass has to come first: the other one erases playerId, and nothing puts it
    // back.
    for (const bool isSignedIn : {true, false}) {
        if (!isSignedIn) game.options.settings.erase("playerId");
        startAt(game, Progress::TutorialDone);
        scripts<SceneChangeManager>()->LoadSceneAdditive("RestoreScoreScene");
        game.waitForScene("RestoreScoreScene");
        if (isSignedIn) game.tap("FindButton");
        game.picture(isSignedIn ? "restore_not_found" : "restore_sign_in");
    }
    // Continues in the scene that the last pass left open, the one without a playerId.
    game.tap("ActivateInSetupPanel/Panel/SettingsButton");
    game.waitForScene("SettingsScene");
    // A restore announces itself at the error level.
    game.takeErrors();
});

} // namespace
} // namespace quorrin
