/*
 * Describes the whole shop as one tree of layouts: the wall, the scrolling page, the header and
 * footer bars, and over them the package sheets and the thanks. Small helpers make the cards, and
 * shopScene attaches the controllers to the root canvas. The object names are a contract, because
 * the controllers find labels, rows and sections by them. Money buttons call ShopManager, while
 * diamond offers carry a ShopItem and go through ConfirmPanelInvoker. Once the canvas is built,
 * ShopManager's signals are joined to the sheets and the thanks.
 */
#include "shop_online/shop/shop_scene.hpp"

#include "core/congratulations/congratulations_panel_controller.hpp"
#include "core/congratulations/congratulations_scenes.hpp"
#include "core/state/game_manager.hpp"
#include "shop_online/offers/confirm_purchase.hpp"
#include "shop_online/offers/offer_sections.hpp"
#include "shop_online/offers/shop_item.hpp"
#include "shop_online/shop/product_contents.hpp"
#include "shop_online/shop/shop_cards.hpp"
#include "shop_online/shop/shop_manager.hpp"
#include "shop_online/shop/shop_panel_controller.hpp"
#include "shop_online/shop/shop_sections.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

using namespace shopCards;
using Offer = ShopDiamondPurchases;

/// A sheet over the shop, which the back key closes before the shop itself.
class Sheet : public Component {
public:
    // Hides the sheet but keeps its object, so the same sheet can be opened again.
    void close() { object().hide(); }

protected:
    bool onBackKey() override {
        close();
        return true;
    }
};

// Products for money

Text productName(const std::string& id) {
    // The id is part of the text key: "d650" is looked up as "ProductName_d650".
    return {"ProductName_" + id};
}

// Puts the product's text before the given details and the button after them, so "dpack" shows
// text, countdown and button. The id also forms the object's name, the text keys and the picture's
// path, so all of them must exist for a new product.
Layout productBanner(const std::string& id, const Tint& tint, const Layout& button, Layouts details = {}) {
    details.insert(details.begin(), blurb(Text{"ProductText_" + id}));
    details.push_back(button);
    return banner("Product_" + id, productName(id), showcase("shop/products/" + id, tint, true), std::move(details));
}

Layout freeGift() {
    const Layout collect = buyButton("CollectButton", {label("Text", Text{"Free"}, theme::outlined)})
                               .moving(motion::pulse(.05f, 1))
                               .onClick(&ShopManager::FreeBoost);
    // ShopManager finds this banner by its name and hides it once the gift has been collected.
    return banner("FreeGift", Text{"FreeGiftTitle"}, showcase("shop/offers/freeGift", honey, true),
                  // The words stop short of the corner where the badge pokes up from the button.
                  {blurb(Text{"FreeGiftText"}).margin({0, 0, 64, 0}), collect.holding({alertBadge("Alert")})})
        .margin({0, 36, 0, 0});
}

Layout specialDeals() {
    // Left empty here because ShopManager looks the label up by this name, writes the remaining
    // time into it on each frame, and hides it when the offer has ended.
    const Layout countdown = label("TimeLeftText", "", theme::note.left().colored(theme::loss)).fillWidth();
    return section(
        "SpecialDeals", Text{"ShopSpecialDeals"}, "icons/star", theme::red,
        {productBanner("dpack", rose, productButton("OneTimeOffer", "dpack", &ShopManager::BuyDiamondsPack),
                       {countdown}),
         productBanner("removeads", rose, productButton("RemoveAds", "removeads", &ShopManager::BuyRemoveAds))});
}

// Holds what differs between the packages. The name labels the banner's button and, with "Panel"
// added, the sheet; the id must be known to findProductContent. Of the member pointers, buy runs
// on ShopManager, while open and close run on PackagesPanelController.
struct Package {
    const char* name;
    const char* id;
    void (ShopManager::*buy)();
    void (PackagesPanelController::*open)();
    void (PackagesPanelController::*close)();
};

// Walked by packagesSection for the banners and by shopScene for the sheets, so one entry here
// gives a package both.
constexpr Package packages[] = {{"WelcomePackage", "welcomepackage", &ShopManager::BuyWelcomePack,
                                 &PackagesPanelController::openWelcomePack, &PackagesPanelController::CloseWelcomePack},
                                {"ChocolatePackage", "chocolatepack", &ShopManager::BuyChocolatePackage,
                                 &PackagesPanelController::openChocolatePack,
                                 &PackagesPanelController::CloseChocolatePack},
                                {"BoostPackage", "boostpack", &ShopManager::BuyBoostPack,
                                 &PackagesPanelController::openBoostPack, &PackagesPanelController::CloseBoostPack}};

