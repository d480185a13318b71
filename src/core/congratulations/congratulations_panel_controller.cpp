/*
 * Switches between pictures that all exist in the panel already, then fills in the texts.
 */
#include "core/congratulations/congratulations_panel_controller.hpp"

#include "platform/widgets/label.hpp"

namespace quorrin {

void CongratulationsPanelController::InvokeCongratsPanel(int imageNumber, IdleNumber amount, const std::string& type) {
    const Handle<Object> panel = child("CongratulationsPanel");
    // The number is the picture's position under "Items", so reordering them changes what callers
    // get. A number beyond the last picture hides them all.
    for (Object* item : panel->child("Items")->children())
        item->setActive(item->siblingIndex() == imageNumber);
    panel->show();
    panel->child<Label>("AmountText")->setText(amount.ToString());
    panel->child<Label>("TypeText")->setText(type);
}

void CongratulationsPanelController::CloseCongratsPanel() {
    child("CongratulationsPanel")->hide();
}

} // namespace quorrin
