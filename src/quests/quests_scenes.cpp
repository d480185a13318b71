/*
 * Enters the quest scenes in the catalogue under the names by which they are opened and closed.
 */
#include "quests/quests_scenes.hpp"

#include "quests/achievements/achievement_panel.hpp"
#include "quests/daily/daily_quest_panel.hpp"
#include "quests/intro/story_dialog.hpp"
#include "quests/login_reward/daily_reward_panel.hpp"
#include "quests/seasonal/christmas_quest_panel.hpp"
#include "quests/story/finished_quest_panel.hpp"
#include "quests/story/story_quest_info_panel.hpp"

namespace quorrin {

void addQuestScenes(SceneCatalogue& catalogue) {
    // Stores the function itself, not a finished layout, so nothing is built here. The names must
    // match those used in scene changes, such as "DailyReward".
    catalogue["StoryDialog"] = storyDialogScene;
    catalogue["QuestInfoScene"] = questInfoScene;
    catalogue["FinishedQuest"] = finishedQuestScene;
    catalogue["QuestScene"] = questScene;
    catalogue["DailyReward"] = dailyRewardScene;
    catalogue["ChristmasQuest"] = christmasQuestScene;
    catalogue["AchievementScene"] = achievementScene;
}

} // namespace quorrin
