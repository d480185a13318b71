/*
 * Builds the panel in which a candy is put together, as one tree of layouts with a
 * CustomizeCandyController on its root. customizeCandyScene picks the choices by the active scene,
 * be it slush, candy with glaze or fruit, then puts the showcase before them and the buttons
 * after. Locks, selection frames and the speech bubble start hidden, and taps on the choices go to
 * the controller. Parts are told apart by name, many names coming from CandyMenu, so a rename must
 * also reach the code that looks the part up.
 */
#include "core/dialogs/message_scene_controller.hpp"
#include "core/state/cash_icon.hpp"
#include "core/state/game_manager.hpp"
#include "customisation/candy/candy_layouts.hpp"
#include "customisation/candy/candy_picture.hpp"
#include "customisation/candy/customize_candy_controller.hpp"
#include "ui/explanation.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Panel = CustomizeCandyController;
using CandyMenu::iconOf;
using CandyMenu::Topping;

constexpr float tileHeight = 204, tileGap = 12;
// Both fills are transparent, so the picture and name stay visible inside the frame.
constexpr BoxStyle chosenFrame{transparent, transparent, 36, 10, theme::blue.bottom};
constexpr BoxStyle lockCover{rgb(0x8a5a3a), rgb(0x6b371c), 36, 5, theme::ink};
constexpr TextStyle lockText = theme::light.sized(30).wrapped();
/// By column.
constexpr const char* flavourBoostKeys[] = {"FlavourBoostsShip", "FlavourBoostsTrain", "FlavourBoostsHouses"};

Text nameText(Topping topping) {
    return {std::string(CandyVariation::nameOf(topping))};
}

Layout caption(std::string name, const std::string& key) {
    return label(std::move(name), Text{key}, theme::body.sized(34).left()).fillWidth().height(42);
}

Layout tileRow(std::string name, Layouts tiles) {
    return row(std::move(name), std::move(tiles)).gap(tileGap).fillWidth().height(tileHeight);
}

/// Lies over the whole of its parent, even a row.
Layout covering(const Layout& overlay) {
    return overlay.fill().anchor(Anchor::Centre).hidden();
}

// `more` goes between the picture and the frame: a topping passes its name label, a base layer
// passes nothing. The tick is part of the hidden Selected box, so showing or hiding that one box
// marks or clears the tile.
Layout tile(std::string name, const std::string& sprite, Layouts more = {}) {
    const Layout tick = image("icons/check").size(60).anchor(Anchor::TopRight, 6, -8).moving(motion::popIn());
    return box(std::move(name), theme::card, {image("ContentSprite", sprite).fill()})
        .holding(std::move(more))
        .holding({covering(box("Selected", chosenFrame, {tick}))})
        .asColumn(0)
        .padding({10, 14, 10, 18})
        .fill();
}

Layout toppingTile(std::string name, Topping topping) {
    return tile(std::move(name), iconOf(topping),
                {label("Name", nameText(topping), theme::body.sized(30).wrapped()).fillWidth().height(70)});
}

/// A tap on a lock says what it takes, as its words do.
Layout sayingWhatOpensIt(const Layout& lock) {
    // The words are read at the tap, because the label is built empty and gets its text later. The
    // cover must therefore contain a label named LockedText. While a message panel is open the tap
    // does nothing.
    return lock.onClicked([](Object& cover) {
        if (!MessageSceneController::isPanelOpen())
            MessageSceneController::startMessageScene(*cover.get<Button>(), cover.child<Label>("LockedText")->text());
    });
}

/// Shows in small what is to come, over what it takes.
Layout tileLock(std::string name, const std::string& sprite) {
    const Layout teaser = row({image(sprite).size(64), image("icons/lock").size(48)}).gap(6);
    const Layout terms = label("LockedText", "", lockText).fillWidth().height(116);
    return covering(sayingWhatOpensIt(box(std::move(name), lockCover, {teaser, terms}).asColumn(0).padding(14, 10)));
}

/// Hides a whole row, buy buttons and all, and shows in small what is to come.
Layout rowLock(const CandyMenu::Row& menuRow) {
    Layouts teasers;
    for (const CandyMenu::Item& item : menuRow.items)
        teasers.push_back(image(iconOf(item.topping)).size(96).alpha(.55f));
    const Layout terms = row({image("icons/lock").size(60), label("LockedText", "", theme::light.sized(38))});
    // blocksInput keeps taps from the tiles and buy buttons beneath, while the cover's own tap
    // still tells the terms.
    return covering(sayingWhatOpensIt(
        box(menuRow.lock, lockCover, {row("", teasers).gap(40), terms}).asColumn(6).padding(24, 8).blocksInput()));
}

