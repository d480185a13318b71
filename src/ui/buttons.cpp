/*
 * Builds the tappable controls of the interface as layouts. Most buttons pass through button(),
 * which lays down the default row, padding, size and Button; the more special ones then chain
 * further calls that replace those defaults. The look of a row of tabs is not kept in any
 * variable: styleTab repaints the objects themselves, so the row's children are the only record of
 * which tab is chosen. The slider, input field and dropdown are assembled from plain boxes and
 * labels, with their component attached last.
 */
#include "ui/buttons.hpp"

#include "platform/widgets/dropdown.hpp"
#include "platform/widgets/input_field.hpp"
#include "platform/widgets/slider.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

// The corner radius of 36 equals that of theme::track, so the chosen tab follows the rounded ends
// of the track under it.
constexpr BoxStyle chosenTab{theme::blue.top, theme::blue.bottom, 36, theme::outline, theme::ink};

// Works on a built tab, which must have an Image of its own and a Label beneath it; textButton
// provides both. Only the box turns transparent: the object stays active, so a plain tab keeps its
// place in the row and its text stays readable on the track.
void styleTab(Object& tab, bool isChosen) {
    tab.get<Image>()->setColor(isChosen ? theme::white : transparent);
    tab.getInChildren<Label>()->setStyle(isChosen ? theme::outlined.sized(42) : theme::body);
}

} // namespace

// The bottom padding grows with the style's lip, so that the content is centred on the face of the
// button and not on face and lip together: a lip of 14 gives 6 above and 20 below.
Layout button(std::string name, const BoxStyle& style, Layouts content) {
    return box(std::move(name), style, std::move(content))
        .asRow(12)
        .padding({24, 6, 24, 6 + style.lipHeight})
        .size(380, 136)
        .with<Button>();
}

// Without an icon no "Icon" child is made at all, so "Text" is then the first child instead of the
// second. Look the parts up by name, not by index.
Layout textButton(std::string name, Caption caption, const BoxStyle& style, std::string icon) {
    Layouts content;
    if (!icon.empty()) content.push_back(image("Icon", std::move(icon)).size(68));
    content.push_back(label("Text", std::move(caption), theme::outlined));
    return button(std::move(name), style, std::move(content));
}

Layout primaryButton(std::string name, Caption caption, std::string icon) {
    return textButton(std::move(name), std::move(caption), theme::green, std::move(icon));
}

Layout secondaryButton(std::string name, Caption caption, std::string icon) {
    return textButton(std::move(name), std::move(caption), theme::blue, std::move(icon));
}

// "PriceText" starts out empty; whoever shows the button has to fill in the price. The padding is
// still the one that button() derived from the lip.
Layout priceButton(std::string name, Caption caption, std::string currencyIcon, const BoxStyle& style) {
    return button(std::move(name), style,
                  {label("Caption", std::move(caption), theme::outlined.sized(42)),
                   priceTag("PriceText", std::move(currencyIcon))})
        .asColumn(0)
        .size(390, 180);
}

// The fixed padding replaces the one that follows the lip, so a style with another lip does not
// move the picture. It leaves 84 x 86 for the icon: 116 - 32 by 126 - 40.
Layout iconButton(std::string name, std::string icon, const BoxStyle& style) {
    return button(std::move(name), style.rounded(32), {image("Icon", std::move(icon)).fill()})
        .padding({16, 14, 16, 26})
        .size(116, 126);
}

// The style is a copy because the theme's is a constant. Padding leaves 146 of the 176 in height,
// of which the icon takes 88 and the caption gets 58.
Layout tileButton(std::string name, std::string icon, Caption caption) {
    BoxStyle style = theme::wafer;
    style.highlight = false;
    return button(std::move(name), style,
                  {image("Icon", std::move(icon)).size(88), label("Text", std::move(caption), theme::body.sized(30))})
        .asColumn(0)
        .padding({10, 8, 10, 22})
        .size(172, 176);
}

Layout imageButton(std::string name, std::string sprite) {
    return image(std::move(name), std::move(sprite)).with<Button>();
}

Layout closeButton(std::string name) {
    return imageButton(std::move(name), "icons/close").size(124);
}

Layout tapArea(std::string name) {
    return group(std::move(name)).with<Button>();
}

// Needs at least one tab, since the first child is dereferenced as soon as the row is built. All
// tabs are made with the chosen style, and showChosenTab then strips it from all but the first;
// choosing later is mere repainting.
Layout tabs(std::string name, const std::vector<Tab>& tabs) {
    Layouts buttons;
    for (const Tab& tab : tabs)
        buttons.push_back(textButton(tab.name, tab.caption, chosenTab).padding(12, 0).fill());
    return box(std::move(name), theme::track, buttons).asRow(0).fillWidth().height(116).whenBuilt([](Object& row) {
        showChosenTab(*row.childAt(0));
    });
}

// Reaches the siblings through the parent, so `tab` must be a direct child of the row, and the row
// may hold nothing but tabs: each child is passed to styleTab.
void showChosenTab(Object& tab) {
    for (Object* sibling : tab.parent()->children())
        styleTab(*sibling, sibling == &tab);
}

// Takes the row itself, unlike showChosenTab, which takes one of its tabs.
void showNoChosenTab(Object& tabs) {
    for (Object* tab : tabs.children())
        styleTab(*tab, false);
}

// The handle is 84 wide with a radius of 42, half its width, so its ends are full half circles. It
// is listed after the track and the fill, which share one size.
Layout slider(std::string name) {
    return group(std::move(name),
                 {box("", theme::track).fillWidth().height(40), box("Fill", theme::goldFill).fillWidth().height(40),
                  box("Handle", theme::blue.rounded(42)).size(84, 92)})
        .fillWidth()
        .height(100)
        .with<Slider>();
}

Layout inputField(std::string name, Caption placeholder) {
    constexpr BoxStyle paper{theme::white, theme::white, 30, 5, theme::ink};
    // Both labels share this style and the same margins, so typed text appears exactly where the
    // placeholder stood; only the colour differs.
    const TextStyle style = theme::body.sized(36).left().wrapped();
    return box(std::move(name), paper,
               {label("Placeholder", std::move(placeholder), style.colored(theme::softInk)).fill().margin(28, 26),
                label("Text", "", style).fill().margin(28, 26)})
        .fillWidth()
        .height(104)
        .with<InputField>();
}

// Tab serves here as a plain pair of name and caption. The options lie in a hidden grid below the
// caption button, whose text starts out empty.
Layout dropdown(std::string name, const std::vector<Tab>& options) {
    Layouts buttons;
    for (const Tab& option : options)
        buttons.push_back(textButton(option.name, option.caption, theme::wafer).fillWidth().height(112));
    return column(std::move(name), {secondaryButton("Caption", "", "icons/arrowDown").fillWidth(),
                                    grid("Options", 2, buttons).fillWidth().hidden()})
        .fillWidth()
        .with<Dropdown>();
}

} // namespace quorrin
