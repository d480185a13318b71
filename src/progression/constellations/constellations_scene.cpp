/*
 * Assembles the whole skill screen: the sky at the back, then a canvas with the top bar and the
 * closeup controls. Buttons are bound straight to methods of the controller, which sits on the
 * root. Many labels and images are left blank here and are filled by the controller, which finds
 * them by the names given below. Renaming an object therefore means changing the controller's
 * lookup as well.
 */
#include "progression/constellations/constellations_scene.hpp"

#include "core/view/closeup_fade_out.hpp"
#include "progression/constellations/skill_list.hpp"
#include "progression/constellations/skill_tree_panel_controller.hpp"
#include "ui/guide_panel.hpp"
#include "ui/kit.hpp"

namespace quorrin {
namespace {

using Controller = SkillTreePanelController;
using enum SkillConstellations;

// At a pitch of 150 this height shows the middle entry whole and about two thirds of a neighbour
// on either side.
constexpr Vec2 listSize{250, 352};
constexpr float controlsY = 1572;
constexpr BoxStyle drum{rgb(0x2b2466), rgb(0x57449e), 36, 5, theme::ink};

// The label is called after the counter plus "Text", as in SkillPointChoco/SkillPointChocoText,
// the path by which the controller's refresh finds it.
Layout pointsCounter(const std::string& name, SkillConstellations colour) {
    return counter(name, name + "Text", skillPointSprite(colour))
        .size(270, 96)
        .holding({image("icons/plus").size(64).anchor(Anchor::Right, 18, 0)})
        .onClick(&Controller::openShop);
}

// The observatory button is more than a way back: the controller shows it in the closeup, hides it
// in the overview, and reads its state to tell the two apart. The exit button gets no handler
// here; the controller hands it out through getExitButton.
Layout topBar() {
    return group("TopBar",
                 {iconButton("ExitSkilltreeButton", "icons/observatory", theme::purple)
                      .onClick(&Controller::OnOverviewButtonClicked)
                      .at(86, 86),
                  pointsCounter("SkillPointChoco", Praline).at(372, 82),
                  pointsCounter("SkillPointIce", Icecream).at(726, 82), closeButton("ExitButton").at(994, 84)});
}

// The number shown counts from 1, so entry 0 reads "1". The height has to equal the pitch, because
// SkillList turns scroll offsets into indices with it. The bubble, at 176, is taller than that;
// neighbours keep clear because SkillList shrinks those not chosen to half size.
Layout listEntry(const SkillNode& node, int index) {
    const Layout number =
        box("IndexNumberImage", theme::ribbon,
            {label("IndexText", std::to_string(index + 1), theme::outlined.sized(34)).fill().margin(8, 4)})
            .size(66)
            .anchor(Anchor::TopLeft, -14, -12);
    return group("Entry" + std::to_string(index),
                 {box("", theme::bubble).size(176), image("Picture", skillSprite(node)).size(132).offset(0, -6), number,
                  image("LevelStarsImage", "").size(190, 46).anchor(Anchor::Bottom, 0, 28)})
        .size(200, SkillList::pitch);
}

// The padding is (352 - 150) / 2 = 101 at each end, so at offset 0 the first entry's middle lies
// at 101 + 75 = 176, half the view. Ten entries make 1702 of content, and the largest offset is
// 1702 - 352 = 1350, which is 9 * 150 and centres the last one. A gap between entries would upset
// this.
Layout skillList(std::string name, SkillConstellations colour) {
    const auto lane = skillLane(colour);
    const Layouts entries =
        repeat(static_cast<int>(lane.size()), [&](int index) { return listEntry(lane[index], index); });
    // The padding lets the first and the last entry reach the middle.
    const Layout content =
        column("PanelGrid", entries).gap(0).padding(0, (listSize.y - SkillList::pitch) / 2).width(listSize.x);
    // SkillList reads the ScrollView of its own object, so both must sit on the same one.
    return scrollView(std::move(name), Axis::Vertical, content, "Viewport")
        .size(listSize.x, listSize.y)
        .with<SkillList>();
}

// Both lists lie in the same place; the controller activates the one that belongs to the chosen
// constellation.
Layout skillLists() {
    return box("SkilltreeScrollviews", drum,
               {skillList("ChocolateScrollview", Praline), skillList("IcecreamScrollview", Icecream)})
        .size(listSize.x + 10, listSize.y + 10)
        .at(178, controlsY - 10);
}

Layout infoPanel() {
    const Layout bonus = column({label("NextLevelCaption", Text{"SkillNextLevel"}, theme::note),
                                 label("UpgradeNumberText", "", theme::heading.colored(theme::gain))});
    const Layout cost = row({image("SkillpointImage", "").size(60), label("CostNumberText", "", theme::outlined)});
    const Layout upgrade =
        button("UpgradeButton", theme::green, {label("UpgradeText", "", theme::outlined.sized(42)), cost.gap(10)})
            .asColumn(0)
            .size(360, 166)
            .onClick(&Controller::OnLevelSkillButtonClicked);
    // The wide left padding leaves room for the drum. The panel starts at 540 - 520 = 20, so its
    // text begins at 332, while the drum's box ends at 178 + 130 = 308.
    return box("InfoPanel", theme::panel,
               {paragraph("InfoText01", "").height(160), row({bonus.gap(0).fillWidth(), upgrade}).fillWidth()})
        .asColumn(12)
        .padding({312, 24, 36, 48})
        .size(1040, 430)
        .at(540, controlsY)
        .blocksInput();
}

Layout bottomBar() {
    return row("BottomBar", {iconButton("ScrollLeft", "icons/arrowLeft", theme::blue)
                                 .size(150, 112)
                                 .onClick(&Controller::OnPreviousConstellationButtonClicked),
                             label("IslandText", "", theme::outlined.sized(52)).size(680, 80),
                             iconButton("ScrollRight", "icons/arrowRight", theme::blue)
                                 .size(150, 112)
                                 .onClick(&Controller::OnNextConstellationButtonClicked)})
        .at(540, 1853);
}

// Each panel starts hidden, and the controller picks one by its position among its siblings, so
// the order of building must match the step numbers. Step 4 adds a button to the shop, and the
// last step changes the caption of the next button.
Layout tutorialPanel(int step) {
    constexpr int shopStep = 4;
    const bool isLast = step + 1 == Controller::tutorialPanelCount;
    const std::string number = std::to_string(step);
    const Layout next = primaryButton("NextButton", Text{isLast ? "GuideGotIt" : "GuideNext"})
                            .size(280, 112)
                            .onClick(&Controller::activateNextTutorial);
    const Layout shop = secondaryButton("TutorialShopButton", Text{"Shop"}, "icons/shop")
                            .size(300, 112)
                            .onClick(&Controller::onTutorialShopButtonClicked);
    return column("TutorialPanel" + number,
                  {hintBubble("Hint", "SkillTutorial" + number).padding({20, 24, 28, 44}).width(960),
                   row("", step == shopStep ? Layouts{shop, next} : Layouts{next}).offset(-30, 0)})
        .gap(-36)
        .align(Align::End)
        .anchor(Anchor::Top, 0, 176)
        .hidden();
}

Layout closeup() {
    const Layout reset =
        tileButton("ResetButton", "icons/reset", Text{"SkillReset"}).onClick(&Controller::OnResetButtonClicked);
    // Starts transparent, as the scene may be looked at from afar before the controls are wanted.
    return group("Canvas_closeup", {infoPanel(), skillLists(), bottomBar(), reset.at(972, 1256),
                                    group("TutorialPanels", repeat(Controller::tutorialPanelCount, tutorialPanel))})
        .holding(constellationDialogs())
        .alpha(0)
        .with<CloseupFadeOut>();
}

} // namespace

// Skills of the one type that stands for a scene show that scene's landmark. For the rest the
// numeric value of the type is part of the sprite's name, for example type 3 gives
// "skills/icons/type3", so renumbering the enum would change the pictures.
std::string skillSprite(const SkillNode& node) {
    if (node.type == SkillItemType::Scene__40__82_50) return std::string("maps/landmarks/") + node.sceneId;
    return "skills/icons/type" + std::to_string(static_cast<int>(node.type));
}

// Any colour other than Icecream gets the chocolate sprite; continentNameKey falls back in the
// same way.
const char* skillPointSprite(SkillConstellations colour) {
    return colour == Icecream ? "icons/skillPointIce" : "icons/skillPoint";
}

const char* continentNameKey(SkillConstellations colour) {
    return colour == Icecream ? "SkillIceContinent" : "SkillChocolateContinent";
}

// The controller belongs on this outer group because it looks up both the camera and the canvas
// among the objects below it.
Layout constellationsScene() {
    return group("SkillTreePanel", {constellationSky(), group("Canvas_GUI_Constellations", {topBar(), closeup()})})
        .with<Controller>();
}

} // namespace quorrin