Layout packagesSection() {
    Layouts banners;
    for (const Package& package : packages) {
        // The button on the banner only opens the package's sheet; the purchase itself starts from
        // the sheet's BuyButton.
        banners.push_back(
            productBanner(package.id, lilac, priceButtonOf(package.name, package.id).onClick(package.open)));
    }
    return explained<PackagesPanelController>(
        section("Packages", Text{"ShopPackages"}, "icons/gift", theme::purple, banners), Text{"ShopPackagesInfo"});
}

std::string shortDuration(int seconds) {
    using namespace shopSeconds;
    // Keeps the largest whole unit and drops the rest: 36 hours become "1d", 90 minutes "1h", and
    // anything under a minute "0m".
    if (seconds >= day) return fmt::format("{}d", seconds / day);
    return seconds >= hour ? fmt::format("{}h", seconds / hour) : fmt::format("{}m", seconds / minute);
}

Layout packedItem(std::string sprite, std::string caption) {
    return box("", theme::inset,
               {image(std::move(sprite)).size(150), label("Caption", std::move(caption), theme::body.sized(36))})
        .asColumn(4)
        .size(196, 226);
}

/// Lists what is in a package, and sells it.
Layout packageSheet(const Package& package) {
    const std::string id = package.id;
    // The same record that ShopManager::grant hands out, so the items listed here follow the goods
    // given when the contents change.
    const ProductContent& content = *findProductContent(id);
    Layouts items;
    if (content.diamonds > 0) items.push_back(packedItem("shop/products/d650", std::to_string(content.diamonds)));
    if (content.legendaryChest) items.push_back(packedItem("collectibles/chests/Legendary-closed", "1"));
    for (const ShopBoost& boost : content.boosts)
        items.push_back(packedItem(fmt::format("boosts/x{}", boost.factor), shortDuration(boost.seconds)));
    // An odd item goes to the second row: five items split into two and three, and a single item
    // leaves the first row empty. Nothing may be added to items after this line, because growing
    // the vector would invalidate the iterator.
    const auto middle = items.begin() + std::ssize(items) / 2;

    return dialog(std::string(package.name) + "Panel", productName(id),
                  {showcase("shop/products/" + id, lilac, true).fillWidth().height(380),
                   row("", {items.begin(), middle}), row("", {middle, items.end()}),
                   productButton("BuyButton", id, package.buy).size(460, 150)},
                  {.exitButton = "CloseButton", .gap = 20})
        .hidden()
        .with<Sheet>()
        .wire<Sheet>([id, close = package.close](Sheet& sheet) {
            // The controller sits on the canvas above the sheet, so it can be found only once the
            // sheet has been built into the tree.
            const Handle<PackagesPanelController> packages = sheet.object().getInParent<PackagesPanelController>();
            // The dereference binds tighter than the member pointer operator, so close is called
            // on the controller and not on the handle. The pointer is copied into the lambda,
            // which outlives this function.
            sheet.child<Button>("CloseButton")->onClick.add(packages, [packages, close] { (*packages.*close)(); });
            // Registered under the product id, the same value that onProductGranted passes to
            // closePack after a purchase.
            packages->sheets.emplace_back(id, &sheet.object());
        });
}

// The amount comes from the product's contents, so the tile shows the very number that grant adds.
Layout diamondsTile(const std::string& id, void (ShopManager::*buy)()) {
    return tile("Product_" + id, productName(id), showcase("shop/products/" + id, sky),
                {amountTag("icons/diamond", std::to_string(findProductContent(id)->diamonds)),
                 productButton("BuyButton", id, buy).fillWidth()});
}

Layout diamondsSection() {
    return explained<DiamondsPanelController>(section("Diamonds", Text{"ShopDiamonds"}, "icons/diamond", theme::blue,
                                                      {shelf({diamondsTile("d650", &ShopManager::Buy650Diamonds),
                                                              diamondsTile("d1400", &ShopManager::Buy1400Diamonds),
                                                              diamondsTile("d3000", &ShopManager::Buy3000Diamonds)}),
                                                       shelf({diamondsTile("d8000", &ShopManager::Buy8000Diamonds),
                                                              diamondsTile("d17000", &ShopManager::Buy17000Diaomds)})}),
                                              Text{"ShopDiamondsInfo"});
}

