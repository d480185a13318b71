/*
 * Checks the worker figures: the sprites and dye an outfit gives them, the face that follows the
 * city's happiness, and the movement chosen by the animator's bools. Each test starts with two
 * figures in the scene, Sailor hidden and Miner visible, and reads the results from their images,
 * material or animator state.
 */
#include "city/happiness/happiness_controller.hpp"
#include "customisation/figures/rodive_figure.hpp"
#include "customisation/figures/worker_sprite_manager.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/outfit_catalogue.hpp"
#include "platform/widgets/image.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

class Figures : public GameTest {
protected:
    void SetUp() override {
        // The base class sets up first, since show needs its game.
        GameTest::SetUp();
        show(group({group("Scripts").with<WorkerSpriteManager>(), group("Sailor", {rodiveFigure()}).hidden(),
                    group("Miner", {rodiveFigure()})}));
    }
    WorkerSpriteResolvers& rig(const std::string& owner) {
        return *object(owner + "/Rori").get<WorkerSpriteResolvers>();
    }
    std::string sprite(std::string_view path) { return object("Test").child<Image>(path)->sprite(); }
};

TEST_F(Figures, EveryOutfitFitsTheRig) {
    for (const auto& outfit : OutfitCatalogue::completed({})) {
        // One rig wears every outfit in turn, so parts of the previous one must be switched off
        // again: front_extras may stay active only for the four ids below.
        rig("Miner").dressVovuvWithOutfit(outfit->oufitForType, *outfit);
        EXPECT_EQ(sprite("Miner/back_hats"), "figures/outfits/" + outfit->outfitName + "_back_hat");
        EXPECT_EQ(object("Miner").child("front_extras")->isActive(), std::set({4, 9, 15, 17}).contains(outfit->id));
    }
}

TEST_F(Figures, RedressingReachesTheRigsOfOneKindHiddenOrNot) {
    // These calls give each rig its kind, Sailor Base and Miner Floor. Redressing Base must then
    // reach Sailor although it is hidden, and leave Miner in its Default sprites.
    rig("Sailor").getAllSpriteResolversForVovuv(IdleType::Base);
    rig("Miner").getAllSpriteResolversForVovuv(IdleType::Floor);
    Outfit outfit;
    outfit.outfitName = "Reindeer";
    outfit.primaryActiveColorPaletteName = "gold";
    outfit.primaryDefaultColorActive = false;
    WorkerSpriteResolvers::redressAllRodive(IdleType::Base, outfit);
    EXPECT_EQ(sprite("Sailor/front_extras"), "figures/outfits/Reindeer_front_extra");
    EXPECT_EQ(sprite("Miner/front_body"), "figures/outfits/Default_front_body");
    // A fade of 1 means that no dye shows; it drops to 0 once both colours are chosen.
    EXPECT_EQ(rig("Sailor").material().fade, 1) << "one colour alone does not show";

    outfit.secondaryActiveColorPaletteName = "lightGold";
    outfit.secondaryDefaultColorActive = false;
    WorkerSpriteResolvers::redressAllRodive(IdleType::Base, outfit);
    const auto& dye = rig("Sailor").material();
    EXPECT_EQ(std::tuple(dye.fade, dye.glossinessPrimary, dye.glossinessSecondary), std::tuple(0, 0.745f, 0.827f));
}

TEST_F(Figures, TheFaceFollowsTheHappiness) {
    // The rig is given no controller and has to find this one itself, so it must live through the
    // loop.
    HappinessController city;
    for (auto [happiness, face] : {std::pair{100, "mood_good"}, {95, "mood_neutral"}, {90, "mood_bad"}}) {
        city.setHappiness(happiness);
        rig("Miner").setVovuvMood();
        EXPECT_EQ(sprite("Miner/front_head"), std::string("figures/rodive/") + face);
    }
}

TEST_F(Figures, TheBoolsChooseTheMovement) {
    Animator& animator = *object("Miner/Rori").get<Animator>();
    // The bools add up from row to row. In the third, full is still true, so standing gives Hold;
    // in the last, working wins over full.
    const std::tuple<const char*, bool, const char*> steps[] = {
        {"moving", true, "Walk"},
        {"full", true, "Carry"},
        {"moving", false, "Hold"},
        {"working", true, "Work"},
    };
    for (const auto& [name, value, state] : steps) {
        animator.setBool(name, value);
        wait(0.1);
        draw();
        EXPECT_EQ(animator.stateName(), state);
    }
}

} // namespace
} // namespace quorrin
