/*
 * Turns a task counter into a stage, and a stage into progress or a candy scene. Each story line
 * has its own ascending boundaries; stageOf measures a counter against them and progressAt builds
 * on the result. Separate range tables translate the single counter of older game files into the
 * same stages.
 */
#include "quests/story/story_stages.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/text/strings.hpp"

#include <algorithm>
#include <span>

namespace quorrin {
namespace {

// Entry i is the first task of stage i and the last entry is the number of tasks, so this must
// move with the rows of chocolateLine: stage 1 holds tasks 10 to 17.
constexpr StoryStages chocolateStages{
    {0, 10, 18, 25, 33, 38, 43, 45, 51, 60, 65, 69, 74, 79, 84, 89, 94, 99, 104, 110, 122, 128, 133, 145, 155, 160}};
constexpr StoryStages iceCreamStages{
    {0, 9, 18, 24, 32, 37, 45, 47, 52, 62, 67, 71, 76, 81, 86, 91, 96, 101, 106, 112, 124, 130, 135, 147, 157, 162}};

constexpr std::string_view candyScenes = "AAAABBDDBEFDEAFBADEBFDEFEF";
static_assert(candyScenes.size() == StoryStages::count + 1);

struct OldRange {
    int lastCounter, stage;
};
constexpr OldRange oldChocolateRanges[] = {{27, 1},   {59, 2},   {66, 3},   {80, 4},   {89, 5},   {99, 6},   {100, 7},
                                           {108, 8},  {131, 9},  {137, 10}, {138, 11}, {140, 14}, {141, 15}, {144, 18},
                                           {146, 19}, {147, 21}, {148, 22}, {149, 23}, {153, 24}};
constexpr OldRange oldIceRanges[] = {{19, 1},  {34, 2},  {40, 3},  {48, 4},  {54, 5},  {63, 6},  {64, 7},
                                     {70, 8},  {81, 9},  {82, 10}, {83, 11}, {84, 14}, {85, 15}, {86, 18},
                                     {87, 19}, {88, 21}, {89, 22}, {90, 23}, {91, 24}};

int stageOfOldCounter(std::span<const OldRange> ranges, int oldCounter) {
    // Limits are inclusive and ascending, so the first match wins: chocolate counter 28 passes 27
    // and gives stage 2.
    for (const OldRange& range : ranges)
        if (oldCounter > 0 && oldCounter <= range.lastCounter) return range.stage;
    return StoryStages::count;
}

} // namespace

const StoryStages& StoryStages::of(Location location) {
    return location == Location::Location1 ? chocolateStages : iceCreamStages;
}

int StoryStages::stageOf(int counter) const {
    int stage = 0;
    // The count test comes first to keep stage + 1 inside the array. Chocolate counter 18 gives 2,
    // and 160 gives 25.
    while (stage < count && counter >= boundaries[stage + 1])
        ++stage;
    return stage;
}

bool StoryStages::isStageEnd(int counter) const {
    // Zero is a boundary too, but no stage ends there.
    return counter != 0 && std::binary_search(boundaries.begin(), boundaries.end(), counter);
}

StoryStages::Progress StoryStages::progressAt(int counter) const {
    // The cap keeps a finished line on its last stage: chocolate 160 shows 160 - 155 = 5 of 5.
    const int stage = std::min(stageOf(counter), count - 1);
    return {counter - boundaries[stage], boundaries[stage + 1] - boundaries[stage]};
}

std::string getSceneLetterForNewCandyByStage(int stage) {
    if (stage >= 0 && stage < std::ssize(candyScenes)) return {candyScenes[stage]};
    OrvelLogger::Error("Didnt found scene for stage = " + std::to_string(stage));
    return "A1";
}

bool getSceneIdForForNewCandyByStageAndLocation(int newStage, std::string_view sceneId) {
    // Where each letter first stands in candyScenes, except that A counts from 1.
    constexpr std::pair<std::string_view, int> firstCandyStages[] = {{"A", 1}, {"B", 4}, {"D", 6}, {"E", 9}, {"F", 10}};
    for (const auto& [letter, stage] : firstCandyStages)
        if (contains(sceneId, letter)) return newStage >= stage;
    return false;
}

int getNewChocolateStageFromOldQuestCounter(int oldCounter) {
    return stageOfOldCounter(oldChocolateRanges, oldCounter);
}

int setNewIceStageFromOldOneQuestCounter(int oldCounter) {
    return stageOfOldCounter(oldIceRanges, oldCounter);
}

} // namespace quorrin
