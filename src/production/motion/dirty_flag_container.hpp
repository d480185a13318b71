#pragma once

#include "core/amounts/idle_number.hpp"

#include <map>
#include <string>

namespace quorrin {

/// Remembers amounts by key, and notices when the whole number kept under a key changes.
class DirtyFlagContainer {
public:
    /// Stores the value; true unless it was already stored.
    bool isDirty(const std::string& key, int value);
    IdleNumber getValue(const std::string& key) const;
    void setValue(const std::string& key, const IdleNumber& value) { idleValues[key] = value; }
    bool hasValue(const std::string& key) const { return idleValues.contains(key); }

private:
    std::map<std::string, IdleNumber> idleValues;
    std::map<std::string, int> oldIntElementValues;
};

} // namespace quorrin
