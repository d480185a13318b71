#include "shop_online/restore/load_json_form.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/file_kinds.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/save/save_upload.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "platform/storage/files.hpp"
#include "production/hub/idle_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// Empty for a game file whose scene does not exist.
std::string playableSceneOf(const Json& gameFile) {
    // As the file has it: reading would put a place that does not exist right.
    const std::string id = gameFile["savedActiveSceneId"].asString();
    const bool isProductionScene = !IdleManager::getSceneNames("Scene_" + id).empty();
    return isProductionScene || id == "Choclate_City" || id == "Icecream_City" ? id : "";
}

} // namespace

void LoadJSONForm::Request(std::string userId, std::string secret) {
    has_result = false;
    fileType2JSonDictionary.clear();
    _newSceneId.clear();
    isUnusable = false;
    account = {std::move(userId), std::move(secret)};
    startRoutine(requestITso("loadJSON"));
}

std::function<void(const Json&)> LoadJSONForm::workBesideReading() {
    texts = std::make_shared<std::vector<std::string>>();
    return [texts = texts](const Json& answer) {
        for (const Json& element : answer.items()) {
            const Json content = element.isObject() && element.size() > 0 ? element[element.keys().front()] : Json();
            texts->push_back(content.isObject() ? content.dump(JsonStyle::Pretty) + "\n" : "");
        }
    };
}

bool LoadJSONForm::parseResult(const Json& answer) {
    has_result = true;
    if (!answer.isArray()) return true;
    const std::vector<Json> elements = answer.items();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Json& element = elements[i];
        if (!element.isObject() || element.size() == 0) continue;
        const std::string typeName = element.keys().front();
        keepFile(typeName, element[typeName], texts && i < texts->size() ? &(*texts)[i] : nullptr);
    }
    texts.reset();
    return true;
}

void LoadJSONForm::keepFile(const std::string& typeName, const Json& content, const std::string* written) {
    const FileType type = fileTypeNamed(typeName);
    if (type == FileType::Undefined) return OrvelLogger::Error("Cannot find FileType of " + typeName);
    // Such as the paid products, which only the store gives.
    if (!isKeptInTheCloud(type)) return OrvelLogger::Error("The cloud keeps no " + typeName);
    if (fileType2JSonDictionary.contains(type)) return OrvelLogger::Error("Dictionary already contains " + typeName);

    // One that the game would not read as it stands would give way to the old game's version before, or lose values:
    // the restored game comes whole or not at all. What is written reads as what is checked, since JSON holds no
    // value that writing it out again would change.
    if (!content.isObject() || !readsAsSound(type, content)) {
        isUnusable = true;
        return OrvelLogger::Error("The downloaded " + typeName + " does not read as a sound save of its kind");
    }
    const std::string text = written ? *written : content.dump(JsonStyle::Pretty) + "\n";
    OrvelLogger::Info(fmt::format("JSon content length:{}", text.size()));
    // Written out with its indents, a deep text of two megabytes can grow past what the game reads.
    if (text.size() > Files::largestFile) {
        isUnusable = true;
        return OrvelLogger::Error("The downloaded " + typeName + " is larger than any file that the game reads");
    }
    fileType2JSonDictionary.emplace(type, text);
    if (type == FileType::Game) _newSceneId = playableSceneOf(content);
}

bool LoadJSONForm::ProcessDownloadedFiles() {
    OrvelLogger::Info(fmt::format("Processing {} loaded scenes", fileType2JSonDictionary.size()));
    if (_newSceneId.empty() || isUnusable) {
        OrvelLogger::Error("Constency Check failed!");
        return false;
    }
    GameSceneManager::setGameStarted(false);
    {
        // Never a restored game among the files of the old one.
        const Files::Together together;
        for (const auto& [type, text] : fileType2JSonDictionary)
            SaveLoadManager::SaveRestoredJSon(type, text);
        // What is never uploaded, such as the paid products, cannot have come back and must stay.
        for (const FileType type : filesTypesToSaveToServer)
            if (!fileType2JSonDictionary.contains(type)) SaveLoadManager::DeleteFileType(type);
    }
    SaveLoadManager::setSavingStopped(true);

    // These two outlast scenes.
    RessourceManager::getInstance().Reload();
    SkillTreeManager::Instance().Reload(_newSceneId);
    return true;
}

} // namespace quorrin
