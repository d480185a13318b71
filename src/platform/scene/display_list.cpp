#include "platform/scene/display_list.hpp"

#include "platform/scene/arrangement.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/scene/scheduler.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/graphic.hpp"

#include <bit>
#include <climits>
#include <deque>

namespace quorrin {
namespace {

/// How much of an object the walk reads: its look, its box and its pivot (see object.hpp), and of a graphic what
/// recording it reads (see image.hpp).
constexpr std::size_t drawnPartOfObject = 176, drawnPartOfGraphic = 128;

/// Asks the memory for the cache lines of the first `bytes` of something that will be read soon, without waiting.
void fetchSoon(const void* thing, std::size_t bytes) {
    if (!thing) return;
    constexpr std::uintptr_t line = 64;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(thing) & ~(line - 1);
    for (std::uintptr_t at = first; at < reinterpret_cast<std::uintptr_t>(thing) + bytes; at += line)
        __builtin_prefetch(reinterpret_cast<const void*>(at));
}

} // namespace

/// Paints nothing: it only writes down what it is asked to draw.
class DisplayList::Recorder : public Painter {
public:
    explicit Recorder(std::vector<Draw>& draws) : draws(draws) {}

    void draw(const Picture& picture, std::size_t key, const Stamp& stamp) override {
        draws.push_back({Draw::Kind::Picture, &picture, key, stamp});
    }
    void draw(const BoxStyle& box, std::size_t key, const Stamp& stamp) override {
        draws.push_back({Draw::Kind::Box, &box, key, stamp});
    }
    void draw(const TextBlock& text, std::size_t key, const Stamp& stamp) override {
        draws.push_back({Draw::Kind::Text, &text, key, stamp});
    }

private:
    std::vector<Draw>& draws;
};

/// The lists of children that sorting groups put off, kept from one display list to the next by depth, so that
/// building a list allocates nothing once the first has been built.
struct DisplayList::Spares {
    std::deque<std::vector<Deferred>> byDepth;
    size_t depth = 0;
    size_t lastItemCount = 0, lastDrawCount = 0;
};

DisplayList::Spares& DisplayList::spares() {
    static Spares kept;
    return kept;
}

DisplayList::DisplayList() {
    items.reserve(spares().lastItemCount);
    const Item screen{nullptr, {.clip = {{}, canvasSize}}, true};
    std::vector<Object*> roots;
    for (Scene* scene : Scenes::loaded())
        roots.push_back(&scene->root());
    roots.push_back(&Scenes::overlay());
    for (Object* root : roots) {
        std::vector<Deferred> none;
        Arrangement::update(*root);
        visit(*root, screen, none);
    }
    spares().lastItemCount = items.size();
}

void DisplayList::visit(Object& object, const Item& parent, std::vector<Deferred>& deferred) {
    fetchSoon(object.children_.data(), object.children_.size() * sizeof(Object*));
    Item item{&object, parent.stamp, parent.takesInput && object.takesInput};
    Stamp& stamp = item.stamp;
    stamp.rect = {{}, object.box_.size};
    if (object.camera) {
        stamp.transform = stamp.transform * object.camera->view();
        stamp.restingScale *= object.camera->zoom;
    }
    if (object.cullMargin >= 0) {
        const Rect bounds = (stamp.transform * object.localTransform()).bounds(stamp.rect.grown(object.cullMargin));
        if (bounds.intersection(stamp.clip).empty()) return;
    }

    Look look{.grey = stamp.grey || object.grey};
    if (object.mayChangeLook_) {
        bool mayChangeLook = false;
        for (const auto& component : object.components_) {
            if (component->live_ && !component->skips(Component::Step::Present))
                guarded(*component, [&] { component->onPresent(look); });
            mayChangeLook = mayChangeLook || !component->skips(Component::Step::Present);
        }
        object.mayChangeLook_ = mayChangeLook;
    }
    Pose pose = look.pose * object.pose;
    if (object.moves_) pose = pose * object.motion_(static_cast<float>(Time::now() - object.motionStart_));

    stamp.transform = stamp.transform * object.localTransform(pose);
    stamp.restingScale *= std::max(std::abs(object.scale_.x), std::abs(object.scale_.y));
    stamp.tint = stamp.tint * look.tint;
    stamp.tint.a *= object.alpha * pose.alpha;
    stamp.grey = look.grey;
    // A wholly transparent subtree that lets taps through shows nothing and takes nothing: a figure's hidden side.
    if (stamp.tint.a == 0 && !item.takesInput) return;

    const Rect seen = stamp.transform.bounds(stamp.rect).intersection(stamp.clip);
    if (!seen.empty() && (object.graphic_ || object.blocksInput)) items.push_back(item);
    if (object.clipsChildren) {
        if (seen.empty()) return;
        stamp.clip = seen;
    }
    visitChildren(item, deferred);
}

void DisplayList::visitChildren(const Item& item, std::vector<Deferred>& deferred) {
    const bool isGroup = item.object->isSortingGroup || item.object->clipsChildren;
    if (!isGroup) {
        visitChildrenOf(item, deferred, deferred);
        return;
    }
    Spares& kept = spares();
    if (kept.depth == kept.byDepth.size()) kept.byDepth.emplace_back();
    struct Borrowed {
        Spares& kept;
        std::vector<Deferred>& list;
        ~Borrowed() {
            list.clear();
            --kept.depth;
        }
    } own{kept, kept.byDepth[kept.depth++]};
    visitChildrenOf(item, own.list, deferred);
}

void DisplayList::visitChildrenOf(const Item& item, std::vector<Deferred>& later, std::vector<Deferred>& deferred) {
    // The children lie scattered over the heap: all of them are asked for at once, so that they come in together
    // while the first is walked.
    for (Object* child : item.object->children_)
        fetchSoon(child, drawnPartOfObject);
    for (Object* child : item.object->children_) {
        if (!child->active_ || (child->camera && !child->camera->isShown())) continue;
        const int order = child->camera && child->camera->isOverlay ? INT_MAX : child->sortingOrder;
        if (order > 0)
            later.push_back({child, item, order});
        else
            visit(*child, item, later);
    }
    if (&later == &deferred) return; // Not a group: the nearest one sorts them.
    std::vector<Deferred>& own = later;
    for (size_t next = 0, sorted = 0; next < own.size(); ++next) {
        if (std::exchange(sorted, own.size()) != own.size())
            std::stable_sort(own.begin() + next, own.end(), [](auto& a, auto& b) { return a.order < b.order; });
        const Deferred entry = own[next];
        visit(*entry.object, entry.parent, own);
    }
}

const std::vector<DisplayList::Draw>& DisplayList::recorded() const {
    if (std::exchange(isRecorded, true)) return draws;
    // Whatever lies under an opaque cover of the whole canvas, such as a panel's wall, is not drawn at all.
    const auto coversCanvas = [](const Item& item) {
        const Graphic* graphic = item.object->graphic_;
        const Stamp& stamp = item.stamp;
        const Rect canvasRect{{}, canvasSize};
        // The stamp is at hand; the graphic, elsewhere in memory, is asked only about what would cover the canvas.
        return graphic && stamp.tint.a >= 1 && stamp.transform.xAxis.y == 0 && stamp.transform.yAxis.x == 0 &&
               stamp.clip.intersection(canvasRect) == canvasRect &&
               stamp.transform.bounds(stamp.rect).intersection(canvasRect) == canvasRect && graphic->isEnabled() &&
               graphic->isOpaque();
    };
    draws.reserve(spares().lastDrawCount);
    Recorder recorder(draws);
    const auto cover = std::find_if(items.rbegin(), items.rend(), coversCanvas);
    const auto first = cover == items.rend() ? items.begin() : std::prev(cover.base());
    for (auto item = first; item != items.end(); ++item) {
        // The graphics lie scattered over the heap: a few items ahead, they are asked for before they are needed.
        constexpr long ahead = 4;
        if (items.end() - item > ahead) fetchSoon((item + ahead)->object->graphic_, drawnPartOfGraphic);
        const Graphic* graphic = item->object->graphic_;
        if (graphic && graphic->isEnabled() && item->stamp.tint.a > 0) graphic->paint(recorder, item->stamp);
    }
    spares().lastDrawCount = draws.size();
    return draws;
}

void DisplayList::paint(Painter& painter) const {
    for (const Draw& draw : recorded()) {
        switch (draw.kind) {
        case Draw::Kind::Picture: painter.draw(*static_cast<const Picture*>(draw.content), draw.key, draw.stamp); break;
        case Draw::Kind::Box: painter.draw(*static_cast<const BoxStyle*>(draw.content), draw.key, draw.stamp); break;
        case Draw::Kind::Text: painter.draw(*static_cast<const TextBlock*>(draw.content), draw.key, draw.stamp); break;
        }
    }
}

std::uint64_t DisplayList::fingerprint() const {
    std::uint64_t sum = 0xcbf29ce484222325;
    const auto mix = [&sum](std::uint64_t value) { sum = std::rotl((sum ^ value) * 0x100000001b3, 29); };
    for (const Draw& draw : recorded()) {
        mix(static_cast<std::uint64_t>(draw.kind));
        mix(draw.key);
        const Stamp& stamp = draw.stamp;
        const Transform& placed = stamp.transform;
        const Color& tint = stamp.tint;
        for (const float value : {placed.xAxis.x, placed.xAxis.y, placed.yAxis.x, placed.yAxis.y, placed.origin.x,
                                  placed.origin.y, stamp.rect.origin.x, stamp.rect.origin.y, stamp.rect.size.x,
                                  stamp.rect.size.y, stamp.clip.origin.x, stamp.clip.origin.y, stamp.clip.size.x,
                                  stamp.clip.size.y, stamp.restingScale, tint.r, tint.g, tint.b, tint.a})
            mix(std::bit_cast<std::uint32_t>(value));
        mix(stamp.grey);
    }
    return sum;
}

Object* DisplayList::hit(Vec2 point) const {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Stamp& stamp = item->stamp;
        if (item->takesInput && item->object->blocksInput && stamp.clip.contains(point) &&
            stamp.rect.contains(stamp.transform.inverse()(point)))
            return item->object;
    }
    return nullptr;
}

void DisplayList::forEach(const std::function<void(const Object&, const Stamp&)>& visit) const {
    for (const Item& item : items)
        visit(*item.object, item.stamp);
}

} // namespace quorrin
