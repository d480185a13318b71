/*
 * Keeps a tree in which parents own their children, and finds names, components and geometry in
 * it. Layout changes mark boxes stale from the object up to its root, and the public size and
 * transform queries update the arrangement before reading a box. Changes of activity, parent or
 * components end in wake, which collects the components concerned for the Scheduler.
 */
#include "platform/scene/object.hpp"

#include "platform/scene/arrangement.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/layout.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/log.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/graphic.hpp"

#include <fmt/core.h>

namespace quorrin {

// A child counts as hidden until a wake reaches it; a root has nothing to inherit from, so it
// starts active with the canvas as its box.
Object::Object(Scene& scene, Object* parent) : scene_(&scene), parent_(parent) {
    if (parent) {
        parent->children_.push_back(this);
        parent->invalidateLayout();
    } else {
        activeInHierarchy_ = true;
        box_.size = canvasSize;
        placement_.pivot = Anchor::TopLeft;
    }
}

// Leaves the parent's list alone, so a child deleted on its own must be detached first. The loop
// relies on this: children that erased themselves would change children_ under it.
Object::~Object() {
    emptyHandles();
    for (Object* child : children_)
        delete child;
}

std::string Object::path() const {
    if (!parent_) return name_;
    return name_.empty() ? parent_->path() : parent_->path() + "/" + name_;
}

Handle<Object> Object::childAt(int index) const {
    if (index >= 0 && index < childCount()) return children_[index];
    Log::error(fmt::format("{} has no child {}", path(), index));
    return {};
}

int Object::siblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already erased, so childCount marks the end: moving A of A, B, C to 1 gives B,
    // A, C, and 9 puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), this);
    parent_->invalidateLayout();
}

void Object::detach() {
    std::erase(parent_->children_, this);
    parent_->invalidateLayout();
}

void Object::setParent(Object& parent) {
    detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    // Each object stores its own scene, so the whole subtree is rewritten. The new parent must lie
    // outside this subtree, or the walk would never end.
    for (std::vector<Object*> open{this}; !open.empty();) {
        Object* next = open.back();
        open.pop_back();
        next->scene_ = parent.scene_;
        open.insert(open.end(), next->children_.begin(), next->children_.end());
    }
    invalidateLayout();
    wake();
}

Handle<Object> Object::instantiate(const Layout& layout) {
    return &layout.buildUnder(*this);
}

void Object::destroy() {
    if (std::exchange(doomed_, true)) return;
    invalidateLayout();
    runState<Scheduler>().destroyLater(*this);
}

Handle<Object> Object::tryChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    // Breadth first, by index because the queue grows during the loop. For "A/B", an A with no B
    // below it does not end the search: its children are queued and other As are tried. A doomed
    // object is passed over with its subtree.
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Object* candidate : queue[next]->children_) {
            if (candidate->doomed_) continue;
            if (candidate->name_ == first) {
                if (slash == std::string_view::npos) return candidate;
                if (auto found = candidate->tryChild(path.substr(slash + 1))) return found;
            }
            if (!candidate->children_.empty()) queue.push_back(candidate);
        }
    }
    return {};
}

Handle<Object> Object::child(std::string_view childPath) const {
    Handle<Object> found = tryChild(childPath);
    if (!found) Log::error(fmt::format("No object \"{}\" below {}", childPath, path()));
    return found;
}

void Object::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Hidden children take no room, so in a row, column or grid the siblings shift. Under a parent
    // without flow, ancestors are marked again only if this box is still stale.
    if (parent_ && (box_.stale || parent_->placement_.flow != Flow::None)) invalidateLayout();
    wake();
}

void Object::wake() {
    // Nothing is passed on while this object or an ancestor is being built.
    for (const Object* object = this; object; object = object->parent_)
        if (object->underConstruction_) return;
    std::vector<Component*> changed;
    inherit(changed);
    runState<Scheduler>().refresh(std::move(changed));
}

void Object::inherit(std::vector<Component*>& changed) {
    const bool wasShown = activeInHierarchy_;
    activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Hidden before and after means nothing below changes, so the walk stops. Shown before and
    // after goes on, which is how a component added to a visible object gets reported.
    if (!wasShown && !activeInHierarchy_) return;
    if (!wasShown) motionStart_ = Time::now();
    for (const auto& component : components_)
        changed.push_back(component.get());
    for (Object* child : children_)
        child->inherit(changed);
}

void Object::attach(Component* component) {
    components_.emplace_back(component);
    component->object_ = this;
    mayChangeLook_ = true;
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
        graphic_ = graphic;
        invalidateLayout();
    }
}

