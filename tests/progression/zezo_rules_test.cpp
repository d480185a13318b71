/*
 * Checks the rules behind Zezo's offers without playing a scene: how a draw picks an item, what a
 * bad server answer leaves behind, and which boost the production figures call for.
 */
#include "platform/widgets/image.hpp"
#include "progression/zezo/zezo_offer.hpp"
#include "progression/zezo/zezo_ranking.hpp"
#include "support/game_test.hpp"

namespace quorrin {
namespace {

using ZezoRules = GameTest;

TEST_F(ZezoRules, ADrawFallsStrictlyBetweenBorders) {
    ZezoRanking ranking;
    ranking.createStandardZezoBonusList();
    // Nine equal shares of 111 out of 1000: item 1 lies between 111 and 222, and item 8 runs from
    // 888 up to 1000.
    for (const auto& [draw, item] : {std::pair{110, 0}, {112, 1}, {887, 7}, {889, 8}, {999, 8}})
        EXPECT_EQ(ranking.itemForDraw(draw), item) << draw;
    // A draw that equals a border belongs to no share, so it falls back to item 0 and logs the
    // miss.
    for (const int border : {0, 222, 1000}) {
        EXPECT_EQ(ranking.itemForDraw(border), 0);
        EXPECT_THAT(logLines().back(), HasSubstr("Didn't found any key for random number = " + std::to_string(border)));
    }
}

TEST_F(ZezoRules, UnreadableAnswersLeaveTheRankingIncompleteAndStale) {
    for (const char* answer : {"<html>", "[]", R"({"personalizedRanking":[{"itemId":"3","score":0.5}]})",
                               R"({"personalizedRanking":[{"itemId":"three"}]})"}) {
        ZezoRanking ranking;
        ranking.createStandardZezoBonusList();
        // The standard list made before must not pass for an answer. Even the third text, which is
        // well formed, ranks one item of nine, and the time 77 is not taken over.
        ranking.parseResult(answer, 77);
        EXPECT_FALSE(ranking.isComplete()) << answer;
        EXPECT_EQ(ranking.timeTicksSinceLastRefresh, 0) << answer;
    }
}

TEST_F(ZezoRules, EveryOfferHasAPicture) {
    // An unknown sprite logs an error.
    show(group("Offers", repeat(zezoOfferCount, [](int id) {
                   return image(offerIcon(static_cast<ZezoOffer>(id), Location::Location2));
               })));
}

// The cases sit on the limits. Money of 101 on a capacity of 1 counts as lagging and 100 does not;
// if both links lag, the ship goes first. With ship and train at 20 and 10, floors at 6 get a
// boost and floors at 7 do not.
TEST_F(ZezoRules, TheLocalRuleBoostsTheLinkThatLags) {
    using enum ZezoOffer;
    // Station money, ship capacity, bucket money, train capacity; idle cash of ship, train and floors.
    const std::pair<ProductionFigures, std::optional<ZezoOffer>> cases[] = {
        {{101, 1, 101, 1, 9, 5, 1}, ShipBoost}, {{100, 1, 101, 1, 9, 5, 1}, TrainBoost},
        {{0, 1, 0, 1, 20, 10, 6}, FloorBoost},  {{0, 1, 0, 1, 10, 20, 6}, FloorBoost},
        {{0, 1, 0, 1, 20, 10, 7}, {}},          {{0, 1, 0, 1, 10, 10, 1}, {}},
        {{0, 1, 0, 1, 20, 0, 0}, {}},
    };
    for (const auto& [figures, offer] : cases)
        EXPECT_EQ(calculateProductionDifferences(figures), offer);
}

} // namespace
} // namespace quorrin
