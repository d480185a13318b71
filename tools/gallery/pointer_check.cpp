// A tutorial shows one hand at a time, beside what it points at, and a hint box never covers what it speaks of. This
// lists, for each picture, a second hand, a hand beside Zezo's speech, a hand dimmed under a panel opened over it,
// every label that a hand or a hint box lies over, every button whose face or picture a hand lies on other than the
// one it points at, every button whose edge a hint box lies over, every sign that a hint box touches, and a hand over
// a hint box. Played through, it lists each stop of a lesson at which, in any frame, a second hand shows, or none
// while a hint says to follow it.
#include "gallery.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/object.hpp"
#include "platform/services/time.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "support/hands_in_sight.hpp"
#include "ui/guide_panel.hpp"
#include "ui/pieces.hpp"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace quorrin {
namespace {

/// A figure fills the middle of its picture, and a hand may lie on the air around it. A building, which is more than
/// `buildingWidth` across, stands in wider air, left for its sign and its smoke.
constexpr float figureShare = .75f, buildingShare = .5f, buildingWidth = 300;

/// Whether the hand stands on a glow, as the tutorials' hands do.
bool glows(const Object& hand) {
    const Object* pointer = hand.parent() ? hand.parent()->parent().get() : nullptr;
    const Object* holder = pointer ? pointer->parent().get() : nullptr;
    if (!holder) return false;
    return std::ranges::any_of(holder->children(), [](const Object* part) {
        const auto image = part->get<Image>();
        return image && image->boxStyle() && part->isActive() && part->children().empty();
    });
}
/// Less than this many square pixels of a text under a hand or a bubble still reads.
constexpr float coveredArea = 150;
/// A bubble that reaches this far into a button has left the air around it and lies on its edge.
constexpr float edgeDepth = 6;
/// A sign has no air around its words: a bubble that reaches into it at all touches them.
constexpr float signDepth = .5f;

bool isWithin(const Object* object, const Object& ancestor) {
    while (object && object != &ancestor)
        object = object->parent().get();
    return object != nullptr;
}

/// Where the letters of a label lie on the canvas, about.
Rect inkOf(const Label& label, const Stamp& stamp) {
    const TextSetting setting = label.setting();
    const TextStyle& style = label.style();
    const Rect room = stamp.rect;
    const float spare = room.size.y - setting.size.y;
    const float top = style.wrap && style.align == Align::Start && spare > 0 ? 0 : spare / 2;
    const float x = (room.size.x - setting.size.x) * static_cast<float>(style.align) / 2;
    const float leading = setting.fontSize * .24f;
    return stamp.transform.bounds(
        {room.origin + Vec2{x, top + leading / 2}, {setting.size.x, std::max(0.0f, setting.size.y - leading)}});
}

float overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.empty() ? 0 : both.size.x * both.size.y;
}

/// How far the two reach into each other, across their thinner side.
float depthOf(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.empty() ? 0 : std::min(both.size.x, both.size.y);
}

/// Whether the object is part of Zezo's speech while he speaks.
bool speaks(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get())
        if (const auto guide = above->get<GuidePanel>(); guide && guide->isExplaining()) return true;
    return false;
}

/// A hint box is a bubble with Zezo's face in it and its text in "HintText".
bool isHintBox(const Object& object) {
    const auto image = object.get<Image>();
    if (!image || !image->boxStyle()) return false;
    bool hasText = false, hasZezo = false;
    for (const Object* child : object.children()) {
        hasText |= child->name() == "HintText";
        if (const auto face = child->get<Image>()) hasZezo |= face->sprite().starts_with("figures/zezo/");
    }
    return hasText && hasZezo;
}

/// A sign is a box that holds a label, as a name plate under a building does.
bool isSign(const Object& object) {
    const auto image = object.get<Image>();
    if (!image || !image->boxStyle() || object.get<Button>() || isHintBox(object)) return false;
    return std::ranges::any_of(object.children(), [](const Object* child) { return child->get<Label>().get(); });
}

struct Shown {
    const Object* object;
    Rect rect;
    /// In drawing order.
    int depth;
};

/// Where a hand lies through its whole bob, with its glow if it stands on one, where its finger ends at rest, and
/// which way it points.
struct Hand : Shown {
    std::vector<Rect> glove, withGlow;
    Vec2 tip, toward;
};

