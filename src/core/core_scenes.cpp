#include "core/core_scenes.hpp"

#include "core/rewards/number_explanation.hpp"
#include "platform/scene/layout.hpp"

namespace quorrin {

void addCoreScenes(SceneCatalogue& catalogue) {
    catalogue["NumberExplanation"] = numberExplanationScene;
}

} // namespace quorrin
