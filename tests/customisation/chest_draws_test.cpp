/*
 * Checks how chests are filled, from the bounds that turn a drawn number into a size or rarity up
 * to whole chests. Tests that need exact cards script the random numbers first; the others accept
 * a range or gather many draws. Those that draw cards hold a RunStates for their whole length.
 */
#include "customisation/chests/chest_draws.hpp"
#include "platform/scene/run_state.hpp"
#include "platform/services/random.hpp"

#include <gmock/gmock.h>

namespace quorrin {
namespace {

using namespace ChestDraws;
using enum Ressource::Material;
using testing::ElementsAre;

std::vector<Ressource::Material> materialsOf(const std::vector<Ressource>& cards) {
    std::vector<Ressource::Material> materials;
    for (const Ressource& card : cards)
        materials.push_back(card.material);
    return materials;
}

TEST(ChestDraws, SizeAndRarityChangeJustAboveTheirBounds) {
    // A bound belongs to the range below it: 80 still gives 66 cards, 80.5 gives 65. Sizes do not
    // rise steadily with the draw.
    for (auto [draw, size] : {std::pair{80.0f, 66}, {80.5f, 65}, {89, 65}, {89.5f, 67}, {98, 67}, {101, 68}})
        EXPECT_EQ(getNumCardsNeeded4ChestOfRarity(Rarity::Legendary, draw), size) << draw;
    EXPECT_EQ(getNumCardsNeeded4ChestOfRarity(Rarity::Common, 85), 2);
    EXPECT_EQ(getNumCardsNeeded4ChestOfRarity(Rarity::Wooden, 1), 0);

    // Here too the bound itself stays below: 945 is Common and 945.5 Rare. Draws past 1000 stay
    // Legendary.
    for (auto [draw, rarity] : {std::pair{945.0f, Rarity::Common},
                                {945.5f, Rarity::Rare},
                                {999, Rarity::Epic},
                                {999.5f, Rarity::Legendary},
                                {1001, Rarity::Legendary}})
        EXPECT_EQ(getRandomCardRarityType(Rarity::Common, draw), rarity) << draw;
}

TEST(ChestDraws, ALegendaryChestBeginsWithItsSureCards) {
    const RunStates run;
    // Sixteen numbers are scripted for the eight cards compared below.
    Random::script({8, 0, 9, 0, 10, 0, 12, 0, 13, 0, 14, 0, 17, 0, 19, 0});
    std::vector<Ressource> cards = drawChest(Rarity::Legendary);
    // The size has to be checked before resize drops all but the first eight cards.
    EXPECT_THAT(cards.size(), testing::AllOf(testing::Ge(65u), testing::Le(68u)));
    cards.resize(8);
    EXPECT_THAT(materialsOf(cards),
                ElementsAre(StingingNettle, Coal, Linen, CoffeeBeans, BronzeButton, Saffron, SilverButton, GoldButton));
}

TEST(ChestDraws, EveryCardCanBeDrawnAndOnlyAtItsOwnRarity) {
    const RunStates run;
    // The set keeps an id once, so repeats among the 800 draws do not count towards the 20
    // expected.
    std::set<int> seen;
    for (Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary}) {
        for (int i = 0; i < 200; ++i) {
            const Ressource card = drawCard(rarity);
            ASSERT_EQ(card.rarity, rarity);
            seen.insert(card.ressourceId);
        }
    }
    EXPECT_EQ(seen.size(), 20u);
}

TEST(ChestDraws, TheRandomChestDrawsUntilACardIsRare) {
    const RunStates run;
    // Four numbers lead to a single card, so scripted numbers and returned cards do not match one
    // to one.
    Random::script({2, 9, 11, 0});
    EXPECT_THAT(materialsOf(drawChest(Rarity::Random)), ElementsAre(Linen));
}

} // namespace
} // namespace quorrin
