#pragma once

#include "core/timing/tick_timer.hpp"
#include "platform/scene/component.hpp"

namespace quorrin {

class Label;

/// Keeps the ledger's figures up to date on the navigation bar that it sits on. A production scene's bar has
/// "InhabitantsTextField/InhabitantsText"; a city's has "Inhabitants/InhabitantsText", "Food/FoodText" and
/// "Entertainment/EntertainmentText".
class PopulationCounters : public Component {
public:
    /// The chocolate city's warning that the machine cannot keep everyone supplied. Other scenes leave it empty.
    Handle<Object> exclamationMark;

protected:
    void onStart() override;
    void onFrame() override;
    void onGui() override;

private:
    void refresh();

    TickTimer tickTimer{0.3f};
    Handle<Label> inhabitantsText;
    Handle<Label> foodText;
    Handle<Label> entertainmentText;
};

} // namespace quorrin
