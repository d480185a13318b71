#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// The controller of one section of the shop. It sits on "ShopCanvas" and knows its section by name.
class ShopSection : public Component {
public:
    explicit ShopSection(std::string sectionName) : sectionName(std::move(sectionName)) {}

    /// Unfolds the section's explanation, or folds it away.
    void openInfoPanel();
    /// Unfolds the section's explanation, and leaves it open if it is.
    void unfoldInfoPanel();
    /// Hides the whole section.
    void closeSection() { section()->hide(); }
    void CloseScene();

protected:
    Handle<Object> section() const { return child(sectionName); }

private:
    std::string sectionName;
};

/// The diamonds section, which needs nothing beyond what every section does.
class DiamondsPanelController : public ShopSection {
public:
    DiamondsPanelController() : ShopSection("Diamonds") {}
};

/// Each package has a sheet that lists what is in it.
class PackagesPanelController : public ShopSection {
public:
    PackagesPanelController() : ShopSection("Packages") {}

    /// The sheets by product id.
    std::vector<std::pair<std::string, Handle<Object>>> sheets;

    // These do nothing for a product that is no package.
    void openPack(std::string_view productId) { showSheet(productId, true); }
    void closePack(std::string_view productId) { showSheet(productId, false); }

    void openWelcomePack() { openPack("welcomepackage"); }
    void openChocolatePack() { openPack("chocolatepack"); }
    void openBoostPack() { openPack("boostpack"); }
    void CloseWelcomePack() { closePack("welcomepackage"); }
    void CloseChocolatePack() { closePack("chocolatepack"); }
    void CloseBoostPack() { closePack("boostpack"); }

private:
    void showSheet(std::string_view productId, bool shown);
};

} // namespace quorrin
