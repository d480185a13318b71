/*
 * Decides when the save files are read, written, rebuilt or deleted, and keeps state that was
 * never loaded from overwriting them. On creation CreateSave reads or begins the game and Load
 * hands it to the managers, raising gameIsLoaded and sceneIsLoaded; Save needs the first for the
 * game file and both for the scene's file. Saves then come from a timer, a finished prestige, a
 * pause or a quit. STOP_SAVING is shared by the instances, and while it is set SaveJSon and
 * SaveRestoredJSon write nothing.
 */
#include "core/save/save_load_manager.hpp"

#include "city/state/city_manager.hpp"
#include "core/dialogs/message_scene_controller.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/game_snapshot.hpp"
#include "core/save/save_trouble.hpp"
#include "core/save/save_upload.hpp"
#include "core/save/scene_snapshot.hpp"
#include "core/scripts.hpp"
#include "core/state/game_manager.hpp"
#include "core/state/game_scene_manager.hpp"
#include "core/state/location.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/text/strings.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_manager.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "quests/story/quest_manager.hpp"
#include "shop_online/notifications/notification_manager.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"
#include "shop_online/shop/shop_items_manager.hpp"
#include "shop_online/statistics/player_data_controller.hpp"

#include <filesystem>
#include <fmt/core.h>

