#pragma once

#include "platform/services/service.hpp"

#include <optional>
#include <string>

namespace quorrin {

/// A product as the game announces it. A store with prices of its own ignores the nominal one.
struct StoreListing {
    std::string id;
    std::string title;
    /// A sprite for the purchase sheet.
    std::string picture;
    int nominalCents = 0;
};

/// A product as the store sells it to this player.
struct StoreProduct {
    std::string id;
    /// For labels: "$4.99".
    std::string localisedPrice;
    double price = 0;
    std::string isoCurrencyCode;
};

struct PurchaseAnswer {
    bool bought = false;
    std::string productId;
    std::string transactionId;
};

/// Sells products for real money.
class Store : public Service {
public:
    virtual void requestCatalogue(const std::vector<StoreListing>& listings) = 0;
    virtual bool isCatalogueAvailable() const = 0;
    virtual std::optional<StoreProduct> product(const std::string& id) const = 0;
    /// Every purchase gets exactly one answer.
    virtual void purchase(const std::string& id) = 0;
    /// The oldest answer that nobody has taken yet. Answers wait, so none is lost while nobody listens.
    virtual std::optional<PurchaseAnswer> takeAnswer() = 0;
};

} // namespace quorrin