// The spelling "tripplecityincome" has to stay as it is, because ShopManager::grant compares the
// id letter by letter before it recalculates city production, and the text keys and picture path
// are made from it.
Layout allTimeBoosts() {
    return section(
        "AllTimeBoosts", Text{"ShopAllTimeBoosts"}, "icons/upgrade", theme::gold,
        {productBanner("doubleincome", honey,
                       productButton("DoubleIncome", "doubleincome", &ShopManager::BuyDoubleIncome)),
         productBanner(
             "doubleofflineincome", honey,
             productButton("DoubleOfflineIncome", "doubleofflineincome", &ShopManager::BuyDoubleOfflineIncome)),
         productBanner("tripplecityincome", honey,
                       productButton("TripleCityIncome", "tripplecityincome", &ShopManager::BuyCityIncomePack))});
}

// The section's name is the target of the "BlockadeRemover" request, and the product's id is the
// one for which grant clears the barriers at once outside the city.
Layout barriers() {
    return section(
        "Barriers", Text{"ShopBarriers"}, "icons/barrier", theme::red,
        {productBanner("blockaderemover", rose,
                       productButton("BlockadeRemover", "blockaderemover", &ShopManager::BuyBlockadeRemover))});
}

// Offers for diamonds

Layout opening(const Layout& button, void (ConfirmPanelInvoker::*open)(const Object&)) {
    // Looks for the invoker when the button is pressed, by going up to the canvas that carries it.
    // The method receives the pressed object rather than the offer, which is attached to the tiles
    // as a ShopItem.
    return button.onClicked([open](Object& pressed) { (*pressed.getInParent<ConfirmPanelInvoker>().*open)(pressed); });
}

// Only the look of a price button. The callers add the greying and the tap, which differ between
// plain offers and time travel.
Layout diamondPriceLook(int price) {
    return buyButton("BuyButton", {image("icons/diamond").size(58),
                                   label("Price", std::to_string(price), theme::outlined.sized(44))})
        .fillWidth();
}

Layout diamondPriceButton(Offer offer) {
    // Read once while the layout is made and copied into the condition, whereas the player's
    // diamonds are read again whenever the condition is asked. Exactly the price is enough.
    const int price = diamondOffer(offer).price;
    return greyUnless(diamondPriceLook(price), [price] { return GameManager::getDiamonds() >= price; });
}

/// Time travel brings what the continent's managed work earns, or what its super candy machine makes. With none of
/// either it brings nothing: then its buttons are grey, and a tap unfolds the section's explanation, which says where
/// the goods come from, in place of the purchase.
template <class Section>
Layout timeTravelButton(const Layout& button, int price) {
    return button
        .whenBuilt([price](Object& built) {
            // The section can be sought only from the built button, since a layout still being
            // described has no parents to search. If none is found the button is grey. A price of
            // 0, as for the free hour, leaves bringsSomething to decide alone.
            greyUnless(built, [section = Layout::nearest<Section>(built), price] {
                return section && section->bringsSomething() && GameManager::getDiamonds() >= price;
            });
        })
        .onClicked([](Object& pressed) {
            // Greying does not stop the tap, so the section is asked again here. Too few diamonds
            // are not tested at this point; such a tap still opens the confirm panel.
            const auto section = Layout::nearest<Section>(pressed);
            if (!section->bringsSomething()) return section->unfoldInfoPanel();
            pressed.getInParent<ConfirmPanelInvoker>()->openConfirmPanel(pressed);
        });
}

Layout offerTile(std::string name, Offer offer, const Tint& tint, Layouts details = {}) {
    using enum Offer;
    const int price = diamondOffer(offer).price;
    const bool isCash = offer == H4InstantCash || offer == D1InstantCash || offer == D3InstantCash;
    const bool isCandy = offer == H4InstantCandy || offer == D1InstantCandy || offer == D3InstantCandy;
    // The kind of offer decides what its button depends on. Cash and candy also need their own
    // section to bring something, while the other offers need only the diamonds. The button goes
    // in last, so it ends up below the given details.
    details.push_back(isCash    ? timeTravelButton<InstantCashPanelController>(diamondPriceLook(price), price)
                      : isCandy ? timeTravelButton<CandyPanelController>(diamondPriceLook(price), price)
                                : opening(diamondPriceButton(offer), &ConfirmPanelInvoker::openConfirmPanel));
    // The two offers of four hours share one title text; the others use the name key of their own
    // offer.
    const bool isFourHours = offer == H4InstantCash || offer == H4InstantCandy;
    return tile(std::move(name), Text{isFourHours ? "ShopFourHours" : diamondOffer(offer).nameKey},
                showcase(getItemSpriteFromEnum(offer), tint), std::move(details))
        .with<ShopItem>(offer);
}

