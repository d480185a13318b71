#include "gallery.hpp"
#include "support/loopback_server.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {
namespace {

const GalleryTour restore("restore", [](Gallery& game) {
    LoopbackServer server;
    server.on("create_user", {.body = R"({"id":90210,"secret":"newcomer"})"});
    server.on("check_platform_saved", {.body = R"({"id":4711,"secret":"old-hand"})"});
    server.on("statistic_app_start", {.body = R"({"status":"updated"})"});
    server.on("loadJSON", LoopbackServer::hang(R"([{"Game":{"savedActiveSceneId":"A1"}}])"));
    game.options.settings = {{"serverUrl", server.url("/api/V1/")}, {"playerId", "g0815"}};
    SavedGame(game, Progress::TutorialDone).write();
    game.launch();
    game.waitForScene("FoundOldUserScene");
    game.picture("restore_notice");
    game.tap("RestoreButton");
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
    // A restore announces itself at the error level.
    game.takeErrors();
});

} // namespace
} // namespace quorrin
