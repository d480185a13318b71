#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Marks one of three tabs (floors, train, harbour) as the chosen one by fading the other two.
class ActiveButton : public Component {
public:
    Handle<Object> FloorButton, ElevatorButton, BaseButton;

    void showFloor() { choose(FloorButton); }
    void showElevator() { choose(ElevatorButton); }
    void showBase() { choose(BaseButton); }
    void callShop();

private:
    void choose(const Object* chosen);
};

} // namespace quorrin
