/*
 * Holds one text block from which measuring, paging and drawing all work, and remembers whether
 * its text came from a key or was set as it stands. Both ways end in show(), which ignores an
 * unchanged text. Changes of text or style may alter the layout; colour, page and visible
 * characters only need a new raster.
 */
#include "platform/widgets/label.hpp"

#include "platform/services/log.hpp"
#include "platform/text/localisation.hpp"
#include "platform/text/markup.hpp"

#include <fmt/core.h>

namespace quorrin {

void Label::show(std::string_view text) {
    if (block.markup == text) return;
    block.markup = text;
    changed(true);
}

void Label::setText(std::string_view text) {
    // Without this, the next change of language or enabling would put the old key's text back.
    textKey.clear();
    show(text);
}

void Label::setKey(std::string key) {
    if (textKey == key) return;
    textKey = std::move(key);
    // Reported here and not in onLanguageChanged(), so that enabling the label again does not
    // repeat the error.
    if (!Localisation::find(textKey))
        Log::error(fmt::format("There is no text \"{}\" for {}", textKey, object().path()));
    onLanguageChanged();
}

void Label::setCaption(const Caption& caption) {
    caption.key.empty() ? setText(caption.literal) : setKey(caption.key);
}

void Label::onLanguageChanged() {
    if (textKey.empty()) return;
    const std::string* text = Localisation::find(textKey);
    // A key without a text is shown itself.
    show(text ? *text : textKey);
}

void Label::setStyle(const TextStyle& style) {
    block.style = style;
    changed(true);
}

void Label::setColor(Color color) {
    if (std::exchange(block.style.color, color) != color) changed(false);
}

void Label::setVisibleCharacters(int count) {
    if (std::exchange(block.visibleCharacters, count) != count) changed(false);
}

int Label::characterCount() const {
    // Counts what is left after the markup is parsed: "<color=red>Hi</color>" has 2 characters.
    return countCharacters(parseMarkup(block.markup).text);
}

void Label::setPage(int page) {
    if (std::exchange(block.page, page) != page) changed(false);
}

int Label::pageCount() const {
    return service<TextMetrics>().pageCount(block, object().size());
}

float Label::drawnSize() const {
    return service<TextMetrics>().fittedSize(block, object().size());
}

TextSetting Label::setting() const {
    return service<TextMetrics>().setting(block, object().size());
}

Vec2 Label::naturalSize(Vec2 known, float maxWidth) const {
    // A known width limits the lines, otherwise `maxWidth` does. A known height is not used.
    return service<TextMetrics>().measure(block, std::isfinite(known.x) ? known.x : maxWidth);
}

std::string Label::describeContent() const {
    const TextStyle& style = block.style;
    // Visible characters and page are part of the key, so each step of typing has a raster of its
    // own. The markup comes last, where its own blanks cannot be taken for the gaps between
    // fields.
    return fmt::format("text {} {} {} {} {} {} {} {} {} {}", style.size, style.color.html(), style.color.a,
                       style.outlineWidth, style.outline.html(), static_cast<int>(style.align), style.wrap,
                       block.visibleCharacters, block.page, block.markup);
}

void Label::paint(Painter& painter, Stamp stamp) const {
    if (!block.markup.empty()) painter.draw(block, key(), stamp);
}

Layout label(std::string name, Caption caption, const TextStyle& style) {
    // Style and caption are held by value, as the closure may run after the caller's are gone.
    return Layout().named(std::move(name)).then([caption = std::move(caption), style](Object& object) {
        const Handle<Label> label = object.add<Label>();
        label->setStyle(style);
        label->setCaption(caption);
    });
}

} // namespace quorrin