Tracked::Life* Object::lifeOf(Component* component) {
    return component ? component->life() : nullptr;
}

// Descendants are searched depth first: a match deep below the first child wins over one on the
// second child itself, unlike the nearest-first order of tryChild.
Component* Object::search(Matcher matcher, Reach reach) const {
    for (const auto& component : components_)
        if (matcher(component.get())) return component.get();
    if (reach == Reach::Ancestors && parent_) return parent_->search(matcher, reach);
    if (reach == Reach::Descendants)
        for (const Object* child : children_)
            if (Component* found = child->search(matcher, reach)) return found;
    return nullptr;
}

Component* Object::require(Matcher matcher, const std::type_info& type) const {
    Component* found = search(matcher, Reach::Descendants);
    if (!found) Log::error(fmt::format("{} has no {}", path(), typeName(type)));
    return found;
}

void Object::gather(Matcher matcher, std::vector<Component*>& found) const {
    for (const auto& component : components_)
        if (matcher(component.get())) found.push_back(component.get());
    for (const Object* child : children_)
        child->gather(matcher, found);
}

void Object::invalidateLayout() {
    for (Object* object = this; object; object = object->parent_) {
        object->box_.stale = true;
        object->box_.measured = false;
    }
}

// The call marks the layout stale, not the writes that follow, so fetch the reference anew for
// each change.
Placement& Object::editPlacement() {
    invalidateLayout();
    return placement_;
}

Vec2 Object::size() const {
    Arrangement::update(*this);
    return box_.size;
}

void Object::setSize(Vec2 size) {
    const bool isFixed = placement_.width == Sizing::Fixed && placement_.height == Sizing::Fixed;
    if (isFixed && placement_.fixedSize == size) return;
    Placement& placement = editPlacement();
    placement.width = placement.height = Sizing::Fixed;
    box_.size = placement.fixedSize = size;
}

// Reads box_ as it stands, so callers update the arrangement first. With a size of 200 by 100 and
// a centred pivot, the pivot is the object's own point (100, 50).
Transform Object::localTransform(const Pose& extra) const {
    return Transform::place(box_.pivotPoint + position_ + extra.offset, box_.size * placement_.pivot,
                            scale_ * extra.scale, rotation_ + extra.rotation);
}

Transform Object::worldTransform() const {
    Arrangement::update(*this);
    Transform result = localTransform();
    for (const Object* object = parent_; object; object = object->parent_)
        result = object->localTransform() * result;
    return result;
}

Vec2 Object::worldPosition() const {
    const Transform transform = worldTransform();
    return transform(box_.size * placement_.pivot);
}

void Object::setWorldPosition(Vec2 position) {
    const Vec2 inParent = parent_->worldTransform().inverse()(position);
    // A target at (300, 200) in the parent's space with a pivotPoint of (100, 50) gives a
    // position_ of (200, 150).
    position_ = inParent - box_.pivotPoint;
}

Rect Object::screenRect() const {
    Arrangement::update(*this);
    Transform result;
    for (const Object* object = this; object; object = object->parent_) {
        result = object->localTransform() * result;
        // The view follows the local transform of the camera's own object, so it affects that
        // object and what lies below it.
        if (object->camera) result = object->camera->view() * result;
    }
    return result.bounds({{}, box_.size});
}

Rect Object::drawnRect() const {
    Arrangement::update(*this);
    Transform result;
    for (const Object* object = this; object; object = object->parent_) {
        Pose pose = object->pose;
        if (object->moves_) pose = pose * object->motion_(static_cast<float>(Time::now() - object->motionStart_));
        result = object->localTransform(pose) * result;
        if (object->camera) result = object->camera->view() * result;
    }
    return result.bounds({{}, box_.size});
}

void Object::play(Motion motion) {
    motion_ = std::move(motion);
    moves_ = static_cast<bool>(motion_);
    motionStart_ = Time::now();
}

Handle<Object> tryFind(std::string_view path) {
    const auto& loaded = Scenes::loaded();
    // Index 0 comes first, then the rest from the back: four scenes are searched as 0, 3, 2, 1.
    for (size_t i = 0; i < loaded.size(); ++i)
        if (auto found = loaded[i == 0 ? 0 : loaded.size() - i]->root().tryChild(path)) return found;
    return Scenes::persistent().tryChild(path);
}

Handle<Object> find(std::string_view path) {
    Handle<Object> found = tryFind(path);
    if (!found) Log::error(fmt::format("No object \"{}\" in any loaded scene", path));
    return found;
}

} // namespace quorrin
