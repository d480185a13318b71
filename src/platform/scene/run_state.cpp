/*
 * Registers the one running game's record holder and deletes its records youngest first.
 */
#include "platform/scene/run_state.hpp"

#include <stdexcept>

namespace quorrin {

RunStates::RunStates() {
    if (current) throw std::logic_error("Only one game can run at a time");
    current = this;
}

RunStates::~RunStates() {
    while (!records.empty()) {
        // Taken off the list before it is deleted, so its destructor still finds the older records
        // alive.
        const auto youngest = std::move(records.back());
        records.pop_back();
    }
    current = nullptr;
}

void RunStates::adopt(std::size_t slot, void* record, void (*deleter)(void*)) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = record;
    records.emplace_back(record, deleter);
}

} // namespace quorrin
