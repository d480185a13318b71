/*
 * Keeps the latest reward in its fields until another one overwrites it; reading does not clear
 * it. Rewards and material cards have separate fields, so setting one leaves the other as it was.
 */
#include "core/congratulations/congratulations_manager.hpp"

#include "core/amounts/idle_number.hpp"
#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"

#include <algorithm>

namespace quorrin {

void CongratulationsManager::onStart() {
    // A reward given just before a change of scene is left in the preferences for the next scene to show.
    constexpr std::string_view keys[] = {"RewardType", "PrestigeName", "PrestigeFactor"};
    // All three keys must be there; with one missing, nothing is shown and the rest stay stored.
    if (!std::ranges::all_of(keys, Preferences::hasKey)) return;
    // Set before the scene is loaded, because the panel reads these values as it starts.
    setCongratulationsInfo(Preferences::getString("RewardType"), Preferences::getString("PrestigeName"),
                           Preferences::getInt("PrestigeFactor"));
    scripts<SceneChangeManager>()->LoadSceneAdditive("Congratulations");
    // Removed once read, so the next scene does not show the same reward again.
    std::ranges::for_each(keys, Preferences::deleteKey);
}

void CongratulationsManager::setCongratulationsInfo(std::string type, std::string name, double amount) {
    rewardType = std::move(type);
    rewardName = std::move(name);
    factor = IdleNumber(amount).ToString();
}

std::vector<std::string> CongratulationsManager::getCongratulationsInfo() const {
    // The text "0" marks a reward without an amount.
    if (factor == "0") return {rewardName, rewardType};
    return {rewardName, rewardType, factor};
}

void CongratulationsManager::setZezoCongratulationsInfo(std::string name, std::string background,
                                                        std::string material) {
    materialName = std::move(name);
    backgroundSprite = std::move(background);
    materialSprite = std::move(material);
}

} // namespace quorrin
