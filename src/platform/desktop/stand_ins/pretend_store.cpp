/*
 * Plays the part of a phone's shop: finds products in the offered catalogue, asks the player on a
 * confirm sheet and queues the outcome. purchase returns nothing itself. A refused request is
 * queued at once, any other when the player has chosen, and takeAnswer hands the outcomes over one
 * at a time. The sheet knows only a callback, not the store.
 */
#include "platform/desktop/stand_ins/pretend_store.hpp"

#include "platform/animation/motions.hpp"
#include "platform/desktop/stand_ins/device_look.hpp"
#include "platform/services/log.hpp"
#include "platform/services/random.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"

#include <fmt/core.h>

namespace quorrin {

namespace {

/// Tells once what the player chose.
class PurchaseSheet : public Component {
public:
    explicit PurchaseSheet(std::function<void(bool bought)> onChoice) : onChoice(std::move(onChoice)) {}

    void buy() { choose(true); }
    void cancel() { choose(false); }

protected:
    bool onBackKey() override {
        cancel();
        return true;
    }

private:
    void choose(bool bought) {
        // Both buttons and the back key lead here, and the check lets only the first of them
        // count.
        if (object().isBeingDestroyed()) return;
        object().destroy();
        onChoice(bought);
    }

    std::function<void(bool bought)> onChoice;
};

std::string priceText(const StoreListing& listing) {
    // Whole-number arithmetic avoids rounding, and the cents are padded to two digits: 1205 gives
    // "$12.05".
    return fmt::format("${}.{:02}", listing.nominalCents / 100, listing.nominalCents % 100);
}

Layout sheetButton(std::string name, Text caption, const BoxStyle& style) {
    return box(std::move(name), style.rounded(66), {label("Text", std::move(caption), deviceLook::plain.sized(48))})
        .size(444, 132);
}

Layout productRow(const StoreListing& listing) {
    constexpr BoxStyle well{rgb(0xbfe9ff), rgb(0xe9f8ff), 48};
    return row({box("", well, {image("Picture", listing.picture).size(260).moving(motion::bob({0, -8}, 2))}).size(300),
                column(
                    {label("ProductText", listing.title, deviceLook::title.sized(54).left().wrapped()).width(580),
                     label("PriceText", priceText(listing), deviceLook::title.sized(68).colored(rgb(0xffe36b)).left())
                         .width(580)})})
        .gap(40);
}

Layout purchaseSheet(const StoreListing& listing) {
    constexpr BoxStyle shade{rgb(0x000000, .6f), rgb(0x000000, .6f), 0};
    constexpr BoxStyle surface{deviceLook::dusk, deviceLook::night, 70};
    constexpr BoxStyle green{rgb(0x62c436), rgb(0x34961c)};
    const Layout notice =
        box("", deviceLook::chip.rounded(36),
            {image("icons/info").size(80),
             label("NoticeText", Text{"PretendStoreNotice"}, deviceLook::hint.left().wrapped()).width(740)})
            .asRow(28)
            .size(920, 150);
    const Layout sheet =
        box("", surface,
            {label("TitleText", Text{"PretendStore"}, deviceLook::plain), productRow(listing), notice,
             row({sheetButton("CancelButton", Text{"PretendStoreCancel"}, deviceLook::chip)
                      .onClick(&PurchaseSheet::cancel),
                  sheetButton("BuyButton", Text{"PretendStoreBuy"}, green).onClick(&PurchaseSheet::buy)})
                 .gap(32)})
            .asColumn(40)
            .padding(52, 56)
            .width(1024)
            .anchor(Anchor::Bottom, 0, -28)
            .moving(motion::slideIn({0, 900}, .22f));
    // The shade is a sibling of the sheet, not its parent, so it fades in place while the sheet
    // slides in.
    return group("StoreSheet", {box("", shade).fill().blocksInput().moving(motion::fadeIn(.15f)), sheet});
}

} // namespace

// The result points into listings, so it holds only until requestCatalogue replaces them. An
// unknown id gives null.
const StoreListing* PretendStore::listingOf(const std::string& id) const {
    for (const StoreListing& listing : listings)
        if (listing.id == id) return &listing;
    return nullptr;
}

std::optional<StoreProduct> PretendStore::product(const std::string& id) const {
    const StoreListing* listing = listingOf(id);
    if (!listing) return std::nullopt;
    return StoreProduct{id, priceText(*listing), listing->nominalCents / 100.0, "USD"};
}

void PretendStore::purchase(const std::string& id) {
    const StoreListing* listing = listingOf(id);
    // An unknown id, or a request made while a sheet is up, still gets an answer: not bought. This
    // keeps it to one sheet at a time.
    if (!listing || isSheetUp) return answer(id, false);
    isSheetUp = true;
    // The id is copied, because the caller's string may be gone when the player chooses. The store
    // is held by pointer and must outlive the sheet.
    Scenes::overlay().instantiate(purchaseSheet(*listing).with<PurchaseSheet>([this, id](bool bought) {
        isSheetUp = false;
        answer(id, bought);
    }));
}

void PretendStore::answer(const std::string& id, bool bought) {
    Log::info("Store: " + id + (bought ? " bought, nothing charged" : " not bought"));
    // A sale gets a unique id of its own, so two purchases of one product can be told apart. A
    // refusal carries an empty one.
    answers.push_back({bought, id, bought ? Random::uniqueId() : ""});
}

std::optional<PurchaseAnswer> PretendStore::takeAnswer() {
    if (answers.empty()) return std::nullopt;
    // Answers leave in the order in which they came. The first is moved out before its place is
    // erased.
    PurchaseAnswer oldest = std::move(answers.front());
    answers.erase(answers.begin());
    return oldest;
}

} // namespace quorrin
