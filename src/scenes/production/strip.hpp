#pragma once

#include "core/state/scene_info.hpp"
#include "platform/scene/layout.hpp"
#include "scenes/production/skin.hpp"

/// The production scene is one strip that scrolls sideways: sea, harbour, station, then the candy houses.
namespace quorrin::strip {

inline constexpr float height = 1920;
inline constexpr int floorCount = SceneInfo::floorCount;

// From left to right.
inline constexpr float shoreX = 600;
inline constexpr float stationX = 1140;
inline constexpr float floorsX = 1680;
inline constexpr float floorWidth = 540;
inline constexpr float fullWidth = floorsX + (floorCount + 1) * floorWidth;
/// A floor's piece of track begins this far in, so that the engine has rails when its wagon stands at the bucket.
inline constexpr float railLead = 324;

// From top to bottom.
/// The lower edge of a building's sprite.
inline constexpr float buildingsY = 1100;
inline constexpr float bucketsY = 1280;
inline constexpr float railY = 1440;
inline constexpr float controlsY = 1630;

/// What is drawn in front of the buildings. Harbour workers come first, each at the order of its y.
enum Depth { Bins = 1400, Vehicles, Barriers, Hints };

inline constexpr float workerScale = 0.68f;

// The sky stays put behind the strip; the others go into it.
Layout sky(const Skin& skin);
Layout landscape(const Skin& skin);
Layout floors(const Skin& skin);
Layout carObjects(const Skin& skin);
Layout shipObjects(const Skin& skin);

// Pieces that floors, station and harbour share.
std::string commonSprite(const std::string& name);
/// A place with no size.
Layout point(std::string name, float x, float y, Layouts children = {});
/// "MoneyBucket", placed by its foot. `idleName` is "Floor", "Train" or "Ship".
Layout moneyBucket(const std::string& idleName);
/// A door with a DoorSpawn, placed by its doorstep. The newcomer walks to the last child of `targetsPath`, which is
/// looked up below the door's parent.
Layout door(std::string name, std::string targetsPath);
/// A building that opens the level dialog when tapped, with its level controls. Its top left corner is the origin
/// for the rest of its children.
Layout levelledBuilding(std::string name, const std::string& sprite, Vec2 topLeft, float controlsX);
/// The hand that asks for a tap on an idle vehicle.
Layout tapHint(std::string name);
Layout smokePlume(float rise);

} // namespace quorrin::strip
