#pragma once

#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "ui/theme.hpp"

#include <array>

namespace quorrin {

/// Wrapped text across the whole width.
Layout paragraph(std::string name, Caption caption, const TextStyle& style = theme::body);
/// "Icon" beside a label of that name.
Layout priceTag(std::string labelName, std::string icon, const TextStyle& style = theme::outlined.sized(44));
/// A bar whose Image of that name shows the progress through setFillAmount. It begins empty.
Layout progressBar(std::string name, std::string fillName, const BoxStyle& fill = theme::greenFill);
/// A white card with its children in a column.
Layout card(std::string name, Layouts children);
/// A tinted band across the whole width with its children in a row.
Layout band(std::string name, Layouts children);
/// A band with "Icon", "Name", "Value" and, in green, "Gain".
Layout statRow(std::string name, std::string icon, Caption caption);
/// A picture of that name on a patch of sky.
Layout pictureWell(std::string imageName, std::string sprite);
/// A HUD counter: "Icon" on the left end of a dark pill that holds a label of that name.
Layout counter(std::string name, std::string labelName, std::string icon);
/// The red "!" on the top right corner of its parent.
Layout alertBadge(std::string name);

enum class Pointing { Up, Down, Left, Right };
/// The tutorial's hand, nudging in that direction. Taps pass through it.
Layout pointer(std::string name, Pointing direction);
/// Where the glove of a hand `size` across, resting with its middle at `centre`, lies through the whole of its bob:
/// its finger and its palm. The air around them is free.
std::array<Rect, 2> gloveOf(Vec2 centre, float size, Pointing direction);
/// Where the finger of such a hand ends at rest.
Vec2 fingertipOf(Vec2 centre, float size, Pointing direction);

} // namespace quorrin