Hand handOf(const Object& object, const Stamp& stamp, int depth) {
    const Rect drawn = stamp.transform.bounds(stamp.rect);
    // The picture is drawn at some moment of its bob; the glove is measured from its resting place.
    const Rect rest = object.screenRect();
    const Vec2 up =
        stamp.transform(stamp.rect.origin + Vec2{stamp.rect.size.x / 2, 0}) - stamp.transform(stamp.rect.centre());
    const Pointing direction = std::abs(up.x) > std::abs(up.y) ? up.x < 0 ? Pointing::Left : Pointing::Right
                               : up.y < 0                      ? Pointing::Up
                                                               : Pointing::Down;
    const auto [finger, palm] = gloveOf(rest.centre(), rest.size.x, direction);
    std::vector<Rect> glove{finger, palm}, withGlow = glove;
    if (glows(object)) withGlow = {drawn};
    const Vec2 tip = fingertipOf(rest.centre(), rest.size.x, direction);
    return {{&object, drawn, depth}, std::move(glove), std::move(withGlow), tip, up / std::max(up.length(), 1.0f)};
}

/// A button's face, or a picture on it, and the button.
struct Part : Shown {
    const Object* button;
};

const Object* buttonOf(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().get())
        if (const auto button = above->get<Button>(); button && button->isEnabled()) return above;
    return nullptr;
}

} // namespace

