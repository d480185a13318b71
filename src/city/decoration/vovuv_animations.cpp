/*
 * Shows figures at the city's buildings and dresses them at random in unlocked outfits. The
 * outfits are gathered once at the start; each rise in happiness then goes through the buildings
 * again, and bringOut shows, dresses and registers one figure with the CityController. Figures
 * already out are dressed anew.
 */
#include "city/decoration/vovuv_animations.hpp"

#include "city/buildings/building_tables.hpp"
#include "city/state/city_controller.hpp"
#include "city/state/city_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/tutorial/tutorial_controller.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "customisation/outfits/outfit_manager.hpp"
#include "platform/services/random.hpp"

namespace quorrin {

void VovuvAnimations::onStart() {
    for (const auto& outfit : scripts<OutfitManager>()->getAllOutfits())
        if (outfit->isUnlocked) outfitList.push_back(outfit);
}

void VovuvAnimations::activateVovuvAnmiations() {
    // No figure comes out while the city's tutorial stage is 0.
    if (TutorialController::getTutorialStageForCity() == 0) return;
    const CityManager& city = *scripts<CityManager>();

    bringOut(*find("SuperCandyMachine"), "Rori_City_SCM");
    for (const auto& station : city.getFoodStations())
        if (station->isUnlocked) bringOut(station->object(), "Food");
    for (const auto& building : city.getEntertainments()) {
        if (!building->isUnlocked || building->name() == "SkiPark") continue;
        // At an entertainment building the figure belongs to the child for the present level, if
        // there is one; otherwise the building itself holds it.
        const auto levelLook = building->object().tryChild(levelChildName(building->level));
        bringOut(levelLook ? *levelLook : building->object(), "Entertainment");
    }
    for (const auto& building : city.GetSpecialBuildings())
        if (building->isUnlocked) bringOut(building->object(), "Special");
    if (GameManager::getCurrentLocation() == Location::Location2)
        for (const char* name : {"Townhall", "Tailoring"})
            bringOut(*find(name), "Rori_City_SCM");
}

void VovuvAnimations::bringOut(Object& place, const std::string& groupName) {
    activateVovuv(place);
    find<CityController>("CityCanvas")
        ->addActiveCityVovuv(*place.child("VovuvAnimations/" + groupName + "/CityRori Variant/Rori"));
}

void VovuvAnimations::activateVovuv(Object& place) {
    place.child("VovuvAnimations")->show();
    WorkerSpriteResolvers& rig = *place.child<WorkerSpriteResolvers>("VovuvAnimations/CityRori Variant/Rori");
    // With no unlocked outfit the figure is not dressed, and no index is drawn from an empty list.
    if (!outfitList.empty()) {
        const Outfit& outfit = *outfitList[Random::range(0, static_cast<int>(outfitList.size()))];
        rig.dressVovuvWithOutfit(outfit.oufitForType, outfit);
    }
    rig.setVovuvMood();
}

} // namespace quorrin
