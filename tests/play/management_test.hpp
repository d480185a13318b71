#pragma once

#include "city/happiness/happiness_controller.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "platform/widgets/image.hpp"
#include "support/game_test.hpp"
#include "support/saves/progress.hpp"

namespace quorrin {

/// What the journeys through the level, manager, overview and machine panels share.
class ManagementTest : public GameTest {
protected:
    /// Camp Choc after the tutorial, with so many houses and everything at its first level.
    SavedGame camp(int floors, bool managed) {
        SavedGame save(*this, Progress::TutorialDone);
        save.buildScene("A1", floors, 0, managed);
        save.preferences.set("ManagerInfo", 1);
        return save;
    }

    /// Starts with the happiness whose factor is 1.
    static void start(SavedGame save) {
        save.start();
        scripts<HappinessController>()->setHappiness(80);
    }

    float fillOf(std::string_view bar) const { return object(bar).get<Image>()->fillAmount(); }
    static double cash() { return scripts<GameManager>()->getCashMoney(); }
    static void setCash(double amount) {
        scripts<GameManager>()->setCashMoney(GameManager::getCurrentLocation(), amount);
    }
};

} // namespace quorrin
