#include "quests/quests_scenes.hpp"

#include "platform/scene/layout.hpp"

namespace quorrin {

void addQuestScenes([[maybe_unused]] SceneCatalogue& catalogue) {}

} // namespace quorrin
