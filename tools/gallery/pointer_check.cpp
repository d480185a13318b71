// A tutorial shows one hand at a time, beside what it points at, and a hint box never covers what it speaks of. This
// lists, for each picture, a second hand, a hand beside Zezo's speech, every label that a hand or a hint box lies over,
// every button whose edge a hint box lies over, every sign that a hint box touches, and a hand over a hint box.
#include "gallery.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/object.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "ui/guide_panel.hpp"

#include <fmt/format.h>
#include <fstream>

namespace quorrin {
namespace {

/// The glove fills the middle of its picture, and the air around it may touch a label; a glow behind it may not.
constexpr float gloveShare = .7f;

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

} // namespace

std::string Gallery::pointerProblems() const {
    std::vector<Shown> hands, hints, labels, buttons, signs, faces, veils;
    bool isSpeaking = false;
    const DisplayList screen;
    int depth = 0;
    screen.forEach([&](const Object& object, const Stamp& stamp) {
        ++depth;
        if (stamp.tint.a <= .05f) return;
        isSpeaking |= speaks(object);
        const Rect rect = stamp.transform.bounds(stamp.rect);
        // A button's face is a box; the houses, vehicles and shops are tapped on their pictures, whose air is wide.
        const auto button = object.get<Button>();
        if (const auto image = object.get<Image>();
            button && button->isEnabled() && image && image->isEnabled() && image->boxStyle())
            buttons.push_back({&object, rect, depth});
        if (const auto image = object.get<Image>(); image && image->isEnabled() && image->sprite() == "icons/hand") {
            const Vec2 glove = rect.size * (glows(object) ? 1 : gloveShare);
            hands.push_back({&object, {rect.centre() - glove / 2, glove}, depth});
        }
        if (isHintBox(object)) hints.push_back({&object, rect, depth});
        if (isSign(object) && object.get<Image>()->isEnabled()) signs.push_back({&object, rect, depth});
        if (const auto image = object.get<Image>();
            image && image->isEnabled() && image->boxStyle() && image->boxStyle()->top.a > .99f && stamp.tint.a > .99f)
            faces.push_back({&object, rect, depth});
        if (const auto image = object.get<Image>(); image && image->isEnabled() && image->boxStyle() &&
                                                    rect.size.x * rect.size.y > .8f * canvasSize.x * canvasSize.y)
            veils.push_back({&object, rect, depth});
        if (const auto label = object.get<Label>();
            label && label->isEnabled() && !trim(parseMarkup(label->text()).text).empty())
            labels.push_back({&object, inkOf(*label, stamp), depth});
    });

    // A panel opened over a hand hides it.
    const auto isHidden = [&](const Shown& cover) {
        return std::ranges::any_of(faces, [&](const Shown& face) {
            return face.depth > cover.depth && face.rect.contains(cover.rect.centre());
        });
    };
    std::erase_if(hands, isHidden);
    std::erase_if(hints, isHidden);

    std::string found;
    const auto where = [](const Object& object) { return object.path(); };
    const auto textOf = [](const Object& object) {
        return replaceAll(parseMarkup(object.get<Label>()->text()).text, "\n", "\\n");
    };
    if (hands.size() > 1) {
        std::vector<std::string> paths;
        for (const Shown& hand : hands)
            paths.push_back(where(*hand.object->parent()->parent()));
        found += fmt::format("{} hands  {}\n", hands.size(), fmt::join(paths, "  "));
    }
    if (isSpeaking)
        for (const Shown& hand : hands)
            found += fmt::format("hand during a speech  {}\n", where(*hand.object->parent()->parent()));

    // Whether the cover lies on what was drawn before it in its scene, with no panel's backdrop between: that one
    // already veils what lies below it, and what is drawn later lies on top.
    const auto liesOn = [&](const Shown& cover, const Shown& under) {
        if (&under.object->scene() != &cover.object->scene() || under.depth > cover.depth) return false;
        if (std::ranges::any_of(
                veils, [&](const Shown& veil) { return veil.depth > under.depth && veil.depth < cover.depth; }))
            return false;
        return !isWithin(under.object, *cover.object->parent()->parent()) && !isWithin(under.object, *cover.object);
    };
    for (const auto& [kind, covers] : {std::pair{"hand", &hands}, std::pair{"hint", &hints}})
        for (const Shown& cover : *covers)
            for (const Shown& text : labels)
                if (const float area = overlap(cover.rect, text.rect); area > coveredArea && liesOn(cover, text))
                    found += fmt::format("{} over \"{}\" ({:.0f} px2)  {}  {}\n", kind, textOf(*text.object), area,
                                         where(*cover.object), where(*text.object));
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
    for (const Shown& hand : hands)
        for (const Shown& hint : hints)
            if (const float area = overlap(hand.rect, hint.rect); area > coveredArea)
                found += fmt::format("hand over a hint ({:.0f} px2)  {}  {}\n", area, where(*hand.object),
                                     where(*hint.object));
    return found;
}

void Gallery::reportPointerProblems(const std::string& picture) const {
    std::ofstream report(outputFolder + "/" + pointersFile, std::ios::app);
    if (const std::string found = pointerProblems(); !found.empty()) report << "== " << picture << "\n" << found;
}

} // namespace quorrin
