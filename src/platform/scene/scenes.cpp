/*
 * Turns loads and unloads into queued requests, which advanceRequests carries out later, so a
 * caller's own scene is not deleted in the middle of its call. A request that is due goes through
 * finish, which retires and deletes old scenes, builds the new one from the catalogue, runs the
 * start steps and then tells the listeners. The static methods reach the run's one Scenes through
 * runState, so they need a running game.
 */
#include "platform/scene/scenes.hpp"

#include "platform/scene/layout.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/log.hpp"

namespace quorrin {
namespace {

Scenes& self() {
    return runState<Scenes>();
}

const std::string noName;

} // namespace

Scene::Scene(std::string name) : root_(*this, nullptr) {
    root_.setName(std::move(name));
    root_.isSortingGroup = true;
}

Wait SceneOperation::finished() const {
    // Captures a copy, which shares the progress, so the wait still works after the request has
    // been erased from the queue.
    return until([operation = *this] { return operation.isDone(); });
}

Scenes::~Scenes() {
    for (Scene* scene : loaded_)
        delete scene;
}

SceneOperation Scenes::request(Request::Kind kind, std::string name, Scene* scene) {
    return self().requests_.emplace_back(Request{kind, std::move(name), scene, {}}).operation;
}

SceneOperation Scenes::load(std::string name) {
    return request(Request::Kind::Single, std::move(name), nullptr);
}

SceneOperation Scenes::loadAdditive(std::string name) {
    return request(Request::Kind::Additive, std::move(name), nullptr);
}

SceneOperation Scenes::unload(std::string_view name) {
    const Handle<Scene> scene = named(name);
    // With no such scene, an empty request is still queued, so the returned operation comes to its
    // end as usual.
    return scene ? unload(*scene) : request(Request::Kind::Unload, {}, nullptr);
}

SceneOperation Scenes::unload(Scene& scene) {
    // The test for membership comes first, since front() must not be called on an empty list. The
    // base scene gives false.
    const bool isPanel = std::ranges::count(loaded(), &scene) > 0 && &scene != loaded().front();
    scene.unloading_ = isPanel;
    return request(Request::Kind::Unload, {}, isPanel ? &scene : nullptr);
}

void Scenes::advanceRequests() {
    // A whole scene takes a few frames, which lets the loading panel be seen before the work begins.
    constexpr float progressPerFrame = 0.3f;
    const size_t due = requests_.size();
    for (size_t i = 0; i < due; ++i) {
        // Start steps and listeners run by finish may queue requests and move the vector, so this
        // is a copy. Those newcomers lie beyond `due` and wait for the next call.
        const Request request = requests_[i];
        float& progress = *request.operation.progress_;
        // A single load goes 0.3, 0.6, 0.9 and finishes in the fourth call; panels and unloads
        // finish in their first.
        if (request.kind == Request::Kind::Single && progress + progressPerFrame < 1) {
            progress += progressPerFrame;
        } else {
            // Set before finish, so the start steps already see the load as done.
            progress = 1;
            finish(request);
        }
    }
    std::erase_if(requests_, [](const Request& request) { return request.operation.isDone(); });
}

void Scenes::finish(const Request& request) {
    if (request.kind == Request::Kind::Unload) {
        if (request.scene) remove({request.scene.get()});
        return;
    }
    const auto entry = catalogue_.find(request.name);
    if (entry == catalogue_.end()) {
        Log::error("There is no scene named \"" + request.name + "\"");
        return;
    }
    // Reached only once the name is known, so a failed load keeps the old scenes. The topmost goes
    // first, the base last.
    if (request.kind == Request::Kind::Single) remove({loaded_.rbegin(), loaded_.rend()});

    Scene* scene = loaded_.emplace_back(new Scene(request.name));
    if (!active_) active_ = scene;
    scene->root().instantiate(entry->second());
    runState<Scheduler>().runStartSteps();
    onLoaded_(*scene);
}

void Scenes::remove(const std::vector<Scene*>& scenes) {
    // Retires them all before deleting any, so a destruction step can still reach objects in the
    // other scenes that are going.
    for (Scene* scene : scenes)
        runState<Scheduler>().retire(scene->root());
    for (Scene* scene : scenes) {
        std::erase(loaded_, scene);
        delete scene;
    }
    if (!active_) active_ = topmost();
}

void Scenes::retireEverything() {
    remove({loaded_.rbegin(), loaded_.rend()});
    runState<Scheduler>().retire(overlay_.root());
    runState<Scheduler>().retire(persistent_.root());
}

const std::vector<Scene*>& Scenes::loaded() {
    return self().loaded_;
}

std::vector<std::string> Scenes::names() {
    std::vector<std::string> result;
    for (const Scene* scene : loaded())
        result.push_back(scene->name());
    return result;
}

bool Scenes::isLoaded(std::string_view name) {
    return named(name);
}

bool Scenes::isLoading(std::string_view name) {
    return std::ranges::any_of(self().requests_, [name](const Request& request) {
        // Unload requests carry an empty name, so they do not match a scene's name.
        return request.name == name && !request.operation.isDone();
    });
}

bool Scenes::isLoadingPanel() {
    return std::ranges::any_of(self().requests_, [](const Request& request) {
        return request.kind == Request::Kind::Additive && !request.operation.isDone();
    });
}

bool Scenes::isChangingBaseScene() {
    return std::ranges::any_of(self().requests_, [](const Request& request) {
        return request.kind == Request::Kind::Single && !request.operation.isDone();
    });
}

Handle<Scene> Scenes::named(std::string_view name) {
    for (auto scene = loaded().rbegin(); scene != loaded().rend(); ++scene)
        if ((*scene)->name() == name) return *scene;
    return {};
}

Handle<Scene> Scenes::topmost() {
    return loaded().empty() ? nullptr : loaded().back();
}

const std::string& Scenes::nameAt(int index) {
    return index >= 0 && index < count() ? loaded()[index]->name() : noName;
}

const std::string& Scenes::activeName() {
    return self().active_ ? self().active_->name() : noName;
}

Handle<Scene> Scenes::active() {
    return self().active_;
}

void Scenes::setActive(Scene& scene) {
    self().active_ = &scene;
}

Signal<Scene&>& Scenes::onLoaded() {
    return self().onLoaded_;
}

Object& Scenes::persistent() {
    return self().persistent_.root();
}

Object& Scenes::overlay() {
    return self().overlay_.root();
}

SceneCatalogue& Scenes::catalogue() {
    return self().catalogue_;
}

} // namespace quorrin
