/*
 * Answers what each choice of candy costs or requires by looking up one table row per scene
 * letter. Every query goes through familyOf, so an id without a row gets zeros and default marks
 * instead of an error.
 */
#include "customisation/candy/candy_unlocks.hpp"

namespace quorrin::CandyUnlocks {
namespace {

struct Family {
    char letter;
    /// In the order of Choice.
    int stages[8];
    ProductionMarks marks;
    double cornflakes, chocolateDrops, fruits;
};

// Rows with five stages leave the last three at 0, which stands for no lock.
constexpr Family families[] = {
    {'A', {2, 3, 4, 14, 17, 3, 4, 17}, {400, 500, 18, 0}, 2.5e72, 1e75, 2e78},
    {'B', {6, 5, 9, 16, 20}, {550, 600, 20, 0}, 3e78, 4.5e81, 2e84},
    {'D', {7, 8, 12, 18, 22}, {750, 850, 26, 0}, 1e81, 5e85, 7.5e88},
    {'E', {10, 13, 19, 23, 25}, {1700, 1750, 30, 150}, 8e89, 5e91, 7e94},
    {'F', {11, 15, 21, 24, 26}, {1850, 1900, 29, 400}, 5e94, 8e96, 1e97},
};

Family familyOf(std::string_view sceneId) {
    if (sceneId.size() == 2 && (sceneId[1] == '1' || sceneId[1] == '2'))
        for (const Family& family : families)
            if (family.letter == sceneId[0]) return family;
    return {};
}

} // namespace

int unlockStage(std::string_view sceneId, Choice choice) {
    // The value of Choice is the index, so the enum and the columns of the table must change
    // together.
    return familyOf(sceneId).stages[static_cast<int>(choice)];
}

bool isOpenAtStage(std::string_view sceneId, Choice choice, int stageIndex) {
    // Stage 3 opens at index 2, since 2 + 1 >= 3. A stage of 0 is open from the start.
    return stageIndex + 1 >= unlockStage(sceneId, choice);
}

ProductionMarks productionMarks(std::string_view sceneId) {
    return familyOf(sceneId).marks;
}

IdleNumber getUnlockCostFor2ndVariation(std::string_view sceneId) {
    return familyOf(sceneId).cornflakes;
}

IdleNumber getUnlockCostForThirdVariation(std::string_view sceneId) {
    return familyOf(sceneId).chocolateDrops;
}

IdleNumber getUnlockCostFor4thVariation(std::string_view sceneId) {
    return familyOf(sceneId).fruits;
}

} // namespace quorrin::CandyUnlocks
