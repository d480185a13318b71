/*
 * Holds the balance tables of the machine's four elements and turns them into prices, production
 * and looks. Unlocking sets the rate and the upgrade price for level 1; each upgrade then adds one
 * level's gain to the rate and multiplies the last price by a factor. Both are therefore running
 * results, saved with the element rather than worked out from its level. Taking the cash, checking
 * for the top level and applying boosts are left to the callers.
 */
#include "production_management/machine/scm_element.hpp"

#include "core/logging/orvel_logger.hpp"
#include "platform/storage/fields.hpp"
#include "platform/storage/preferences.hpp"

#include <algorithm>
#include <span>

namespace quorrin {
namespace {

constexpr double productionBaseValue = 28.75;
constexpr double baseUnlockCost = 955'500;
constexpr double baseLevelCost = 4 * baseUnlockCost;
constexpr double icecreamUnlockFactor = 1.19;
constexpr double adjustedPriceFactor = 1.3;
constexpr int firstLateLevel = 152;

/// A value that holds from the level after the band before, up to and including `lastLevel`.
struct Band {
    int lastLevel;
    double value;
};

// Finds the first band whose lastLevel is not below the level, which needs the bands in ascending
// order. In factoryPrices, level 2 passes {1, 1.2188} and lands on {3, 2.207}, so it gets 2.207.
// Levels below 1 or beyond the last band get 1.
double valueAt(std::span<const Band> bands, int level) {
    const auto band = std::ranges::lower_bound(bands, level, {}, &Band::lastLevel);
    return level < 1 || band == bands.end() ? 1 : band->value;
}

// What the price is multiplied by on reaching a level.
constexpr Band factoryPrices[] = {
    {1, 1.2188},   {3, 2.207},    {25, 3.364},   {26, 1.697},   {32, 0.856},   {50, 1.3047},  {51, 1.2606},
    {55, 1.218},   {56, 1.6707},  {69, 1.856},   {70, 6.1},     {72, 9.237},   {73, 11.4},    {75, 14.0},
    {76, 3.7},     {81, 0.975},   {100, 1.4861}, {101, 1.171},  {108, 0.923},  {109, 1.1396}, {110, 1.4069},
    {111, 1.527},  {114, 1.6576}, {115, 2.274},  {125, 2.526},  {126, 2.434},  {128, 2.344},  {129, 2.894},
    {150, 3.5729}, {151, 2.15},   {154, 1.674},  {155, 2.067},  {175, 2.5515}, {176, 2.291},  {181, 1.674},
    {182, 2.0667}, {200, 2.55},   {201, 2.384},  {204, 1.3875}, {205, 1.542},  {225, 2.1148}, {226, 2.01},
    {229, 1.731},  {230, 2.3744}, {250, 2.6382}, {251, 2.547},  {255, 1.6929}, {256, 2.0899}, {300, 2.58},
};
constexpr Band chimneyPrices[] = {
    {1, 1.4855},   {2, 2.207},    {3, 2.452},    {25, 3.364},   {26, 1.205},    {31, 0.856},   {32, 0.9511},
    {50, 1.3047},  {51, 1.2391},  {55, 1.218},   {69, 1.8564},  {72, 9.237},    {73, 12.6708}, {75, 14.079},
    {76, 1.9},     {80, 0.975},   {81, 1.083},   {100, 1.486},  {101, 1.0397},  {108, 0.923},  {109, 1.266},
    {110, 1.4069}, {111, 1.591},  {114, 1.6576}, {125, 2.5265}, {126, 2.38847}, {128, 2.344},  {129, 3.2155},
    {150, 3.5729}, {151, 1.779},  {154, 1.674},  {155, 2.2963}, {175, 2.5515},  {176, 2.06},   {181, 1.674},
    {182, 2.296},  {200, 2.55},   {201, 2.047},  {204, 1.3875}, {205, 1.7129},  {225, 2.1148}, {226, 2.01},
    {229, 1.731},  {250, 2.6382}, {251, 2.2798}, {255, 1.6929}, {256, 2.322},   {300, 2.58},
};
constexpr Band pumpPrices[] = {
    {1, 1.811},    {2, 2.207},    {3, 2.725},    {25, 3.364},  {31, 0.856},   {32, 1.057},   {50, 1.3047},
    {54, 1.218},   {55, 1.353},   {68, 1.8563},  {69, 2.773},  {72, 9.237},   {75, 14.079},  {80, 0.975},
    {81, 1.204},   {100, 1.4861}, {108, 0.923},  {110, 1.41},  {113, 1.6576}, {114, 1.8418}, {125, 2.526},
    {128, 2.344},  {150, 3.5729}, {151, 1.4717}, {154, 1.674}, {175, 2.5515}, {176, 1.8555}, {181, 1.674},
    {200, 2.5515}, {201, 1.7577}, {204, 1.3875}, {205, 1.903}, {226, 2.1148}, {228, 1.731},  {229, 1.9232},
    {250, 2.6382}, {251, 2.0404}, {255, 1.6929}, {300, 2.58},
};
constexpr Band assemblyLinePrices[] = {
    {2, 2.2069},   {3, 3.0272},   {24, 3.364},   {25, 2.389},   {31, 0.856},   {32, 1.1742},  {49, 1.3047},
    {50, 1.2825},  {54, 1.218},   {55, 1.5037},  {68, 1.8564},  {69, 4.1409},  {71, 9.237},   {72, 10.263},
    {74, 14.0787}, {75, 7.2223},  {80, 0.975},   {81, 1.3375},  {99, 1.4861},  {100, 1.3193}, {107, 0.923},
    {108, 1.0256}, {109, 1.4069}, {110, 1.4658}, {113, 1.6576}, {114, 2.0465}, {124, 2.5265}, {125, 2.4796},
    {127, 2.3442}, {128, 2.6046}, {149, 3.5729}, {150, 2.956},  {151, 1.4717}, {153, 1.674},  {154, 1.86},
    {175, 2.5515}, {180, 1.674},  {181, 1.86},   {199, 2.5515}, {200, 2.7755}, {204, 1.3875}, {225, 2.1148},
    {228, 1.731},  {229, 2.1369}, {249, 2.6382}, {250, 2.846},  {254, 1.6929}, {255, 1.881},  {300, 2.5802},
};

/// The production that a level adds, before the element's scale.
constexpr Band summands[] = {
    {26, 3.0783}, {51, 2.28694}, {70, 3.9508}, {76, 6.7054}, {101, 6.045}, {111, 9.5587}, {126, 7.8799},
    {151, 5.528}, {176, 9.3694}, {201, 9.9},   {226, 4.598}, {251, 4.684}, {301, 1.2715},
};

// A level whose flat gain replaces the ordinary one and is not scaled.
struct Milestone {
    int level;
    double gain;
};

// The tuning of one element type. The enum's number picks the row in the table below, so the rows
// must stay in the enum's order.
struct Balance {
    const char* name;
    const char* animatorParameter;
    double baseFactor;
    // earlyScale holds up to level 151, lateScale from level 152 on.
    double earlyScale, lateScale;
    /// The first two are also where the element's look changes.
    Milestone milestones[3];
    int lastBarLevel;
    /// At these levels the other three elements gain the bare summand.
    int othersPlainLevels[3];
    /// The one plain level at which this element already gains the next level's summand.
    int earlySummandLevel;
    std::span<const Band> prices;
};

// clang-format off
constexpr Balance balances[scmElementCount] = {
    {"Factory",      "RoofLevel",    0.25, 1.4, 0.6, {{100, 264},  {175, 39.6}, {300, 3217}}, 300, {101, 201, 301}, 76,  factoryPrices},
    {"Chimney",      "ChimneyLevel", 0.75, 1.1, 1.0, {{75, 224.4}, {150, 132},  {250, 110}},  250, {76, 151, 276},  101, chimneyPrices},
    {"Pump",         "PumpLevel",    1.25, 0.9, 1.1, {{50, 198},   {125, 26.4}, {225, 220}},  225, {51, 126, 256},  26,  pumpPrices},
    {"AssemblyLine", "OutputLevel",  1.75, 0.6, 1.4, {{25, 158.4}, {110, 66},   {200, 220}},  225, {26, 111, 226},  51,  assemblyLinePrices},
};
// clang-format on

const Balance& balanceOf(scmElementsForOutfits type) {
    // The type must be one of the four that have a row; ALL_ELEMENTS, which the boosts use, has
    // none. The result refers to the row itself, and isPlainLevel relies on that.
    return balances[static_cast<int>(type)];
}

// Skips the element's own row by comparing addresses, so `own` must be a row of the table and not
// a copy. Level 101 stands in the factory's row: it is plain for the chimney, the pump and the
// assembly line, but not for the factory.
bool isPlainLevel(const Balance& own, int level) {
    return std::ranges::any_of(balances, [&](const Balance& other) {
        return &other != &own && std::ranges::count(other.othersPlainLevels, level) > 0;
    });
}

} // namespace

std::string SCMElement::getElementName() const {
    return balanceOf(type).name;
}

const char* SCMElement::getAnimatorParameter() const {
    return balanceOf(type).animatorParameter;
}

IdleNumber SCMElement::getUnlockCost(Location location) const {
    // An unexpected location is logged and then priced like Location1.
    if (location != Location::Location1 && location != Location::Location2)
        OrvelLogger::Error("Didn't find any location factor for location = " + toString(location));
    // A factory costs 0.25 * 955,500 = 238,875 in Location1 and 1.19 times that, 284,261.25, in
    // Location2.
    return getFactorForBaseValue() * baseUnlockCost * (location == Location::Location2 ? icecreamUnlockFactor : 1);
}

IdleNumber SCMElement::getUpgradeCostsForNewLevel() const {
    return upgradeCostForLevel * getValueToMultiplicate();
}

void SCMElement::unlock() {
    unlocked = true;
    // Replaces the starting value of 100: a factory begins at 0.25 * 28.75 = 7.1875 per second.
    productionPerSecond = getFactorForBaseValue() * productionBaseValue;
    priceAndPreviewNextLevel();
}

// The level rises first, since the gain and the next price both belong to the level just reached.
// Nothing here stops at maxLevel; SCMElementManager::buyLevelForSCMElement checks that before it
// calls.
void SCMElement::upgradeLevel() {
    ++levelElement;
    productionPerSecond += getGainForLevel(levelElement);
    priceAndPreviewNextLevel();
}

// The preview asks getGainForLevel for the same level as the next upgrade will, so the two agree:
// a new factory previews 7.1875 + 1.4 * 3.0783, about 11.5. At level 300 this asks for level 301,
// which the summands still cover.
void SCMElement::priceAndPreviewNextLevel() {
    calcLevelUpCostForLevel(levelElement);
    productionPerSecondNextLevel = productionPerSecond + getGainForLevel(levelElement + 1);
}

void SCMElement::calcLevelUpCostForLevel(int level) {
    // A stored price of 0 counts as none, so the first price starts from 4 * 955,500 = 3,822,000.
    // With no adjustment pending, a factory at level 1 multiplies that by 1.2188 and gets about
    // 4,658,254. Each call multiplies the stored price again, so it may run only once for a level.
    const double lastPrice = upgradeCostForLevel != 0 ? upgradeCostForLevel.getValue() : baseLevelCost;
    upgradeCostForLevel = lastPrice * getFactorForLevel(level) * getValueToMultiplicate();
}

/// A mark in the preferences raises one price, once, for a saved machine whose balance has changed under it.
double SCMElement::getValueToMultiplicate() const {
    const std::string key = "Needs" + getElementName() + "Adjustment";
    if (Preferences::getString(key) != "true") return 1;
    Preferences::setString(key, "false");
    return adjustedPriceFactor;
}

double SCMElement::getFactorForBaseValue() const {
    return balanceOf(type).baseFactor;
}

double SCMElement::getFactorForScaleValue(int level) const {
    return level < firstLateLevel ? balanceOf(type).earlyScale : balanceOf(type).lateScale;
}

int SCMElement::getBoostLevel(int level) const {
    const Balance& balance = balanceOf(type);
    // The lower limit of 1 is for showMilestone, which passes level - 1 and so asks about 0 at
    // level 1. getStageForLevel answers 3 for 0, which would pick the last bar level.
    const int stage = getStageForLevel(std::max(level, 1));
    return stage < 3 ? balance.milestones[stage - 1].level : balance.lastBarLevel;
}

// getGainForLevel takes 0 to mean that the level is no milestone, so a milestone's gain must not
// be 0.
double SCMElement::getSummandForBoostLevel(int level) const {
    for (const Milestone& milestone : balanceOf(type).milestones)
        if (milestone.level == level) return milestone.gain;
    return 0;
}

double SCMElement::getFactorForLevel(int level) const {
    // A factor below 1 lowers the price, as 0.856 does on reaching factory levels 27 to 32.
    return valueAt(balanceOf(type).prices, level);
}

// The first case that fits decides. A milestone gives its flat gain, such as 264 for a factory at
// 100. A plain level gives the summand unscaled, except that at earlySummandLevel the next level's
// is used: a factory at 76 gets 6.045 instead of 6.7054. Any other level scales its summand, as
// factory level 2 does with 1.4 * 3.0783, about 4.31.
double SCMElement::getGainForLevel(int level) const {
    const Balance& balance = balanceOf(type);
    if (const double milestoneGain = getSummandForBoostLevel(level); milestoneGain != 0) return milestoneGain;
    if (isPlainLevel(balance, level)) return valueAt(summands, level == balance.earlySummandLevel ? level + 1 : level);
    return getFactorForScaleValue(level) * valueAt(summands, level);
}

// The third milestone changes no look: a factory is at stage 1 up to level 99, at 2 from 100 to
// 174 and at 3 from 175 on.
int SCMElement::getStageForLevel(int level) const {
    const Balance& balance = balanceOf(type);
    if (level <= 0 || level >= balance.milestones[1].level) return 3;
    return level >= balance.milestones[0].level ? 2 : 1;
}

// The keys are part of the save, so a renamed one would no longer match existing saves. The type
// is not stored; the element must be built with the right one before it is read.
void SCMElement::describe(Fields& f) {
    f("productionPerSecond", productionPerSecond);
    f("productionPerSecondNextLevel", productionPerSecondNextLevel);
    f("unlocked", unlocked);
    f("levelElement", levelElement);
    f("upgradeCostForLevel", upgradeCostForLevel);
    if (f.reading()) {
        f.keepWithin("levelElement", levelElement, 1, maxLevel);
    } else if (type == scmElementsForOutfits::PUMP) {
        std::vector<std::string> images; // Part of the file's form, and always empty.
        f("images", images);
    }
}

} // namespace quorrin