Layout chestTile(std::string name, Offer offer) {
    // Has a ShopItem of its own in addition to the tile's, because this button is the object that
    // openInfoPanelChest receives.
    const Layout info =
        imageButton("ContentsButton", "icons/question").size(96).anchor(Anchor::TopRight, -6, 6).with<ShopItem>(offer);
    return tile(std::move(name), Text{diamondOffer(offer).chestNameKey},
                showcase(getItemSpriteFromEnum(offer), honey)
                    .holding({opening(info, &ConfirmPanelInvoker::openInfoPanelChest)}),
                {opening(diamondPriceButton(offer), &ConfirmPanelInvoker::openConfirmPanelChest)})
        .with<ShopItem>(offer);
}

Layout crates() {
    // The tap goes straight to CratesPanelController, without the ShopItem and the confirm panel
    // that the chests sold for diamonds use.
    const Layout watch =
        buyButton("FreeChestButton", {image("icons/video").size(64), label("Text", Text{"Free"}, theme::outlined)})
            .onClick(&CratesPanelController::OnBonusButtonClicked);
    const Layout wait = box("FreeChestWait", theme::track,
                            {image("icons/clock").size(64), label("FreeChestText", "", theme::body.left()).width(290)})
                            .asRow(16)
                            .size(420, 116);
    return section(
        "Crates", Text{"ShopChests"}, "icons/chest", theme::gold,
        {banner("FreeChest", Text{"FreeChestTitle"}, showcase("collectibles/chests/Rare-closed", honey, true),
                {blurb(Text{"FreeChestDescription"}), watch, wait}),
         shelf({chestTile("WoodenChest", Offer::WoodenChest), chestTile("RareChest", Offer::RareChest)}),
         shelf({chestTile("GoldenChest", Offer::GoldenChest), chestTile("LegendaryChest", Offer::LegendaryChest)})});
}

// These offers are neither cash nor candy, so offerTile gives them the plain diamond button, which
// does not ask whether the section brings something.
Layout boosts() {
    return explained<PowerUpPanelController>(
        section("Boosts", Text{"ShopBoosts"}, "icons/boost", theme::purple,
                {shelf({offerTile("X2Boost", Offer::X2Boost, lilac), offerTile("X4Boost", Offer::X4Boost, lilac),
                        offerTile("X5Boost", Offer::X5Boost, lilac)}),
                 shelf({offerTile("X10Boost", Offer::X10Boost, lilac), offerTile("X20Boost", Offer::X20Boost, lilac),
                        offerTile("X100Boost", Offer::X100Boost, lilac)})}),
        Text{"ShopBoostsInfo"});
}

Layout instantCash() {
    const std::string coin = onThisContinent("icons/coin");
    // offerTile takes its details by value, so the price button it appends goes into a copy and
    // this one list serves all three tiles.
    const Layouts amount{amountTag(coin)};
    // The free hour takes the same way as the paid offers, through the bringsSomething test and
    // the confirm panel, only with a price of 0.
    const Layout take = timeTravelButton<InstantCashPanelController>(
        buyButton("BuyButton", {label("Text", Text{"Free"}, theme::outlined)}), 0);
    // Starts hidden, so the section opens with the three paid offers alone until this banner is
    // made visible.
    const Layout freeHour =
        banner("FreeInstantCash", Text{"FreeHourTitle"}, showcase(getItemSpriteFromEnum(Offer::FreeIC), mint, true),
               {blurb(Text{"FreeHourText"}), row({amountTag(coin), spacer(), take.width(300)}).fillWidth()})
            .with<ShopItem>(Offer::FreeIC)
            .hidden();
    return explained<InstantCashPanelController>(
        section("InstantCash", Text{"ShopInstantCash"}, coin, theme::green,
                {freeHour, shelf({offerTile("H4InstantCash", Offer::H4InstantCash, mint, amount),
                                  offerTile("D1InstantCash", Offer::D1InstantCash, mint, amount),
                                  offerTile("D3InstantCash", Offer::D3InstantCash, mint, amount)})}),
        Text{"ShopInstantCashInfo"});
}

