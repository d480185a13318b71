#pragma once

#include "platform/scene/signal.hpp"
#include "platform/widgets/control.hpp"

namespace quorrin {

/// Takes the keyboard when tapped. It writes to the Label of its child "Text" and shows "Placeholder" while empty.
class InputField : public Control {
public:
    int characterLimit = 500;
    Signal<std::string> onValueChanged;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void type(std::string_view characters) { setText(text_ + std::string(characters)); }
    void eraseLast();

protected:
    void onPresent(Look& look) override;

private:
    std::string text_;
};

} // namespace quorrin
