#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Tosses its object, which needs a PushBody, into the air at a slight random angle.
class DeltaController : public Component {
public:
    void SelfDestruct() { object().destroy(); }

protected:
    void onStart() override;
};

} // namespace quorrin
