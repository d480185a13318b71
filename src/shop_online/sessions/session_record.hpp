#pragma once

#include "platform/storage/json.hpp"
#include "shop_online/statistics/statistics_records.hpp"

#include <optional>

namespace quorrin {

/// Where the geolocation service places the device.
struct GeoLocation {
    std::string ipAdress, ipType, continentCode, continentName, countryCode, countryName;
    std::string regionCode, regionName, city, zip;
    double latitude = 0;
    double longitude = 0;

    /// Stands in every text of a failed lookup.
    static constexpr const char* failureMark = "123";
    static GeoLocation failure();
    /// Nothing unless the answer is a JSON object with every key.
    static std::optional<GeoLocation> fromAnswer(const std::optional<Json>& json);

    bool isKnown() const { return *this != GeoLocation{}; }
    bool isFailure() const { return ipAdress == failureMark; }
    bool operator==(const GeoLocation&) const = default;
    void describe(Fields& f);
};

/// One stretch of play, and how many there have been.
struct PlaySession {
    int totalSessions = 0;
    SessionTicks startTimeForSession = 0;
    SessionTicks endTimeForSession = 0;
    SessionTicks pauseTimeForSession = 0;
    SessionTicks timespanBetweenSessions = 0;
    bool cameFromPushNotification = false;
    std::string carrier;
    SessionTicks totalTimeForSession = 0;
    std::string userId;
    std::string sessionID;
    bool gameHasBeenPausedOrQuitted = false;
    GeoLocation location;
};

/// The session file.
struct PlayerSessionDataForm {
    PlaySession session;
    PlayStatistics statistics;

    void describe(Fields& f);
};

} // namespace quorrin
