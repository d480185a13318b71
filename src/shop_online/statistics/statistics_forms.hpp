#pragma once

#include "shop_online/shop/shop_items_for_money.hpp"
#include "shop_online/web/form_base.hpp"

namespace quorrin {

/// Reports a rewarded video that paid its reward.
class StatisticAdsForm : public FormBase {
public:
    void Request(const std::string& userId, const std::string& secret, const std::string& ads);

protected:
    std::string getApiParameterString() const override { return pathSegments({_userId, _secret, _ads}); }
    bool readsAnswer() const override { return false; }

private:
    std::string _userId, _secret, _ads;
};

/// Reports a real-money purchase with its price.
class InAppPurchaseForm : public FormBase {
public:
    void SendIAPEvent(ShopItemsForMoney iap, double price, const std::string& currency);
    static std::string getInAppPurchaseColumnName(ShopItemsForMoney iap);

private:
    static Routine upload(std::string path, std::string body);
};

/// Reports where the install of a new account came from.
class AquisitionForm {
public:
    static Routine uploadConversionDataToServer();
};

} // namespace quorrin
