/*
 * Dresses one worker's rig: it sets the sprites of an outfit, dyes them and picks the face for the
 * city's happiness. getAllSpriteResolversForVovuv has to run before any colour is set, as
 * applyMaterial discards the dye of a rig that takes no colours. The colour setters each change a
 * part of `dye` and then repaint through applyMaterial. redressAllRodive reaches the rigs that
 * were enrolled with WorkerSpriteManager.
 */
#include "customisation/figures/worker_sprite_resolvers.hpp"

#include "city/happiness/happiness_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/scripts.hpp"
#include "customisation/figures/worker_sprite_manager.hpp"
#include "customisation/outfits/all_outfit_colors.hpp"
#include "customisation/outfits/outfit.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

// `paint` only asks whether a gloss is above 0, so the exact size of these two makes no difference
// there.
constexpr float goldGloss = 0.745f;
constexpr float lightGoldGloss = 0.827f;

// Pairs a child of the rig with the member of VovuvOutfit that holds its sprite, so that one loop
// can dress the whole rig.
struct BodyPart {
    std::string_view name;
    std::string VovuvOutfit::*sprite;
};

/// The twelve parts of an outfit, and the tool.
constexpr BodyPart bodyParts[] = {
    {"front_hats", &VovuvOutfit::frontHat},   {"front_body", &VovuvOutfit::frontBody},
    {"front_L.arm", &VovuvOutfit::frontLArm}, {"front_R.arm", &VovuvOutfit::frontRArm},
    {"front_L.leg", &VovuvOutfit::frontLLeg}, {"front_R.leg", &VovuvOutfit::frontRLeg},
    {"back_hats", &VovuvOutfit::backHat},     {"back_body", &VovuvOutfit::backBody},
    {"back_L.arm", &VovuvOutfit::backLArm},   {"back_R.arm", &VovuvOutfit::backRArm},
    {"back_L.leg", &VovuvOutfit::backLLeg},   {"back_R.leg", &VovuvOutfit::backRLeg},
    {"front_prop", &VovuvOutfit::prop},       {"back_prop", &VovuvOutfit::prop},
};
// Kept out of bodyParts because VovuvOutfit has no sprite for them; applyMaterial paints them in a
// loop of their own.
constexpr std::string_view frontExtra = "front_extras", backExtra = "back_extras";

// Both colours must be chosen, and neither default may be active. With only a primary colour the
// outfit keeps the colours it is drawn in.
bool colorsAreChosen(const Outfit& outfit) {
    const std::string& secondary = outfit.secondaryActiveColorPaletteName;
    return outfit.primaryActiveColorPaletteName != Outfit::noColor && !secondary.empty() &&
           secondary != Outfit::noColor && !outfit.primaryDefaultColorActive && !outfit.secondaryDefaultColorActive;
}

float primaryGlossOf(const Outfit& outfit) {
    // Gold is the last primary colour of the outfit's rarity, so the name that earns the gloss
    // differs with the rarity table.
    const std::string_view gold =
        AllOutfitColors::lastColorFor(AllOutfitColors::lastPrimaryColorForRarityType, outfit.rarityType);
    return outfit.primaryActiveColorPaletteName == gold ? goldGloss : 0;
}

float secondaryGlossOf(const Outfit& outfit) {
    const std::string_view lightGold =
        AllOutfitColors::lastColorFor(AllOutfitColors::lastSecondaryColorForRarityType, outfit.rarityType);
    return outfit.secondaryActiveColorPaletteName == lightGold ? lightGoldGloss : 0;
}

void paint(Image& part, const WorkerSpriteResolvers::Material& dye) {
    const auto set = [&](const char* shapes, bool isDyed, Color color) {
        // The fade acts as a switch: at exactly 0 the part is dyed, at any other value its class
        // colours are cleared, so none from an earlier outfit lingers.
        if (isDyed && dye.fade == 0)
            part.setClassColor(shapes, color);
        else
            part.clearClassColor(shapes);
    };
    constexpr Color glint = rgb(0xffffff);
    set("PrimaryColor", true, dye.primaryColor);
    set("SecondaryColor", true, dye.secondaryColor);
    set("GlossinessPrimary", dye.glossinessPrimary > 0, glint);
    set("GlossinessSecondary", dye.glossinessSecondary > 0, glint);
}

