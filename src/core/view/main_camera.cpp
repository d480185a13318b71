/*
 * Connects objects and overlay cameras to "Main Camera" when they start.
 */
#include "core/view/main_camera.hpp"

#include "platform/scene/camera.hpp"

namespace quorrin {

void FindMainCamera::onStart() {
    object().camera = find<Camera>("Main Camera");
}

void CameraStacker::onStart() {
    if (!get<Camera>()->isOverlay) return;
    mainCamera = find<Camera>("Main Camera");
    mainCamera->addOverlay(*get<Camera>());
}

void CameraStacker::onDestroy() {
    // The handle stays empty for a camera that is no overlay, since onStart returns before the
    // search.
    if (mainCamera) mainCamera->removeOverlay(*get<Camera>());
}

} // namespace quorrin
