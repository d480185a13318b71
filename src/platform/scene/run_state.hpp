#pragma once

#include <memory>
#include <vector>

namespace quorrin {

/// Owns one record of every type that a run of the game has asked for.
class RunStates {
public:
    RunStates();
    ~RunStates();
    RunStates(const RunStates&) = delete;
    RunStates& operator=(const RunStates&) = delete;

    template <class T>
    static T& get() {
        static const std::size_t slot = slotCount++;
        if (slot >= current->slots.size() || !current->slots[slot])
            current->adopt(slot, new T(), [](void* record) { delete static_cast<T*>(record); });
        return *static_cast<T*>(current->slots[slot]);
    }

    /// Whether a game is running at all; plain rules may be used without one.
    static bool exist() { return current != nullptr; }

private:
    void adopt(std::size_t slot, void* record, void (*deleter)(void*));

    static inline RunStates* current = nullptr;
    static inline std::size_t slotCount = 0;
    std::vector<void*> slots;
    std::vector<std::unique_ptr<void, void (*)(void*)>> records;
};

/// The running game's one T, made on first use. This is where class-wide state lives: it outlasts scenes and
/// ends with the run, so a restarted game begins clean.
template <class T>
T& runState() {
    return RunStates::get<T>();
}

} // namespace quorrin