void showAccessoire(Object& rig, const std::string& outfitName) {
    OrvelLogger::Info("Checking for accessoires = " + outfitName);
    const bool hasOne = WorkerSpriteManager::hasAccessoire(outfitName);
    // Set both ways, because the rig may have worn an extra before this outfit.
    rig.child(frontExtra)->setActive(hasOne);
    rig.child(backExtra)->setActive(hasOne);
    if (!hasOne) {
        OrvelLogger::Info(outfitName + " has no accessoire ");
        return;
    }
    const VovuvAccessoire accessoire = WorkerSpriteManager::getAccessoireForOutfitByName(outfitName);
    rig.child<Image>(frontExtra)->setSprite(accessoire.frontExtra);
    rig.child<Image>(backExtra)->setSprite(accessoire.backExtra);
}

} // namespace

void WorkerSpriteResolvers::getAllSpriteResolversForVovuv(IdleType belongsToIdleType, bool dontAddIdleTypeToList) {
    // Set ahead of the early return: a rig kept off the lists still takes colours, but
    // redressAllRodive will not reach it.
    takesColors = true;
    if (dontAddIdleTypeToList) return;
    WorkerSpriteManager& manager = *scripts<WorkerSpriteManager>();
    switch (belongsToIdleType) {
    case IdleType::Floor: return manager.addProductionWorkerSpriteResolverToList(this);
    case IdleType::Car: return manager.addConductorSpriteResolverToList(this);
    case IdleType::Base: return manager.addSailorSpriteResolverToList(this);
    }
}

void WorkerSpriteResolvers::dressVovuvWithOutfit(IdleType idleType, const Outfit& outfit) {
    const VovuvOutfit look = WorkerSpriteManager::GetVovuvOutfitForIdleTypeAndName(idleType, outfit.outfitName);
    for (const BodyPart& part : bodyParts)
        child<Image>(part.name)->setSprite(look.*part.sprite);
    showAccessoire(object(), outfit.outfitName);
    // Replaces the whole dye, including colours set one at a time before. A fade of 0 shows the
    // chosen colours, 1 the drawn ones.
    dye = {colorsAreChosen(outfit) ? 0.0f : 1.0f, outfit.primaryColor, outfit.secondaryColor, primaryGlossOf(outfit),
           secondaryGlossOf(outfit)};
    applyMaterial();
}

void WorkerSpriteResolvers::redressAllRodive(IdleType idleType, const Outfit& newOutfit) {
    // The list may still hold handles of rigs that are gone, hence the check.
    for (const auto& rig : scripts<WorkerSpriteManager>()->rigsOf(idleType))
        if (rig) rig->dressVovuvWithOutfit(idleType, newOutfit);
}

void WorkerSpriteResolvers::setVovuvMood() {
    const double happiness = HappinessController::getHappiness();
    // Only exactly 100 is good: 99.5 gives neutral, and 90 is already bad.
    moodLabel = happiness == 100 ? "mood_good" : happiness > 90 && happiness < 100 ? "mood_neutral" : "mood_bad";
    child<Image>("front_head")->setSprite("figures/rodive/" + moodLabel);
}

void WorkerSpriteResolvers::activateDefaultColorForOutfit() {
    // The chosen colours stay in `dye`, so deactivateDefaultColorForOutfit can bring them back by
    // setting the fade to 0.
    dye.fade = 1;
    applyMaterial();
}

void WorkerSpriteResolvers::deactivateDefaultColorForOutfit() {
    dye.fade = 0;
    applyMaterial();
}

void WorkerSpriteResolvers::adjustMaterialForPrimaryObjects(Color color) {
    // While the fade is 1 the colour is only stored; it shows once the fade is 0.
    dye.primaryColor = color;
    applyMaterial();
}

void WorkerSpriteResolvers::adjustMaterialForSecondaryObjects(Color color) {
    dye.secondaryColor = color;
    applyMaterial();
}

void WorkerSpriteResolvers::handlePrimaryGlossiness(const Outfit& outfit) {
    // Compares the outfit's active palette name, so the outfit must carry its new colour before
    // this call.
    dye.glossinessPrimary = primaryGlossOf(outfit);
    applyMaterial();
}

void WorkerSpriteResolvers::handleSecondaryGlossiness(const Outfit& outfit) {
    dye.glossinessSecondary = secondaryGlossOf(outfit);
    applyMaterial();
}

void WorkerSpriteResolvers::applyMaterial() {
    // The reset also drops what the caller has just stored, so colours set too early do not appear
    // later; the sprites are not affected.
    if (!takesColors) {
        dye = {};
        return;
    }
    for (const BodyPart& part : bodyParts)
        paint(*child<Image>(part.name), dye);
    for (std::string_view extra : {frontExtra, backExtra})
        paint(*child<Image>(extra), dye);
}

} // namespace quorrin
