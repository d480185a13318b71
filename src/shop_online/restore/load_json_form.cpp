#include "shop_online/restore/load_json_form.hpp"

#include "city/state/city_data.hpp"
#include "core/logging/orvel_logger.hpp"
#include "core/save/game_save_data.hpp"
#include "core/save/save_data.hpp"
#include "core/save/save_load_manager.hpp"
#include "core/save/save_upload.hpp"
#include "core/state/game_scene_manager.hpp"
#include "customisation/cards/outfit_and_ressource_save_data.hpp"
#include "customisation/cards/ressource_manager.hpp"
#include "platform/storage/fields.hpp"
#include "production/hub/idle_manager.hpp"
#include "production_management/ledger/production_continent_data.hpp"
#include "production_management/machine/scm_element_manager.hpp"
#include "progression/skills/skill_tree_manager.hpp"
#include "progression/skills/skilltree_save_data.hpp"
#include "quests/save/quest_counters_save.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

/// Empty for a game file that cannot be read, or whose scene does not exist.
std::string playableSceneOf(const Json& gameFile) {
    GameSaveData game;
    if (!Fields::read(gameFile, game)) return {};
    // As the file has it: reading would put a place that does not exist right.
    const std::string id = gameFile["savedActiveSceneId"].asString();
    const bool isProductionScene = !IdleManager::getSceneNames("Scene_" + id).empty();
    return isProductionScene || id == "Choclate_City" || id == "Icecream_City" ? id : "";
}

template <class T>
bool readsAs(const Json& content) {
    T record;
    Fields::Findings findings{.mendsMisfits = true};
    return Fields::read(content, record, &findings);
}

/// Whether the file holds what the game writes into every file of its kind. One that did not would give way, at its
/// first reading, to the version before: the old game's.
bool holdsASaveOfItsKind(FileType type, const Json& content) {
    switch (type) {
    case FileType::OutfitsAndRessources: return readsAs<OutfitAndRessourceSaveData>(content);
    case FileType::City: return readsAs<CityData>(content);
    case FileType::SuperCandyMachine: return readsAs<SCMElementManager::SCMData>(content);
    case FileType::ChocContinent:
    case FileType::IcecreamContinent: return readsAs<ProductionContinentData>(content);
    case FileType::Skilltree: return readsAs<SkilltreeSaveData>(content);
    case FileType::QuestCounter: return readsAs<QuestCountersSave>(content);
    // The game file is read for its scene.
    default: return type == FileType::Game || type < FileType::A1 || readsAs<SaveData>(content);
    }
}

} // namespace

void LoadJSONForm::Request(std::string userId, std::string secret) {
    has_result = false;
    fileType2JSonDictionary.clear();
    _newSceneId.clear();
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
    if (!content.isObject()) return OrvelLogger::Error("The downloaded " + typeName + " is no save file");

    const std::string text = written ? *written : content.dump(JsonStyle::Pretty) + "\n";
    if (!holdsASaveOfItsKind(type, content))
        return OrvelLogger::Error("The downloaded " + typeName + " holds no save of its kind");
    OrvelLogger::Info(fmt::format("JSon content length:{}", text.size()));
    if (!fileType2JSonDictionary.emplace(type, text).second)
        return OrvelLogger::Error("Dictionary already contains " + typeName);
    if (type == FileType::Game) _newSceneId = playableSceneOf(content);
}

bool LoadJSONForm::ProcessDownloadedFiles() {
    OrvelLogger::Info(fmt::format("Processing {} loaded scenes", fileType2JSonDictionary.size()));
    if (_newSceneId.empty()) {
        OrvelLogger::Error("Constency Check failed!");
        return false;
    }
    GameSceneManager::setGameStarted(false);
    {
        // Never a restored game among the files of the old one.
        const Files::Together together;
        for (const auto& [type, text] : fileType2JSonDictionary)
            SaveLoadManager::SaveJSon(type, text);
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
