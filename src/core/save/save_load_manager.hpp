#pragma once

#include "core/save/file_type.hpp"
#include "platform/scene/component.hpp"
#include "platform/storage/files.hpp"

namespace quorrin {

struct GameSaveData;
struct SaveData;

/// Owns the save files. It loads the game when a scene is created, writes the game file and the scene's file on
/// request, and saves everything when the game is paused or quit. The plain file operations need no instance. When
/// saves begin to fail, it tells the player on screen.
class SaveLoadManager : public Component {
public:
    using FileType = quorrin::FileType;

    static std::string getPathFromFileType(FileType type);
    /// Logs an error and gives Undefined for a text that names no file type.
    static FileType getFileTypeFromSceneId(const std::string& sceneId);
    static bool JsonFileExists(FileType type);
    /// Empty for a file that is missing, or unreadable with no readable version before it.
    template <class T>
    static std::optional<T> LoadFromJSon(FileType type) {
        return type == FileType::Undefined ? std::nullopt : service<Files>().load<T>(fileNameOf(type));
    }
    /// The file's text; empty if there is none.
    static std::string LoadJSon(FileType type);
    template <class T>
    static void SaveToJSon(FileType type, const T& data) {
        SaveJSon(type, toJson(data));
    }
    static void SaveJSon(FileType type, const std::string& text);
    /// Writes a file of a game that comes from elsewhere: the version before, which is this device's, goes.
    static void SaveRestoredJSon(FileType type, const std::string& text);
    static void DeleteFileType(FileType type);
    /// `name` is that of a file in the save folder.
    static void DeleteFile(const std::string& name);

    /// After a restore nothing is written until the restored game has loaded, since memory still holds the old one.
    static bool isSavingStopped();
    static void setSavingStopped(bool stopped);
    /// Whether a production scene has been loaded completely in this run.
    static bool SceneLoaded();

    /// The start screen loads only enough to know where to go, so nothing may be saved there.
    static bool isStartAnimationScene();

    /// Writes the game file and, in a production scene and unless `saveGameDataOnly`, the scene's file.
    void Save(bool saveGameDataOnly = false, bool saveSceneDataOnly = false);
    /// Writes every subsystem's file, and ends the play session.
    void SaveAllJsons();

    /// Loads the game. First it begins a new one if there is none, and rebuilds this scene's file from defaults
    /// for a new game, a pending prestige or `forceReset`.
    void CreateSave(bool forceReset, int initialBossMoney);
    void ResetGame(int initialBossMoney, bool callCreateSave);

    /// Seconds after which a production scene saves itself, once.
    float saveInterval = 180;

protected:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    GameSaveData CreateGameJson(int initialBossMoney);
    SaveData CreateSceneJSon(const std::string& sceneId);
    void Load(GameSaveData game, bool rebuildScene);
    void saveBeforeLeaving();
    Routine saveFinishedPrestige();
    /// Tells the player at once when saves begin to fail, and what to do.
    Routine tellOfFailedSaves();
    static void DeleteSceneFile(const std::string& sceneId);
    static void DeleteAllSceneFiles();

    // Managers that have not been filled from a file hold only zeros, which must never be written over it.
    bool gameIsLoaded = false;
    bool sceneIsLoaded = false;
    bool prestigeWasPending = false;
};

} // namespace quorrin
