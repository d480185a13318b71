/*
 * Builds the picture of a machine from sprites and keeps it in step with the stages of its four
 * elements. superCandyMachine lays out the parts and attaches an Animator and a MachineView. The
 * animator's parameters are what the two sides share: showMachineElement writes a stage there, and
 * the view compares it in each late frame with the stage it last showed. Highlighting goes
 * straight to the view. Elements are cast to indices and back, so the name tables must keep the
 * order of scmElementsForOutfits.
 */
#include "production_management/machine/machine_layout.hpp"

#include "platform/animation/animator.hpp"
#include "platform/animation/motions.hpp"
#include "platform/widgets/image.hpp"
#include "production_management/machine/scm_element.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace quorrin {
namespace {

using enum scmElementsForOutfits;

constexpr Vec2 machineSize{620, 560};
// The point on which the machine stands, measured in machineSize. As a pivot it becomes 310 / 620
// = 0.5 across and 544 / 560, about 0.97, down.
constexpr Vec2 foot{310, 544};
/// By element: the stem of its sprites, and the name of its picture in the machine.
constexpr const char* elementNames[scmElementCount] = {"factory", "chimney", "pump", "assemblyLine"};
/// By element: the object that holds its moving parts.
constexpr const char* worksNames[scmElementCount] = {"Gears", "Smoke", "Piston", "Belt"};

/// Where the moving parts of a continent's machine sit, from the top left of its box.
struct MachineArt {
    // A folder with its closing slash, since sprite names are appended directly:
    // "machine/chocolate/" and "pump_2".
    const char* sheet;
    const char* superCandy;
    /// Whether the machine stands on a base plate of its own.
    bool hasBase;
    Vec2 gear, piston, beltStart;
    // How far a candy drifts to the right of beltStart.
    float beltLength;
    /// By the chimney's stage.
    Vec2 smoke[3];
};

constexpr MachineArt chocolateArt{"machine/chocolate/",
                                  "icons/superCandy",
                                  true,
                                  {300, 362},
                                  {78, 363},
                                  {420, 452},
                                  162,
                                  {{422, 204}, {422, 124}, {422, 54}}};
// The smoke has the same place at stages 2 and 3, but both entries are needed because showStage
// picks one by stage.
constexpr MachineArt icecreamArt{"machine/icecream/",
                                 "icons/superCandyIce",
                                 false,
                                 {274, 392},
                                 {146, 376},
                                 {338, 474},
                                 237,
                                 {{466, 150}, {522, 50}, {522, 50}}};

// Any location other than Location2 gets the chocolate art. Both constants live as long as the
// program, which the reference kept in MachineView relies on.
const MachineArt& artOf(Location location) {
    return location == Location::Location2 ? icecreamArt : chocolateArt;
}

/// A golden rim for the picture in front of it: that picture's silhouette, shifted in every direction.
Layout halo() {
    // Eight copies lie 45 degrees apart at a distance of 12: copy 0 at (12, 0), copy 1 at about
    // (8.5, 8.5).
    constexpr int copies = 8;
    constexpr float width = 12;
    return group("Halo", repeat(copies, [](int index) {
                     const float angle = 2 * std::numbers::pi_v<float> * index / copies;
                     return image("")
                         .fill()
                         .offset(width * std::cos(angle), width * std::sin(angle))
                         .wire<Image>([](Image& copy) { copy.setOverlay(rgb(0xffd83d)); });
                 }));
}

/// Dresses the machine by its animator's parameters: each element's stage, and the size of the candy stack.
class MachineView : public Component {
public:
    explicit MachineView(const MachineArt* art) : art(*art) {}

    // The halo is created at the first highlight and from then on just switched on and off.
    void setHighlighted(int index, bool highlighted) {
        if (highlighted && !halos[index]) {
            const Handle<Object> picture = child(elementNames[index]);
            halos[index] = object().instantiate(halo());
            // Taking over the picture's place among its siblings puts the halo behind it, so only
            // the rim sticks out.
            halos[index]->setSiblingIndex(picture->siblingIndex());
            // Forces showStage in the next late frame, which gives the new copies their sprite.
            shownStages[index] = -1;
        }
        if (halos[index]) halos[index]->setActive(highlighted);
    }

protected:
    void onStart() override {
        animator = get<Animator>();
        stack = child("Stack");
        // Dresses the machine at its start instead of a frame later. The animator and the stack
        // must have been looked up by then.
        onLateFrame();
    }

