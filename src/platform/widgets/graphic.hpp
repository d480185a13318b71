#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The part of an object that is drawn. An object has at most one.
class Graphic : public Component {
public:
    virtual bool hasNaturalSize() const = 0;
    /// The size it would like, given the sides that are already `known` (the others are infinite).
    virtual Vec2 naturalSize(Vec2 known, float maxWidth) const = 0;
    virtual bool canBeSqueezed() const = 0;
    virtual void paint(Painter& painter, Stamp stamp) const = 0;
    /// Whether it paints every pixel of its rectangle in an opaque colour, hiding all that lies below.
    virtual bool isOpaque() const { return false; }

protected:
    /// Call when the content changes: it must be rasterised and perhaps measured again.
    void changed(bool affectsSize);
    /// Stands for the content in the painter's cache.
    std::size_t key() const;
    virtual std::string describeContent() const = 0;

private:
    mutable std::size_t key_ = 0;
};

} // namespace quorrin
