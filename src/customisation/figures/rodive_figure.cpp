#include "customisation/figures/rodive_figure.hpp"

#include "customisation/candy/candy_layouts.hpp"
#include "customisation/figures/vovuv_outfit.hpp"
#include "customisation/figures/worker_sprite_resolvers.hpp"
#include "platform/services/time.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {
namespace {

constexpr Vec2 figureSize{120, 170};
constexpr Vec2 feet{figureSize.x / 2, figureSize.y};
/// Every layer of the art has this box, with the feet at the same point.
constexpr Vec2 layerSize{240, 262};
constexpr Vec2 feetInLayer{120, 250};

// Points of the figure, measured from the feet.
constexpr Vec2 leftEar{-42, -128}, rightEar{42, -128};
constexpr Vec2 leftShoulder{-54, -66}, rightShoulder{54, -66};
constexpr Vec2 leftHip{-22, -26}, rightHip{22, -26};
constexpr Vec2 crown{0, -145};
constexpr Vec2 belly{0, -42};
constexpr Vec2 bubbleTip{40, -195};

/// How far hats, tools and the bubble stick out of the figure.
constexpr float greatestReach = 160;

constexpr float carriedCandySize = 84;
/// Seen from behind, the candy would vanish in front of the belly, so it moves out to the side.
constexpr Vec2 candySeenFromBehind{66, -12};

constexpr double blinkPeriod = 3.7;
constexpr double blinkLength = 0.13;

/// Turns the animator's bools into the side that is seen and what is held, and blinks. All of it is only looks, so it
/// costs nothing while the figure is off screen.
class RodivePresenter : public Component {
protected:
    void onCreate() override {
        struct Crowd {
            int size = 0;
        };
        // Any step that shares no factor with the period keeps a crowd from blinking in unison.
        blinkOffset = 1.37 * runState<Crowd>().size++;
        animator = get<Animator>();
        dressing = get<WorkerSpriteResolvers>();
        figure = child("Figure");
        candy = child("single_a");
        face = child<Image>("front_head");
        frontView = {child("FrontLegs"), child("FrontView"), child("FrontArms")};
        backView = {child("BackLegs"), child("BackView")};
        props = {child("front_prop"), child("back_prop")};
    }

    void onPresent(Look&) override {
        const bool isWorking = animator->getBool("working") && !animator->getBool("moving");
        const bool isBack = animator->getBool("back") && !isWorking;
        const bool isFull = animator->getBool("full") && !isWorking;
        setSeen(frontView, !isBack);
        setSeen(backView, isBack);
        setSeen(props, !isFull);
        candy->pose = {.offset = isBack ? candySeenFromBehind : Vec2(), .alpha = isFull ? 1.0f : 0.0f};
        // The art heads right.
        figure->pose.scale.x = animator->getBool("flip") == isBack ? -1 : 1;
        blink();
    }

private:
    static void setSeen(const std::vector<Handle<Object>>& parts, bool isSeen) {
        for (const auto& part : parts)
            part->pose.alpha = isSeen ? 1 : 0;
    }

    void blink() {
        const bool isShut = std::fmod(Time::now() + blinkOffset, blinkPeriod) > blinkPeriod - blinkLength;
        if (std::exchange(wasShut, isShut) != isShut)
            face->setSprite("figures/rodive/" + dressing->mood() + (isShut ? "_blink" : ""));
    }

    Handle<Animator> animator;
    Handle<WorkerSpriteResolvers> dressing;
    Handle<Object> figure, candy;
    Handle<Image> face;
    std::vector<Handle<Object>> frontView, backView, props;
    double blinkOffset = 0;
    bool wasShut = false;
};

Layout placed(const Layout& part, Vec2 fromFeet) {
    return part.at(feet.x + fromFeet.x, feet.y + fromFeet.y);
}

/// Gives a part the box of the art and lets it turn about a joint.
Layout jointed(const Layout& part, Vec2 joint) {
    const Vec2 inLayer = feetInLayer + joint;
    return placed(part.size(layerSize.x, layerSize.y).pivot({inLayer.x / layerSize.x, inLayer.y / layerSize.y}), joint);
}

Layout layer(std::string name, std::string sprite, Vec2 joint = {}) {
    return jointed(image(std::move(name), std::move(sprite)), joint);
}

Layouts legs(const std::string& side, const std::string& leftLeg, const std::string& rightLeg) {
    return {layer(side + "_L.leg", leftLeg, leftHip), layer(side + "_R.leg", rightLeg, rightHip)};
}

Layouts arms(const std::string& side, const std::string& leftArm, const std::string& rightArm,
             const std::string& prop) {
    return {layer(side + "_L.arm", leftArm, leftShoulder),
            jointed(group(side + "_R.hand", {image(side + "_prop", prop), image(side + "_R.arm", rightArm)}),
                    rightShoulder)};
}

Layout torso(const VovuvOutfit& look) {
    return group("Torso",
                 {
                     layer("L.ear", "figures/rodive/l_ear", leftEar),
                     layer("R.ear", "figures/rodive/r_ear", rightEar),
                     group("FrontView",
                           {
                               layer("front_body", look.frontBody),
                               layer("front_head", "figures/rodive/mood_good"),
                               layer("front_hats", look.frontHat, crown),
                               layer("front_extras", "").hidden(),
                           }),
                     placed(sceneCandy("single_a", carriedCandySize), belly),
                     group("FrontArms", arms("front", look.frontLArm, look.frontRArm, look.prop)),
                     group("BackView", arms("back", look.backLArm, look.backRArm, look.prop))
                         .holding({
                             layer("back_body", look.backBody),
                             layer("back_head", "figures/rodive/back_head"),
                             layer("back_hats", look.backHat, crown),
                             layer("back_extras", "").hidden(),
                         }),
                 })
        .pivot(Anchor::Bottom);
}

Layout emotionBubble() {
    constexpr Vec2 tipInSprite{48.0 / 120, 121.0 / 126};
    return placed(image("Emotion", "figures/emotions/happy").pivot(tipInSprite), bubbleTip).hidden();
}

} // namespace

Layout rodiveFigure() {
    static const AnimatorGraph graph = rodiveGraph();
    return rodiveFigure(&graph);
}

Layout rodiveFigure(const AnimatorGraph* graph) {
    const VovuvOutfit look("Default");
    const Layout figure = group("Figure", {
                                              layer("Shadow", "figures/rodive/shadow"),
                                              group("FrontLegs", legs("front", look.frontLLeg, look.frontRLeg)),
                                              group("BackLegs", legs("back", look.backLLeg, look.backRLeg)),
                                              torso(look),
                                          });
    return group("Rori", {figure, emotionBubble()})
        .size(figureSize.x, figureSize.y)
        .pivot(Anchor::Bottom)
        .ignoresInput()
        .culled(greatestReach)
        .with<WorkerSpriteResolvers>()
        .with<Animator>(graph)
        .with<RodivePresenter>();
}

} // namespace quorrin