    void onLateFrame() override {
        for (int index = 0; index < scmElementCount; ++index) {
            const SCMElement element(static_cast<scmElementsForOutfits>(index));
            const int stage = animator->getInteger(element.getAnimatorParameter());
            if (stage != shownStages[index]) showStage(index, stage);
        }
        // The rate spans several powers of ten, and the stack has to stay beside the belt.
        stack->setActive(std::ranges::max(shownStages) > 0);
        // Each tenfold rate adds 0.3: a StackSize of 1 gives 0.75 and 10 gives 1.05, while 100
        // would give 1.35 and is held at 1.1. A size of 0 has a logarithm of minus infinity and
        // ends at 0.5.
        stack->setScale(std::clamp(0.75f + 0.3f * std::log10(animator->getFloat("StackSize", 0.2f)), 0.5f, 1.1f));
    }

private:
    void showStage(int index, int stage) {
        const Handle<Object> picture = child(elementNames[index]);
        // Stage 0, not bought yet, is a building site.
        picture->get<Image>()->setSprite(fmt::format("{}{}_{}", art.sheet, elementNames[index], stage));
        // The halo has to follow each change of sprite, or its rim would keep the outline of the
        // former stage.
        if (halos[index])
            for (const Handle<Image>& silhouette : halos[index]->getAllInChildren<Image>())
                silhouette->setSprite(picture->get<Image>()->sprite());

        const Handle<Object> works = child(worksNames[index]);
        works->setActive(stage > 0);
        // Stage 1 reads entry 0, and the test keeps stage 0 from reading entry -1. With three
        // entries, the chimney's stage must not exceed 3.
        if (stage > 0 && index == static_cast<int>(CHIMNEY)) works->setPosition(art.smoke[stage - 1]);
        shownStages[index] = stage;
    }

    const MachineArt& art;
    Handle<Animator> animator;
    Handle<Object> stack;
    Handle<Object> halos[scmElementCount];
    // No stage is -1, so the first pass dresses all four elements, even those at stage 0.
    int shownStages[scmElementCount] = {-1, -1, -1, -1};
};

// Built once and shared by the machines. Being static, it outlasts the animators that are given
// its address.
const AnimatorGraph& machineGraph() {
    static const AnimatorGraph graph = AnimatorGraph().state("Running");
    return graph;
}

// Starts with the sprite of stage 1, which MachineView replaces by that of the real stage.
Layout elementPicture(const MachineArt& art, scmElementsForOutfits element) {
    const char* name = elementNames[static_cast<int>(element)];
    return image(name, fmt::format("{}{}_1", art.sheet, name));
}

// Sits at the origin of its group, and `works` places the group. That lets showStage move all the
// smoke with one position.
Layout movingPart(const MachineArt& art, const char* sprite, Motion motion) {
    return image(std::string(art.sheet) + sprite).at(0, 0).moving(std::move(motion));
}

Layout works(scmElementsForOutfits element, Vec2 place, Layouts parts) {
    return group(worksNames[static_cast<int>(element)], std::move(parts)).at(place.x, place.y);
}

// The offsets 0, 1/3 and 2/3 keep the three puffs from rising as one.
Layout smokePuff(int index) {
    return image("city/common/smoke").at(0, 0).moving(motion::puff({30, -130}, 3, index / 3.0f));
}

// Six candies in rows of three, two and one. As a group they can be scaled and hidden together by
// onLateFrame.
Layout candyStack(const MachineArt& art) {
    Layouts candies;
    for (const Vec2 place : {Vec2{-46, -22}, {0, -20}, {46, -22}, {-23, -54}, {23, -54}, {0, -86}})
        candies.push_back(image(art.superCandy).size(62).at(place.x, place.y));
    return group("Stack", candies).at(570, 566);
}

} // namespace

Layout superCandyMachine(Location location) {
    const MachineArt& art = artOf(location);
    const auto candyOnBelt = [&](int index) {
        return movingPart(art, "candy", motion::drift({art.beltLength, 0}, 4, index / 2.0f));
    };
    // The order is the depth: smoke and piston come before their pictures and lie behind them,
    // while the gear and the candies on the belt come after theirs and lie in front.
    return group("SuperCandyMachine", art.hasBase ? Layouts{image(std::string(art.sheet) + "base")} : Layouts{})
        .holding({
            works(CHIMNEY, art.smoke[0], repeat(3, smokePuff)),
            elementPicture(art, CHIMNEY),
            works(PUMP, art.piston, {movingPart(art, "piston", motion::bob({0, 12}, 1.1f))}),
            elementPicture(art, PUMP),
            elementPicture(art, FACTORY),
            works(FACTORY, art.gear, {movingPart(art, "gear", motion::spin(5))}),
            elementPicture(art, ASSEMBLY_LINE),
            works(ASSEMBLY_LINE, art.beltStart, repeat(2, candyOnBelt)),
            candyStack(art),
        })
        .size(machineSize.x, machineSize.y)
        .pivot({foot.x / machineSize.x, foot.y / machineSize.y})
        .with<Animator>(&machineGraph())
        .with<MachineView>(&art);
}

// The machine must come from superCandyMachine, since both components are used untested. The
// highlight is switched within the call, while the stage shows with the view's next late frame.
void showMachineElement(Object& machine, const SCMElement& element, bool highlighted) {
    machine.get<Animator>()->setInteger(element.getAnimatorParameter(), element.getStage());
    machine.get<MachineView>()->setHighlighted(element.getIndexOfElement(), highlighted);
}

// The chocolate pump at stage 2, for example, gives "machine/chocolate/icon_pump_2".
std::string machineElementIcon(Location location, scmElementsForOutfits element, int stage) {
    return fmt::format("{}icon_{}_{}", artOf(location).sheet, elementNames[static_cast<int>(element)], stage);
}

} // namespace quorrin
