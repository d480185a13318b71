#pragma once

#include "core/amounts/idle_number.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

/// The shop's thanks for a purchase. It sits on an ancestor of `purchaseCongratulationsPanel()`.
class CongratulationsPanelController : public Component {
public:
    /// The pictures: 0 barrier remover, 1 boost pack, 2 welcome package, 3 more offline or city income, 4 no more
    /// videos, 5 chocolate pack, 6 double income.
    void InvokeCongratsPanel(int imageNumber, IdleNumber amount, const std::string& type);
    void CloseCongratsPanel();
};

} // namespace quorrin
