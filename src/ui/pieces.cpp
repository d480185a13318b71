#include "ui/pieces.hpp"

#include "platform/animation/motions.hpp"

namespace quorrin {

Layout paragraph(std::string name, Caption caption, const TextStyle& style) {
    return label(std::move(name), std::move(caption), style.wrapped()).fillWidth();
}

Layout priceTag(std::string labelName, std::string icon, const TextStyle& style) {
    return row({image("Icon", std::move(icon)).size(style.size * 1.35f), label(std::move(labelName), "", style)})
        .gap(10);
}

Layout progressBar(std::string name, std::string fillName, const BoxStyle& fill) {
    const Layout filling = box(std::move(fillName), fill).fill().wire<Image>([](Image& bar) { bar.setFillAmount(0); });
    return box(std::move(name), theme::track, {filling}).fillWidth().height(48);
}

Layout card(std::string name, Layouts children) {
    return box(std::move(name), theme::card, std::move(children)).asColumn(12).padding({20, 20, 20, 30});
}

Layout band(std::string name, Layouts children) {
    return box(std::move(name), theme::inset, std::move(children)).asRow(20).padding(26, 16).fillWidth();
}

Layout statRow(std::string name, std::string icon, Caption caption) {
    return band(std::move(name), {image("Icon", std::move(icon)).size(80),
                                  label("Name", std::move(caption), theme::body.left()).fillWidth(),
                                  label("Value", "", theme::body.right()).size(180, 56),
                                  label("Gain", "", theme::body.right().colored(theme::gain)).size(170, 56)});
}

Layout pictureWell(std::string imageName, std::string sprite) {
    return box("", theme::skyWell, {image(std::move(imageName), std::move(sprite)).fill().margin(20, 20)}).size(340);
}

Layout counter(std::string name, std::string labelName, std::string icon) {
    return box(std::move(name), theme::pill,
               {label(std::move(labelName), "", theme::light).fill().margin({64, 4, 22, 4}),
                image("Icon", std::move(icon)).size(92).anchor(Anchor::Left, -32, 0)})
        .size(280, 80);
}

Layout alertBadge(std::string name) {
    return image(std::move(name), "icons/alert")
        .size(62)
        .anchor(Anchor::TopRight, 18, -20)
        .moving(motion::pulse(.14f, 1));
}

Layout pointer(std::string name, Pointing direction) {
    constexpr float degrees[] = {0, 180, -90, 90};
    const Layout hand = image("icons/hand").fill().moving(motion::bob({0, 16}, .8f));
    return group(std::move(name), {group({hand}).rotated(degrees[static_cast<int>(direction)])})
        .size(140)
        .ignoresInput();
}

} // namespace quorrin
