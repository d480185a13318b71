#include "shop_online/shop/shop_items_manager.hpp"

#include "core/save/save_load_manager.hpp"

namespace quorrin {

namespace {

struct ShopItemsFile {
    bool wasRead = false;
};

} // namespace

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
