#pragma once

#include "production_management/managers/manager_kinds.hpp"

#include <span>

namespace quorrin {

/// One row of a table by level. It holds from its level up to the next row's.
template <class T>
struct FromLevel {
    int level;
    T value;
};

/// Rows ascend; the first one also serves the levels below it.
template <class T, std::size_t rowCount>
constexpr T valueAtLevel(const FromLevel<T> (&table)[rowCount], int level) {
    std::size_t row = 0;
    while (row + 1 < rowCount && table[row + 1].level <= level)
        ++row;
    return table[row].value;
}

/// How strong a manager with this effect is in each rank.
struct EffectStrengths {
    ManagerEffect effect;
    float junior, professional, sage;
};

/// 0 for an effect that the table lacks.
constexpr float strengthOf(std::span<const EffectStrengths> table, ManagerTitle title, ManagerEffect effect) {
    for (const EffectStrengths& row : table) {
        if (row.effect != effect) continue;
        if (title == ManagerTitle::Sage) return row.sage;
        return title == ManagerTitle::Professional ? row.professional : row.junior;
    }
    return 0;
}

} // namespace quorrin
