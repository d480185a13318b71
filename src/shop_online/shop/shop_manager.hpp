#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"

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
    // The products' buttons. Each marks the purchase as the player's own, which alone is reported, and starts it.
    void Buy650Diamonds() { buy("d650"); }
    void Buy1400Diamonds() { buy("d1400"); }
    void Buy3000Diamonds() { buy("d3000"); }
    void Buy8000Diamonds() { buy("d8000"); }
    void Buy17000Diaomds() { buy("d17000"); }
    void BuyDiamondsPack() { buy("dpack"); }
    void BuyRemoveAds() { buy("removeads"); }
    void BuyDoubleIncome() { buy("doubleincome"); }
    void BuyDoubleOfflineIncome() { buy("doubleofflineincome"); }
    void BuyBlockadeRemover() { buy("blockaderemover"); }
    void BuyWelcomePack() { buy("welcomepackage"); }
    void BuyBoostPack() { buy("boostpack"); }
    void BuyCityIncomePack() { buy("tripplecityincome"); }
    void BuyChocolatePackage() { buy("chocolatepack"); }

    void ProcessPurchase(const PurchaseAnswer& purchase);
    void FreeBoost();
    /// The offer's countdown: days, hours and minutes, or below a day hours down to tenths of seconds.
    static std::string TimeSpanToString(double seconds);

    /// A product has been granted, by its id.
    Signal<std::string_view> onProductGranted;
    /// Thanks for a product that is not diamonds: its id, the picture's number, the amount and the text.
    Signal<std::string_view, int, IdleNumber, const std::string&> onThanks;

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    void buy(const std::string& productId);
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
