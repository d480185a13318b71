#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/location.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

#include <list>

namespace quorrin {
namespace {

constexpr double eightHours = 8 * 3600;

class Sleep : public GameTest {
protected:
    /// With managers and the machine at work, and with empty pockets.
    void startEarning(const std::string& place) {
        options.dataFolder = folders.emplace_back().path();
        SavedGame save(*this, Progress::MidGame, place);
        save.game.savedCashMoney = save.game.savedCandies = 0.0;
        save.preferences.set("UpdateLog", 1);
        // Hunger would lower the rate as the hours pass.
        save.city(Location::Location1).happiness = 0;
        save.start();
        scripts<SCMElementManager>()->getSCMElementAtIndex(0).unlock();
        scripts<SCMElementManager>()->calcAndSetSCMProduction();
    }

    /// The game is told nothing: its next frame merely comes late.
    void sleep(double seconds) {
        options.clock = addSeconds(options.clock, seconds);
        wait(2);
    }

    /// Takes whatever is offered, leaves and comes back, and gives the balance that the place earns.
    double balanceInTheEnd() {
        for (int round = 0; round < 2; ++round) {
            for (wait(2); Scenes::isLoaded("WelcomeBackScene"); wait(2))
                tap("ButtonX1");
            away(1);
            restart(*this, 1);
        }
        const GameManager& game = *scripts<GameManager>();
        return isCityName(Scenes::baseName()) ? game.getAmountOfSuperCandies() : game.getCashMoney();
    }

    std::list<TemporaryFolder> folders;
};

TEST_F(Sleep, EightHoursPayAsMuchAsEightHoursMinimisedAndOnlyOnce) {
    const std::pair<const char*, std::function<void()>> nights[] = {
        {"plain", [&] { sleep(eightHours); }},
        {"with a panel open", [&] { tap("SettingsButton"), sleep(eightHours); }},
        {"waking once, with nobody there to answer", [&] { sleep(eightHours / 2), sleep(eightHours / 2); }},
        {"closed without an answer", [&] { sleep(eightHours), restart(*this); }},
    };
    for (const char* place : {"A1", "Choclate_City"}) {
        startEarning(place);
        away(eightHours);
        const double expected = balanceInTheEnd();
        ASSERT_GT(expected, 0);
        for (const auto& [name, night] : nights) {
            startEarning(place);
            night();
            EXPECT_NEAR(balanceInTheEnd() / expected, 1, .02) << place << ", " << name;
        }
    }
}

} // namespace
} // namespace quorrin
