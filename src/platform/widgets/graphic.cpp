/*
 * Keeps a hash of the described content, worked out on demand and forgotten on each change; 0
 * means it is not known.
 */
#include "platform/widgets/graphic.hpp"

namespace quorrin {

void Graphic::changed(bool affectsSize) {
    key_ = 0;
    const Placement& placement = object().placement();
    // With both sides fixed, the content cannot alter the layout.
    if (affectsSize && (placement.width != Sizing::Fixed || placement.height != Sizing::Fixed))
        object().invalidateLayout();
}

std::size_t Graphic::key() const {
    if (key_ == 0) key_ = std::hash<std::string>()(describeContent());
    return key_;
}

} // namespace quorrin
