/*
 * Translates locations and sessions between memory, the geolocation answer and the session file.
 * One table pairs each text of a location with its key in the file and its key in the answer, and
 * the failure value, the parser and the file description all loop over it. The session's
 * description nests the location and the four statistics records, so one call covers the whole
 * file.
 */
#include "shop_online/sessions/session_record.hpp"

#include "platform/storage/fields.hpp"

namespace quorrin {

namespace {

// The member pointer lets one loop reach a different string of the same GeoLocation in each round.
// A new text needs one row in the table below, and fromAnswer then demands its key as well.
struct LocationText {
    std::string GeoLocation::*field;
    const char* fileKey;
    const char* answerKey;
};

constexpr LocationText locationTexts[] = {
    {&GeoLocation::ipAdress, "ipAdress", "ip"},
    {&GeoLocation::ipType, "ipType", "type"},
    {&GeoLocation::continentCode, "continentCode", "continent_code"},
    {&GeoLocation::continentName, "continentName", "continent_name"},
    {&GeoLocation::countryCode, "countryCode", "country_code"},
    {&GeoLocation::countryName, "countryName", "country_name"},
    {&GeoLocation::regionCode, "regionCode", "region_code"},
    {&GeoLocation::regionName, "regionName", "region_name"},
    {&GeoLocation::city, "city", "city"},
    {&GeoLocation::zip, "zip", "zip"},
};

} // namespace

// The result differs from a default GeoLocation, so isKnown and isFailure are both true for it.
// isFailure looks at ipAdress alone, which the loop marks along with the other texts.
GeoLocation GeoLocation::failure() {
    GeoLocation location;
    for (const LocationText& text : locationTexts)
        location.*text.field = failureMark;
    location.latitude = location.longitude = 123;
    return location;
}

std::optional<GeoLocation> GeoLocation::fromAnswer(const std::optional<Json>& json) {
    if (!json || !json->has("latitude") || !json->has("longitude")) return std::nullopt;
    GeoLocation location;
    for (const LocationText& text : locationTexts) {
        if (!json->has(text.answerKey)) return std::nullopt;
        // A key must be present but may be null: "city": null leaves the city empty and the answer
        // still counts, while an answer without "city" is refused.
        if (const Json value = (*json)[text.answerKey]; !value.isNull()) location.*text.field = value.toText();
    }
    location.latitude = (*json)["latitude"].asDouble();
    location.longitude = (*json)["longitude"].asDouble();
    return location;
}

void GeoLocation::describe(Fields& f) {
    for (const LocationText& text : locationTexts)
        f(text.fileKey, this->*text.field);
    f("latitude", latitude);
    f("longitude", longitude);
}

// These keys are the file's format, and the upload sends the file's text, so renaming one changes
// both. The carrier is stored as "_networkReachability".
void PlayerSessionDataForm::describe(Fields& f) {
    if (!f.always({"_totalSessions"})) return;
    f("_totalSessions", session.totalSessions);
    f("_startTimeForSession", session.startTimeForSession);
    f("_endTimeForSession", session.endTimeForSession);
    f("_pauseTimeForSession", session.pauseTimeForSession);
    f("_timespanBetweenSessions", session.timespanBetweenSessions);
    f("_cameFromPushNotification", session.cameFromPushNotification);
    f("_networkReachability", session.carrier);
    f("_totalTimeForSession", session.totalTimeForSession);
    f("_userID", session.userId);
    f("_sessionID", session.sessionID);
    f("_gameHasBeenPausedOrQuitted", session.gameHasBeenPausedOrQuitted);
    f("_location", session.location);
    f("_shopDataForm", statistics.shop);
    f("_advertisementDataForm", statistics.advertisement);
    f("_generalDataForm", statistics.general);
    f("_totalCountersDataForm", statistics.total);
}

} // namespace quorrin
