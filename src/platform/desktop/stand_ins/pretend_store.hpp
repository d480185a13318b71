/*
 * Declares a store that keeps the offered listings, shows one confirm sheet at a time and leaves
 * its answers in a queue for the caller to collect.
 */
#pragma once

#include "platform/services/store.hpp"

namespace quorrin {

/// Sells at the nominal prices through a confirm sheet, and charges nothing.
class PretendStore : public Store {
public:
    // A new offer replaces the whole list, and an empty one makes the catalogue unavailable.
    void requestCatalogue(const std::vector<StoreListing>& offered) override { listings = offered; }
    bool isCatalogueAvailable() const override { return !listings.empty(); }
    std::optional<StoreProduct> product(const std::string& id) const override;
    void purchase(const std::string& id) override;
    std::optional<PurchaseAnswer> takeAnswer() override;

private:
    const StoreListing* listingOf(const std::string& id) const;
    void answer(const std::string& id, bool bought);

    std::vector<StoreListing> listings;
    std::vector<PurchaseAnswer> answers;
    bool isSheetUp = false;
};

} // namespace quorrin
