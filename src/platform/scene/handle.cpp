#include "platform/scene/handle.hpp"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorrin {
namespace {

/// Blocks of lives, never given back; the room of a freed life goes to the front of the free list. Handles are used
/// on the game's thread only, as their counts are.
struct FreeLife {
    FreeLife* next;
};
static_assert(sizeof(Tracked::Life) >= sizeof(FreeLife) && sizeof(Tracked::Life) % alignof(FreeLife) == 0);

FreeLife* freeLives = nullptr;

} // namespace

void* Tracked::Life::operator new(std::size_t) {
    if (!freeLives) {
        constexpr size_t perBlock = 1024;
        auto* block = static_cast<std::byte*>(::operator new(perBlock * sizeof(Life)));
        for (size_t i = perBlock; i-- > 0;)
            freeLives = new (block + i * sizeof(Life)) FreeLife{freeLives};
    }
    return std::exchange(freeLives, freeLives->next);
}

void Tracked::Life::operator delete(void* life) {
    freeLives = new (life) FreeLife{freeLives};
}

Tracked::~Tracked() {
    emptyHandles();
    release(life_);
}

void Tracked::release(Life* life) {
    if (--life->references == 0) delete life;
}

void throwEmptyHandle(const char* where) {
    const std::string signature = where;
    throw std::logic_error("empty handle " + signature.substr(std::min(signature.find('['), signature.size())));
}

} // namespace quorrin
