#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class InAppPurchaseForm;
class Label;
struct MoneyProduct;
struct ProductContent;
struct PurchaseAnswer;

/// Marks a button whose first label shows the price of a product that is sold for money.
struct ProductButton : Component {
    explicit ProductButton(std::string productId) : productId(std::move(productId)) {}
    std::string productId;
};

/// Sells the products that cost money: it shows their prices, starts purchases, grants and reports what the store
/// has sold, and hands out the free gift.
class ShopManager : public Component {
public:
    void buy(const std::string& productId);
    void ProcessPurchase(const PurchaseAnswer& purchase);
    void FreeBoost();

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    void grant(const ProductContent& content);
    void congratulate(const ProductContent& content);
    void trackInAppPurchaseWithDifferentTrackingMethods(const MoneyProduct& product, const std::string& transactionId);
    void deactivatePackages();
    void SetLocalizedPrices();
    void setOfflineText();
    void showCountdown();

    std::vector<Handle<ProductButton>> productButtons;
    Handle<Label> timeLeftText;
    Handle<InAppPurchaseForm> purchaseForm;
    bool pricesAreShown = false;
};

} // namespace quorrin
