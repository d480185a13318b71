#pragma once

#include "platform/animation/pose.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/placement.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quorrin {

class Camera;
class Component;
class Graphic;
class Layout;
class Scene;

/// A named rectangle in a scene's tree. What it shows and does comes from its components.
class Object final : public Tracked {
    // What drawing reads of every object it passes comes first, together with the public look below, so that
    // building the display list touches few cache lines of each: it passes a thousand objects 30 times a second.
    std::vector<Object*> children_;
    Graphic* graphic_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    /// False once every component has shown that it leaves the look alone, so that drawing need not ask them again.
    bool mayChangeLook_ = true;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool doomed_ = false;

public:
    Object(Scene& scene, Object* parent);
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the scene's down to this one, joined by "/". Objects without a name are left out.
    std::string path() const;

    // The tree.
    Scene& scene() const { return *scene_; }
    Handle<Object> parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Handle<Object> childAt(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setParent(Object& parent);
    /// Builds a copy of `layout` as the last child. Its creation steps run at once, its start steps before it is drawn.
    Handle<Object> instantiate(const Layout& layout);
    /// Takes effect at the end of the frame.
    void destroy();
    bool isBeingDestroyed() const { return doomed_; }

    /// The nearest descendant, shown or hidden, for each name of "A/B/C" in turn. A miss logs an error.
    Handle<Object> child(std::string_view path) const;
    Handle<Object> tryChild(std::string_view path) const;
    /// The T of that descendant or, if it has none, the first T below it: a button's Label, say.
    template <class T>
    Handle<T> child(std::string_view path) const {
        return required<T>(child(path));
    }

    // Showing and hiding. Hidden objects are not drawn and their components take no steps.
    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // Components. T may also be an interface that a component implements. These look-ups miss silently.
    template <class T>
    Handle<T> get() const {
        return typed<T>(search(matches<T>, Reach::Self));
    }
    template <class T>
    Handle<T> getInParent() const {
        return typed<T>(search(matches<T>, Reach::Ancestors));
    }
    template <class T>
    Handle<T> getInChildren() const {
        return typed<T>(search(matches<T>, Reach::Descendants));
    }
    /// Every T on and below this object, hidden ones too, in the scene's order.
    template <class T>
    std::vector<Handle<T>> getAllInChildren() const {
        std::vector<Component*> found;
        gather(matches<T>, found);
        std::vector<Handle<T>> result;
        for (Component* component : found)
            result.push_back(typed<T>(component));
        return result;
    }
    /// Adds a component to a living object; its creation step runs at once.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(component);
        wake();
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Geometry. For an object placed with Layout::at, position is its pivot (the centre unless set) measured from
    // the parent's top left corner; for any other it is an offset from the place that the layout gives it.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 size() const;
    void setSize(Vec2 size);
    /// From this object's own space (origin top left) to the world, which is the canvas unless a camera looks at it.
    Transform worldTransform() const;
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    /// Where the object is on the canvas, cameras included.
    Rect screenRect() const;
    /// Where the object is drawn on the canvas: its place with its own and its parents' poses and motions, which
    /// move a picture (a worker on its way, a bobbing button) without moving the object.
    Rect drawnRect() const;
    const Placement& placement() const { return placement_; }
    Placement& editPlacement();

    // Appearance and input, each for the whole subtree.
    Handle<Camera> camera;
    /// Above 0, the object is drawn after the rest of its sorting group, lowest order first. The group is the nearest
    /// ancestor that clips or is marked as one, or else the scene.
    int sortingOrder = 0;
    /// If set, the subtree is skipped while the object's rectangle is further off screen than this.
    float cullMargin = -1;
    float alpha = 1;
    /// Drawn without colour: the locked look.
    bool grey = false;
    /// When false, taps pass through everything here.
    bool takesInput = true;
    /// Swallows taps that land on this object's rectangle. Buttons and scroll views do so anyway.
    bool blocksInput = false;
    bool clipsChildren = false;
    bool isSortingGroup = false;

private:
    bool moves_ = false;

public:
    /// Written by animators. It moves the picture only: layout and positions know nothing of it.
    Pose pose;
    /// Plays a decorative motion from its beginning, in place of the last one.
    void play(Motion motion);

private:
    // The end of what drawing reads: the box's place and size, then the placement's pivot.
    ArrangedBox box_;
    Placement placement_;
    Motion motion_;

    friend class Arrangement;
    friend class Component;
    friend class DisplayList;
    friend class Graphic;
    friend class Layout;
    friend class Scheduler;
    template <class T>
    friend Handle<T> find(std::string_view path);

    enum class Reach { Self, Ancestors, Descendants };
    using Matcher = bool (*)(Component*);

    template <class T>
    static bool matches(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static Handle<T> typed(Component* component) {
        return {dynamic_cast<T*>(component), lifeOf(component)};
    }
    template <class T>
    static Handle<T> required(Object* object) {
        return typed<T>(object ? object->require(matches<T>, typeid(T)) : nullptr);
    }
    static Life* lifeOf(Component* component);
    Component* search(Matcher matcher, Reach reach) const;
    Component* require(Matcher matcher, const std::type_info& type) const;
    void gather(Matcher matcher, std::vector<Component*>& found) const;
    void attach(Component* component);
    void wake();
    void inherit(std::vector<Component*>& changed);
    void detach();
    void invalidateLayout();
    Transform localTransform(const Pose& extra = {}) const;

    double motionStart_ = 0;
    std::string name_;
    Scene* scene_;
    Object* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    bool underConstruction_ = false;
};

/// The object at `path` in the base scene, else in the panels from the top down, else among the persistent objects.
/// Hidden objects are found too. Components have their own find, which begins in their own scene.
Handle<Object> find(std::string_view path);
Handle<Object> tryFind(std::string_view path);
template <class T>
Handle<T> find(std::string_view path) {
    return Object::required<T>(find(path));
}

} // namespace quorrin
