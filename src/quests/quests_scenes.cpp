#include "quests/quests_scenes.hpp"

#include "quests/intro/story_dialog.hpp"

namespace quorrin {

void addQuestScenes(SceneCatalogue& catalogue) {
    catalogue["StoryDialog"] = storyDialogScene;
}

} // namespace quorrin
