#pragma once

#include "platform/widgets/label.hpp"
#include "ui/theme.hpp"

namespace quorrin {

// Sprites are named in full: "icons/coin". Any of these may be resized with .size(), .width() or .fillWidth().

/// A thick candy button with any content, side by side.
Layout button(std::string name, const BoxStyle& style, Layouts content);
/// Its label is "Text"; an icon, if any, is "Icon".
Layout textButton(std::string name, Caption caption, const BoxStyle& style, std::string icon = {});
/// Green: buys or confirms.
Layout primaryButton(std::string name, Caption caption, std::string icon = {});
/// Blue: chooses or leads somewhere.
Layout secondaryButton(std::string name, Caption caption, std::string icon = {});
/// A caption, "Caption", over a price tag ("Icon", "PriceText").
Layout priceButton(std::string name, Caption caption, std::string currencyIcon, const BoxStyle& style = theme::green);
/// A square button with a picture, "Icon".
Layout iconButton(std::string name, std::string icon, const BoxStyle& style = theme::wafer);
/// A wafer tile with "Icon" over "Text", as in the bottom bar.
Layout tileButton(std::string name, std::string icon, Caption caption);
/// A picture that is itself the button.
Layout imageButton(std::string name, std::string sprite);
Layout closeButton(std::string name);
/// An invisible button.
Layout tapArea(std::string name);

struct Tab {
    std::string name;
    Caption caption;
};
/// Buttons side by side on a track; the first looks chosen until showChosenTab says otherwise.
Layout tabs(std::string name, const std::vector<Tab>& tabs);
/// Gives this button of a `tabs` row the chosen look, and its siblings the plain one.
void showChosenTab(Object& tab);
void showNoChosenTab(Object& tabs);

/// With a Slider, an InputField and a Dropdown on them.
Layout slider(std::string name);
Layout inputField(std::string name, Caption placeholder);
Layout dropdown(std::string name, const std::vector<Tab>& options);

} // namespace quorrin
