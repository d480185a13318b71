/*
 * Remembers the last value per key, both to detect changes and to hand back stored results.
 */
#include "production/motion/dirty_flag_container.hpp"

#include "core/logging/orvel_logger.hpp"

#include <utility>

namespace quorrin {

bool DirtyFlagContainer::isDirty(const std::string& key, int value) {
    // An existing entry keeps its old value here, so the exchange below can compare it with the
    // new one and replace it. A key's first value counts as a change.
    const auto [entry, isNew] = oldIntElementValues.try_emplace(key, value);
    return isNew || std::exchange(entry->second, value) != value;
}

IdleNumber DirtyFlagContainer::getValue(const std::string& key) const {
    if (const auto entry = idleValues.find(key); entry != idleValues.end()) return entry->second;
    OrvelLogger::Error("DirtyFlagContainer.getValue(" + key + "): key not found");
    return 0;
}

} // namespace quorrin
