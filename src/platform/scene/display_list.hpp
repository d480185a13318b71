#pragma once

#include "platform/graphics/painter.hpp"

#include <functional>

namespace quorrin {

class Object;

/// Everything that is on screen at this moment, back to front. Drawing and hit-testing both read it, so what the
/// player sees is what the player hits. It must not be kept beyond the call that made it.
class DisplayList {
public:
    DisplayList();

    /// The graphics are asked what they draw only once; painting the list again hands the painter the same draws.
    void paint(Painter& painter) const;
    /// Sums up everything that painting would draw: two lists with the same fingerprint draw the same picture.
    std::uint64_t fingerprint() const;
    /// The topmost object that takes a tap at this point.
    Object* hit(Vec2 point) const;
    /// Calls back with each object that is drawn or blocks taps, back to front, and where it lands.
    void forEach(const std::function<void(const Object&, const Stamp&)>& visit) const;

private:
    struct Item {
        Object* object;
        Stamp stamp;
        bool takesInput;
    };
    struct Deferred {
        Object* object;
        Item parent;
        int order;
    };

    /// One thing that painting draws. What it points to belongs to a graphic, which outlives the list.
    struct Draw {
        enum class Kind : std::uint8_t { Picture = 1, Box, Text } kind;
        const void* content;
        std::size_t key;
        Stamp stamp;
    };
    class Recorder;

    struct Spares;
    static Spares& spares();

    void visit(Object& object, const Item& parent, std::vector<Deferred>& deferred);
    void visitChildren(const Item& item, std::vector<Deferred>& deferred);
    /// Visits the children, putting off into `later` those that are sorted: `deferred` itself unless the item is a
    /// sorting group, which then draws them in order.
    void visitChildrenOf(const Item& item, std::vector<Deferred>& later, std::vector<Deferred>& deferred);

    /// Asks the graphics what they draw, the first time it is needed.
    const std::vector<Draw>& recorded() const;

    std::vector<Item> items;
    mutable std::vector<Draw> draws;
    mutable bool isRecorded = false;
};

} // namespace quorrin
