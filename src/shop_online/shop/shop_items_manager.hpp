/*
 * Gives static access to one ShopItemsData record in the run state, so callers need no instance of
 * the component. The setters change the record in memory, and it reaches the file when
 * SaveShopItemsToJSON is called. The load that onCreate starts has to come before any save,
 * because saving is skipped until the file has been tried once.
 */
#pragma once

#include "platform/scene/component.hpp"
#include "shop_online/shop/shop_items_data.hpp"

namespace quorrin {

/// Knows which one-off shop products the player owns. The component only loads or creates their file.
class ShopItemsManager : public Component {
public:
    static bool getWelcomePackage() { return items().welcomePackage; }
    static bool getChocolatePackage() { return items().chocolatePackage; }
    static bool getBoostPackage() { return items().boostPackage; }
    static bool getDiamondsPackage() { return items().diamondPackage; }
    static bool getOneTimeOffer() { return items().oneTimeOffer; }
    static bool getRemoveAds() { return items().removeAds; }
    static bool getBlockadeRemover() { return items().blockadeRemover; }
    static bool getAllTimeCashBoost() { return items().allTimeCashBoost; }
    static bool getAllTimeIdleCashBoost() { return items().allTimeIdleCashBoost; }
    static bool getAllTimeCityBoost() { return items().allTimeCityBoost; }
    static bool getFreeGift() { return items().freeGift; }

    // These save nothing.
    static void setWelcomePackage(bool owned) { items().welcomePackage = owned; }
    static void setChocolatePackage(bool owned) { items().chocolatePackage = owned; }
    static void setBoostPackage(bool owned) { items().boostPackage = owned; }
    static void setDiamondsPackage(bool owned) { items().diamondPackage = owned; }
    static void setOneTimeOffer(bool owned) { items().oneTimeOffer = owned; }
    static void setRemoveAds(bool owned) { items().removeAds = owned; }
    static void setBlockadeRemover(bool owned) { items().blockadeRemover = owned; }
    static void setAllTimeCashBoost(bool owned) { items().allTimeCashBoost = owned; }
    static void setAllTimeIdleCashBoost(bool owned) { items().allTimeIdleCashBoost = owned; }
    static void setAllTimeCityBoost(bool owned) { items().allTimeCityBoost = owned; }
    static void setFreeGift(bool owned) { items().freeGift = owned; }

    // Does nothing until loadFromJSON has run. Flags set before then are lost, because the load
    // replaces the whole record, either with the file's or with an empty one.
    static void SaveShopItemsToJSON();
    /// Reads the file, or writes a new one in which nothing is owned.
    static void loadFromJSON();

protected:
    void onCreate() override;

private:
    // Relies on loadFromJSON having marked the file as read beforehand; otherwise the save inside
    // it would be skipped.
    static void createNewShopItemsData();
    // Returns a reference, so a setter or a load changes what the getters read next.
    static ShopItemsData& items() { return runState<ShopItemsData>(); }
};

} // namespace quorrin
