#pragma once

#include "core/rewards/spawn_objects.hpp"
#include "core/state/location.hpp"
#include "platform/scene/layout.hpp"

/// What the HUDs of production scenes and cities share. Places are canvas points.
namespace quorrin::hud {

using Reward = SpawnObjects::MoneyTargetType;

// The rows under the top edge: the counters, the story goal, and the side buttons.
inline constexpr float countersY = 72;
inline constexpr float goalY = 290;
inline constexpr float sideButtonsY = 446;
/// On the right there is no goal above them, so the buttons sit higher.
inline constexpr float shortcutsY = 382;
/// The x of the side button that is so many places from the right edge.
constexpr float fromRight(int places) {
    return 1006.f - 124.f * static_cast<float>(places);
}

/// The continent's own version of a sprite.
std::string spriteFor(Location location, const std::string& sprite);

/// Rewards of this kind fly to the "Icon" of `target`.
Layout receiving(Reward reward, const Layout& target);

Layout drippingBar(Location location);
/// A counter that is a button.
Layout hudCounter(std::string name, std::string labelName, std::string icon, float width);
/// The amount explains the number notation; the plus beside it is the button of that name.
Layout cashCounter(std::string shopButtonName);
Layout diamondsCounter(std::string name);
Layout settingsButton();
Layout storyGoal();
Layout chestButton();

/// The root of a HUD, with the loading panel over everything.
Layout canvas(Layouts children);

} // namespace quorrin::hud
