/*
 * Connects the caption and the option buttons on creation, then keeps the chosen index and the
 * caption's text in step.
 */
#include "platform/widgets/dropdown.hpp"

#include "platform/widgets/button.hpp"
#include "platform/widgets/label.hpp"

namespace quorrin {

void Dropdown::onCreate() {
    const Handle<Object> options = child("Options");
    child<Button>("Caption")->onClick.add(this, [options] { options->setActive(!options->isActive()); });
    // An option's number is its place among the buttons, while setValue() looks it up among the
    // labels, so each option needs exactly one label, in the same order.
    int index = 0;
    for (const auto& option : options->getAllInChildren<Button>()) {
        option->onClick.add(this, [this, options, chosen = index++] {
            options->hide();
            setValue(chosen);
            onValueChanged(chosen);
        });
    }
    setValue(value_);
}

// An index out of range changes nothing. Only a tap on an option raises onValueChanged, not this
// call.
void Dropdown::setValue(int index) {
    const auto labels = child("Options")->getAllInChildren<Label>();
    if (index < 0 || index >= std::ssize(labels)) return;
    value_ = index;
    child<Label>("Caption")->setText(labels[index]->text());
}

} // namespace quorrin
