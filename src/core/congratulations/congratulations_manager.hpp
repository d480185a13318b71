#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Holds what the player has just been given, for the panel that the giver opens next: "Congratulations", or
/// "CongratulationZezoCard" for a card.
class CongratulationsManager : public Component {
public:
    /// `amount` is 0 for a reward that has none.
    void setCongratulationsInfo(std::string type, std::string name, double amount);
    /// The reward's name, its type and, if there is one, its amount as text.
    std::vector<std::string> getCongratulationsInfo() const;

    void setZezoCongratulationsInfo(std::string name, std::string background, std::string material);
    const std::string& getMaterialName() const { return materialName; }
    const std::string& getBackgroundSprite() const { return backgroundSprite; }
    const std::string& getMaterialSprite() const { return materialSprite; }

protected:
    void onStart() override;

private:
    std::string rewardType;
    std::string rewardName;
    std::string factor = "0";
    std::string materialName;
    std::string backgroundSprite;
    std::string materialSprite;
};

} // namespace quorrin
