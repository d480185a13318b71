/*
 * Enters the scenes of production management in the catalogue, each under the name by which it is
 * looked up.
 */
#include "production_management/production_management_scenes.hpp"

#include "production_management/inhabitants/vovuv_explanation.hpp"
#include "production_management/level_dialog/level_dialog_scene.hpp"
#include "production_management/machine/low_scm_production.hpp"
#include "production_management/machine/scm_scene.hpp"
#include "production_management/managers/recruit_manager_scene.hpp"
#include "production_management/overview/idle_overview_scene.hpp"

namespace quorrin {

void addProductionManagementScenes(SceneCatalogue& catalogue) {
    // The functions are stored, not called, so no layout is built here. Assigning to a name that
    // is already present replaces its entry.
    catalogue["LevelScene"] = levelDialogScene;
    catalogue["RecruitManagerScene"] = recruitManagerScene;
    catalogue["IdleOverviewScene"] = idleOverviewScene;
    catalogue["VovuvExplanation"] = vovuvExplanationScene;
    catalogue["SCMScene"] = scmScene;
    catalogue["LowSCMProduction"] = lowSCMProductionScene;
}

} // namespace quorrin
