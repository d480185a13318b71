/*
 * Redraws the tabs on each choice, the chosen one at full alpha and the others at half, and opens
 * the shop over the current scene.
 */
#include "core/bars/active_button.hpp"

#include "core/scripts.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/widgets/image.hpp"

namespace quorrin {

void ActiveButton::choose(const Object* chosen) {
    for (const Handle<Object>& tab : {FloorButton, ElevatorButton, BaseButton})
        tab->get<Image>()->setColor(Color{}.withAlpha(tab == chosen ? 1 : .5f));
}

void ActiveButton::callShop() {
    scripts<SceneChangeManager>()->LoadSceneAdditive("ShopScene");
}

} // namespace quorrin
