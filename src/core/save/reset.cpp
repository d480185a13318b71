/*
 * Wires a button to a reset that clears the skills, rebuilds the save and returns to the start
 * screen.
 */
#include "core/save/reset.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/scripts.hpp"
#include "core/state/game_scene_manager.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/widgets/button.hpp"
#include "progression/skills/skill_tree_manager.hpp"

namespace quorrin {

void Reset::onStart() {
    get<Button>()->onClick.add(this, &Reset::resetGame);
}

void Reset::resetGame() {
    SkillTreeManager::Instance().Reset(true);
    OrvelLogger::Warning("Resetting Game initialBossMoney=0");
    GameSceneManager::setGameStarted(false);
    // Must precede the load below, because CreateSave rebuilds the scene that is open now.
    scripts<SaveLoadManager>()->ResetGame(0, true);
    Scenes::load("StartAnimation");
    OrvelLogger::Warning("Resetting done!");
}

} // namespace quorrin
