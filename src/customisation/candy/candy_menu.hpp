#pragma once

#include "customisation/candy/candy_unlocks.hpp"
#include "customisation/candy/candy_variation.hpp"

#include <span>
#include <string>

/// What the candy panel offers in each scene, and under which object names. Its layout and its controller both go by
/// these tables.
namespace quorrin::CandyMenu {

using Topping = CandyVariation::Topping;

struct Item {
    Topping topping;
    const char* name;
    /// The overlay of an item that has a mark or a price of its own.
    const char* lock = nullptr;
};

/// Toppings or flavours that open together.
struct Row {
    const char* panel;
    const char* lock;
    CandyUnlocks::Choice opensWith;
    std::span<const Item> items;
};

/// The first and second topping, the two rows of flavours, or none for the bare fruits.
std::span<const Row> rowsOf(std::string_view sceneId);
int baseLayerCount(std::string_view sceneId);
/// "BaseLayer1" for 0.
std::string baseLayerName(int index);
bool hasGlaze(std::string_view sceneId);

/// The four parts of the quick information panel.
inline constexpr const char* boostParts[] = {"BaseLayer", "Glaze", "Topping01", "Topping02"};
// By slot.
inline constexpr const char* lineSlots[] = {"Glaze", "FirstTopping", "SecondTopping"};
inline constexpr const char* removeButtons[] = {"RemoveFirstTopping", "RemoveSecondTopping", "RemoveThirdTopping"};

std::string iconOf(Topping topping);
/// The sign beside a part's boost.
std::string boostIconOf(Topping topping);
std::string boostIconOf(CandyVariation::BaseLayer baseLayer);
/// "+20%" for 0.2.
std::string boostText(double amount);

} // namespace quorrin::CandyMenu
