#include "customisation/chests/chest_manager.hpp"

#include "core/logging/orvel_logger.hpp"
#include "quests/daily/daily_quest_manager.hpp"
#include "quests/story/quest_manager.hpp"

#include <fmt/core.h>

namespace quorrin {
namespace {

constexpr int commonIndex = 0, rareIndex = 1, epicIndex = 2, legendaryIndex = 3;
/// The chocolate story's task "open a chest", which any kind of chest fulfils.
constexpr int storyChestTask = 6;

/// No way of play comes near this many chests of one kind, and opening them all at once must end in a moment.
constexpr int mostChestsOfAKind = 999;

int readChestCount(int count, const char* kind) {
    if (count > mostChestsOfAKind)
        OrvelLogger::Warning(fmt::format("{} chests out of range: {}, kept at {}", kind, count, mostChestsOfAKind));
    return std::clamp(count, 0, mostChestsOfAKind);
}

} // namespace

void ChestManager::removeCommonChest() {
    addOpenedChestAtIndex(commonIndex);
    --commonchests;
}

void ChestManager::removeRareChest() {
    addOpenedChestAtIndex(rareIndex);
    --rarechests;
}

void ChestManager::removeEpicChest() {
    addOpenedChestAtIndex(epicIndex);
    --epicchests;
}

void ChestManager::removeLegendaryChest() {
    addOpenedChestAtIndex(legendaryIndex);
    --legendarychests;
}

void ChestManager::addOpenedChestAtIndex(int index) {
    if (index < 0 || index >= kindCount) return;
    const bool isFirstCounted = questCounterForOpeningDifferentChests.empty();
    for (const auto& quest : DailyQuestManager::getActiveRandomQuests()) {
        if (!quest || quest->questTask.taskType != TaskType::SPECIAL_OPEN_CHESTS) continue;
        countOpened(index, quest->questTask.specialIndicator == index);
        // The first chest is counted by any chest quest, so the one that wants its kind must not count it again.
        if (isFirstCounted) break;
    }
    if (QuestManager::storyQuestCounterChocolate() == storyChestTask) countOpened(commonIndex, true);
}

/// The very first chest that a quest sees is counted whether or not the quest wants its kind.
void ChestManager::countOpened(int index, bool isWanted) {
    std::vector<int>& counters = questCounterForOpeningDifferentChests;
    if (!isWanted && !counters.empty()) return;
    counters.resize(kindCount);
    ++counters[index];
}

int ChestManager::getListOfCountersForOpeningChestsAtIndex(int index) const {
    const std::vector<int>& counters = questCounterForOpeningDifferentChests;
    return index >= 0 && index < std::ssize(counters) ? counters[index] : 0;
}

void ChestManager::resetOpenedChestsForQuest() {
    std::ranges::fill(questCounterForOpeningDifferentChests, 0);
}

void ChestManager::initFromChestInfo(const ChestInfo& chestInfo) {
    commonchests = readChestCount(chestInfo.CommonChests, "Common");
    rarechests = readChestCount(chestInfo.RareChests, "Rare");
    epicchests = readChestCount(chestInfo.EpicChests, "Epic");
    legendarychests = readChestCount(chestInfo.LegendaryChests, "Legendary");
    questCounterForOpeningDifferentChests = chestInfo.QuestCounterForOpeningDifferentChests;
    if (!questCounterForOpeningDifferentChests.empty()) questCounterForOpeningDifferentChests.resize(kindCount);
}

ChestInfo ChestManager::getChestInfo() const {
    return {commonchests, rarechests, epicchests, legendarychests, questCounterForOpeningDifferentChests};
}

} // namespace quorrin
