#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The run's source of chance.
namespace quorrin::Random {

/// From `min` up to, but never, `max`; `min` if the range is empty.
int range(int min, int max);
/// From `min` to `max`.
float range(float min, float max);
/// A new id in the 36-character hyphenated form.
std::string uniqueId();

template <class T>
void shuffle(std::vector<T>& items) {
    for (int left = static_cast<int>(items.size()); left > 1; --left)
        std::swap(items[left - 1], items[range(0, left)]);
}

void seed(std::uint64_t seed);
/// For tests: the next draws of whole numbers give exactly these.
void script(std::vector<int> draws);

} // namespace quorrin::Random
