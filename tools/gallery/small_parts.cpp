// The look asks for text at least 30 canvas pixels high and tap targets at least 96 pixels across. Labels shrink to
// fit and buttons are laid out by panels, so this lists, for each picture, what ended up below either.
#include "gallery.hpp"
#include "platform/scene/display_list.hpp"
#include "platform/scene/object.hpp"
#include "platform/text/markup.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"

#include <fmt/format.h>
#include <fstream>

namespace quorrin {
namespace {

constexpr float smallestText = 30;
constexpr float smallestTarget = 96;

bool isWithin(const Object* object, const Object& ancestor) {
    while (object && object != &ancestor)
        object = object->parent();
    return object != nullptr;
}

/// The text a finger would see on it: its own, or the first shown label below it.
std::string textOn(const Object& object) {
    if (const auto label = object.get<Label>()) return parseMarkup(label->text()).text;
    for (const Object* child : object.children())
        if (child->isActive())
            if (std::string text = textOn(*child); !text.empty()) return text;
    return {};
}

} // namespace

std::string Gallery::smallParts() const {
    std::string found;
    const DisplayList screen;
    screen.forEach([&](const Object& object, const Stamp& stamp) {
        if (stamp.tint.a <= 0) return;
        if (const auto label = object.get<Label>(); label && label->isEnabled() && !label->text().empty()) {
            const float height = label->drawnSize() * stamp.restingScale;
            if (height < smallestText - .5f)
                found += fmt::format("text {:.0f} px (set at {:.0f})  {}  \"{}\"\n", height,
                                     label->style().size * stamp.restingScale, object.path(), textOn(object));
        }
        const auto button = object.get<Button>();
        if (!button || !button->isTappable()) return;
        const Vec2 size = stamp.rect.size * stamp.restingScale;
        const Object* hit = screen.hit(stamp.transform(stamp.rect.centre()));
        if ((size.x < smallestTarget - .5f || size.y < smallestTarget - .5f) && isWithin(hit, object))
            found += fmt::format("tap {:.0f} x {:.0f}  {}  \"{}\"\n", size.x, size.y, object.path(), textOn(object));
    });
    return found;
}

void Gallery::reportSmallParts(const std::string& picture) const {
    std::ofstream report(outputFolder + "/" + smallPartsFile, std::ios::app);
    report << "== " << picture << "\n" << smallParts();
}

} // namespace quorrin
