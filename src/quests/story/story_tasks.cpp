/*
 * Holds the two story lines as constant tables and turns one row at a time into a QuestTask. A
 * caller passes a task index and a location; the location picks the table, the index picks the
 * row, and the row's columns are copied into a new task. Nothing here changes at run time or
 * remembers progress: the index has to come from outside, as with the counter kept in StoryState.
 * The order of the rows is the order of the story, and StoryStages cuts the same indexes into
 * stages, so both must be edited together.
 */
#include "quests/story/story_tasks.hpp"

#include <span>

namespace quorrin {
namespace {

using enum TaskType;
using enum DifficultyLevel;

// One task of a story line, written as a single table line. The rows fill these fields by
// position, so the order of the fields is the order of the columns, and moving a field means
// rewriting both tables. It holds only literals and enumerators, which lets the tables be
// constexpr. What a row leaves out, the amount of a cash reward, is worked out from the reward
// column when the task is built.
struct Row {
    // Decides how the next two columns are to be read. For LEVEL_TRAIN the target is the varying
    // part and the indicator stays 0; for REMOVE_BLOCKADE the target stays 1 and the indicator
    // tells one blockade from another. EARN_CASH in this column is a kind of task and has nothing
    // to do with CASH in the reward column. Both enums are opened by using enum in this namespace,
    // so an enumerator name that occurred in both would not compile.
    TaskType type;
    // The amount that completes the task, passed on as amountNeeded. It is a double because the
    // cash targets run up to 1e94 and beyond, far past any 64-bit integer; a double keeps only
    // some 15 to 17 significant digits, which is ample for these figures. Small counts such as 2
    // or 1975 are held exactly. Within one scene the targets of a kind climb along the line: the
    // LEVEL_TRAIN rows for A1 ask for 5, 50, 120, 275, 365, 900, 1275 and 1530.
    double target;
    // Which object the task is about, where the type needs one; otherwise 0. Since 0 is also a
    // real choice, it can't be taken to mean "none" without looking at the type. UPGRADE_SCM uses
    // 0 for the factory, 1 for the chimney, 2 for the pump and 3 for the assembly line in both
    // cities. Houses count from 0, so UnlockThirdHouse carries 2. Location numbers run across both
    // lines: A1, B1, D1, E1 and F1 are 0 to 4, and A2, B2, D2, E2 and F2 are 5 to 9.
    int indicator;
    // The scene the task belongs to: a production scene such as A1, a city, or AllScenes for the
    // two chocolate tasks about chests and outfits. The final digit of a production scene goes
    // with the line, 1 for chocolate and 2 for ice cream. The text is handed on exactly as
    // written, so a new city row must repeat the spelling Choclate_City or Icecream_City used by
    // its neighbours. The pointer refers to a string literal and stays valid for the whole run.
    const char* scene;
    // The class of reward, passed on as difficultyLevel. CASH is the special case: it makes the
    // lookup fill in an amount, while every other value leaves the amount at 0. The tables follow
    // a pattern that new rows can copy: REMOVE_BLOCKADE pays NORMAL, while UNLOCK_NEW_LOCATION and
    // UPGRADE_LOCATION pay HARD. EARN_CASH pays EASY through stage 10 and NORMAL from stage 11, in
    // the numbering of the table comments.
    DifficultyLevel reward;
    // A short identifier rather than a finished sentence, and not unique: LevelTrain stands beside
    // a target of 5 as well as one of 1975. It therefore can't be used to find a row again; the
    // index does that. Where the object matters, the name and the indicator must agree, as with
    // UpgradePump and indicator 2.
    const char* description;
};

/// What a CASH row pays, in units of the scene's idle cash.
constexpr int cashReward = 120;
// The factor by which ice cream cash targets exceed their chocolate counterparts. Stage 14 shows
// it: chocolate asks for 1e52, and ice cream for 1e52 * 1.19, or 1.19e52. Only some rows multiply
// by this constant. Others have the product already written out, such as 9.044e19 for 7.6e19 *
// 1.19 and 2.7727e22 for 2.33e22 * 1.19. Changing the value here moves the first group alone, so
// the written-out rows have to be recalculated by hand to keep the lines in proportion.
constexpr double icePremium = 1.19;

// The chocolate line, 160 rows with indexes 0 to 159. A row's position is its identity: progress
// is a bare index, so inserting, removing or swapping rows changes which task a saved counter
// points to. Adding or removing one also shifts each later stage start, and chocolateStages must
// follow. The stage comments count from 1 while StoryStages counts from 0, so "Stage 2, from task
// 10" is firstTaskOf(1) == 10. Each location is upgraded in order from 1 to 4; A1, for instance,
// in stages 5, 13, 16 and 20. The first five rows are the only ones that pay CASH.
constexpr Row chocolateLine[] = {
    // Stage 1, from task 0
    {UNLOCK_PRODUCTION_FACILITY, 2, 0, "A1", CASH, "UnlockProduction"},
    {LEVEL_TRAIN, 5, 0, "A1", CASH, "LevelTrain"},
    {LEVEL_SHIP, 5, 0, "A1", CASH, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 3, 0, "A1", CASH, "UnlockProduction"},
    {LEVEL_TRAIN, 50, 0, "A1", CASH, "LevelTrain"},
    {LEVEL_SHIP, 50, 0, "A1", BEGINNER, "LevelShip"},
    {SPECIAL_OPEN_CHESTS, 1, 0, "AllScenes", EASY, "OpenChest"},
    {SPECIAL_CRAFT_OUTFIT, 1, 0, "AllScenes", EASY, "UnlockOutfit"},
    {GET_RODIVE, 45, 0, "A1", EASY, "GetRodive"},
    {REMOVE_BLOCKADE, 1, 2, "A1", NORMAL, "RemoveFirstBlockade"},
    // Stage 2, from task 10
    {EARN_CASH, 5e9, 0, "A1", EASY, "EarnCash"},
    {LEVEL_TRAIN, 120, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 120, 0, "A1", EASY, "LevelShip"},
    {UNLOCK_FOOD_SUPPLY, 1, 1, "Choclate_City", EASY, "BuyMilkshakeBar"},
    {UNLOCK_CITY_HOUSE, 1, 2, "Choclate_City", EASY, "UnlockThirdHouse"},
    {UNLOCK_PRODUCTION_FACILITY, 8, 0, "A1", EASY, "UnlockProduction"},
    {UNLOCK_ENTERTAINMENT_SUPPLY, 1, 1, "Choclate_City", EASY, "BuyBowlingCenter"},
    {UNLOCK_PRODUCTION_FACILITY, 10, 0, "A1", EASY, "UnlockProduction"},
    // Stage 3, from task 18
    {REMOVE_BLOCKADE, 1, 3, "A1", NORMAL, "RemoveBlockade"},
    {UPGRADE_SCM, 25, 3, "Choclate_City", EASY, "UpgradeAssemblyLine"},
    {LEVEL_TRAIN, 275, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 275, 0, "A1", EASY, "LevelShip"},
    {UNLOCK_FOOD_SUPPLY, 1, 2, "Choclate_City", EASY, "BuyWaffleHouse"},
    {UNLOCK_PRODUCTION_FACILITY, 12, 0, "A1", EASY, "UnlockProduction"},
    {EARN_CASH, 7.6e19, 0, "A1", EASY, "EarnCash"},
    // Stage 4, from task 25
    {UNLOCK_NEW_LOCATION, 1, 1, "B1", HARD, "UnlockPortPralina"},
    {UPGRADE_HOUSE, 2, 0, "Choclate_City", EASY, "UpgradeFirstHouse"},
    {UNLOCK_ENTERTAINMENT_SUPPLY, 1, 2, "Choclate_City", EASY, "BuyThemePark"},
    {LEVEL_TRAIN, 300, 0, "B1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 300, 0, "B1", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 13, 0, "B1", EASY, "UnlockProduction"},
    {UPGRADE_SCM, 50, 2, "Choclate_City", EASY, "UpgradePump"},
    {EARN_CASH, 2.33e22, 0, "B1", EASY, "EarnCash"},
    // Stage 5, from task 33
    {UPGRADE_LOCATION, 1, 0, "A1", HARD, "UpgradeLocation"},
    {UNLOCK_PRODUCTION_FACILITY, 15, 0, "A1", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 365, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 370, 0, "A1", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 15, 0, "B1", EASY, "UnlockProduction"},
    // Stage 6, from task 38
    {UNLOCK_PRODUCTION_FACILITY, 15, 0, "D1", EASY, "UnlockProduction"},
    {UPGRADE_FOOD_SUPPLY, 2, 0, "Choclate_City", EASY, "UpgradeBakery"},
    {LEVEL_TRAIN, 400, 0, "D1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 400, 0, "D1", EASY, "LevelShip"},
    {EARN_CASH, 1e26, 0, "D1", EASY, "EarnCash"},
    // Stage 7, from task 43
    {REMOVE_BLOCKADE, 1, 4, "D1", NORMAL, "RemoveBlockade"},
    {EARN_CASH, 1.42e26, 0, "D1", EASY, "EarnCash"},
    // Stage 8, from task 45
    {UPGRADE_LOCATION, 1, 1, "B1", HARD, "UpgradeLocation"},
    {LEVEL_TRAIN, 420, 0, "B1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 420, 0, "B1", EASY, "LevelShip"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 2, 0, "Choclate_City", EASY, "UpgradeCinema"},
    {UNLOCK_PRODUCTION_FACILITY, 16, 0, "B1", EASY, "UnlockProduction"},
    {EARN_CASH, 2.45e29, 0, "B1", EASY, "EarnCash"},
    // Stage 9, from task 51
    {UNLOCK_NEW_LOCATION, 1, 3, "E1", HARD, "UnlockChocbarBay"},
    {UPGRADE_SCM, 75, 1, "Choclate_City", EASY, "UpgradeChimney"},
    {UNLOCK_PRODUCTION_FACILITY, 18, 0, "E1", EASY, "UnlockProduction"},
    {UNLOCK_SPECIAL_BUILDING, 1, 1, "Choclate_City", EASY, "UnlockSchool"},
    {UPGRADE_FOOD_SUPPLY, 2, 1, "Choclate_City", EASY, "UpgradeMilkshakeBar"},
    {LEVEL_TRAIN, 550, 0, "E1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 550, 0, "E1", EASY, "LevelShip"},
    {UPGRADE_SCM, 100, 0, "Choclate_City", EASY, "UpgradeFactory"},
    {EARN_CASH, 4.91e35, 0, "E1", EASY, "EarnCash"},
    // Stage 10, from task 60
    {UNLOCK_NEW_LOCATION, 1, 4, "F1", HARD, "UnlockDonutGrove"},
    {LEVEL_TRAIN, 600, 0, "F1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 600, 0, "F1", EASY, "LevelShip"},
    {UPGRADE_SCM, 110, 3, "Choclate_City", EASY, "UpgradeAssemblyLine"},
    {EARN_CASH, 5.8e36, 0, "F1", EASY, "EarnCash"},
    // Stage 11, from task 65
    {UPGRADE_LOCATION, 1, 2, "D1", HARD, "UpgradeLocation"},
    {UPGRADE_SCM, 125, 2, "Choclate_City", EASY, "UpgradePump"},
    {UNLOCK_PRODUCTION_FACILITY, 22, 0, "D1", EASY, "UnlockProduction"},
    {EARN_CASH, 2e41, 0, "D1", NORMAL, "EarnCash"},
    // Stage 12, from task 69
    {UPGRADE_LOCATION, 1, 3, "E1", HARD, "UpgradeLocation"},
    {UNLOCK_PRODUCTION_FACILITY, 23, 0, "E1", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 715, 0, "E1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 715, 0, "E1", EASY, "LevelShip"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 2, 2, "Choclate_City", HARD, "UpgradeThemePark"},
    // Stage 13, from task 74
    {UNLOCK_PRODUCTION_FACILITY, 24, 0, "E1", EASY, "UnlockProduction"},
    {UPGRADE_SCM, 150, 0, "Choclate_City", EASY, "UpgradeFactory"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 3, 0, "Choclate_City", HARD, "UpgradeCinema"},
    {EARN_CASH, 6e46, 0, "E1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 0, "A1", HARD, "UpgradeLocation"},
    // Stage 14, from task 79
    {UNLOCK_PRODUCTION_FACILITY, 26, 0, "A1", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 900, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 900, 0, "A1", EASY, "LevelShip"},
    {EARN_CASH, 1e52, 0, "A1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 1, 4, "F1", HARD, "UpgradeLocation"},
    // Stage 15, from task 84
    {LEVEL_TRAIN, 1000, 0, "F1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1000, 0, "F1", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 28, 0, "F1", EASY, "UnlockProduction"},
    {EARN_CASH, 1.5e59, 0, "F1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 1, "B1", HARD, "UpgradeLocation"},
    // Stage 16, from task 89
    {UNLOCK_PRODUCTION_FACILITY, 29, 0, "B1", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 1200, 0, "B1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1200, 0, "B1", EASY, "LevelShip"},
    {EARN_CASH, 1e61, 0, "B1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 0, "A1", HARD, "UpgradeLocation"},
    // Stage 17, from task 94
    {LEVEL_TRAIN, 1275, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1275, 0, "A1", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 30, 0, "A1", EASY, "UnlockProduction"},
    {EARN_CASH, 1e67, 0, "A1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 2, "D1", HARD, "UpgradeLocation"},
    // Stage 18, from task 99
    {LEVEL_PRODUCTION, 50, 29, "D1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1350, 0, "D1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1350, 0, "D1", EASY, "LevelShip"},
    {EARN_CASH, 3e71, 0, "D1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 3, "E1", HARD, "UpgradeLocation"},
    // Stage 19, from task 104
    {LEVEL_PRODUCTION, 75, 29, "E1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1500, 0, "E1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1500, 0, "E1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 200, 28, "E1", EASY, "LevelProduction"},
    {EARN_CASH, 3.5e73, 0, "E1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 1, "B1", HARD, "UpgradeLocation"},
    // Stage 20, from task 110
    {LEVEL_PRODUCTION, 75, 29, "B1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1500, 0, "B1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1500, 0, "B1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 200, 28, "B1", EASY, "LevelProduction"},
    {EARN_CASH, 3.5e73, 0, "B1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 0, "A1", HARD, "UpgradeLocation"},
    {LEVEL_PRODUCTION, 300, 28, "A1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1530, 0, "A1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1530, 0, "A1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 100, 29, "A1", EASY, "LevelProduction"},
    {EARN_CASH, 1.2e77, 0, "A1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 4, "F1", HARD, "UpgradeLocation"},
    // Stage 21, from task 122
    {LEVEL_TRAIN, 1600, 0, "F1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1600, 0, "F1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 28, "F1", EASY, "LevelProduction"},
    {LEVEL_PRODUCTION, 150, 29, "F1", EASY, "LevelProduction"},
    {EARN_CASH, 1.5e79, 0, "F1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 2, "D1", HARD, "UpgradeLocation"},
    // Stage 22, from task 128
    {LEVEL_TRAIN, 1600, 0, "D1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1600, 0, "D1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 300, 29, "D1", EASY, "LevelProduction"},
    {EARN_CASH, 1.5e80, 0, "D1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 3, "E1", HARD, "UpgradeLocation"},
    // Stage 23, from task 133
    {LEVEL_PRODUCTION, 500, 27, "E1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1700, 0, "E1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1700, 0, "E1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 29, "E1", EASY, "LevelProduction"},
    {EARN_CASH, 1e82, 0, "E1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 1, "B1", HARD, "UpgradeLocation"},
    {LEVEL_TRAIN, 1700, 0, "B1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1700, 0, "B1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 29, "B1", EASY, "LevelProduction"},
    {LEVEL_PRODUCTION, 700, 23, "B1", EASY, "LevelProduction"},
    {EARN_CASH, 5e83, 0, "B1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 4, "F1", HARD, "UpgradeLocation"},
    // Stage 24, from task 145
    {LEVEL_PRODUCTION, 500, 28, "F1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1770, 0, "F1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1770, 0, "F1", EASY, "LevelShip"},
    {EARN_CASH, 1e86, 0, "F1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 2, "D1", HARD, "UpgradeLocation"},
    {LEVEL_PRODUCTION, 500, 29, "D1", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1850, 0, "D1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1850, 0, "D1", EASY, "LevelShip"},
    {EARN_CASH, 1e91, 0, "D1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 3, "E1", HARD, "UpgradeLocation"},
    // Stage 25, from task 155
    {LEVEL_TRAIN, 1975, 0, "E1", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1975, 0, "E1", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 610, 28, "E1", EASY, "LevelProduction"},
    {EARN_CASH, 1e94, 0, "E1", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 4, "F1", HARD, "UpgradeLocation"},
};

// The ice cream line, 162 rows with indexes 0 to 161, cut up by iceCreamStages. It is not a copy
// of the chocolate line with other scenes: index 9 is a blockade there and a chimney upgrade here,
// so an index means nothing without its location. The early stages differ in length, but from
// stage 10 on both lines have equally long stages, and a chocolate start plus 2 gives the start
// here, as with 60 and 62 or 155 and 157. No row pays CASH, so each task from this table has an
// amount of 0.
constexpr Row iceCreamLine[] = {
    // Stage 1, from task 0
    {UNLOCK_PRODUCTION_FACILITY, 2, 0, "A2", BEGINNER, "UnlockProduction"},
    {LEVEL_TRAIN, 20, 0, "A2", BEGINNER, "LevelTrain"},
    {LEVEL_SHIP, 20, 0, "A2", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 5, 0, "A2", EASY, "UnlockProduction"},
    {UNLOCK_CITY_HOUSE, 1, 1, "Icecream_City", EASY, "UnlockSecondHouse"},
    {LEVEL_TRAIN, 75, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 75, 0, "A2", EASY, "LevelShip"},
    {UPGRADE_SCM, 5, 0, "Icecream_City", EASY, "UpgradeFactory"},
    {REMOVE_BLOCKADE, 1, 2, "A2", NORMAL, "RemoveFirstBlockade"},
    // Stage 2, from task 9
    {UPGRADE_SCM, 10, 1, "Icecream_City", EASY, "UpgradeChimney"},
    {UPGRADE_SCM, 10, 2, "Icecream_City", EASY, "UpgradePump"},
    {UPGRADE_SCM, 10, 3, "Icecream_City", EASY, "UpgradeAssemblyLine"},
    {UNLOCK_FOOD_SUPPLY, 1, 1, "Icecream_City", EASY, "BuyHotChoc"},
    {UNLOCK_PRODUCTION_FACILITY, 9, 0, "A2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 215, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 215, 0, "A2", EASY, "LevelShip"},
    {UNLOCK_ENTERTAINMENT_SUPPLY, 1, 1, "Icecream_City", EASY, "BuyCinema"},
    {REMOVE_BLOCKADE, 1, 3, "A2", NORMAL, "RemoveSecondBlockade"},
    // Stage 3, from task 18
    {LEVEL_TRAIN, 300, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 300, 0, "A2", EASY, "LevelShip"},
    {UNLOCK_FOOD_SUPPLY, 1, 2, "Icecream_City", EASY, "BuyChocCream"},
    {UPGRADE_SCM, 25, 3, "Icecream_City", EASY, "UpgradeAssemblyLine"},
    {UNLOCK_PRODUCTION_FACILITY, 12, 0, "A2", EASY, "UnlockProduction"},
    {EARN_CASH, 9.044e19, 0, "A2", EASY, "EarnCash"},
    // Stage 4, from task 24
    {UNLOCK_NEW_LOCATION, 1, 6, "B2", HARD, "UnlockSlushySwamp"},
    {UNLOCK_PRODUCTION_FACILITY, 13, 0, "B2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 350, 0, "B2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 350, 0, "B2", EASY, "LevelShip"},
    {UPGRADE_SCM, 50, 2, "Icecream_City", EASY, "UpgradePump"},
    {UNLOCK_ENTERTAINMENT_SUPPLY, 1, 2, "Icecream_City", EASY, "BuySkiPark"},
    {UPGRADE_HOUSE, 2, 0, "Icecream_City", EASY, "UpgradeFirstHouse"},
    {EARN_CASH, 2.7727e22, 0, "B2", EASY, "EarnCash"},
    // Stage 5, from task 32
    {UPGRADE_LOCATION, 1, 5, "A2", HARD, "UpgradeLocation"},
    {UNLOCK_PRODUCTION_FACILITY, 14, 0, "A2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 400, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 400, 0, "A2", EASY, "LevelShip"},
    {EARN_CASH, 6e24 * icePremium, 0, "B2", EASY, "EarnCash"},
    // Stage 6, from task 37
    {UNLOCK_NEW_LOCATION, 1, 7, "D2", HARD, "UnlockPopsiclePole"},
    {UNLOCK_PRODUCTION_FACILITY, 15, 0, "D2", EASY, "UnlockProduction"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 2, 0, "Icecream_City", EASY, "UpgradeCurling"},
    {UPGRADE_FOOD_SUPPLY, 2, 0, "Icecream_City", EASY, "UpgradeGingerbread"},
    {LEVEL_TRAIN, 450, 0, "D2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 450, 0, "D2", EASY, "LevelShip"},
    {EARN_CASH, 1e26, 0, "D2", EASY, "EarnCash"},
    {EARN_CASH, 1.19e26, 0, "D2", EASY, "EarnCash"},
    // Stage 7, from task 45
    {REMOVE_BLOCKADE, 1, 4, "D2", NORMAL, "RemoveBlockade"},
    {EARN_CASH, 1.6898e26, 0, "D2", EASY, "EarnCash"},
    // Stage 8, from task 47
    {UPGRADE_LOCATION, 1, 6, "B2", HARD, "UpgradeLocation"},
    {LEVEL_TRAIN, 500, 0, "B2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 400, 0, "B2", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 16, 0, "B2", EASY, "UnlockProduction"},
    {EARN_CASH, 2.9155e29, 0, "B2", EASY, "EarnCash"},
    // Stage 9, from task 52
    {UNLOCK_NEW_LOCATION, 1, 8, "E2", HARD, "UnlockConeCreek"},
    {UPGRADE_SCM, 75, 1, "Icecream_City", EASY, "UpgradeChimney"},
    {UNLOCK_SPECIAL_BUILDING, 1, 1, "Icecream_City", EASY, "UnlockLibrary"},
    {UPGRADE_FOOD_SUPPLY, 1, 1, "Icecream_City", EASY, "UpgradeHotChoc"},
    {UNLOCK_PRODUCTION_FACILITY, 18, 0, "E2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 600, 0, "E2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 600, 0, "E2", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 20, 0, "E2", EASY, "UnlockProduction"},
    {UPGRADE_SCM, 100, 0, "Icecream_City", EASY, "UpgradeFactory"},
    {EARN_CASH, 4.91e35 * icePremium, 0, "E2", EASY, "EarnCash"},
    // Stage 10, from task 62
    {UNLOCK_NEW_LOCATION, 1, 9, "F2", HARD, "UnlockSandwichSite"},
    {LEVEL_TRAIN, 600, 0, "F2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 600, 0, "F2", EASY, "LevelShip"},
    {UPGRADE_SCM, 110, 3, "Icecream_City", EASY, "UpgradeAssemblyLine"},
    {EARN_CASH, 6.902e36, 0, "F2", EASY, "EarnCash"},
    // Stage 11, from task 67
    {UPGRADE_LOCATION, 1, 7, "D2", HARD, "UpgradeLocation"},
    {UPGRADE_SCM, 125, 2, "Icecream_City", EASY, "UpgradePump"},
    {UNLOCK_PRODUCTION_FACILITY, 22, 0, "D2", EASY, "UnlockProduction"},
    {EARN_CASH, 2.38e41, 0, "D2", NORMAL, "EarnCash"},
    // Stage 12, from task 71
    {UPGRADE_LOCATION, 1, 8, "E2", HARD, "UpgradeLocation"},
    {UNLOCK_PRODUCTION_FACILITY, 23, 0, "E2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 715, 0, "E2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 715, 0, "E2", EASY, "LevelShip"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 2, 2, "Icecream_City", HARD, "UpgradeSkiPark"},
    // Stage 13, from task 76
    {UNLOCK_PRODUCTION_FACILITY, 24, 0, "E2", EASY, "UnlockProduction"},
    {UPGRADE_SCM, 150, 0, "Icecream_City", EASY, "UpgradeFactory"},
    {UPGRADE_ENTERTAINMENT_SUPPLY, 3, 0, "Icecream_City", HARD, "UpgradeCurling"},
    {EARN_CASH, 6e46, 0, "E2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 5, "A2", HARD, "UpgradeLocation"},
    // Stage 14, from task 81
    {UNLOCK_PRODUCTION_FACILITY, 26, 0, "A2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 900, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 900, 0, "A2", EASY, "LevelShip"},
    {EARN_CASH, 1e52 * icePremium, 0, "A2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 1, 9, "F2", HARD, "UpgradeLocation"},
    // Stage 15, from task 86
    {LEVEL_TRAIN, 1000, 0, "F2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1000, 0, "F2", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 28, 0, "F2", EASY, "UnlockProduction"},
    {EARN_CASH, 1.785e59, 0, "F2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 6, "B2", HARD, "UpgradeLocation"},
    // Stage 16, from task 91
    {UNLOCK_PRODUCTION_FACILITY, 29, 0, "B2", EASY, "UnlockProduction"},
    {LEVEL_TRAIN, 1200, 0, "B2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1200, 0, "B2", EASY, "LevelShip"},
    {EARN_CASH, 1e61 * icePremium, 0, "B2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 5, "A2", HARD, "UpgradeLocation"},
    // Stage 17, from task 96
    {LEVEL_TRAIN, 1275, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1275, 0, "A2", EASY, "LevelShip"},
    {UNLOCK_PRODUCTION_FACILITY, 30, 0, "A2", EASY, "UnlockProduction"},
    {EARN_CASH, 1.19e67, 0, "A2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 7, "D2", HARD, "UpgradeLocation"},
    // Stage 18, from task 101
    {LEVEL_PRODUCTION, 50, 29, "D2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1350, 0, "D2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1350, 0, "D2", EASY, "LevelShip"},
    {EARN_CASH, 3.57e71, 0, "D2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 8, "E2", HARD, "UpgradeLocation"},
    // Stage 19, from task 106
    {LEVEL_PRODUCTION, 75, 29, "E2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1500, 0, "E2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1500, 0, "E2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 200, 28, "E2", EASY, "LevelProduction"},
    {EARN_CASH, 3.5e73 * icePremium, 0, "E2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 6, "B2", HARD, "UpgradeLocation"},
    // Stage 20, from task 112
    {LEVEL_PRODUCTION, 75, 29, "B2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1500, 0, "B2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1500, 0, "B2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 200, 28, "B2", EASY, "LevelProduction"},
    {EARN_CASH, 3.5e73 * icePremium, 0, "B2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 5, "A2", HARD, "UpgradeLocation"},
    {LEVEL_PRODUCTION, 300, 28, "A2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1530, 0, "A2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1530, 0, "A2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 100, 29, "A2", EASY, "LevelProduction"},
    {EARN_CASH, 1.2e77 * icePremium, 0, "A2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 2, 9, "F2", HARD, "UpgradeLocation"},
    // Stage 21, from task 124
    {LEVEL_TRAIN, 1600, 0, "F2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1600, 0, "F2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 28, "F2", EASY, "LevelProduction"},
    {LEVEL_PRODUCTION, 150, 29, "F2", EASY, "LevelProduction"},
    {EARN_CASH, 1.5e79 * icePremium, 0, "F2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 7, "D2", HARD, "UpgradeLocation"},
    // Stage 22, from task 130
    {LEVEL_TRAIN, 1600, 0, "D2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1600, 0, "D2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 300, 29, "D2", EASY, "LevelProduction"},
    {EARN_CASH, 1.785e80, 0, "D2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 8, "E2", HARD, "UpgradeLocation"},
    // Stage 23, from task 135
    {LEVEL_PRODUCTION, 500, 27, "E2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1700, 0, "E2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1700, 0, "E2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 29, "E2", EASY, "LevelProduction"},
    {EARN_CASH, 1e82, 0, "E2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 6, "B2", HARD, "UpgradeLocation"},
    {LEVEL_TRAIN, 1700, 0, "B2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1700, 0, "B2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 400, 29, "B2", EASY, "LevelProduction"},
    {LEVEL_PRODUCTION, 700, 23, "B2", EASY, "LevelProduction"},
    {EARN_CASH, 5.95e83, 0, "B2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 3, 9, "F2", HARD, "UpgradeLocation"},
    // Stage 24, from task 147
    {LEVEL_PRODUCTION, 500, 28, "F2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1770, 0, "F2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1770, 0, "F2", EASY, "LevelShip"},
    {EARN_CASH, 1.19e86, 0, "F2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 7, "D2", HARD, "UpgradeLocation"},
    {LEVEL_PRODUCTION, 500, 29, "D2", EASY, "LevelProduction"},
    {LEVEL_TRAIN, 1850, 0, "D2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1850, 0, "D2", EASY, "LevelShip"},
    {EARN_CASH, 1.19e91, 0, "D2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 8, "E2", HARD, "UpgradeLocation"},
    // Stage 25, from task 157
    {LEVEL_TRAIN, 1975, 0, "E2", EASY, "LevelTrain"},
    {LEVEL_SHIP, 1975, 0, "E2", EASY, "LevelShip"},
    {LEVEL_PRODUCTION, 610, 28, "E2", EASY, "LevelProduction"},
    {EARN_CASH, 1.19e94, 0, "E2", NORMAL, "EarnCash"},
    {UPGRADE_LOCATION, 4, 9, "F2", HARD, "UpgradeLocation"},
};

} // namespace

// Looks up one task by its index, counted from 0, and builds a new QuestTask on each call, so the
// tables stay untouched whatever the caller does with the result. The empty optional covers both a
// bad index and the end of the story: a line whose counter has reached taskCount() has no current
// task. Callers must test the result before reading it. The function only describes the task; it
// neither checks whether the task is done nor moves the counter.
std::optional<QuestTask> getStoryQuestTaskAtIndex(int numberOfQuest, Location location) {
    // Location2 selects ice cream and any other location chocolate, the same rule as
    // StoryState::lineOf, so a counter taken from there meets its own table. The arrays have
    // different lengths and thus different types, which the conditional operator could not join.
    // Wrapping one in a span gives the expression a common type, to which the other array
    // converts. The span copies no rows and carries the length used in the next check.
    const auto line = location == Location::Location2 ? std::span<const Row>(iceCreamLine) : chocolateLine;
    // Must come before the row is read, because indexing a span does not check its range.
    // Chocolate index 159 is the last valid one and 160 gives nullopt, while ice cream still has
    // rows at 160 and 161 and ends at 162. std::ssize gives a signed length, so comparing it with
    // an int brings no surprise from unsigned conversion, and negative indexes are caught by the
    // first half of the test.
    if (numberOfQuest < 0 || numberOfQuest >= std::ssize(line)) return std::nullopt;
    const Row& row = line[numberOfQuest];
    // Designated initialisers have to appear in the order in which QuestTask declares its members,
    // so this list can't be sorted freely. The amount is derived, not stored: chocolate task 0
    // pays CASH and gets 120, while task 5 pays BEGINNER and gets 0. That 120 is a number of units
    // and not a sum of money, so it must still be scaled by the idle cash of the scene. Giving
    // another row the reward CASH is enough to make it pay the same 120.
    return QuestTask{.amountNeeded = row.target,
                     .description = row.description,
                     .difficultyLevel = row.reward,
                     .taskType = row.type,
                     .specialIndicator = row.indicator,
                     .scene = row.scene,
                     .amount = row.reward == CASH ? cashReward : 0};
}

} // namespace quorrin
