#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/signal.hpp"

namespace quorrin {

/// One choice among several. Its button "Caption" opens and closes "Options", whose buttons are the choices.
class Dropdown : public Component {
public:
    /// Told when the player chooses.
    Signal<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int index);

protected:
    void onCreate() override;

private:
    int value_ = 0;
};

} // namespace quorrin
