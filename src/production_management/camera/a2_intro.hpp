#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Leads a newcomer on the ice-cream continent to the first plot, and points at it until a house is built.
class A2Intro : public Component {
public:
    /// The intro never runs again.
    static void finish();
    static bool isFinished();

protected:
    void onStart() override;

private:
    Routine introduce();
};

} // namespace quorrin
