/*
 * Builds the layouts of single candies and of heaps of them. A candy is a group of blank image
 * layers with a CandyPicture, which is told whether to follow the scene. A heap places ten such
 * candies at fixed spots and hides those beyond its fill stage, leaving later changes to
 * CandyHeap.
 */
#include "customisation/candy/candy_layouts.hpp"

#include "customisation/candy/candy_heap.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

/// A candy's centre, in widths of the heap from its bottom left corner, and its tilt.
struct Spot {
    // The height is measured upwards from the bottom edge.
    float x, height, degrees;
};

/// In the order in which the heap fills.
constexpr Spot heapSpots[CandyHeap::fullStage] = {
    {0.39f, 0.15f, -10}, {0.61f, 0.14f, 12}, {0.18f, 0.14f, -19}, {0.82f, 0.15f, 18},  {0.50f, 0.29f, 4},
    {0.29f, 0.28f, -16}, {0.71f, 0.29f, 14}, {0.40f, 0.41f, 9},   {0.61f, 0.40f, -12}, {0.50f, 0.50f, -3},
};
constexpr float heapHeight = 0.6f;
constexpr float candyInHeap = 0.38f;

Layout candy(std::string name, float side, bool followsScene) {
    return group(std::move(name), repeat(CandyPicture::layerCount, [](int) { return image("", "").fill(); }))
        .size(side)
        .with<CandyPicture>(followsScene);
}

} // namespace

Layout sceneCandy(std::string name, float side) {
    return candy(std::move(name), side, true);
}

Layout candyPreview(std::string name, float side) {
    return candy(std::move(name), side, false);
}

Layout candyHeap(std::string name, float width, int fillStage) {
    const auto candyAt = [=](int depth) {
        // Children are made in reverse, number 10 first, which is the order
        // CandyHeap::setFillStage counts on. Depth 7 gives candy 3 and the third spot.
        const int number = CandyHeap::fullStage - depth;
        const Spot& spot = heapSpots[number - 1];
        return sceneCandy("Candy" + std::to_string(number), candyInHeap * width)
            .at(spot.x * width, (heapHeight - spot.height) * width)
            .rotated(spot.degrees)
            .hidden(number > fillStage);
    };
    return group(std::move(name), repeat(CandyHeap::fullStage, candyAt))
        .size(width, heapHeight * width)
        .culled(candyInHeap * width)
        .with<CandyHeap>(fillStage);
}

} // namespace quorrin