// The name "InstantSuperCandy" is used in two other places: ShopManager hides the section by it
// outside the city, and the "SuperCandy" request scrolls to it.
Layout instantCandy() {
    const std::string candy = onThisContinent("icons/superCandy");
    const Layouts amount{amountTag(candy)};
    return explained<CandyPanelController>(
        section("InstantSuperCandy", Text{"ShopSuperCandies"}, candy, theme::pink,
                {shelf({offerTile("H4InstantCandy", Offer::H4InstantCandy, rose, amount),
                        offerTile("D1InstantCandy", Offer::D1InstantCandy, rose, amount),
                        offerTile("D3InstantCandy", Offer::D3InstantCandy, rose, amount)})}),
        Text{"ShopSuperCandiesInfo"});
}

// The flag and the count set only the look. What is sold comes from the name, out of which
// ShopPanelController reads location and count, so all three must agree: "x10IcecreamSkillPoint"
// goes with true and 10.
Layout skillPointRow(std::string name, bool isIce, int count) {
    // Added to the icon and picture names, so the ice row uses "icons/coinIce" where the other
    // uses "icons/coin".
    const std::string suffix = isIce ? "Ice" : "";
    const std::string coin = "icons/coin" + suffix;
    const Layout burst = image("shop/decor/burst")
                             .holding({label("Count", fmt::format("+{}", count), theme::outlined.sized(40))})
                             .size(112)
                             .anchor(Anchor::TopLeft, 4, 4);
    const TextStyle small = theme::note.sized(36);
    const Layout owned = row({label("YouHave", Text{"ShopYouHave"}, theme::note),
                              priceTag("YouHaveTextSkill", "icons/skillPoint" + suffix, small),
                              priceTag("YouHaveTextCash", coin, small)})
                             .gap(22)
                             .justify(Align::Start)
                             .fillWidth();
    const TextStyle price = theme::outlined.sized(40);
    // Both buttons hold a label called "Price". The controller tells them apart by path, as
    // "CashButton/Price" and "DiamondsButton/Price", so the button names must stay too.
    const Layout buttons = row({buyButton("CashButton", {priceTag("Price", coin, price)}).fillWidth(),
                                buyButton("DiamondsButton", {priceTag("Price", "icons/diamond", price)}).fillWidth()})
                               .fillWidth();
    return banner(std::move(name), Text{isIce ? "IceSkillPoint" : "ChocoSkillPoint"},
                  showcase("shop/offers/skillPoints" + suffix, isIce ? mint : sky).holding({burst}), {owned, buttons});
}

// The controller looks the rows up below the object named "Skillpoints", so they must stay inside
// this section.
Layout skillPoints() {
    return section("Skillpoints", Text{"ShopSkillPoints"}, "icons/skillPoint", theme::blue,
                   {skillPointRow("ChocolateSkillPoint", false, 1), skillPointRow("x10ChocolateSkillPoint", false, 10),
                    skillPointRow("IcecreamSkillPoint", true, 1), skillPointRow("x10IcecreamSkillPoint", true, 10)});
}

// The frame

constexpr float headerHeight = 250, footerHeight = 176;

Layout header() {
    const Layout purse = row({counter("CashCounter", "ShopCashText", onThisContinent("icons/coin")).width(330),
                              counter("DiamondsCounter", "ShopDiamondsText", "icons/diamond").width(330)})
                             .gap(90)
                             .anchor(Anchor::Bottom, 16, 6);
    const Layout sign =
        box("", theme::gold.rounded(44),
            {label("TitleText", Text{"Shop"}, theme::outlined.sized(64)).fill().margin({30, 6, 30, 18})})
            .size(440, 132)
            .anchor(Anchor::Top, 0, 14);
    // Blocks input because the page scrolls beneath the bar, and a tap on the bar would otherwise
    // reach the cards under it.
    return group("TitlePanel", {box("", theme::chocolate).fill().margin({-10, -10, -10, -26}),
                                image("shop/decor/awning").anchor(Anchor::Top, 0, -34), sign, purse,
                                closeButton("ExitButton").anchor(Anchor::TopRight, -20, 14)})
        .size(1080, headerHeight)
        .anchor(Anchor::Top)
        .blocksInput();
}

// Finds the section at the moment of the tap, so the name must be that of an object on the page.
// It can scroll at once, unlike a request made at the start, which has to wait for the sections to
// settle.
Layout shortcut(const std::string& sectionName, std::string icon) {
    return iconButton(sectionName + "Shortcut", std::move(icon))
        .size(132, 136)
        .onClick<ShopPanelController>(
            [sectionName](ShopPanelController& shop) { shop.SnapTo(*shop.child(sectionName)); });
}

