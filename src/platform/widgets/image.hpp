#pragma once

#include "platform/scene/layout.hpp"
#include "platform/widgets/graphic.hpp"

namespace quorrin {

/// Shows a sprite (see sprite_sheets.hpp for its name) or a rounded box.
class Image : public Graphic {
public:
    /// How a sprite meets a rectangle of other proportions. Tiles keep their natural size.
    enum class Fit { Contain, Stretch, Tile };
    enum class FillMethod { Horizontal, Vertical, Radial };

    Fit fit = Fit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;

    const std::string& sprite() const { return picture.sprite; }
    /// An empty name shows nothing; an unknown one logs an error.
    void setSprite(std::string_view sprite);
    void setBox(const BoxStyle& style);
    /// Null for a sprite.
    const BoxStyle* boxStyle() const { return box.get(); }
    float fillAmount() const { return fill; }
    /// Shows only this much, from the left, from the bottom or clockwise from the top.
    void setFillAmount(double amount);

    // The material.
    Color color() const { return tint; }
    /// Multiplies the picture; its alpha fades it. Cheap enough to change every frame, unlike the rest.
    void setColor(Color color) { tint = color; }
    /// Fills the sprite's shapes of that CSS class with a colour.
    void setClassColor(const std::string& cssClass, Color color);
    void clearClassColor(const std::string& cssClass);
    /// Washes the picture with a colour, as strongly as its alpha; at 1 a silhouette is left.
    void setOverlay(Color color);
    void setGloss(float strength);

    bool hasNaturalSize() const override { return !box; }
    Vec2 naturalSize(Vec2 known, float maxWidth) const override;
    bool canBeSqueezed() const override { return box != nullptr; }
    void paint(Painter& painter, Stamp stamp) const override;
    bool isOpaque() const override;

private:
    std::string describeContent() const override;
    void restyle();
    void paintBox(Painter& painter, const Stamp& stamp) const;
    void paintTiles(Painter& painter, Stamp stamp) const;
    Rect filledPart(const Stamp& stamp, float amount) const;
    template <class T>
    void setMaterial(T& property, T value);

    // What drawing reads of every image comes first, next to the public fit: a picture's content is only pointed to.
    Color tint;
    float fill = 1;
    Vec2 spriteSize;
    /// Null for a sprite.
    std::unique_ptr<BoxStyle> box;
    Picture picture;
    std::map<std::string, Color> classColors;
};

/// A sprite at its natural size. Given one side it keeps its proportions; given both it fits inside.
Layout image(std::string name, std::string sprite, Image::Fit fit = Image::Fit::Contain);
Layout image(std::string sprite);
Layout box(std::string name, const BoxStyle& style, Layouts children = {});

} // namespace quorrin
