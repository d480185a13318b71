#pragma once

#include "platform/graphics/painter.hpp"

/// The game's colours, type and surfaces. Green buys, blue chooses, grey cannot, red closes or alerts.
namespace quorrin::theme {

inline constexpr Color ink = rgb(0x4a2412);
inline constexpr Color softInk = rgb(0x8a5a3a);
inline constexpr Color white = rgb(0xffffff);
inline constexpr Color cream = rgb(0xfff6e6);
inline constexpr Color gain = rgb(0x34861c);
inline constexpr Color loss = rgb(0xd83434);
inline constexpr Color shade = rgb(0x2a1208, .62f);
/// Tints the picture of what the player does not have yet: darker and quieter, never paler or see-through.
inline constexpr Color notYet = rgb(0x8a7f96);
inline constexpr float outline = 7;

// Dark text for cream panels. Vary with .sized(), .colored(), .left(), .right() and .wrapped().
inline constexpr TextStyle heading{60, ink};
inline constexpr TextStyle body{40, ink};
inline constexpr TextStyle note{32, softInk};
/// White with a chocolate outline: for buttons, titles and anything over a picture.
inline constexpr TextStyle outlined{46, white, 10, ink};
/// Plain white, for dark surfaces.
inline constexpr TextStyle light{44, white};

constexpr BoxStyle candyBox(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
    return {rgb(top), rgb(bottom), 38, outline, ink, 14, rgb(lip), true};
}

constexpr BoxStyle flat(Color color, float radius = 30) {
    return {color, color, radius};
}

// Buttons.
inline constexpr BoxStyle green = candyBox(0x8fe04f, 0x4fb52e, 0x34861c);
inline constexpr BoxStyle blue = candyBox(0x6fd0ff, 0x2f9be8, 0x1f6fb5);
inline constexpr BoxStyle red = candyBox(0xff7b6e, 0xe23c3c, 0xa82424);
inline constexpr BoxStyle gold = candyBox(0xffe36b, 0xf7a823, 0xc47a12);
inline constexpr BoxStyle pink = candyBox(0xff96bd, 0xf0558f, 0xb83468);
inline constexpr BoxStyle purple = candyBox(0xc9a6ff, 0x8a5fdc, 0x633cae);
inline constexpr BoxStyle grey = candyBox(0xd3cdc6, 0xa39b92, 0x7a736b);
inline constexpr BoxStyle wafer = candyBox(0xffe2ad, 0xf0bd74, 0xc98f4a);

// Surfaces.
inline constexpr BoxStyle panel{cream, rgb(0xffefd6), 60, outline, ink, 22, rgb(0xc98f4a)};
inline constexpr BoxStyle ribbon{rgb(0xff96bd), rgb(0xf0558f), 50, outline, ink, 0, transparent, true};
inline constexpr BoxStyle card{white, cream, 36, 5, ink, 10, rgb(0xe6cfa8)};
inline constexpr BoxStyle bubble{cream, cream, 36, outline, ink};
inline constexpr BoxStyle inset = flat(rgb(0xf7e6c8));
inline constexpr BoxStyle track = flat(rgb(0xe6cfa8), 36);
inline constexpr BoxStyle skyWell{rgb(0xbfe9ff), rgb(0xe9f8ff), 40};
inline constexpr BoxStyle pill = flat(ink, 60);
inline constexpr BoxStyle chocolate{rgb(0x9a5a34), rgb(0x6b371c), 0, outline, ink};
/// The ice-cream continent's counterpart of chocolate, as in its dripping top bar.
inline constexpr BoxStyle berry{rgb(0xe57bc4), rgb(0xa83a8e), 0, outline, ink};

// The fills of bars.
inline constexpr BoxStyle greenFill{green.top, green.bottom, 60};
inline constexpr BoxStyle goldFill{gold.top, gold.bottom, 60};
inline constexpr BoxStyle blueFill{blue.top, blue.bottom, 60};
inline constexpr BoxStyle pinkFill{pink.top, pink.bottom, 60};

} // namespace quorrin::theme
