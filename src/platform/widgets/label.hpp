#pragma once

#include "platform/scene/layout.hpp"
#include "platform/widgets/graphic.hpp"

namespace quorrin {

/// The key of a localised text.
struct Text {
    std::string key;
};

/// What a label says at first: a Text, which follows the language, or a literal.
struct Caption {
    Caption(Text text) : key(std::move(text.key)) {}
    Caption(std::string literal) : literal(std::move(literal)) {}
    Caption(const char* literal) : literal(literal) {}

    std::string key;
    std::string literal;
};

/// Shows a text, with <color=red>...</color> or <color=#rrggbb> spans. It shrinks until it fits its rectangle.
class Label : public Graphic {
public:
    const std::string& text() const { return block.markup; }
    /// Setting the same text again costs next to nothing.
    void setText(std::string_view text);
    /// Shows the text of this key, in whatever language is chosen, until another text is set.
    void setKey(std::string key);
    void setCaption(const Caption& caption);
    /// The key it shows the text of; empty for a text set as it stands.
    const std::string& captionKey() const { return textKey; }

    const TextStyle& style() const { return block.style; }
    void setStyle(const TextStyle& style);
    void setColor(Color color);

    /// Typing: the text is laid out whole, and only so many characters of it are shown; -1 shows all.
    void setVisibleCharacters(int count);
    int visibleCharacters() const { return block.visibleCharacters; }
    int characterCount() const;
    /// Paging: instead of shrinking, show this page, counted from 1.
    void setPage(int page);
    int page() const { return block.page; }
    int pageCount() const;
    /// The font size it is drawn at in its own units, after shrinking to fit its rectangle.
    float drawnSize() const;
    /// Its lines as they are drawn in its rectangle.
    TextSetting setting() const;

    bool hasNaturalSize() const override { return true; }
    Vec2 naturalSize(Vec2 known, float maxWidth) const override;
    bool canBeSqueezed() const override { return true; }
    void paint(Painter& painter, Stamp stamp) const override;

protected:
    void onEnable() override { onLanguageChanged(); }
    void onLanguageChanged() override;

private:
    std::string describeContent() const override;
    void show(std::string_view text);

    TextBlock block;
    std::string textKey;
};

Layout label(std::string name, Caption caption, const TextStyle& style);

} // namespace quorrin
