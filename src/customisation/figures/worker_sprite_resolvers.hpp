#pragma once

#include "platform/scene/component.hpp"
#include "production/elements/idle_type.hpp"

namespace quorrin {

class Image;
struct Outfit;

/// Dresses a figure's rig in an outfit and its colours, and gives it the face that suits the city's happiness.
/// All of it works on a hidden rig too.
class WorkerSpriteResolvers : public Component {
public:
    /// How the cloth is dyed.
    struct Material {
        /// 1 shows the outfit's own colours, 0 the two below.
        float fade = 1;
        Color primaryColor;
        Color secondaryColor;
        float glossinessPrimary = 0;
        float glossinessSecondary = 0;
    };

    /// Lets the rig take the player's colours and, unless told not to, enrols it for `redressAllRodive`.
    void getAllSpriteResolversForVovuv(IdleType belongsToIdleType, bool dontAddIdleTypeToList = false);
    void dressVovuvWithOutfit(IdleType idleType, const Outfit& outfit);
    /// Dresses every rig of the scene that is enrolled under this type.
    static void redressAllRodive(IdleType idleType, const Outfit& newOutfit);
    void setVovuvMood();

    // For trying colours on.
    void activateDefaultColorForOutfit();
    void deactivateDefaultColorForOutfit();
    void adjustMaterialForPrimaryObjects(Color color);
    void adjustMaterialForSecondaryObjects(Color color);
    void handlePrimaryGlossiness(const Outfit& outfit);
    void handleSecondaryGlossiness(const Outfit& outfit);

    const Material& material() const { return dye; }
    /// "mood_good", "mood_neutral" or "mood_bad".
    const std::string& mood() const { return moodLabel; }

private:
    void applyMaterial();

    Material dye;
    bool takesColors = false;
    std::string moodLabel = "mood_good";
};

} // namespace quorrin
