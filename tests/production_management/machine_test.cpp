/*
 * Runs the super candy machine inside its city scene, from buying an element through payouts and
 * on-screen text to the save file. The fixture opens a production scene first, moves the tutorial
 * on and then travels to the city, so each test begins there with the machine's manager loaded.
 */
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "platform/widgets/image.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

struct Machine : GameTest {
    SCMElementManager& machine() { return *scripts<SCMElementManager>(); }
    GameManager& game() { return *scripts<GameManager>(); }
    void visit(const std::string& scene) {
        scripts<SceneChangeManager>()->LoadScene(scene);
        wait(0.5);
    }
    void SetUp() override {
        GameTest::SetUp();
        Scenes::load("Scene_A1");
        wait(0.2);
        // Set before the visit, so the city already opens at this stage.
        TutorialController::setTutorialStageCity(20);
        visit("Choclate_City");
    }
};

TEST_F(Machine, PaysEveryFourSecondsOnceBoughtAndOnlyInItsOwnCity) {
    // Exactly the price of the first element, so the purchase must leave 0.
    game().setCashMoney(Location::Location1, 0.25 * 955500);
    const double candies = game().getAmountOfSuperCandies();
    ASSERT_TRUE(machine().unlockSCMelement(machine().getSCMElementAtIndex(0)));
    machine().calcAndSetSCMProduction();
    EXPECT_EQ(game().getCashMoney(), 0);

    wait(9);
    // Each payout covers four seconds, 4 * 7.1875 = 28.75. Three of them fit into nine seconds
    // only if the first comes within the first second.
    EXPECT_DOUBLE_EQ(game().getAmountOfSuperCandies(), candies + 3 * 4 * 7.1875);
    EXPECT_EQ(text("IdleSuperCandyText"), "7.2/s");
    EXPECT_EQ(object("SuperCandyMachine/factory").get<Image>()->sprite(), "machine/chocolate/factory_1");

    visit("Scene_A1");
    // Outside the city production reads 0, but the element stays bought, and the other location
    // keeps its own locked set.
    EXPECT_EQ(machine().getIdleSuperCandyProduction(), 0);
    EXPECT_TRUE(machine().getSCMElementAtIndex(0).unlocked);
    EXPECT_FALSE(machine().getSCMElementList(Location::Location2)[0].unlocked);

    const Json file = fileJson("SuperCandyMachine_save.json");
    // ElementsAre also checks the order of the keys.
    EXPECT_THAT(file.keys(),
                ElementsAre("ChimneyIdle", "PumpIdle", "AssemblyLineIdle", "FactoryBuildingIdle", "IceChimneyIdle",
                            "IcePumpIdle", "IceAssemblyLineIdle", "IceFactoryBuildingIdle"));
    EXPECT_EQ(file["IcePumpIdle"]["images"].dump(), "[]");
}

TEST_F(Machine, TheCityWarnsWhileItCannotSupplyEveryWorker) {
    EXPECT_EQ(text("Inhabitants/InhabitantsText"), "2/50");
    EXPECT_TRUE(isShown("LowProductionWarning"));
    // Unlocks the element directly, without the payment that unlockSCMelement takes. Production
    // has to be recalculated before the next frame can drop the warning.
    machine().getSCMElementAtIndex(0).unlock();
    machine().calcAndSetSCMProduction();
    frame();
    EXPECT_FALSE(isShown("LowProductionWarning"));
}

} // namespace
} // namespace quorrin
