// Writes the saves of a late player, whose first scene has thirty managed floors at the top level, as of now on the
// local clock, so that the game opens on it with no time away: quorrin-late-save DIR. The player has been shown
// round the skill tree, so that it opens on the sky.
#include "platform/desktop/desktop_device.hpp"
#include "support/saves/progress.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace quorrin;
    // A folder is named by a path; "--help" and the like are asked for the usage, not written into.
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: quorrin-late-save DIR\n");
        return 2;
    }
    constexpr int floors = 30, topLevel = 799;
    Harness game;
    game.options.dataFolder = argv[1];
    game.options.clock = localClock();
    SavedGame save(game, Progress::LateGame, "A1");
    save.buildScene("A1", floors, topLevel, true);
    save.preferences.set("ConstellationTutorial", 6);
    save.write();
}
