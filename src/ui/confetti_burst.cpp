/*
 * Sends 42 pictures out of one point, each along a path computed from the elapsed time alone.
 * Nothing is random or stored between frames, so a burst of the same reach looks the same each
 * time. confettiBurst picks direction and distance from a piece's index, and flight turns them
 * into a pose.
 */
#include "ui/confetti_burst.hpp"

#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

constexpr int pieceCount = 42;
constexpr float flightSeconds = 1.8f;
/// Radians. Stepping by it spreads any number of pieces evenly without looking regular.
constexpr float goldenAngle = 2.39996f;
constexpr const char* shapes[] = {"confetti-pink", "star",    "confetti-blue",
                                  "confetti-gold", "sparkle", "confetti-green"};

Motion flight(Vec2 way, float fall, float degrees) {
    return [=](float seconds) {
        const float t = std::min(seconds / flightSeconds, 1.0f);
        // Fast at first, then slowing: halfway through, a piece has covered 94% of its way but
        // only a quarter of its fall. It stays opaque for the first two thirds, 1.2 seconds, then
        // fades out.
        const float flown = 1 - std::pow(1 - t, 4.0f);
        return Pose{.offset = way * flown + Vec2{0, fall * t * t},
                    .rotation = degrees * t,
                    .alpha = std::min(1.0f, 3 * (1 - t))};
    };
}

} // namespace

Layout confettiBurst(std::string name, float reach) {
    const auto piece = [reach](int index) {
        const float angle = goldenAngle * index;
        // The square root keeps the pieces equally dense from middle to rim. The first flies about
        // 0.31 of `reach`, the last about 1.04.
        const float distance = reach * std::sqrt((index + 4.0f) / pieceCount);
        return image(std::string("collectibles/ceremony/") + shapes[index % std::size(shapes)])
            .at(0, 0)
            .moving(flight(Vec2{std::cos(angle), std::sin(angle)} * distance, reach / 2, 500 * std::cos(angle)));
    };
    return group(std::move(name), repeat(pieceCount, piece)).size(0).ignoresInput();
}

} // namespace quorrin
