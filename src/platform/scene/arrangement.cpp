/*
 * Works out the size and pivot point of objects from the root down. arrange takes an object's size
 * as settled, asks outerSize what its children want, and hands each result to put, which recurses
 * into active children that are stale or resized. Measuring runs the other way: outerSize,
 * contentSize and flow call each other to build a size from the contents. Infinity stands for a
 * side without a limit.
 */
#include "platform/scene/arrangement.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/widgets/graphic.hpp"

#include <limits>

namespace quorrin {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
using Kind = Placement::Kind;

float fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? .5f : 1;
}

bool flows(const Object& parent, const Object& child) {
    return parent.placement().flow != Flow::None && child.placement().kind == Kind::Automatic;
}

} // namespace

void Arrangement::update(const Object& anyObjectOfTheScene) {
    Object& root = anyObjectOfTheScene.scene().root();
    // Only the root's flag is looked at here, and put is reached only through a parent being
    // arranged. A change deep down is therefore picked up only if its ancestors are stale or
    // resized too.
    if (root.box_.stale) arrange(root);
}

void Arrangement::arrange(Object& object) {
    object.box_.stale = false;
    const Placement& placement = object.placement_;
    const Vec2 size = object.box_.size;

    if (placement.flow != Flow::None) {
        const Vec2 room = size - placement.padding.total();
        std::vector<Slot> slots;
        const Vec2 spare = room - flow(object, room, slots);
        // In a row with room for 300 and contents of 200, centring along moves every slot by 50.
        // Across the line each slot is aligned by its own size.
        const float along = fraction(placement.along), across = fraction(placement.across);
        for (auto& [child, rect] : slots) {
            if (placement.flow == Flow::Row) rect.origin += {spare.x * along, (room.y - rect.size.y) * across};
            if (placement.flow == Flow::Column) rect.origin += {(room.x - rect.size.x) * across, spare.y * along};
            if (placement.flow == Flow::Grid) rect.origin += {spare.x * across, spare.y * along};
            put(*child, {rect.origin + placement.padding.origin(), rect.size});
        }
    }
    for (Object* child : object.children_) {
        // Children left out of the slots because they are inactive or doomed are skipped here as
        // well, and keep their old box.
        if (flows(object, *child)) continue;
        // A parent that is only a point sets its children no limits.
        const Vec2 room{size.x > 0 ? size.x : unbounded, size.y > 0 ? size.y : unbounded};
        const Vec2 outer = outerSize(*child, room);
        // A parent 100 wide, a child of 40 and an anchor of .5 give 30. In a parent of size 0 they
        // give -20, which centres the child on the point.
        put(*child, {(size - outer) * child->placement_.anchor, outer});
    }
}

void Arrangement::put(Object& object, Rect outer) {
    const Placement& placement = object.placement_;
    const Vec2 size = outer.size - placement.margin.total();
    if (size != object.box_.size) object.box_.stale = true;
    object.box_.size = size;
    object.box_.pivotPoint =
        placement.kind == Kind::Positioned ? Vec2{} : outer.origin + placement.margin.origin() + size * placement.pivot;
    // An inactive object stays stale, so it is arranged once it is put while active.
    if (object.box_.stale && object.active_) arrange(object);
}

Vec2 Arrangement::outerSize(Object& object, Vec2 room) {
    ArrangedBox& box = object.box_;
    // The cached size is valid for one room only; it is reused until measured is cleared or
    // another room is offered.
    if (box.measured && box.measuredFor == room) return box.measuredSize;

    const Placement& placement = object.placement_;
    const bool hasOwnSize = placement.flow != Flow::None || (object.graphic_ && object.graphic_->hasNaturalSize());
    // An automatic child outside any flow, with no size of its own, takes all the room it is
    // offered.
    const bool spreads = !hasOwnSize && placement.kind == Kind::Automatic && !flows(*object.parent_, object);
    const auto known = [&](Sizing sizing, float fixed, float available) {
        // An unbounded result means that the side must be measured from the content. That also
        // happens to Fill in a room without a limit.
        if (sizing == Sizing::Fixed) return fixed;
        return sizing == Sizing::Fill || spreads ? available : unbounded;
    };
    const Vec2 inner = room - placement.margin.total();
    Vec2 size{known(placement.width, placement.fixedSize.x, inner.x),
              known(placement.height, placement.fixedSize.y, inner.y)};
    if (size.x == unbounded || size.y == unbounded) {
        Vec2 content;
        if (placement.flow == Flow::None && hasOwnSize)
            content = object.graphic_->naturalSize(size, inner.x);
        else if (hasOwnSize || (placement.kind != Kind::Positioned && !spreads))
            content = contentSize(object, {size.x == unbounded ? inner.x : size.x, size.y});
        size = {size.x == unbounded ? content.x : size.x, size.y == unbounded ? content.y : size.y};
    }
    box.measured = true;
    box.measuredFor = room;
    return box.measuredSize = size + placement.margin.total();
}

