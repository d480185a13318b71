#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <fmt/format.h>

namespace quorrin {
namespace {

/// Panels that a player may leave open for a long time, and how each is opened.
const Place panels[] = {
    {"the shop's skill points",
     [](GameTest& game) {
         game.tap("BottomNavBar/Shop");
         game.reveal("x10IcecreamSkillPoint/CashButton");
     }},
    {"the skill tree",
     [](GameTest& game) {
         scripts<SceneChangeManager>()->LoadSceneAdditive("Constellations");
         game.waitForScene("Constellations");
     }},
    {"the quests", [](GameTest& game) { game.tap("BottomNavBar/QuestButton"); }},
};

/// The last lines of the log, for the failure message.
std::string tail(const std::vector<std::string>& lines) {
    const auto first = lines.end() - static_cast<long>(std::min<std::size_t>(lines.size(), 8));
    return fmt::format("{}", fmt::join(first, lines.end(), "\n"));
}

class QuietLog : public GameTest {};

// What is checked whenever a panel is drawn (a grey condition, a label) writes nothing: the log is for what the
// player and the game do. A minute of an open panel, drawn as a window draws it, adds no more than a few lines.
TEST_F(QuietLog, AMinuteOfAnOpenPanelAddsAtMostAFewLines) {
    options.drawsPerSecond = 60;
    for (const Place& panel : panels) {
        SCOPED_TRACE(panel.name);
        SavedGame save(*this, Progress::MidGame);
        save.preferences.set("ConstellationTutorial", 6);
        save.start();
        panel.reach(*this);
        wait(2);
        const std::size_t lines = logLineCount();
        const int drawn = framesDrawn();
        wait(60);
        EXPECT_LE(logLineCount() - lines, 5u) << tail(logLines());
        EXPECT_GT(framesDrawn() - drawn, 60) << "the panel was hardly drawn";
    }
}

} // namespace
} // namespace quorrin