// The button and its lock share one sprite, and their names repeat in each tile, so only the
// group's name from baseLayerName tells the tiles apart. The choice goes to the controller before
// the text is renewed, so that the text can follow the new choice.
Layout baseLayerTile(const std::string& sceneId, int index) {
    const auto baseLayer = static_cast<CandyVariation::BaseLayer>(index);
    const std::string sprite = CandyPicture::baseLayerSprite(sceneId, baseLayer);
    const Layout select = tile("SelectButton", sprite).onClick<Panel>([baseLayer](Panel& panel) {
        panel.onBaseLayerButtonClicked(baseLayer);
        panel.setZezoAndBubbleText();
    });
    return group(CandyMenu::baseLayerName(index), {select, tileLock("Locked", sprite)}).fill();
}

// `first` is the index of the leftmost tile: 0 gives base layers 0 to 2, and 3 gives 3 to 5.
Layout baseLayerRow(const std::string& sceneId, int first) {
    return tileRow("", repeat(3, [&](int index) { return baseLayerTile(sceneId, first + index); }));
}

// Glaze passes slot 0, since 1 and 2 belong to the two topping rows. It is locked by terms, as a
// base layer is, and not by a price.
Layout glazeTile() {
    const Layout select = toppingTile("SelectButton", Topping::Glaze).onClick<Panel>([](Panel& panel) {
        panel.onToppingButtonClicked(Topping::Glaze, 0);
    });
    return group("Topping1", {select, tileLock("Locked", iconOf(Topping::Glaze))}).fill();
}

Layout noGlazeNote(const std::string& key) {
    return row({image("xIcon", "icons/cross").size(44), label("NoGlazeText", Text{key}, theme::note)});
}

/// The topping stays in sight above its price: a grey plate, under the green buy button if the cash suffices.
Layouts priceLock(const CandyMenu::Item& item, const std::string& coin) {
    const auto plate = [&coin](const Layout& surface, const char* labelName) {
        return surface.holding({priceTag(labelName, coin, theme::outlined.sized(34))})
            .asRow()
            .padding({10, 4, 10, 16})
            .fillWidth()
            .height(96)
            .anchor(Anchor::Bottom);
    };
    // Whatever is neither Cornflakes nor ChocolateDrops falls through to unlock4thVariation, so a
    // further priced topping would need a branch of its own. Both plates get the same handler.
    const auto unlock = item.topping == Topping::Cornflakes       ? &Panel::unlock2ndVariation
                        : item.topping == Topping::ChocolateDrops ? &Panel::unlock3rdVariation
                                                                  : &Panel::unlock4thVariation;
    // The grey plate shows while the cash falls short, and its tap says so as the green one's would.
    const Layout overlay = group(item.lock, {image("icons/lock").size(52).anchor(Anchor::TopRight, -8, 10),
                                             plate(box("CostPlate", theme::grey), "CostText").onClick(unlock)});
    // The button's name is the lock's with "Button" added. It is a sibling of the overlay, not its
    // child, so either can be shown without the other.
    const Layout buy = plate(box(std::string(item.lock) + "Button", theme::green), "PriceText").onClick(unlock);
    return {overlay.hidden(), buy.hidden()};
}

// `slot` counts from 1 while the menu's rows count from 0, so slot 2 reads row 1, and the scene
// must have a row for the slot asked for. Each item becomes a group of its button and, if it has
// one, its lock. The cover for the whole row is added after the tiles.
Layout toppingRow(const std::string& sceneId, int slot) {
    const CandyMenu::Row& menuRow = CandyMenu::rowsOf(sceneId)[slot - 1];
    const std::string coin = cashIconOf(locationOf(sceneId));
    Layouts tiles;
    for (const CandyMenu::Item& item : menuRow.items) {
        // The item and slot are captured by copy, because the tap comes after this loop has ended.
        Layout element = group({toppingTile(item.name, item.topping).onClick<Panel>([item, slot](Panel& panel) {
            panel.onToppingButtonClicked(item.topping, slot);
            panel.setZezoAndBubbleText();
        })});
        // A null lock means the item has none of its own, though the row's cover can still lie
        // over it. A lock in the first row states its terms; one in the second shows a price and
        // can be bought off.
        if (item.lock)
            element =
                element.holding(slot == 1 ? Layouts{tileLock(item.lock, iconOf(item.topping))} : priceLock(item, coin));
        tiles.push_back(element.fill());
    }
    return tileRow(menuRow.panel, tiles).holding({rowLock(menuRow)});
}