Vec2 Arrangement::contentSize(Object& object, Vec2 room) {
    const Vec2 padding = object.placement_.padding.total();
    if (object.placement_.flow != Flow::None) {
        std::vector<Slot> slots;
        return flow(object, room - padding, slots) + padding;
    }
    Vec2 largest;
    for (Object* child : object.children_) {
        // Children placed in other ways do not widen their parent.
        if (child->placement_.kind != Kind::Automatic) continue;
        const Vec2 size = outerSize(*child, room);
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    return largest;
}

Vec2 Arrangement::flow(Object& object, Vec2 room, std::vector<Slot>& slots) {
    for (Object* child : object.children_)
        if (child->active_ && !child->doomed_ && flows(object, *child)) slots.push_back({child, {}});
    // Also protects flowInLine, where size() - 1 would wrap around for an empty list.
    if (slots.empty()) return {};
    return object.placement_.flow == Flow::Grid ? flowInGrid(object, room, slots) : flowInLine(object, room, slots);
}

// Measures in two passes, because fillers and squeezed slots need to know what the others leave
// over. The member pointers let one body serve rows and columns.
Vec2 Arrangement::flowInLine(const Object& object, Vec2 room, std::vector<Slot>& slots) {
    const bool isRow = object.placement_.flow == Flow::Row;
    const float gap = object.placement_.gap;
    const auto along = isRow ? &Vec2::x : &Vec2::y;
    const auto across = isRow ? &Vec2::y : &Vec2::x;
    const auto sizing = [&](const Slot& slot) {
        return isRow ? slot.object->placement_.width : slot.object->placement_.height;
    };
    const auto measure = [&](Slot& slot, float length) {
        Vec2 offered = room;
        offered.*along = length;
        slot.rect.size = outerSize(*slot.object, offered);
        return slot.rect.size.*along;
    };
    const auto squeezes = [&](const Slot& slot) {
        const Graphic* graphic = slot.object->graphic_;
        return isRow && sizing(slot) == Sizing::Content && (!graphic || graphic->canBeSqueezed());
    };

    float spare = room.*along - gap * static_cast<float>(slots.size() - 1);
    float squeezable = 0;
    int fillers = 0;
    for (Slot& slot : slots) {
        if (sizing(slot) == Sizing::Fill) {
            ++fillers;
            continue;
        }
        spare -= measure(slot, isRow ? room.x : unbounded);
        if (squeezes(slot)) squeezable += slot.rect.size.x;
    }
    Vec2 total;
    for (Slot& slot : slots) {
        if (sizing(slot) == Sizing::Fill)
            measure(slot, std::max(0.0f, spare) / static_cast<float>(fillers));
        else if (spare < -.5f && squeezable > 0 && squeezes(slot)) // Long translations share the shortfall.
            measure(slot, slot.rect.size.x * std::max(.2f, 1 + spare / squeezable));
        slot.rect.origin.*along = total.*along;
        total.*along += slot.rect.size.*along + gap;
        total.*across = std::max(total.*across, slot.rect.size.*across);
    }
    // Takes back the gap added after the last slot.
    total.*along -= gap;
    return total;
}

Vec2 Arrangement::flowInGrid(const Object& object, Vec2 room, std::vector<Slot>& slots) {
    const int columns = object.placement_.columns;
    const Vec2 gap{object.placement_.gap, object.placement_.gap};
    Vec2 cell;
    for (Slot& slot : slots) {
        // A room of 320 with 3 columns and gaps of 10 offers 330 / 3 - 10 = 100. columns must be
        // at least 1, as it is a divisor here and below.
        slot.rect.size = outerSize(*slot.object, {(room.x + gap.x) / static_cast<float>(columns) - gap.x, unbounded});
        cell = {std::max(cell.x, slot.rect.size.x), std::max(cell.y, slot.rect.size.y)};
    }
    int count = 0;
    for (Slot& slot : slots) {
        // Cells are as large as the largest child, and smaller children are centred in theirs.
        slot.rect.origin = (cell + gap) * Vec2{count % columns, count / columns} + (cell - slot.rect.size) / 2;
        ++count;
    }
    // Rows are rounded up: 7 children in 3 columns give 9 / 3 = 3. The width counts all columns,
    // even unfilled ones.
    return (cell + gap) * Vec2{columns, (count + columns - 1) / columns} - gap;
}

} // namespace quorrin
