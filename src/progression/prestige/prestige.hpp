#pragma once

#include "core/amounts/idle_number.hpp"

#include <span>
#include <string>
#include <string_view>

namespace quorrin {

/// Prestige starts a production scene over in exchange for a permanent factor. Both of a scene's tables are indexed
/// by its prestige counter; they are empty for an id that has none.
class Prestige {
public:
    static constexpr int maxCounter = 4;

    static std::span<const float> getPrestigeFactorListForScene(std::string_view sceneId);
    static std::span<const double> getPrestigeCostsListForScene(std::string_view sceneId);

    // These keep the counter within the table.
    /// 1 for a scene without tables.
    static float getFactor(std::string_view sceneId, int counter);
    /// "4x".
    static std::string getFactorText(std::string_view sceneId, int counter);
    /// The price of the next prestige before skills; 0 for a scene without tables.
    static IdleNumber getBasePrice(std::string_view sceneId, int counter);
    /// What the player pays, after the prestige-cost skills.
    static IdleNumber getPrice(std::string_view sceneId, int counter);

    /// Only scenes of the continent that the player is on can be reset: its cash pays and its ledger is recounted.
    static bool isOnActiveContinent(std::string_view sceneId);
    /// The prestige button: pays, resets the scene and loads it afresh, which raises its counter.
    static void resetScene(const std::string& sceneId, const IdleNumber& price);
};

} // namespace quorrin
