/*
 * Turns the reward that CongratulationsManager holds into a picture and a sentence. The reward's
 * name picks the sprite, while its type picks the wording. Both controllers read the manager once,
 * in onStart, so the giver must fill it before the panel's scene starts.
 */
#include "core/congratulations/congratulation_controller.hpp"

#include "core/congratulations/congratulations_manager.hpp"
#include "core/scripts.hpp"
#include "core/texts/script_texts.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "production/hub/idle_manager.hpp"

namespace quorrin {
namespace {

/// By reward name. The first also stands in for a name that is not here.
constexpr std::pair<std::string_view, const char*> rewardSprites[] = {
    {"x2", "boosts/x2"},
    {"x4", "boosts/x4"},
    {"x5", "boosts/x5"},
    {"x10", "boosts/x10"},
    {"x20", "boosts/x20"},
    {"x50", "boosts/x50"},
    {"x100", "boosts/x100"},
    {"x1000", "boosts/x1000"},
    {"wooden chest", "collectibles/chests/Common-closed"},
    {"iron chest", "collectibles/chests/Rare-closed"},
    {"golden chest", "collectibles/chests/Epic-closed"},
    {"legendary chest", "collectibles/chests/Legendary-closed"},
    {"diamonds", "icons/diamond"},
    {"Car", "icons/train"},
    {"Base", "icons/harbour"},
    {"Floor", "icons/candyHouse"},
    {"x2BoostProduction", "boosts/sceneVideo"},
    {"x2BoostCity", "boosts/cityBoost"},
    {"x2BoostIceCity", "boosts/cityBoostIce"},
    {"cash", "icons/coin"},
    {"supercandy", "icons/superCandy"},
    {"diamonds650", "shop/products/d650"},
    {"diamonds1400", "shop/products/d1400"},
    {"diamonds3000", "shop/products/d3000"},
    {"diamonds8000", "shop/products/d8000"},
    {"diamonds17000", "shop/products/d17000"},
    {"diamondspack", "shop/products/dpack"},
    {"supercash1", "shop/offers/cash1"},
    {"supercash2", "shop/offers/cash2"},
    {"supercash3", "shop/offers/cash3"},
    {"supercashice1", "shop/offers/cash1Ice"},
    {"supercashice2", "shop/offers/cash2Ice"},
    {"supercashice3", "shop/offers/cash3Ice"},
    {"supercandy1", "shop/offers/candy1"},
    {"supercandy2", "shop/offers/candy2"},
    {"supercandy3", "shop/offers/candy3"},
    {"icecandy1", "shop/offers/candy1Ice"},
    {"icecandy2", "shop/offers/candy2Ice"},
    {"icecandy3", "shop/offers/candy3Ice"},
    {"Boost1", "dialogs/sceneBoost1"},
    {"Boost2", "dialogs/sceneBoost2"},
    {"Boost3", "dialogs/sceneBoost3"},
};

/// "SceneB13" is the third of the four candies of B1. Empty for any other kind of name.
std::string candySpriteOf(const std::string& rewardName) {
    // The name must be exactly eight characters long: "SceneB13" splits into the prefix, the scene
    // "B1" and the candy digit "3".
    constexpr std::string_view prefix = "Scene";
    if (!rewardName.starts_with(prefix) || rewardName.size() != prefix.size() + 3) return {};
    // Candies count from 1 in the name and from 0 in the enum: '3' gives 2. The digits '0' and '5'
    // give -1 and 4, which the next line refuses before the cast.
    const int candy = rewardName.back() - '1';
    if (candy < 0 || candy > 3) return {};
    return CandyPicture::baseLayerSprite(rewardName.substr(prefix.size(), 2),
                                         static_cast<CandyVariation::BaseLayer>(candy));
}

// The table is asked first and needs an exact match, case included, so "diamonds650" never takes
// the picture of "diamonds". Only then is the name tried as a candy, and a name that fits neither,
// such as "x3", gets the x2 picture.
std::string spriteOf(const std::string& rewardName) {
    for (const auto& [name, sprite] : rewardSprites)
        if (name == rewardName) return sprite;
    const std::string candy = candySpriteOf(rewardName);
    return candy.empty() ? rewardSprites[0].second : candy;
}

// Expects the reward's type, not its name. The factor goes into the sentence only for
// improvements, as a percentage, and for cash and super candies, as an amount; the other branches
// ignore it.
std::string sentenceFor(const std::string& type, const std::string& factor) {
    const auto text = ScriptTexts::Localize;
    if (type == "Car" || type == "Base" || type == "Floor")
        return text(type) + " " + text("YouImproved") + " " + text("by") + " " + factor + "%";
    if (type == "Candy") return text("CandyUnlock");
    if (type == "Cash" || type == "SuperCandy") return factor + " " + text(type) + " " + text("YouReceived");
    // Matches "Scene" anywhere in the type, so it stands after the exact comparisons. "Scene_A1"
    // becomes "Camp Choc" followed by the localized "Boosted".
    if (contains(type, "Scene")) return CongratulationController::getSceneNames(type) + " " + text("Boosted");
    // Other types serve as text keys themselves, so a new type needs a text under its own name.
    return text(type) + " " + text("YouReceived");
}

} // namespace

std::string CongratulationController::getSceneNames(std::string_view sceneName) {
    return IdleManager::getSceneNames(sceneName);
}

void CongratulationController::onStart() {
    // Holds the name, the type and perhaps the amount, while setCongratulationsInfo takes the type
    // first. The third entry is left out for a zero amount, hence the size check before it is
    // read.
    const std::vector<std::string> info = scripts<CongratulationsManager>()->getCongratulationsInfo();
    child<Image>("Reward/Panel/ContentImage")->setSprite(spriteOf(info[0]));
    child<Label>("Reward/Panel/InfoText")->setText(sentenceFor(info[1], info.size() > 2 ? info[2] : "0"));
}

// The name must stay the one that cheerButton gives its button in congratulations_scenes.cpp.
Handle<Button> CongratulationController::getExitButton() {
    return child<Button>("CloseButton");
}

// Fills only the card's two pictures and its name. The sentence below them is fixed in the layout,
// so it is not set here.
void CongratulationZezoController::onStart() {
    const CongratulationsManager& reward = *scripts<CongratulationsManager>();
    child<Image>("BackgroundImage")->setSprite(reward.getBackgroundSprite());
    child<Image>("MaterialImage")->setSprite(reward.getMaterialSprite());
    child<Label>("MaterialText")->setText(reward.getMaterialName());
}

Handle<Button> CongratulationZezoController::getExitButton() {
    return child<Button>("CloseButton");
}

} // namespace quorrin
