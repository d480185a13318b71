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

Layout dialog(std::string name, Caption title, Layouts content, DialogOptions options) {
    Layouts header{titleRibbon(std::move(title), options.titleName).width(options.width - 240)};
    if (!options.exitButton.empty()) header.push_back(closeButton(options.exitButton).anchor(Anchor::Right, 32, 12));

    Layout frame =
        box("", theme::panel, std::move(content))
            .holding({group(options.headerName, header).size(options.width, 134).anchor(Anchor::Top, 0, -62)})
            .asColumn(options.gap)
            .padding({48, 112, 48, 68})
            .width(options.width)
            .offset(0, 30)
            .moving(motion::popIn());
    if (options.height > 0) frame = frame.height(options.height);
    return group(std::move(name), {backdrop(), frame});
}

} // namespace quorrin
