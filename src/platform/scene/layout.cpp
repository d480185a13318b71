/*
 * Records how to make a tree of objects as a chain of steps, and replays that chain to build it.
 * Each modifier leaves the layout it is called on unchanged and returns a new one with one more
 * step at its end. buildUnder() runs the chain from its first step, makes child objects as it
 * meets them, and runs the changes given to whenBuilt() once the whole tree stands. The order of
 * modifiers therefore matters: where two set the same property, the later one wins.
 */
#include "platform/scene/layout.hpp"

#include "platform/services/log.hpp"
#include "platform/widgets/button.hpp"

namespace quorrin {

/// One modifier. Steps link backwards, so layouts that begin alike share their beginning.
struct Layout::Step {
    // Empty in a step that only holds children.
    std::function<void(Object&)> change;
    bool waitsForTree = false;
    Layouts children;
    std::shared_ptr<const Step> previous;
};

Layout Layout::append(Step step) const {
    step.previous = last;
    Layout result;
    result.last = std::make_shared<const Step>(std::move(step));
    return result;
}

// The recursion reaches the first step before it changes anything, so changes run in the order in
// which they were written. `wirings` points into the steps, which the layout being built keeps
// alive.
void Layout::apply(const Step* step, Object& object, Wirings& wirings) {
    if (!step) return;
    apply(step->previous.get(), object, wirings);
    if (step->waitsForTree)
        wirings.emplace_back(&object, &step->change);
    else if (step->change)
        step->change(object);
    // An empty layout still makes a plain object. A wiring written before holding() runs ahead of
    // the children's wirings, one written after it runs behind them.
    for (const Layout& child : step->children)
        apply(child.last.get(), *new Object(object.scene(), &object), wirings);
}

Object& Layout::buildUnder(Object& parent) const {
    Object& object = *new Object(parent.scene(), &parent);
    object.underConstruction_ = true;
    Wirings wirings;
    apply(last.get(), object, wirings);
    // A wiring that throws, for instance by going through an empty handle, is logged, and the
    // others still run.
    for (const auto& [target, wiring] : wirings) {
        try {
            (*wiring)(*target);
        } catch (const std::exception& failure) {
            Log::error("Wiring " + target->path() + " failed: " + failure.what());
        }
    }
    // Set on the root alone, from before the first step until after the last wiring; wake() comes
    // only once it is cleared.
    object.underConstruction_ = false;
    object.wake();
    return object;
}

// `change` runs once for each object built from the layout, so it must not use up what it
// captured.
Layout Layout::then(std::function<void(Object&)> change) const {
    return append({.change = std::move(change)});
}

Layout Layout::whenBuilt(std::function<void(Object&)> change) const {
    return append({.change = std::move(change), .waitsForTree = true});
}

Layout Layout::holding(Layouts children) const {
    return append({.children = std::move(children)});
}

// `make` is called for each object built, and must return a new component every time.
Layout Layout::withComponent(std::function<Component*()> make) const {
    return then([make = std::move(make)](Object& object) { object.attach(make()); });
}

// Applies to the component attached last, so it must come after the modifier that attaches one:
// back() needs a list that is not empty.
Layout Layout::stepOrder(int order) const {
    return then([order](Object& object) { object.components().back()->stepOrder = order; });
}

// Uses the object's button if it has one, so several calls add their actions to the same button.
Layout Layout::onClicked(std::function<void(Object&)> action) const {
    return then([action = std::move(action)](Object& object) {
        const Handle<Button> button = object.get<Button>() ? object.get<Button>() : object.add<Button>();
        button->onClick.add(button, [&object, action] { action(object); });
    });
}

Layout Layout::named(std::string name) const {
    return then([name = std::move(name)](Object& object) { object.setName(name); });
}

Layout Layout::hidden(bool isHidden) const {
    return then([isHidden](Object& object) { object.active_ = !isHidden; });
}

Layout Layout::at(float x, float y) const {
    return then([=](Object& object) {
        object.editPlacement().kind = Placement::Kind::Positioned;
        object.setPosition({x, y});
    });
}

Layout Layout::anchor(Vec2 point, float dx, float dy) const {
    return then([=](Object& object) {
        object.editPlacement().kind = Placement::Kind::Anchored;
        object.editPlacement().anchor = point;
        object.setPosition({dx, dy});
    });
}

// Adds to the position set so far: at(10, 20).offset(5, 0) gives 15, 20, while an at() that comes
// later replaces the offset.
Layout Layout::offset(float dx, float dy) const {
    return then([=](Object& object) { object.setPosition(object.position() + Vec2{dx, dy}); });
}

Layout Layout::pivot(Vec2 point) const {
    return then([=](Object& object) { object.editPlacement().pivot = point; });
}

Layout Layout::scaled(float x, float y) const {
    return then([=](Object& object) { object.setScale({x, y}); });
}

Layout Layout::rotated(float degrees) const {
    return then([=](Object& object) { object.setRotation(degrees); });
}

Layout Layout::size(float width, float height) const {
    return then([=](Object& object) { object.setSize({width, height}); });
}

Layout Layout::width(float width) const {
    return then([=](Object& object) {
        object.editPlacement().width = Sizing::Fixed;
        object.editPlacement().fixedSize.x = width;
    });
}

Layout Layout::height(float height) const {
    return then([=](Object& object) {
        object.editPlacement().height = Sizing::Fixed;
        object.editPlacement().fixedSize.y = height;
    });
}

Layout Layout::fillWidth() const {
    return then([](Object& object) { object.editPlacement().width = Sizing::Fill; });
}

Layout Layout::fillHeight() const {
    return then([](Object& object) { object.editPlacement().height = Sizing::Fill; });
}

Layout Layout::margin(Insets margin) const {
    return then([=](Object& object) { object.editPlacement().margin = margin; });
}

Layout Layout::gap(float gap) const {
    return then([=](Object& object) { object.editPlacement().gap = gap; });
}

Layout Layout::padding(Insets padding) const {
    return then([=](Object& object) { object.editPlacement().padding = padding; });
}

Layout Layout::justify(Align along) const {
    return then([=](Object& object) { object.editPlacement().along = along; });
}

Layout Layout::align(Align across) const {
    return then([=](Object& object) { object.editPlacement().across = across; });
}

// Overwrites the gap as well, so a gap() written before it is lost; row() and column() can be
// followed by gap().
Layout Layout::asRow(float gap) const {
    return then([=](Object& object) {
        object.editPlacement().flow = Flow::Row;
        object.editPlacement().gap = gap;
    });
}

Layout Layout::asColumn(float gap) const {
    return then([=](Object& object) {
        object.editPlacement().flow = Flow::Column;
        object.editPlacement().gap = gap;
    });
}

Layout Layout::asGrid(int columns, float gap) const {
    return then([=](Object& object) {
        Placement& placement = object.editPlacement();
        placement.flow = Flow::Grid;
        // A count of zero or less becomes one column.
        placement.columns = std::max(1, columns);
        placement.gap = gap;
    });
}

// Multiplies down the tree: 0.5 inside 0.5 is drawn at 0.25.
Layout Layout::alpha(float alpha) const {
    return then([=](Object& object) { object.alpha = alpha; });
}

Layout Layout::grey() const {
    return then([](Object& object) { object.grey = true; });
}

Layout Layout::moving(Motion motion) const {
    return then([motion = std::move(motion)](Object& object) { object.play(motion); });
}

// The display list also treats a clipping object as a sorting group, and skips its children when
// none of its box can be seen. A rotated object clips to the upright bounds of its box.
Layout Layout::clipped() const {
    return then([](Object& object) { object.clipsChildren = true; });
}

// Outside the clip area by more than the margin, the object is skipped with all its children, so
// the margin must cover whatever sticks out of its box. A negative margin turns the test off.
Layout Layout::culled(float margin) const {
    return then([=](Object& object) { object.cullMargin = margin; });
}

// Only orders above 0 are sorted: siblings with 2, 0 and 1 are drawn as 0, 1, 2. A negative order
// stays in its place among the children, like 0, and does not move behind them.
Layout Layout::sortingOrder(int order) const {
    return then([=](Object& object) { object.sortingOrder = order; });
}

// Keeps the orders inside to themselves: a child with order 100 in a group of order 0 is still
// drawn before the group's sibling of order 1.
Layout Layout::sortingGroup() const {
    return then([](Object& object) { object.isSortingGroup = true; });
}

// Takes taps within its box even without a graphic.
Layout Layout::blocksInput() const {
    return then([](Object& object) { object.blocksInput = true; });
}

// Holds for the whole subtree: a descendant that blocks input takes no taps either.
Layout Layout::ignoresInput() const {
    return then([](Object& object) { object.takesInput = false; });
}

Layout group(std::string name, Layouts children) {
    return Layout().named(std::move(name)).holding(std::move(children));
}

Layout row(std::string name, Layouts children) {
    return group(std::move(name), std::move(children)).asRow();
}

Layout column(std::string name, Layouts children) {
    return group(std::move(name), std::move(children)).asColumn();
}

Layout grid(std::string name, int columns, Layouts children) {
    return group(std::move(name), std::move(children)).asGrid(columns);
}

Layout group(std::initializer_list<Layout> children) {
    return group("", children);
}

Layout row(std::initializer_list<Layout> children) {
    return row("", children);
}

Layout column(std::initializer_list<Layout> children) {
    return column("", children);
}

Layout spacer() {
    return Layout().fillWidth();
}

// Calls `make` at once, not when the layouts are built: a count of 3 passes 0, 1 and 2, and zero
// or less gives an empty list.
Layouts repeat(int count, const std::function<Layout(int)>& make) {
    Layouts layouts;
    for (int i = 0; i < count; ++i)
        layouts.push_back(make(i));
    return layouts;
}

} // namespace quorrin
