/*
 * Checks that a route snaps both ends to the nearest path, takes the shorter way round a loop and
 * is empty between unconnected paths.
 */
#include "platform/navigation/path_graph.hpp"

#include <gmock/gmock.h>

namespace quorrin {
namespace {

using testing::ElementsAre;

TEST(PathGraph, TakesTheShorterWayRoundABlockAndNoneToAnIsland) {
    PathGraph graph;
    graph.addPath({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}).addPath({{500, 0}, {600, 0}});
    // Round the left is 25 + 100 + 50 = 175, round the right 225.
    EXPECT_THAT(graph.route({25, -9}, {50, 120}), ElementsAre(Vec2{25, 0}, Vec2{0, 0}, Vec2{0, 100}, Vec2{50, 100}));
    EXPECT_THAT(graph.route({75, 0}, {50, 100}), ElementsAre(Vec2{75, 0}, Vec2{100, 0}, Vec2{100, 100}, Vec2{50, 100}));
    EXPECT_THAT(graph.route({25, 0}, {75, 0}), ElementsAre(Vec2{25, 0}, Vec2{75, 0}));
    EXPECT_THAT(graph.route({0, 0}, {550, 0}), testing::IsEmpty());
}

} // namespace
} // namespace quorrin
