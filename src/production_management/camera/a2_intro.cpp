/*
 * Glides the view to "Floor0" and then shows an arrow, unless a stored preference says that the
 * intro is finished. finish() sets that preference and hides the arrow.
 */
#include "production_management/camera/a2_intro.hpp"

#include "core/scripts.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/storage/preferences.hpp"
#include "production_management/camera/switch_camera.hpp"

namespace quorrin {
namespace {

constexpr float glideSeconds = 10;

} // namespace

bool A2Intro::isFinished() {
    return Preferences::getInt("A2Intro") != 0;
}

void A2Intro::finish() {
    Preferences::setInt("A2Intro", 1);
    // The preference is written even when the current scene has no intro.
    if (const auto intro = Scenes::findComponent<A2Intro>()) intro->child("ArrowImage")->hide();
}

void A2Intro::onStart() {
    if (!isFinished()) startRoutine(introduce());
}

Routine A2Intro::introduce() {
    const auto camera = scripts<SwitchCamera>();
    camera->scrollToObject(find("Floor0"), glideSeconds);
    while (camera->isGliding())
        co_await nextFrame();
    // Read again after the glide, because finish() may have been called meanwhile and the arrow
    // must then stay hidden.
    child("ArrowImage")->setActive(!isFinished());
}

} // namespace quorrin
