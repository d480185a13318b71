/*
 * Assembles a dialog as a group of exactly two children, the backdrop and then the frame. That
 * order is a contract: fitDialogToContent finds the frame as child 1. It also relies on the
 * frame's drop of 30 below the middle, which both functions take from one constant.
 */
#include "ui/dialog.hpp"

#include "ui/kit.hpp"

namespace quorrin {

Layout backdrop() {
    return box("", theme::flat(theme::shade, 0)).fill().blocksInput().moving(motion::fadeIn(.12f));
}

Layout titleRibbon(Caption title, std::string labelName) {
    return box("", theme::ribbon,
               {label(std::move(labelName), std::move(title), theme::outlined.sized(56)).fill().margin(36, 14)})
        .height(134);
}

namespace {

/// The frame of a dialog hangs this far below the middle of the screen.
constexpr float frameDrop = 30;

} // namespace

void fitDialogToContent(Object& dialog, Object& scroll, float fullHeight) {
    Object& frame = *dialog.childAt(1);
    Placement& place = frame.editPlacement();
    place.kind = Placement::Kind::Anchored;
    place.anchor = Anchor::Top;
    place.height = Sizing::Content;
    // Puts the top edge where a centred panel of the full height would have it: on a dialog 1920
    // tall with a fullHeight of 1600, that is 160 + 30 = 190.
    frame.setPosition({0, (dialog.size().y - fullHeight) / 2 + frameDrop});

    // Between the frame and the scroll view, what filled the panel now takes the height of what it holds.
    for (Handle<Object> between = scroll.parent(); between && &*between != &frame; between = between->parent())
        if (between->placement().height == Sizing::Fill) between->editPlacement().height = Sizing::Content;
    scroll.editPlacement().height = Sizing::Fixed;
    // At height 0 the scroll view adds nothing, so the frame's size read next is that of
    // everything else. With a fullHeight of 1600 and 400 for the rest, 1200 is left: content of
    // 900 gets 900, content of 2000 gets 1200 and scrolls.
    scroll.editPlacement().fixedSize.y = 0;
    const float room = fullHeight - frame.size().y;
    const float wanted = scroll.get<ScrollView>()->content->size().y;
    scroll.editPlacement().fixedSize.y = std::max(0.0f, std::min(wanted, room));
}

Layout dialog(std::string name, Caption title, Layouts content, DialogOptions options) {
    // A width of 940 gives a ribbon of 700, which leaves 120 free at either side, the right one
    // for the cross.
    Layouts header{titleRibbon(std::move(title), options.titleName).width(options.width - 240)};
    if (!options.exitButton.empty()) header.push_back(closeButton(options.exitButton).anchor(Anchor::Right, 32, 12));

    // The header sticks out 62 above the frame, so 72 of its 134 lie inside; the top padding of
    // 112 keeps the content 40 clear of it.
    Layout frame =
        box("", theme::panel, std::move(content))
            .holding({group(options.headerName, header).size(options.width, 134).anchor(Anchor::Top, 0, -62)})
            .asColumn(options.gap)
            .padding({48, 112, 48, 68})
            .width(options.width)
            .offset(0, frameDrop)
            .moving(motion::popIn());
    if (options.height > 0) frame = frame.height(options.height);
    return group(std::move(name), {backdrop(), frame});
}

} // namespace quorrin
