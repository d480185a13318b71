#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Label;

/// Shows the player's three currencies in a panel that covers the HUD.
class DailyQuestBottomBarHandler : public Component {
public:
    Handle<Label> cashText, diamondsText, superCandyText;

protected:
    void onStart() override;
};

} // namespace quorrin
