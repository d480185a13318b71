/*
 * Draws whole numbers, fractions and ids from one generator in the run's state, so that the seed
 * and the order of calls fix the results, unless scripted whole numbers are waiting.
 */
#include "platform/services/random.hpp"

#include "platform/scene/run_state.hpp"
#include "platform/services/log.hpp"

#include <fmt/core.h>
#include <random>

namespace quorrin::Random {
namespace {

struct Chance {
    std::mt19937_64 generator;
    std::vector<int> scripted;
};

std::uint64_t bits() {
    return runState<Chance>().generator();
}

} // namespace

int range(int min, int max) {
    if (auto& scripted = runState<Chance>().scripted; !scripted.empty()) {
        const int draw = scripted.front();
        scripted.erase(scripted.begin());
        // Such a draw is logged but still returned.
        if (draw < min || (draw >= max && draw != min))
            Log::error(fmt::format("The scripted draw {} is outside [{}, {})", draw, min, max));
        return draw;
    }
    if (max <= min) return min;
    // The 64-bit width cannot overflow; in [-5, 5), bits of 23 give -2.
    return static_cast<int>(min + static_cast<std::int64_t>(bits() % (std::int64_t{max} - min)));
}

float range(float min, float max) {
    // 24 bits fit a float exactly; all ones give 1, and thus `max`.
    return min + (max - min) * (static_cast<float>(bits() >> 40) / 0xffffff);
}

std::string uniqueId() {
    const std::uint64_t high = bits(), low = bits();
    // The fourth group runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffff'ffff'ffff);
}

void seed(std::uint64_t seed) {
    runState<Chance>().generator.seed(seed);
}

void script(std::vector<int> draws) {
    runState<Chance>().scripted = std::move(draws);
}

} // namespace quorrin::Random
