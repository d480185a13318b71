#include "core/core_scenes.hpp"

#include "core/rewards/number_explanation.hpp"
#include "core/start/close_game_scene.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

void addCoreScenes(SceneCatalogue& catalogue) {
    catalogue["NumberExplanation"] = numberExplanationScene;
    catalogue["CloseGame"] = closeGameScene;
}

} // namespace quorrin
