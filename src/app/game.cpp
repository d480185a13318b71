/*
 * Readies the engine for the game and loads the first scene. setUpGame must run before startGame,
 * because it provides the services and fills the scene catalogue.
 */
#include "app/game.hpp"

#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/stand_ins/stand_ins.hpp"
#include "platform/desktop/typesetter.hpp"
#include "platform/scene/layout.hpp"
#include "platform/services/random.hpp"
#include "platform/storage/assets.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/settings.hpp"
#include "scenes/catalogue.hpp"

#include <stdexcept>

namespace quorrin {
namespace {

void requireAssets() {
    // The build lists the files of assets/ here.
    constexpr const char* shipped[] = {
#include "asset_list.inc"
    };
    // The first missing file ends the check, and its path goes into the message.
    for (const char* path : shipped)
        if (!Assets::exists(path)) throw std::runtime_error("the file " + Assets::root() + "/" + path + " is missing");
}

} // namespace

void setUpGame(const GameOptions& options) {
    // The assets come first, so that an incomplete installation stops the start before settings
    // are read or a service is provided.
    requireAssets();
    Settings::load(options.settingsFile, options.isSettingsFileNamed);
    Random::seed(options.seed);
    provide<Files>(options.dataFolder);
    provide<TextMetrics, Typesetter>();
    provide<Http, CurlHttp>();
    provideStandIns();
    addAllScenes(Scenes::catalogue());
}

void startGame() {
    Scenes::load("StartAnimation");
}

} // namespace quorrin