// Single flavours have no lock here; only the row as a whole can be covered. The row itself is
// unnamed because slushChoices gives the panel's name to the column around both rows.
Layout flavourRow(const CandyMenu::Row& menuRow) {
    const auto flavour = [&](int column) {
        const Topping topping = menuRow.items[column].topping;
        const Layout select = toppingTile("SelectButton", topping).onClick<Panel>([topping](Panel& panel) {
            panel.onSlushButtonClicked(topping);
            panel.setZezoAndBubbleText();
        });
        // Only the column is passed on, as the boost goes by column: the first flavour of either
        // row passes 0. The area has its own handler, apart from the one that chooses the flavour,
        // and at 96 it is easier to hit than its icon of 56.
        const Layout info = tapArea("FlavourInfoButton")
                                .holding({image("icons/info").size(56)})
                                .size(96)
                                .anchor(Anchor::TopLeft, -4, -4)
                                .onClick<Panel>([column](Panel& panel) { panel.openSlushPanel(column); });
        return group(menuRow.items[column].name, {select, info}).fill();
    };
    return tileRow("", repeat(std::ssize(menuRow.items), flavour)).holding({rowLock(menuRow)});
}

// The rays are 560 across and overrun the stage, which is 320 high, so the candy sits in a clipped
// group. Zezo and the speech bubble stay outside that group, since Zezo hangs a little over the
// corner and would be cut.
Layout showcase() {
    const Layout speech = box("InfoPanel", theme::bubble, {paragraph("ZezoText", "", theme::body.sized(30))})
                              .asColumn()
                              .padding(16, 18)
                              .width(290)
                              .at(325, 150)
                              .moving(motion::popIn());
    // The candy sways in a group of its own, so that it does not turn with the rays.
    const Layout candy = group({image("collectibles/ceremony/rays").size(560).moving(motion::spin(30)),
                                group({candyPreview("CandyImage", 310)}).moving(motion::sway(3, 3))});
    return box("", BoxStyle{rgb(0x9fdcff), rgb(0xe9f8ff), 40},
               {group({candy.size(310).at(660, 160)}).fill().clipped(),
                zezoFigure("Zezo").size(210, 260).anchor(Anchor::BottomLeft, -4, -6), speech.hidden()})
        .fillWidth()
        .height(320);
}

// The base comes first, without a remove button, then one well for each topping slot. lineSlots
// and removeButtons are read with the same position, counted from 0, so both need at least
// slotCount entries in matching order.
Layout summaryLine() {
    const auto well = [](const char* pictureName) {
        return box("", theme::inset, {image(pictureName, "").size(104)}).fill();
    };
    const auto slot = [&](int position) {
        const Layout remove = tapArea(CandyMenu::removeButtons[position])
                                  .holding({image("icons/close").size(54)})
                                  .size(96)
                                  .anchor(Anchor::TopRight, 16, -12)
                                  .onClick<Panel>([position](Panel& panel) { panel.removeTopping(position); });
        return well(CandyMenu::lineSlots[position]).holding({remove});
    };
    return row("Line", {well("BaseCandy")})
        .holding(repeat(CandyVariation::slotCount, slot))
        .gap(tileGap)
        .fillWidth()
        .height(116);
}

/// One part under each place of the summary line; an empty key leaves its place blank.
Layout quickInformation(const std::vector<std::string>& headlineKeys) {
    Layouts parts;
    // Counts only the filled places. For slush the first key is empty, so the first place stays
    // blank and Flavour1 takes boostParts[0]; for candy CandyTopping2 takes boostParts[3]. There
    // may be no more filled keys than boost parts.
    int part = 0;
    for (const std::string& key : headlineKeys) {
        if (key.empty()) {
            parts.push_back(group("").fill());
            continue;
        }
        parts.push_back(
            column(CandyMenu::boostParts[part++],
                   {label("HeadlineText", Text{key}, theme::note.sized(30)),
                    row({image("ElementIcon", "").size(54), label("NumberText", "", theme::body.colored(theme::gain))})
                        .gap(6)})
                .gap(0)
                .fill());
    }
    return row("QuickInformationPanel", parts).gap(tileGap).fillWidth().height(96);
}

Layouts candyChoices(const std::string& sceneId) {
    return {summaryLine(),
            quickInformation({"CandyShape", "Glaze", "CandyTopping1", "CandyTopping2"}),
            caption("BaseLayerText", "CandyShapeAndGlaze"),
            baseLayerRow(sceneId, 0).holding({glazeTile()}),
            caption("FirstToppingText", "CandyFirstTopping"),
            toppingRow(sceneId, 1),
            caption("SecondToppingText", "CandySecondTopping"),
            toppingRow(sceneId, 2)};
}

Layouts slushChoices(const std::string& sceneId) {
    // The menu must have at least two rows here. Both go into one column that bears the first
    // row's panel name.
    const auto rows = CandyMenu::rowsOf(sceneId);
    return {summaryLine(),
            quickInformation({"", "Flavour1", "Flavour2", "Flavour3"}),
            caption("BaseLayerText", "SlushCup"),
            baseLayerRow(sceneId, 0),
            caption("FirstToppingText", "SlushText"),
            column(rows[0].panel, {flavourRow(rows[0]), flavourRow(rows[1])}).gap(tileGap).fillWidth(),
            noGlazeNote("SlushHasNoGlaze")};
}

