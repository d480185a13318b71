#include "platform/scene/handle.hpp"

#include <stdexcept>
#include <string>

namespace quorrin {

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
