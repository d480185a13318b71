/*
 * Builds what lies behind and around the buildings: a sky whose clouds and distant land move more
 * slowly than the strip, and a landscape of sea, shore, ground and plants. Parallax reads the
 * scroll view's offset each time a layer is shown and shifts the layer by a share of it. Depth
 * comes from size as well, as waves and gulls higher up the picture are drawn smaller.
 */
#include "scenes/production/strip.hpp"

#include "ui/kit.hpp"

namespace quorrin::strip {
namespace {

constexpr float tileWidth = 1080;
constexpr float farY = 540, waterY = 900, groundY = 940;

/// Slides a layer that repeats every `period` pixels by a share of the view's scrolling, so that it seems far away.
class Parallax : public Component {
public:
    // `period` must be the distance after which the picture repeats, or the layer will visibly
    // jump when the shift wraps.
    Parallax(float share, float period) : share(share), period(period) {}

protected:
    // onPresent uses the view without a check, so this path has to match the scroll view's place
    // in the scene.
    void onCreate() override { view = find<ScrollView>("Street_Panel/ScrollView"); }
    // With a share of 0.25 and a period of 1080, scrolling by 5000 gives 1250, which wraps to a
    // shift of -170. The jump from a whole period back to 0 goes unseen because the layer looks
    // the same there.
    void onPresent(Look& look) override { look.pose.offset.x = -std::fmod(view->offset().x * share, period); }

private:
    float share, period;
    Handle<ScrollView> view;
};

Layout tiled(const std::string& sprite, Vec2 topLeft, Vec2 size) {
    return image("", sprite, Image::Fit::Tile).size(size.x, size.y).pivot(Anchor::TopLeft).at(topLeft.x, topLeft.y);
}

Layout clouds(const Skin& skin) {
    constexpr float period = 1500;
    constexpr Vec2 places[] = {{100, 330}, {620, 470}, {1080, 280}};
    // Three clouds laid out three times, 1500 apart: i = 4 is the second cloud in the second set,
    // at x = 620 + 1500 = 2120. The drift and the parallax can each push the layer left by up to
    // one period, so two sets may be gone while the third still fills the sky.
    const Layouts drifters = repeat(9, [&](int i) {
        const Vec2 place = places[i % 3];
        return image(skin.sprite("drifter"))
            .at(place.x + static_cast<float>(i / 3) * period, place.y)
            .scaled(i % 3 == 1 ? 0.7f : 1);
    });
    return point("", 0, 0, drifters).moving(motion::drift({-period, 0}, 150)).with<Parallax>(0.08f, period);
}

Layout sea(const Skin& skin) {
    constexpr Vec2 crests[] = {{420, 1030}, {90, 1180}, {330, 1640}, {120, 1560}, {470, 1760}, {180, 1830}};
    // The water runs 60 past shoreX, beneath the shore picture that landscape() centres on that
    // line.
    Layouts things{tiled(skin.sprite("water"), {0, waterY}, {shoreX + 60, height - waterY}),
                   image(commonSprite("islet")).at(120, 950),
                   image(skin.sprite("harbour3")).scaled(0.26f).pivot(Anchor::Bottom).at(100, 962),
                   image(skin.sprite("prop1")).scaled(0.3f).pivot(Anchor::Bottom).at(190, 962)};
    // Counts on through both loops, so no two waves or gulls bob in step: the crests get 0.37 to
    // 2.22 and the first gull 2.59.
    float phase = 0;
    // Size follows height in the picture: the crest at 1030 is drawn at 0.57 and the nearest, at
    // 1830, at slightly over full size.
    for (const Vec2 crest : crests)
        things.push_back(image(commonSprite("wave"))
                             .at(crest.x, crest.y)
                             .scaled(crest.y / 1800)
                             .moving(motion::both(motion::bob({26, 0}, 4.4f, phase += 0.37f), motion::twinkle(4.4f))));
    for (const Vec2 gull : {Vec2{170, 640}, Vec2{400, 730}})
        things.push_back(image(commonSprite("gull"))
                             .at(gull.x, gull.y)
                             .scaled(gull.y / 900)
                             .moving(motion::both(motion::bob({60, 22}, 6, phase += 0.37f), motion::sway(9, 1.3f))));
    return group("Sea", things).size(shoreX, height).pivot(Anchor::TopLeft).at(0, 0).culled(100);
}

/// The trees between the buildings and the flowers by the line, for one floor's width.
Layout greenery(const Skin& skin, int index) {
    // Props repeat every three strips and tufts every two, so the same pair returns after six.
    // Index 4 gets prop2 and tuft1, with the tuft at x = 220.
    const float phase = static_cast<float>(index) * 0.31f;
    return group({image(skin.sprite("prop" + std::to_string(index % 3 + 1)))
                      .pivot(Anchor::Bottom)
                      .at(0, 1050)
                      .moving(motion::sway(1.5f, 4, phase)),
                  image(skin.sprite("tuft" + std::to_string(index % 2 + 1)))
                      .pivot(Anchor::Bottom)
                      .at(150 + static_cast<float>(index % 3) * 70, 1400)
                      .scaled(0.75f)
                      .moving(motion::sway(4, 3, phase))})
        .size(floorWidth, height)
        .pivot(Anchor::TopLeft)
        .at(stationX + static_cast<float>(index) * floorWidth, 0)
        .culled(100);
}

} // namespace

// The distant land is two tiles wide because Parallax may shift it left by almost one, which still
// leaves a full tile in view.
Layout sky(const Skin& skin) {
    return group("Sky", {image(skin.sprite("backdrop")).anchor(Anchor::Top), clouds(skin),
                         tiled(skin.sprite("far"), {0, farY}, {2 * tileWidth, 460}).with<Parallax>(0.25f, tileWidth)});
}

// The plants start at stationX, ahead of the first house, so it takes three strips more than there
// are floors.
Layout landscape(const Skin& skin) {
    return point("Landscape", 0, 0,
                 {sea(skin), tiled(skin.sprite("ground"), {shoreX, groundY}, {fullWidth, height - groundY}),
                  image(skin.sprite("shore")).pivot(Anchor::Top).at(shoreX, groundY)})
        .holding(repeat(floorCount + 3, [&](int index) { return greenery(skin, index); }));
}

} // namespace quorrin::strip
