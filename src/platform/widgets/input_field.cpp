/*
 * Keeps the text within its character limit and signals each change; every edit goes through
 * setText().
 */
#include "platform/widgets/input_field.hpp"

#include "platform/scene/input.hpp"
#include "platform/text/markup.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void InputField::setText(std::string_view text) {
    text = firstCharacters(text, characterLimit);
    // Compared after the cut, so typing into a full field signals nothing.
    if (text_ == text) return;
    text_ = std::string(text);
    onValueChanged(text_);
}

void InputField::eraseLast() {
    setText(firstCharacters(text_, countCharacters(text_) - 1));
}

void InputField::onPresent(Look&) {
    const bool focused = Input::focusedField() == this;
    // The cursor exists only in the label, never in the stored text.
    child<Label>("Text")->setText(focused ? text_ + "|" : text_);
    child("Placeholder")->alpha = text_.empty() && !focused ? 1 : 0;
}

} // namespace quorrin