namespace quorrin {
namespace {

/// Whose files a reset of the game deletes.
constexpr const char* SceneList[] = {"City"};

struct SaveState {
    bool STOP_SAVING = false;
    bool anySceneLoaded = false;
    /// The last run of failed saves that the player has been told of (`Files::troubleCount`).
    int toldTroubles = 0;
};

SaveState& state() {
    return runState<SaveState>();
}

bool isProductionScene() {
    return scripts<IdleManager>();
}

// Compares counts, not kinds of trouble. With troubleCount 2 and toldTroubles 1 the answer is
// true; once 2 has been noted it stays false until the count moves on.
bool isTroubleUntold() {
    const Files& files = service<Files>();
    return files.trouble() != Files::Trouble::None && files.troubleCount() != state().toldTroubles;
}

FileType openSceneFile() {
    return SaveLoadManager::getFileTypeFromSceneId(GameSceneManager::GetSceneId());
}

} // namespace

bool SaveLoadManager::isStartAnimationScene() {
    return Scenes::baseName() == "StartAnimation";
}

void SaveLoadManager::onCreate() {
    // A restore has ended once the player is in the restored game.
    if (!isStartAnimationScene()) setSavingStopped(false);
    // The stop has to be lifted before this call, or SaveJSon would drop the file of a rebuilt
    // scene. The call also settles prestigeWasPending, which onStart reads.
    CreateSave(false, 0);
    if (isProductionScene()) after(saveInterval, [this] { Save(); });
}

void SaveLoadManager::onStart() {
    if (prestigeWasPending) startRoutine(saveFinishedPrestige());
    if (!isStartAnimationScene()) startRoutine(tellOfFailedSaves());
}

Routine SaveLoadManager::tellOfFailedSaves() {
    for (;;) {
        // Once a run: the saves that follow a failed one mostly fail too, until the player has made room.
        co_await until([] {
            return isTroubleUntold() && !Scenes::isChangingBaseScene() && !MessageSceneController::isPanelOpen();
        });
        // Noted before the quit dialog is looked for, so trouble that the dialog reports counts as
        // told and is not repeated once it closes.
        state().toldTroubles = service<Files>().troubleCount();
        // The quit dialog says so itself.
        if (!Scenes::isLoaded("CloseGame") && !Scenes::isLoading("CloseGame"))
            MessageSceneController::startWarning(*this, saveTroubleNotice(service<Files>().trouble()));
    }
}

Routine SaveLoadManager::saveFinishedPrestige() {
    // The scene's file has been emptied already: after a kill the counter must be neither lost nor raised again.
    {
        // Its scope ends before the wait below. A coroutine keeps its locals across a suspension,
        // so without the inner braces the group would stay open for as long as the wait lasts.
        const Files::Together together;
        Save(true);
        Preferences::save();
    }
    // Nor may the ledger go on paying at the old rate. It can work out the new one once the elements have started.
    co_await until([] { return !ProductionContinentManager::sceneJustLoaded(); });
    scripts<ProductionContinentManager>()->SaveContinentToJSON();
}

void SaveLoadManager::onPause(bool paused) {
    if (paused) saveBeforeLeaving();
}

void SaveLoadManager::onQuit() {
    saveBeforeLeaving();
}

// SaveAllJsons comes first, so that the upload starts after the newest state has been handed to
// the files. The upload is a routine of its own, and nothing here waits for it.
void SaveLoadManager::saveBeforeLeaving() {
    if (isStartAnimationScene()) return;
    SaveAllJsons();
    startRoutine(uploadJsonToServer());
    NotificationManager::renewAbsenceReminders();
}

// Loading

void SaveLoadManager::CreateSave(bool forceReset, int initialBossMoney) {
    prestigeWasPending = isProductionScene() && Preferences::getInt("IncrementPrestige") == 1;
    if (std::optional<GameSaveData> game = LoadFromJSon<GameSaveData>(FileType::Game)) {
        Load(std::move(*game), forceReset || prestigeWasPending);
        return;
    }
    OrvelLogger::Warning("GameInfo not available!!");
    // SaveJSon would otherwise drop the new game's files while a restore's stop still holds, as it
    // can on the start screen, where onCreate leaves it in place.
    setSavingStopped(false);
    Load(CreateGameJson(initialBossMoney), true);
}

// Both flags fall first, and each rises only after its own step has succeeded. If restoreProgress
// throws, Save writes nothing; if restoreScene throws, Save still writes the game file but leaves
// the scene's file alone. On the start screen gameIsLoaded stays false.
void SaveLoadManager::Load(GameSaveData game, bool rebuildScene) {
    gameIsLoaded = sceneIsLoaded = false;
    try {
        restoreOverview(game);
        if (!isStartAnimationScene()) {
            restoreProgress(game);
            gameIsLoaded = true;
        }
        OrvelLogger::Info("SaveLoadManager: current game status loaded");
        if (!isProductionScene()) return;

        // A rebuild does not read the old file at all. A missing or unreadable file leads to the
        // same CreateSceneJSon.
        std::optional<SaveData> scene = rebuildScene ? std::nullopt : LoadFromJSon<SaveData>(openSceneFile());
        restoreScene(scene ? std::move(*scene) : CreateSceneJSon(GameSceneManager::GetSceneId()));
        sceneIsLoaded = true;
        state().anySceneLoaded = true;
    } catch (const std::exception& failure) {
        OrvelLogger::Error(std::string("Exception caught while Load()ing: ") + failure.what());
    }
}

// Both creations hand back what they wrote, so that the game goes on even if the write fails.

GameSaveData SaveLoadManager::CreateGameJson(int initialBossMoney) {
    OrvelLogger::Info("SaveLoadManager.CreateSave() for GameData needed!");
    GameSaveData game = newGameData(initialBossMoney);
    // Load skips restoreProgress on the start screen, so there this line is what gives the manager
    // its first candies.
    scripts<GameManager>()->setSuperCandies(Location::Location1, game.savedCandies);
    SaveToJSon(FileType::Game, game);
    return game;
}

SaveData SaveLoadManager::CreateSceneJSon(const std::string& sceneId) {
    OrvelLogger::Warning("CreateSceneJSon(): resetting scene " + sceneId);
    InitializeIdles();
    SaveData scene = captureScene();
    SaveToJSon(getFileTypeFromSceneId(sceneId), scene);
    return scene;
}

// The game file is not deleted: CreateSave loads it again and rebuilds the open production scene,
// and initialBossMoney counts only if that file cannot be loaded.
void SaveLoadManager::ResetGame(int initialBossMoney, bool callCreateSave) {
    OrvelLogger::Warning(
        fmt::format("SaveLoadManager.ResetGame({}, {})", initialBossMoney, callCreateSave ? "True" : "False"));
    DeleteAllSceneFiles();
    if (callCreateSave) CreateSave(true, initialBossMoney);
}

// Saving

void SaveLoadManager::Save(bool saveGameDataOnly, bool /*saveSceneDataOnly*/) {
    if (!gameIsLoaded || isSavingStopped()) return;
    if (!saveGameDataOnly && !isProductionScene() && !isCityName(Scenes::baseName())) return;
    // What the game has paid and what the scene still owes go to disk as one.
    const Files::Together together;
    SaveToJSon(FileType::Game, captureGame());
    if (saveGameDataOnly || !sceneIsLoaded) return;

    // Load has read or created this file before sceneIsLoaded rose, so its absence is worth an
    // error. The write goes ahead all the same.
    if (!JsonFileExists(openSceneFile()))
        OrvelLogger::Error("Impossible Situation: saving data file did not exist before");
    SaveToJSon(openSceneFile(), captureScene());
    OrvelLogger::Info("SaveLoadManager: current scene status saved");
}

void SaveLoadManager::SaveAllJsons() {
    if (isStartAnimationScene()) return;
    // Spans the whole method, so the subsystems' files and the game's own belong to one group. The
    // pointer checks below let a scene without a given manager skip its file.
    const Files::Together together;
    Preferences::save();
    if (const auto machine = scripts<SCMElementManager>()) machine->saveSCMElementsToJson();
    if (const auto city = scripts<CityManager>()) city->saveCityToJson();
    if (const auto ledger = scripts<ProductionContinentManager>()) ledger->SaveContinentToJSON();
    if (scripts<ShopItemsManager>()) ShopItemsManager::SaveShopItemsToJSON();
    if (scripts<PlayerSessionsController>()) PlayerSessionsController::endCurrentSession();
    PlayerDataController::saveSessionToJSON();
    RessourceManager::getInstance().SaveRessourceAndOutfitList();
    SkillTreeManager::Instance().SaveSkilltree();
    if (const auto quests = scripts<QuestManager>()) quests->saveQuestsToJson();
    Save();
}

// The files themselves

std::string SaveLoadManager::getPathFromFileType(FileType type) {
    // A type without a file name gives an empty path, not that of the save folder.
    const std::string name = fileNameOf(type);
    return name.empty() ? name : service<Files>().pathOf(name);
}

FileType SaveLoadManager::getFileTypeFromSceneId(const std::string& sceneId) {
    const FileType type = fileTypeNamed(sceneId);
    if (type == FileType::Undefined) OrvelLogger::Error("Cannot get FileType from " + sceneId);
    return type;
}

// Goes by the text, so an empty file counts as missing.
bool SaveLoadManager::JsonFileExists(FileType type) {
    return !LoadJSon(type).empty();
}

std::string SaveLoadManager::LoadJSon(FileType type) {
    const std::string name = fileNameOf(type);
    return name.empty() ? "" : service<Files>().read(name).value_or("");
}

void SaveLoadManager::SaveJSon(FileType type, const std::string& text) {
    const std::string name = fileNameOf(type);
    if (!name.empty() && !isSavingStopped()) service<Files>().write(name, text);
}

// Does nothing while saving is stopped, so a restore has to write its files before it calls
// setSavingStopped(true).
void SaveLoadManager::SaveRestoredJSon(FileType type, const std::string& text) {
    const std::string name = fileNameOf(type);
    if (!name.empty() && !isSavingStopped()) service<Files>().writeAnew(name, text);
}

// Unlike the writes, a deletion goes through even while saving is stopped.
void SaveLoadManager::DeleteFileType(FileType type) {
    if (const std::string name = fileNameOf(type); !name.empty()) DeleteFile(name);
}

void SaveLoadManager::DeleteSceneFile(const std::string& sceneId) {
    DeleteFile(sceneId + "_save.json");
}

void SaveLoadManager::DeleteAllSceneFiles() {
    for (const char* sceneId : SceneList)
        DeleteSceneFile(sceneId);
}

void SaveLoadManager::DeleteFile(const std::string& name) {
    const std::string path = service<Files>().pathOf(name);
    std::error_code ignored;
    // Looked up before the removal, and only to choose the log line. symlink_status does not
    // follow links, so a link whose target is gone still counts as existing; the error_code keeps
    // a failed lookup from throwing.
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
    if (!service<Files>().remove(name))
        OrvelLogger::Error("Could not delete " + path);
    else if (existed)
        OrvelLogger::Info("Deleted file " + path);
    else
        OrvelLogger::Fine("Delete File doesn't exist: " + path);
}

bool SaveLoadManager::isSavingStopped() {
    return state().STOP_SAVING;
}

void SaveLoadManager::setSavingStopped(bool stopped) {
    state().STOP_SAVING = stopped;
}

bool SaveLoadManager::SceneLoaded() {
    return state().anySceneLoaded;
}

} // namespace quorrin