Layout footer() {
    // The extra 10 units of height are pushed below the screen's edge by the anchor's offset, so
    // footerHeight is what remains visible.
    return box("Shortcuts", theme::chocolate,
               {shortcut("Packages", "icons/gift"), shortcut("Diamonds", "icons/diamond"),
                shortcut("Crates", "icons/chest"), shortcut("Boosts", "icons/boost"),
                shortcut("TimeTravel", onThisContinent("icons/coin")), shortcut("Skillpoints", "icons/skillPoint"),
                shortcut("AllTimeBoosts", "icons/upgrade")})
        .asRow(18)
        .size(1100, footerHeight + 10)
        .anchor(Anchor::Bottom, 0, 10)
        .blocksInput();
}

Layout page() {
    // Wraps both sections so that the "TimeTravel" shortcut and request have one target. It still
    // works outside the city, where the candy section is hidden and the cash section remains.
    const Layout timeTravel = column("TimeTravel", {instantCash(), instantCandy()}).gap(0).fillWidth();
    const Layout content =
        column("Content", {freeGift(), specialDeals(), packagesSection(), diamondsSection(), crates(), boosts(),
                           timeTravel, skillPoints(), allTimeBoosts(), barriers()})
            .gap(0)
            .padding({32, 0, 32, 40})
            .width(1080);
    // The view reaches 4 units under each bar, so no gap opens between them. The header's backing
    // ends at 250 + 26 = 276 and the view starts at 250 + 22 = 272; the footer covers 176 from the
    // bottom and the view ends at 176 - 4 = 172.
    return scrollView("ScrollView", Axis::Vertical, content).margin({0, headerHeight + 22, 0, footerHeight - 4});
}

/// The thanks' picture of more offline and of more city income.
constexpr int sharedIncomePicture = 3;

} // namespace

Layout shopScene() {
    constexpr BoxStyle wall{rgb(0xffe9c4), rgb(0xf8d49c), 0};
    // Later layers lie over earlier ones: the page slides under the header and footer, and the
    // sheets added next cover both bars.
    Layouts layers{box("", wall).fill().blocksInput(), page(), header(), footer()};
    for (const Package& package : packages)
        layers.push_back(packageSheet(package));
    // Added last, so the thanks lie over a package sheet that may still be open. As a Sheet, the
    // panel also closes on the back key.
    layers.push_back(purchaseCongratulationsPanel().with<Sheet>());
    // The controllers all sit on this one root, which is why a button anywhere below can reach
    // them through its parents and why they can look up any part of the shop by name.
    return group("ShopCanvas", std::move(layers))
        .moving(motion::fadeIn(.12f))
        .with<ShopManager>()
        .with<ShopPanelController>()
        .with<PackagesPanelController>()
        .with<DiamondsPanelController>()
        .with<CratesPanelController>()
        .with<PowerUpPanelController>()
        .with<InstantCashPanelController>()
        .with<CandyPanelController>()
        .with<ConfirmPanelInvoker>()
        .with<CongratulationsPanelController>()
        .whenBuilt([](Object& canvas) {
            // The manager grants; the sheets and the thanks are the panel's.
            const Handle<ShopManager> shop = canvas.get<ShopManager>();
            const Handle<PackagesPanelController> packages = canvas.get<PackagesPanelController>();
            const Handle<CongratulationsPanelController> thanks = canvas.get<CongratulationsPanelController>();
            // The signal fires for each granted product, not only for packages, so closePack also
            // receives ids such as "d650" that have no sheet.
            shop->onProductGranted.add(packages.get(), &PackagesPanelController::closePack);
            // The handle is captured by value because the lambda outlives this function. The
            // product id is only a view, so it is copied into a string before it becomes part of
            // the picture's path.
            shop->onThanks.add(thanks.get(), [thanks](std::string_view productId, int picture, IdleNumber amount,
                                                      const std::string& text) {
                // The picture's number is also a position among the children of Items, counted
                // from 0, so 3 means the fourth. That child gets its sprite set on each such
                // thanks, because the previous one may have left the other product's picture
                // there.
                thanks->InvokeCongratsPanel(picture, amount, text);
                // More offline income and more city income share a picture's place; each shows its own.
                if (picture == sharedIncomePicture)
                    thanks->child("CongratulationsPanel/Items")
                        ->children()
                        .at(sharedIncomePicture)
                        ->get<Image>()
                        ->setSprite("shop/products/" + std::string(productId));
            });
        });
}

} // namespace quorrin
