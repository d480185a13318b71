#include "production_management/production_management_scenes.hpp"

#include "production_management/level_dialog/level_dialog_scene.hpp"
#include "production_management/managers/recruit_manager_scene.hpp"

namespace quorrin {

void addProductionManagementScenes(SceneCatalogue& catalogue) {
    catalogue["LevelScene"] = levelDialogScene;
    catalogue["RecruitManagerScene"] = recruitManagerScene;
}

} // namespace quorrin
