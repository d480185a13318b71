#pragma once

#include "platform/scene/component.hpp"
#include "production_management/machine/scm_element.hpp"

#include <array>
#include <optional>

namespace quorrin {

class Animator;
class Label;

/// Owns the super candy machines of both continents and their file. In a city it pays out what the machine makes
/// and keeps the object "SuperCandyMachine" up to date.
class SCMElementManager : public Component {
public:
    /// Factory, chimney, pump, assembly line.
    using Machine = std::array<SCMElement, scmElementCount>;

    /// The machines' file.
    struct SCMData {
        SCMData();
        Machine chocolate;
        Machine icecream;
        void describe(Fields& f);
    };

    /// Where a city shows the rate. Left empty, the city's label "IdleSuperCandyText" serves.
    Handle<Label> idleSuperCandyText;

    /// The current location's machine.
    Machine& getSCMElementList();
    Machine& getSCMElementList(Location location);
    SCMElement& getSCMElementAtIndex(int index) { return getSCMElementList().at(index); }

    // Short of cash, these open "NotEnoughCash" and give false. Neither recomputes the rate.
    bool unlockSCMelement(SCMElement& element);
    bool buyLevelForSCMElement(SCMElement& element);
    /// Whether the two above would go through now.
    bool canUnlock(const SCMElement& element) const;
    bool canBuyLevel(const SCMElement& element) const;

    void calcAndSetSCMProduction();
    /// What the current location's machine makes a second after all boosts, worked out afresh, in any scene; it
    /// changes nothing.
    IdleNumber machineRate();
    /// Super candies per second after all boosts. Outside a running city it is 0 until it is recomputed.
    IdleNumber getIdleSuperCandyProduction();
    /// The outfits' boost.
    double getBoostFactorForElement(const SCMElement& element) const;

    /// The sprite that shows an element of the current machine on its own, as it looks at a level.
    std::string getActivatedSpriteForElement(const std::string& elementName, int level);
    /// Brings the city's machine in line with the element's stage.
    void activateSpriteForElement(const SCMElement& element);
    void saveSCMElementsToJson();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    bool pay(const IdleNumber& price);
    bool canPay(const IdleNumber& price) const;

    SCMData machines;
    std::optional<IdleNumber> idleSuperCandyValue;
    IdleNumber totalCandiesPerLoad;
    float fillTime = 0;
    bool isCity = false;
    Handle<Animator> machineAnimator;
};

} // namespace quorrin
