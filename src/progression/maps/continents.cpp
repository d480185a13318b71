/*
 * Keeps one constant table for each continent, with its text keys, sprites, positions and
 * production scenes, and builds display names and landmark sprites from scene ids. The tables last
 * for the whole run, so a caller may keep a pointer to what continentAt returns, as MapController
 * does.
 */
#include "progression/maps/continents.hpp"

#include "city/buildings/building_tables.hpp"
#include "production/hub/idle_manager.hpp"

namespace quorrin {
namespace {

constexpr Continent chocolate{
    .location = Location::Location1,
    .nameKey = "MapChocolateContinent",
    .cityName = chocolateCityName,
    .cityNameKey = "LoadingChocolateCity",
    .cityCentre = {320, 940},
    .coin = "icons/coin",
    .stackedCoins = "icons/coinStack",
    .idleCash = "icons/idleCash",
    .places = {{{"A1", {290, 1340}}, {"B1", {810, 1300}}, {"D1", {830, 870}}, {"E1", {800, 500}}, {"F1", {270, 530}}}},
};

constexpr Continent iceCream{
    .location = Location::Location2,
    .nameKey = "MapIcecreamContinent",
    .cityName = icecreamCityName,
    .cityNameKey = "LoadingIcecreamCity",
    .cityCentre = {760, 940},
    .coin = "icons/coinIce",
    .stackedCoins = "icons/coinStackIce",
    .idleCash = "icons/idleCashIce",
    .places = {{{"A2", {790, 1340}}, {"B2", {270, 1300}}, {"D2", {250, 880}}, {"E2", {290, 510}}, {"F2", {810, 530}}}},
};

} // namespace

const Continent& continentAt(Location location) {
    return location == Location::Location2 ? iceCream : chocolate;
}

// The scene names are looked up by the prefixed id, so "B1" is asked for as "Scene_B1"; pass the
// bare id.
std::string displayNameOf(const std::string& sceneId) {
    return IdleManager::getSceneNames("Scene_" + sceneId);
}

std::string landmarkOf(const std::string& sceneId) {
    return "maps/landmarks/" + sceneId;
}

} // namespace quorrin