Layouts fruitChoices(const std::string& sceneId) {
    return {quickInformation({"FruitBoost"}), caption("BaseLayerText", "FruitChoice"),
            baseLayerRow(sceneId, 0).height(260), baseLayerRow(sceneId, 3).height(260), noGlazeNote("FruitHasNoGlaze")};
}

std::vector<ExplanationPoint> explanation(const std::string& sceneId) {
    const auto shape = [&](int index) {
        return CandyPicture::baseLayerSprite(sceneId, static_cast<CandyVariation::BaseLayer>(index));
    };
    const ExplanationPoint unlocking{"icons/quests", Text{"CandyHelpUnlock"}};
    if (sceneId == CandyVariation::fruitScene)
        return {{shape(1), Text{"FruitHelpAll"}}, {shape(4), Text{"FruitHelpOne"}}, unlocking};
    if (sceneId == CandyVariation::slushScene)
        return {{shape(2), Text{"SlushHelpCup"}},
                {iconOf(Topping::BerryBurst), Text{"SlushHelpFlavour"}},
                {iconOf(Topping::BlueDwarf), Text{"SlushHelpSecondRow"}},
                unlocking};
    // Reached by each scene that is neither fruit nor slush.
    return {{shape(1), Text{"CandyHelpShape"}},
            {iconOf(Topping::Glaze), Text{"CandyHelpGlaze"}},
            {iconOf(Topping::SugarPearls), Text{"CandyHelpFirst"}},
            {iconOf(Topping::Marshmallows), Text{"CandyHelpSecond"}},
            unlocking};
}

Layout slushPanel() {
    Layouts content;
    // The index restarts in each row, so flavours in the same column share a boost text: the first
    // of either row reads flavourBoostKeys[0]. With three keys, a row can hold at most three
    // flavours.
    for (const CandyMenu::Row& menuRow : CandyMenu::rowsOf(CandyVariation::slushScene))
        for (int index = 0; index < std::ssize(menuRow.items); ++index) {
            const Topping flavour = menuRow.items[index].topping;
            content.push_back(
                band(nameText(flavour).key,
                     {image(iconOf(flavour)).size(150),
                      column({paragraph("Name", nameText(flavour), theme::heading.sized(44).left()),
                              paragraph("Text", Text{flavourBoostKeys[index]}, theme::body.sized(34).left())})
                          .gap(4)
                          .fillWidth()}));
        }
    content.push_back(primaryButton("GotItButton", Text{"OK"}).onClick(&Panel::closeSlushPanel));
    return dialog("SlushPanel", Text{"SlushText"}, content, {.width = 840, .exitButton = ""}).hidden();
}

} // namespace

Layout customizeCandyScene() {
    const std::string sceneId = GameManager::getActiveSceneId();
    const bool isSlush = sceneId == CandyVariation::slushScene;
    // Slush is tested first, so hasGlaze decides only between candy and fruit.
    Layouts content = isSlush                        ? slushChoices(sceneId)
                      : CandyMenu::hasGlaze(sceneId) ? candyChoices(sceneId)
                                                     : fruitChoices(sceneId);
    content.insert(content.begin(), showcase());
    content.push_back(
        row({textButton("DiscardButton", Text{"Cancel"}, theme::red).width(320).onClick(&Panel::discardAndClose),
             primaryButton("SaveButton", Text{"CandySave"}, "icons/candy")
                 .width(460)
                 .onClick(&Panel::saveCandyVariation)})
            .gap(24)
            .margin({0, 14, 0, 0}));
    content.push_back(infoCorner("InfoButton").onClick(&Panel::openInformationPanel));
    content.push_back(pointer("InfoTutArrow", Pointing::Up).anchor(Anchor::TopLeft, -26, 70));

    // The main panel comes first and the sheets after it, to lie over it. The sheet's close button
    // searches upward for the controller, which sits on the root.
    Layouts layers{dialog("MainPanel", Text{"CandyPanelTitle"}, content, {.width = 1000, .gap = 10}),
                   explanationSheet("InformationPanel", Text{"CandyHelpTitle"}, explanation(sceneId),
                                    [](Object& button) { button.getInParent<Panel>()->closeInformationPanel(); })};
    // Only the flavour rows call openSlushPanel, and they are built for slush alone.
    if (isSlush) layers.push_back(slushPanel());
    return group("CustomizeCandyPanel", layers).with<Panel>();
}

} // namespace quorrin
