#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// A developer's button that wipes the skills, the city and the open production scene. No shipped scene has one.
class Reset : public Component {
public:
    void resetGame();

protected:
    void onStart() override;
};

} // namespace quorrin
