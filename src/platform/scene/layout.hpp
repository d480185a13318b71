#pragma once

#include "platform/scene/scenes.hpp"

namespace quorrin {

class Layout;
using Layouts = std::vector<Layout>;

/// The recipe for an object and its subtree. It is a cheap value: every modifier returns a new Layout, and one
/// Layout serves as the template for any number of copies.
///
/// Left alone, an object is centred in its parent or takes the next place in its row, column or grid. Pictures,
/// texts, rows and columns are as large as their content; a plain group or box spreads over its parent.
class [[nodiscard]] Layout {
public:
    Layout named(std::string name) const;
    Layout hidden(bool isHidden = true) const;
    /// Appends children; later ones are drawn over earlier ones.
    Layout holding(Layouts children) const;

    // Place. Both `at` and `anchor` take the object out of its parent's row, column or grid.
    /// Puts the pivot here, measured from the parent's top left corner. A group with no size becomes a point.
    Layout at(float x, float y) const;
    /// Lays this point of the object on the same point of its parent, then shifts it.
    Layout anchor(Vec2 point, float dx = 0, float dy = 0) const;
    Layout offset(float dx, float dy) const;
    /// The point that `at` places and about which the object turns and scales.
    Layout pivot(Vec2 point) const;
    Layout scaled(float x, float y) const;
    Layout scaled(float scale) const { return scaled(scale, scale); }
    Layout rotated(float degrees) const;

    // Size. To fill is to take all the room of the parent or, along a row or column, a share of what is left.
    Layout size(float width, float height) const;
    Layout size(float side) const { return size(side, side); }
    Layout width(float width) const;
    Layout height(float height) const;
    Layout fillWidth() const;
    Layout fillHeight() const;
    Layout fill() const { return fillWidth().fillHeight(); }
    Layout margin(Insets margin) const;
    Layout margin(float horizontal, float vertical) const {
        return margin({horizontal, vertical, horizontal, vertical});
    }

    // Children. Hidden ones take no room.
    Layout asRow(float gap = 16) const;
    Layout asColumn(float gap = 16) const;
    Layout asGrid(int columns, float gap = 16) const;
    Layout gap(float gap) const;
    Layout padding(Insets padding) const;
    Layout padding(float horizontal, float vertical) const {
        return padding({horizontal, vertical, horizontal, vertical});
    }
    /// Where the children gather along the direction of flow, and where each sits across it. Both default to Centre.
    Layout justify(Align along) const;
    Layout align(Align across) const;

    // Appearance and input; see the fields of Object.
    Layout alpha(float alpha) const;
    Layout grey() const;
    Layout moving(Motion motion) const;
    Layout clipped() const;
    Layout culled(float margin) const;
    Layout sortingOrder(int order) const;
    Layout sortingGroup() const;
    Layout blocksInput() const;
    Layout ignoresInput() const;

    /// Adds a component, made from these constructor arguments.
    template <class T, class... Args>
    Layout with(Args... args) const {
        return withComponent([=]() -> Component* { return new T(args...); });
    }
    /// Sets fields of this object's T once the whole tree stands, before any creation step; look-ups work here.
    template <class T, class Wiring>
    Layout wire(Wiring wiring) const {
        return whenBuilt([wiring](Object& object) { wiring(*object.get<T>()); });
    }
    /// Sets the step order of the component added last.
    Layout stepOrder(int order) const;

    /// Makes this a button and binds its click to the nearest T: on an ancestor, else in this scene, else anywhere.
    template <class T, class Action>
    Layout onClick(Action action) const {
        return onClicked([action](Object& button) { action(*nearest<T>(button)); });
    }
    template <class T, class Result>
    Layout onClick(Result (T::*method)()) const {
        return onClick<T>([method](T& target) { (target.*method)(); });
    }
    Layout onClicked(std::function<void(Object& button)> action) const;

    /// Changes the object as it is built, or once the whole tree stands.
    Layout then(std::function<void(Object&)> change) const;
    Layout whenBuilt(std::function<void(Object&)> change) const;

    template <class T>
    static Handle<T> nearest(Object& from) {
        if (auto above = from.getInParent<T>()) return above;
        if (auto inScene = from.scene().root().getInChildren<T>()) return inScene;
        return Scenes::findComponent<T>();
    }

private:
    friend class Object;
    struct Step;
    using Wirings = std::vector<std::pair<Object*, const std::function<void(Object&)>*>>;

    Layout withComponent(std::function<Component*()> make) const;
    Layout append(Step step) const;
    Object& buildUnder(Object& parent) const;
    static void apply(const Step* step, Object& object, Wirings& wirings);

    std::shared_ptr<const Step> last;
};

// Wrappers that only arrange things need no name, and then do not show up in paths.
Layout group(std::string name, Layouts children = {});
Layout row(std::string name, Layouts children);
Layout column(std::string name, Layouts children);
Layout grid(std::string name, int columns, Layouts children);
Layout group(std::initializer_list<Layout> children);
Layout row(std::initializer_list<Layout> children);
Layout column(std::initializer_list<Layout> children);
/// Empty room that pushes its neighbours in a row apart.
Layout spacer();

/// The layouts that `make` gives for 0 to count - 1.
Layouts repeat(int count, const std::function<Layout(int)>& make);

} // namespace quorrin
