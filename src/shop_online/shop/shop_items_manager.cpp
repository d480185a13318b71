#include "shop_online/shop/shop_items_manager.hpp"

#include "core/save/save_load_manager.hpp"
#include "platform/storage/fields.hpp"

namespace quorrin {

namespace {

struct ShopItemsFile {
    bool wasRead = false;
};

} // namespace

void ShopItemsData::describe(Fields& f) {
    f("welcomePackage", welcomePackage);
    f("chocolatePackage", chocolatePackage);
    f("boostPackage", boostPackage);
    f("diamondPackage", diamondPackage);
    f("allTimeIdleCashBoost", allTimeIdleCashBoost);
    f("allTimeCashBoost", allTimeCashBoost);
    f("removeAds", removeAds);
    f("blockadeRemover", blockadeRemover);
    f("oneTimeOffer", oneTimeOffer);
    f("boxOfDiamonds", boxOfDiamonds);
    f("basketOfDiamonds", basketOfDiamonds);
    f("bucketOfDiamonds", bucketOfDiamonds);
    f("sundaeOfDiamonds", sundaeOfDiamonds);
    f("carOfDiamonds", carOfDiamonds);
    f("freeGift", freeGift);
    f("allTimeCityBoost", allTimeCityBoost);
}

void ShopItemsManager::onCreate() {
    loadFromJSON();
}

void ShopItemsManager::loadFromJSON() {
    const auto saved = SaveLoadManager::LoadFromJSon<ShopItemsData>(FileType::ShopItems);
    runState<ShopItemsFile>().wasRead = true;
    if (saved)
        items() = *saved;
    else
        createNewShopItemsData();
}

void ShopItemsManager::createNewShopItemsData() {
    items() = {};
    SaveShopItemsToJSON();
}

void ShopItemsManager::SaveShopItemsToJSON() {
    // A save before the first load would wipe what the player has paid for.
    if (runState<ShopItemsFile>().wasRead) SaveLoadManager::SaveToJSon(FileType::ShopItems, items());
}

} // namespace quorrin
