#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

class Camera;

/// Shows its object through the camera of "Main Camera".
class FindMainCamera : public Component {
protected:
    void onStart() override;
};

/// Stacks the overlay camera on its object onto "Main Camera" for as long as it lives.
class CameraStacker : public Component {
protected:
    void onStart() override;
    void onDestroy() override;

private:
    Handle<Camera> mainCamera;
};

} // namespace quorrin
