#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"

#include <map>

namespace quorrin {

/// A loaded scene: a tree of objects under a canvas-sized root that bears the scene's name.
class Scene : public Tracked {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return root_.name(); }
    Object& root() { return root_; }
    bool isUnloading() const { return unloading_; }

private:
    friend class Scenes;
    Object root_;
    bool unloading_ = false;
};

/// A load or an unload on its way. It finishes in a later frame.
class SceneOperation {
public:
    bool isDone() const { return *progress_ >= 1; }
    float progress() const { return *progress_; }
    /// For `co_await`.
    Wait finished() const;

private:
    friend class Scenes;
    std::shared_ptr<float> progress_ = std::make_shared<float>(0.0f);
};

/// The function that lays out each scene, by name.
using SceneCatalogue = std::map<std::string, std::function<Layout()>, std::less<>>;

/// The loaded scenes: the base scene first, then the panels over it in the order in which they were loaded.
class Scenes {
public:
    /// Replaces every loaded scene.
    static SceneOperation load(std::string name);
    static SceneOperation loadAdditive(std::string name);
    /// Does nothing for the base scene, a scene that is not loaded, or one that is already unloading.
    static SceneOperation unload(std::string_view name);
    static SceneOperation unload(Scene& scene);

    static const std::vector<Scene*>& loaded();
    static int count() { return static_cast<int>(loaded().size()); }
    static std::vector<std::string> names();
    static bool isLoaded(std::string_view name);
    /// Whether a load of this scene has been asked for and has not finished.
    static bool isLoading(std::string_view name);
    /// Whether a panel has been asked for and is not loaded yet.
    static bool isLoadingPanel();
    static bool isChangingBaseScene();
    /// The topmost scene of that name.
    static Handle<Scene> named(std::string_view name);
    static Handle<Scene> topmost();
    /// These names are empty while there is no such scene.
    static const std::string& nameAt(int index);
    static const std::string& baseName() { return nameAt(0); }
    static const std::string& activeName();
    /// When the active scene is unloaded, the topmost one takes over.
    static Handle<Scene> active();
    static void setActive(Scene& scene);
    /// Told after a scene's start steps.
    static Signal<Scene&>& onLoaded();

    /// The parent of the objects that outlast scenes. They are not drawn.
    static Object& persistent();
    /// The parent of what the device shows over the game; it is not counted among the scenes.
    static Object& overlay();

    /// The first T in the loaded scenes, or else among the persistent objects.
    template <class T>
    static Handle<T> findComponent() {
        for (Scene* scene : loaded())
            if (auto found = scene->root().getInChildren<T>()) return found;
        return persistent().getInChildren<T>();
    }

    static SceneCatalogue& catalogue();
    ~Scenes();

private:
    friend class Engine;

    struct Request {
        enum class Kind { Single, Additive, Unload } kind;
        std::string name;
        Handle<Scene> scene;
        SceneOperation operation;
    };

    static SceneOperation request(Request::Kind kind, std::string name, Scene* scene);
    void advanceRequests();
    void finish(const Request& request);
    void remove(const std::vector<Scene*>& scenes);
    void retireEverything();

    SceneCatalogue catalogue_;
    std::vector<Scene*> loaded_;
    Handle<Scene> active_;
    Scene persistent_{"Persistent"};
    Scene overlay_{"Overlay"};
    std::vector<Request> requests_;
    Signal<Scene&> onLoaded_;
};

} // namespace quorrin
