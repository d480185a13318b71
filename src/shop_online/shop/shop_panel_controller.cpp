/*
 * Scrolls the shop to a wanted section and sells skill points for cash or diamonds. At the start
 * it takes the request from the preferences but leaves the scrolling to the first frame. It also
 * builds a row for each skill point offer, which wires its own buttons and balances. A purchase
 * asks for the price anew, checks it, adds the points, takes the money and then rewrites the
 * prices in the rows of that location.
 */
#include "shop_online/shop/shop_panel_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/state/balance_figure.hpp"
#include "core/state/game_manager.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "shop_online/statistics/diamond_reasons.hpp"
#include "ui/availability.hpp"

namespace quorrin {
namespace {

// Maps the word in the request to the name of the object to scroll to. The two can differ: "Boost"
// leads to "Boosts", and "BlockadeRemover" to "Barriers".
struct SectionKey {
    const char* key;
    const char* section;
};

/// What other panels may write to "PanelToOpen".
constexpr SectionKey sectionKeys[] = {
    {"Diamonds", "Diamonds"},
    {"TimeTravel", "TimeTravel"},
    {"BlockadeRemover", "Barriers"},
    {"Boost", "Boosts"},
    {"Crates", "Crates"},
    {"SpecialDeals", "SpecialDeals"},
    {"Packages", "Packages"},
    {"Skillpoints", "Skillpoints"},
    {"InstantCash", "InstantCash"},
    {"AllTimeBoost", "AllTimeBoosts"},
    {"SuperCandy", "InstantSuperCandy"},
};

// Converts by number, so the values of the two enums must stay aligned.
SkillConstellations colourOf(Location location) {
    return static_cast<SkillConstellations>(location);
}

// setSkillpoints takes a total, not an increase, so the present points are added first: 3 points
// and a row of 10 give 13.
void addSkillPoints(Location location, int count) {
    SkillTreeManager& skills = SkillTreeManager::Instance();
    skills.setSkillpoints(colourOf(location), skills.getSkillpoints(colourOf(location)) + count);
}

} // namespace

Handle<Button> ShopPanelController::getExitButton() {
    return child<Button>("TitlePanel/ExitButton");
}

void ShopPanelController::onStart() {
    showBalance(child<Label>("ShopDiamondsText")->object(), BalanceFigure::diamonds(), BalanceFigure::whole);
    showBalance(child<Label>("ShopCashText")->object(), BalanceFigure::cash());
    const Handle<Object> root = child("Skillpoints");
    // These names must match the rows built by skillPoints() in the scene. Location and count are
    // read out of them.
    for (const char* name :
         {"ChocolateSkillPoint", "x10ChocolateSkillPoint", "IcecreamSkillPoint", "x10IcecreamSkillPoint"})
        addSkillpointsTransforms(*root, name);
    openRequestedSection();
}

void ShopPanelController::onFrame() {
    // The exchange empties the handle before scrolling, so the jump happens once and later frames
    // leave the player's own scrolling alone.
    if (requestedSection) SnapTo(*std::exchange(requestedSection, {}));
}

void ShopPanelController::openRequestedSection() {
    constexpr auto requestKey = "PanelToOpen";
    const std::string request = Preferences::getString(requestKey);
    // Cleared at once, matched or not, so the next plain opening of the shop does not jump to an
    // old request.
    Preferences::setString(requestKey, "");
    for (const auto& [key, name] : sectionKeys) {
        if (request != key) continue;
        if (const Handle<Object> section = child(name); section->isActive()) requestedSection = section;
    }
}

void ShopPanelController::SnapTo(const Object& target) {
    const Handle<ScrollView> view = child<ScrollView>("ScrollView");
    // A glide still under way would carry the view on from the new offset.
    view->stopMovement();
    // Both positions are measured on the screen, so the present scrolling cancels out: a target at
    // 900 with the content's top at -300 lies 1200 down the content.
    view->setOffset({0, target.screenRect().origin.y - view->content->screenRect().origin.y});
}

// Skill points

Location ShopPanelController::getLocationFromName(const std::string& name) {
    // Matches part of the name, so "x10IcecreamSkillPoint" gives Location2. A name without any of
    // the three words is logged, and its row is then left out.
    if (contains(name, "Chocolate")) return Location::Location1;
    if (contains(name, "Icecream")) return Location::Location2;
    if (contains(name, "Cake")) return Location::Location3;
    OrvelLogger::Error("Cannot retrieve SkillpointColor from name " + name);
    return Location::UnknownLocation;
}

void ShopPanelController::addSkillpointsTransforms(const Object& root, const std::string& name) {
    const SkillPointRow row{root.child(name), getLocationFromName(name), contains(name, "x10") ? 10 : 1};
    if (row.location == Location::UnknownLocation) return;
    // Has to be stored before the call at the end of this method, which finds the row through this
    // list to write its first prices.
    skillPointRows.push_back(row);
    // Having exactly the price is enough, as in the click handlers.
    greyUnless(*row.object->child("DiamondsButton"), [count = row.count] {
        return !(GameManager::getDiamonds() < SkillTreeManager::getDiamondsNeededToBuy(count));
    });
    greyUnless(*row.object->child("CashButton"), [this, row] {
        const IdleNumber price =
            SkillTreeManager::Instance().getCashMoneyNeededToBuyQuietly(row.count, colourOf(row.location));
        return !(gameManager->getCashMoney(row.location) < price);
    });
    // The handlers copy the row, since growing skillPointRows can move its elements and would
    // leave a reference dangling.
    row.object->child<Button>("DiamondsButton")->onClick.add(this, [this, row] { OnBossMoneyClicked(row); });
    row.object->child<Button>("CashButton")->onClick.add(this, [this, row] { OnCashMoneyClicked(row); });
    const SkillConstellations colour = colourOf(row.location);
    showBalance(row.object->child<Label>("YouHaveTextSkill")->object(),
                [colour] { return IdleNumber(SkillTreeManager::Instance().getSkillpoints(colour)); });
    showBalance(row.object->child<Label>("YouHaveTextCash")->object(), BalanceFigure::cashIn(row.location));
    OnSkillPointTransformChanged(row.location);
}

void ShopPanelController::OnCashMoneyClicked(const SkillPointRow& row) {
    // Fetched once, before the points are added, so the amount checked is also the amount charged.
    const IdleNumber price = SkillTreeManager::Instance().getCashMoneyNeededToBuy(row.count, colourOf(row.location));
    if (gameManager->getCashMoney(row.location) < price) return sceneChangeManager->LoadSceneAdditive("NotEnoughCash");
    addSkillPoints(row.location, row.count);
    gameManager->removeCashMoneyInLocation(price, row.location);
    OnSkillPointTransformChanged(row.location);
}

void ShopPanelController::OnBossMoneyClicked(const SkillPointRow& row) {
    const IdleNumber price = SkillTreeManager::getDiamondsNeededToBuy(row.count);
    if (GameManager::getDiamonds() < price) return sceneChangeManager->LoadSceneAdditive("NotEnoughDiamonds");
    addSkillPoints(row.location, row.count);
    GameManager::removeDiamonds(price, ShopItemsForDiamonds::SKILLPOINT);
    OnSkillPointTransformChanged(row.location);
}

// Covers all rows of the location, because the single row and the x10 row sell points of the same
// colour and a purchase in one also refreshes the other.
void ShopPanelController::OnSkillPointTransformChanged(Location location) {
    const SkillTreeManager& skills = SkillTreeManager::Instance();
    for (const SkillPointRow& row : skillPointRows) {
        if (row.location != location) continue;
        const auto show = [&](std::string_view path, IdleNumber amount) {
            row.object->child<Label>(path)->setText(amount.ToString());
        };
        show("DiamondsButton/Price", SkillTreeManager::getDiamondsNeededToBuy(row.count));
        show("CashButton/Price", skills.getCashMoneyNeededToBuy(row.count, colourOf(location)));
    }
}

} // namespace quorrin
