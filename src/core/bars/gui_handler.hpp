#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class SceneChangeManager;

/// The base of the navigation bars. An override of onStart calls this one first.
class GUIHandler : public Component {
protected:
    void onStart() override;

    Handle<SceneChangeManager> sceneChangeManager;
    bool isCityScene = false;
};

} // namespace quorrin
