/*
 * Pins the numbers of the machine's four elements: production, gains, prices and milestones.
 * Elements are built directly, with no scene, and raised step by step through their own upgrade
 * method, so a wrong gain at a low level also shows in the totals of higher ones.
 */
#include "platform/storage/preferences.hpp"
#include "production_management/machine/scm_element.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using enum scmElementsForOutfits;
using MachineBalance = GameTest;

// Relies on upgradeLevel raising levelElement on each call, since the loop has no other way to
// end.
SCMElement elementAt(scmElementsForOutfits type, int level) {
    SCMElement element(type);
    element.unlock();
    while (element.levelElement < level)
        element.upgradeLevel();
    return element;
}

TEST_F(MachineBalance, ProductionByLevel) {
    const std::tuple<scmElementsForOutfits, int, double> cases[] = {
        {FACTORY, 1, 7.1875},
        {FACTORY, 2, 11.49712},
        {FACTORY, 10, 45.97408},
        {FACTORY, 100, 809.54788},
        {CHIMNEY, 10, 52.03767},
        {CHIMNEY, 100, 672.0095},
        {PUMP, 10, 60.87173},
        {PUMP, 100, 587.124},
        {ASSEMBLY_LINE, 10, 66.93532},
        {ASSEMBLY_LINE, 25, 251.19304},
        {ASSEMBLY_LINE, 100, 448.83148},
    };
    for (const auto& [type, level, production] : cases) {
        EXPECT_NEAR(elementAt(type, level).getActualProduction(), production, 1e-4) << level;
        if (level > 1) {
            // The preview one level earlier must promise just what the upgrade then delivers.
            EXPECT_NEAR(elementAt(type, level - 1).getNextProductionValue(), production, 1e-4) << level;
        }
    }
    const SCMElement factory(FACTORY);
    EXPECT_DOUBLE_EQ(factory.getGainForLevel(151), 5.528);
    // From level 152 the expected gain carries a factor of 0.6, here 5.62164.
    EXPECT_DOUBLE_EQ(factory.getGainForLevel(152), 0.6 * 9.3694);
    EXPECT_DOUBLE_EQ(SCMElement(CHIMNEY).getGainForLevel(101), 9.5587);
}

TEST_F(MachineBalance, PricesCompoundAndAnAdjustmentCountsOnce) {
    EXPECT_DOUBLE_EQ(SCMElement(FACTORY).getUnlockCost(Location::Location2), 0.25 * 955500 * 1.19);
    // The growth factor applies once per level above the first, so twice at level 3, about 22.69
    // million.
    EXPECT_DOUBLE_EQ(elementAt(FACTORY, 3).getUpgradeCostsForNewLevel(), 4 * 955500 * 1.2188 * 2.207 * 2.207);

    const SCMElement pump = elementAt(PUMP, 1);
    Preferences::setString("NeedsPumpAdjustment", "true");
    // Asking for the price uses up the flag: the first answer is 30 percent higher, the second is
    // plain again. Any extra price query in between would swallow the adjustment.
    EXPECT_DOUBLE_EQ(pump.getUpgradeCostsForNewLevel(), 4 * 955500 * 1.811 * 1.3);
    EXPECT_DOUBLE_EQ(pump.getUpgradeCostsForNewLevel(), 4 * 955500 * 1.811);
}

TEST_F(MachineBalance, MilestonesChangeTheLookAndTheBar) {
    const SCMElement line(ASSEMBLY_LINE);
    EXPECT_EQ(line.getStage(), 0);
    // A milestone level already belongs to the next stage: 24 still fills the bar to 25, while 25
    // starts the one to 110.
    for (const auto& [level, stage, barEnd] : {std::tuple{24, 1, 25}, {25, 2, 110}, {109, 2, 110}, {110, 3, 225}}) {
        EXPECT_EQ(line.getStageForLevel(level), stage);
        EXPECT_EQ(line.getBoostLevel(level), barEnd);
    }
}

} // namespace
} // namespace quorrin
