#pragma once

namespace quorrin {

class Fields;

/// The file of owned products.
struct ShopItemsData {
    bool welcomePackage = false;
    bool chocolatePackage = false;
    bool boostPackage = false;
    bool diamondPackage = false;
    /// Five times the offline income.
    bool allTimeIdleCashBoost = false;
    /// Twice the income.
    bool allTimeCashBoost = false;
    bool removeAds = false;
    bool blockadeRemover = false;
    bool oneTimeOffer = false;
    int boxOfDiamonds = 0;
    int basketOfDiamonds = 0;
    int bucketOfDiamonds = 0;
    int sundaeOfDiamonds = 0;
    int carOfDiamonds = 0;
    bool freeGift = false;
    /// Three times the city's income.
    bool allTimeCityBoost = false;

    void describe(Fields& f);
};

} // namespace quorrin