std::string Gallery::pointerProblems() const {
    std::vector<Shown> hints, labels, buttons, signs, faces, veils;
    std::vector<Hand> hands;
    std::vector<Part> parts;
    bool isSpeaking = false;
    const DisplayList screen;
    int depth = 0;
    screen.forEach([&](const Object& object, const Stamp& stamp) {
        ++depth;
        if (stamp.tint.a <= .05f) return;
        isSpeaking |= speaks(object);
        const Rect rect = stamp.transform.bounds(stamp.rect);
        const auto image = object.get<Image>();
        const bool isImage = image && image->isEnabled();
        // A button's face is a box; the houses, vehicles and shops are tapped on their pictures, whose air is wide.
        if (const auto button = object.get<Button>(); button && button->isEnabled() && isImage && image->boxStyle())
            buttons.push_back({&object, rect, depth});
        const bool isHand = isImage && image->sprite() == "icons/hand";
        if (isHand) hands.push_back(handOf(object, stamp, depth));
        if (isHintBox(object)) hints.push_back({&object, rect, depth});
        if (isSign(object) && isImage) signs.push_back({&object, rect, depth});
        if (isImage && image->boxStyle() && image->boxStyle()->top.a > .99f && stamp.tint.a > .99f)
            faces.push_back({&object, rect, depth});
        if (isImage && image->boxStyle() && rect.size.x * rect.size.y > .8f * canvasSize.x * canvasSize.y)
            veils.push_back({&object, rect, depth});
        // A picture that holds others is a frame: what it holds is measured instead.
        if (const Object* button = buttonOf(object);
            button && isImage && !isHand && (image->boxStyle() || object.children().empty())) {
            const float share = image->boxStyle() ? 1 : rect.size.x > buildingWidth ? buildingShare : figureShare;
            const Vec2 figure = rect.size * share;
            if (figure.x * figure.y < .3f * canvasSize.x * canvasSize.y)
                parts.push_back({{&object, {rect.centre() - figure / 2, figure}, depth}, button});
        }
        if (const auto label = object.get<Label>();
            label && label->isEnabled() && !trim(parseMarkup(label->text()).text).empty())
            labels.push_back({&object, inkOf(*label, stamp), depth});
    });

    std::string found;
    const auto where = [](const Object& object) { return object.path(); };
    const auto holderOf = [](const Shown& hand) { return hand.object->parent()->parent().get(); };
    // A panel opened over a hand hides it, or dims it when its backdrop is all that lies between.
    const auto isHidden = [&](const Shown& cover) {
        return std::ranges::any_of(faces, [&](const Shown& face) {
            return face.depth > cover.depth && face.rect.contains(cover.rect.centre());
        });
    };
    std::erase_if(hands, isHidden);
    std::erase_if(hints, isHidden);
    for (const Hand& hand : hands)
        if (std::ranges::any_of(veils, [&](const Shown& veil) { return veil.depth > hand.depth; }))
            found += fmt::format("hand under a panel  {}\n", where(*holderOf(hand)));

    const auto textOf = [](const Object& object) {
        return replaceAll(parseMarkup(object.get<Label>()->text()).text, "\n", "\\n");
    };
    if (hands.size() > 1) {
        std::vector<std::string> paths;
        for (const Shown& hand : hands)
            paths.push_back(where(*holderOf(hand)));
        found += fmt::format("{} hands  {}\n", hands.size(), fmt::join(paths, "  "));
    }
    if (isSpeaking)
        for (const Shown& hand : hands)
            found += fmt::format("hand during a speech  {}\n", where(*holderOf(hand)));

    // Whether the cover lies on what was drawn before it in its scene, with no panel's backdrop between: that one
    // already veils what lies below it, and what is drawn later lies on top.
    const auto liesOn = [&](const Shown& cover, const Shown& under) {
        if (&under.object->scene() != &cover.object->scene() || under.depth > cover.depth) return false;
        if (std::ranges::any_of(
                veils, [&](const Shown& veil) { return veil.depth > under.depth && veil.depth < cover.depth; }))
            return false;
        return !isWithin(under.object, *cover.object->parent()->parent()) && !isWithin(under.object, *cover.object);
    };
    const auto covered = [](const std::vector<Rect>& cover, const Rect& under) {
        float area = 0;
        for (const Rect& piece : cover)
            area += overlap(piece, under);
        return area;
    };
    for (const Hand& hand : hands)
        for (const Shown& text : labels)
            if (const float area = covered(hand.withGlow, text.rect); area > coveredArea && liesOn(hand, text))
                found += fmt::format("hand over \"{}\" ({:.0f} px2)  {}  {}\n", textOf(*text.object), area,
                                     where(*hand.object), where(*text.object));
    for (const Shown& hint : hints)
        for (const Shown& text : labels)
            if (const float area = overlap(hint.rect, text.rect); area > coveredArea && liesOn(hint, text))
                found += fmt::format("hint over \"{}\" ({:.0f} px2)  {}  {}\n", textOf(*text.object), area,
                                     where(*hint.object), where(*text.object));

    // A hand points at the buttons that its finger touches or reaches first (a button and its stand-in may lie on
    // one another), or at the one that holds it; its glove keeps off the faces and pictures of the others, which
    // show through its glow.
    for (const Hand& hand : hands) {
        std::set<const Object*> targets;
        if (const Object* holder = buttonOf(*holderOf(hand))) targets.insert(holder);
        // What lies on the target, as its price button lies on a house, is met a little further on.
        std::optional<float> reached;
        for (float reach = 0; reach < (reached ? *reached + 48 : 240); reach += 8)
            for (const Part& part : parts)
                if (part.depth < hand.depth && part.rect.contains(hand.tip + hand.toward * reach)) {
                    targets.insert(part.button);
                    if (!reached) reached = reach;
                }
        std::map<const Object*, float> lyingOn;
        for (const Part& part : parts)
            if (!targets.contains(part.button) && liesOn(hand, part))
                lyingOn[part.button] += covered(hand.glove, part.rect);
        for (const auto& [button, area] : lyingOn)
            if (area > coveredArea)
                found +=
                    fmt::format("hand on a button ({:.0f} px2)  {}  {}\n", area, where(*hand.object), where(*button));
    }
    // The pictures and prices of a button reach to its edges.
    for (const Shown& hint : hints)
        for (const Shown& button : buttons)
            if (const float reach = depthOf(hint.rect, button.rect); reach > edgeDepth && liesOn(hint, button))
                found += fmt::format("hint over a button ({:.0f} px deep)  {}  {}\n", reach, where(*hint.object),
                                     where(*button.object));
    for (const Shown& hint : hints)
        for (const Shown& sign : signs)
            if (const float reach = depthOf(hint.rect, sign.rect); reach > signDepth && liesOn(hint, sign))
                found += fmt::format("hint touches a sign ({:.0f} px deep)  {}  {}\n", reach, where(*hint.object),
                                     where(*sign.object));
    for (const Hand& hand : hands)
        for (const Shown& hint : hints)
            if (const float area = covered(hand.withGlow, hint.rect); area > coveredArea)
                found += fmt::format("hand over a hint ({:.0f} px2)  {}  {}\n", area, where(*hand.object),
                                     where(*hint.object));
    return found;
}

void Gallery::watchHands(std::function<std::string()> stop) {
    afterFrame = [this, stop = std::move(stop), reported = std::set<std::string>()]() mutable {
        const std::string trouble = handsInSight().trouble();
        if (trouble.empty()) return;
        const std::string where = stop();
        // A hand that comes and goes comes back with the same trouble: the first time is enough.
        if (!reported.insert(where + trouble).second) return;
        std::ofstream report(outputFolder + "/" + pointersFile, std::ios::app);
        report << fmt::format("== {}, {:.1f} s into the game\n{}\n", where, Time::now(), trouble);
    };
}

void Gallery::reportPointerProblems(const std::string& picture) const {
    std::ofstream report(outputFolder + "/" + pointersFile, std::ios::app);
    if (const std::string found = pointerProblems(); !found.empty()) report << "== " << picture << "\n" << found;
}

} // namespace quorrin
