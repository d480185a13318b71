/*
 * Builds the shop's cards, buttons and sections as Layout values out of smaller ones. A showcase
 * serves as the picture of a tile or banner, cards stand together on a shelf, and shelves can fill
 * a section. Names such as "PriceText", "AmountText" and "InfoPanel" are how built objects are
 * found again, so they must stay as they are.
 */
#include "shop_online/shop/shop_cards.hpp"

#include "shop_online/shop/shop_manager.hpp"

namespace quorrin::shopCards {

Layout showcase(std::string sprite, const Tint& tint, bool shines) {
    Layout picture = image("Picture", std::move(sprite)).fill().margin(8, 8);
    if (!shines) return box("", tint, {picture});
    // The rays come first so that the picture lies over them. They are 380 wide and turn, so the
    // box has to clip what sticks out.
    return box("", tint,
               {image("shop/decor/rays").size(380).moving(motion::spin(16)),
                picture.moving(motion::bob({0, -6}, 2.2f))})
        .clipped();
}

// Title and picture have fixed heights, 84 and 220, so tiles that share a shelf line up however
// long their titles are.
Layout tile(std::string name, Caption title, const Layout& picture, Layouts below) {
    return card(std::move(name),
                {label("Title", std::move(title), theme::body.sized(34).wrapped()).fillWidth().height(84),
                 picture.fillWidth().height(220)})
        .holding(std::move(below))
        .gap(10)
        .padding({18, 16, 18, 28})
        .fillWidth();
}

// The picture keeps its 330 by 290, and the column of words fills the width that is left.
Layout banner(std::string name, Caption title, const Layout& picture, Layouts beside) {
    const Layout words = column({label("Title", std::move(title), theme::heading.sized(46).left()).fillWidth()})
                             .holding(std::move(beside))
                             .align(Align::End)
                             .gap(14)
                             .fillWidth();
    return card(std::move(name), {picture.size(330, 290), words}).asRow(30).padding({20, 20, 28, 30}).fillWidth();
}

Layout blurb(Text text) {
    return paragraph("Description", std::move(text), theme::note.left());
}

// The negative gap pulls the board up by 8, so that the cards seem to stand on it.
Layout shelf(Layouts cards) {
    return column({row("", std::move(cards)).gap(18).fillWidth().margin(12, 0), image("shop/decor/shelf").width(1016)})
        .gap(-8)
        .fillWidth();
}

Layout amountTag(std::string icon, std::string amount) {
    return row({image("Icon", std::move(icon)).size(56), label("AmountText", std::move(amount), theme::body.sized(42))})
        .gap(8);
}

Layout buyButton(std::string name, Layouts content) {
    return button(std::move(name), theme::green.rounded(32), std::move(content)).size(360, 116);
}

// The label starts empty; the ProductButton attached here receives the product's id.
Layout priceButtonOf(std::string name, const std::string& productId) {
    return buyButton(std::move(name), {label("PriceText", "", theme::outlined.sized(44))})
        .with<ProductButton>(productId);
}

Layout productButton(std::string name, const std::string& productId, void (ShopManager::*buy)()) {
    return priceButtonOf(std::move(name), productId).onClick(buy);
}

Layout section(std::string name, Text title, std::string icon, const BoxStyle& colour, Layouts content) {
    // Works on a copy, so the caller's colour keeps its own lip and corners.
    BoxStyle style = colour.rounded(50);
    style.lipHeight = 0;
    // The icon ends at 14 + 116 = 130, so the title's side margin of 140 leaves 10 between them.
    const Layout heading = box("Heading", style,
                               {image(std::move(icon)).size(116).anchor(Anchor::Left, 14, -4),
                                label("Title", std::move(title), theme::outlined.sized(50)).fill().margin(140, 10)})
                               .fillWidth()
                               .height(108);
    return column(std::move(name), {heading})
        .holding(std::move(content))
        .gap(22)
        .padding({0, 36, 0, 12})
        .fillWidth()
        .culled(40);
}

// The section must have its heading as the first child and no other child named "InfoPanel". The
// button is anchored to the top right corner, and the panel starts hidden.
Layout explained(const Layout& section, Text explanation, std::function<void(Object&)> onInfoButton) {
    const Layout infoButton = imageButton("InfoButton", "icons/info")
                                  .size(96)
                                  .anchor(Anchor::TopRight, -8, 42)
                                  .onClicked(std::move(onInfoButton));
    const Layout infoPanel =
        box("InfoPanel", theme::bubble, {paragraph("InfoText", std::move(explanation), theme::body.sized(34))})
            .asColumn()
            .padding(36, 28)
            .fillWidth()
            .moving(motion::popIn())
            .hidden();
    // holding appends the panel after the section's content. Once the objects exist it is moved to
    // index 1, directly below the heading at index 0.
    return section.holding({infoPanel, infoButton}).whenBuilt([](Object& built) {
        built.child("InfoPanel")->setSiblingIndex(1);
    });
}

} // namespace quorrin::shopCards
