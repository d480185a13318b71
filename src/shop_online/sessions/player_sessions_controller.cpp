/*
 * Keeps one shared PlaySession record and decides, from the time since the last recorded end,
 * whether the session goes on or a new one begins. onStart reads the session file and then weighs
 * that gap; onFrame weighs it again as long as the paused flag is set. A short gap is added to the
 * pause time, while one above 300 seconds starts the upload of the ended session, renews the
 * record and saves it. The upload and the location lookup run as routines, and the lookup writes
 * its result back into the shared record.
 */
#include "shop_online/sessions/player_sessions_controller.hpp"

#include "core/logging/orvel_logger.hpp"
#include "core/save/save_load_manager.hpp"
#include "platform/services/device.hpp"
#include "platform/services/random.hpp"
#include "platform/services/time.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/settings.hpp"
#include "shop_online/account/user_controller.hpp"
#include "shop_online/statistics/player_data_controller.hpp"
#include "shop_online/web/form_base.hpp"

namespace quorrin {

namespace {

/// In ticks, despite its name.
constexpr SessionTicks timeInSecondsRequiredForNewSession = 300 * ticksPerSecond;
constexpr SessionTicks shortestRealPause = ticksPerSecond / 10;
constexpr const char* uploadPath = "/dev/uploadplayerdata070621/PlayerSessionDataStreamVTO-04-06-21";

// The static methods have no controller to ask, so the session is kept in run state and not in
// members.
PlaySession& current() {
    return runState<PlaySession>();
}

SessionTicks now() {
    return static_cast<SessionTicks>(Time::clock());
}

/// A push may have been opened, or a lookup answered, since the file was written.
PlaySession withNews(PlaySession saved) {
    saved.cameFromPushNotification |= current().cameFromPushNotification;
    if (current().location.isKnown()) saved.location = current().location;
    return saved;
}

} // namespace

const PlaySession& PlayerSessionsController::session() {
    return current();
}

int PlayerSessionsController::getTotalSessions() {
    return current().totalSessions;
}

std::string PlayerSessionsController::getCountryCode() {
    return current().location.countryCode;
}

void PlayerSessionsController::setStateOfCameFromPushNotification() {
    current().cameFromPushNotification = true;
}

// With a start at tick 1000, 200 ticks of pause and an end at tick 1500, the result is 300. The
// ticks are unsigned, so an end earlier than start plus pause would wrap to a huge number.
SessionTicks PlayerSessionsController::calculateTotalsessionTime(SessionTicks endTime) {
    return endTime - current().startTimeForSession - current().pauseTimeForSession;
}

// Neither saves nor uploads. It raises the flag that makes onFrame call initializeSession, and the
// end time stored here is what the gap is measured from.
void PlayerSessionsController::endCurrentSession() {
    current().gameHasBeenPausedOrQuitted = true;
    current().endTimeForSession = now();
    current().totalTimeForSession = calculateTotalsessionTime(now());
}

void PlayerSessionsController::aggregateSessionValues() {
    current().userId = UserController::GetUserId();
    current().carrier = service<Device>().isNetworkReachable() ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

void PlayerSessionsController::onStart() {
    loadSessionFromJSON();
    initializeSession();
}

void PlayerSessionsController::onFrame() {
    if (current().gameHasBeenPausedOrQuitted) initializeSession();
}

void PlayerSessionsController::loadSessionFromJSON() {
    auto file = SaveLoadManager::LoadFromJSon<PlayerSessionDataForm>(FileType::PlayerSession);
    // Set even when there is no file, or the save at the end of startNewSession would be skipped.
    isLoaded = true;
    if (file) return takeOver(std::move(*file));

    current() = withNews({});
    // onStart calls initializeSession next, which would otherwise measure its gap from tick 0.
    current().endTimeForSession = now();
    PlayerDataController::createNewTotalCountersDataForm();
    startNewSession();
}

void PlayerSessionsController::takeOver(PlayerSessionDataForm file) {
    // withNews reads the shared record before this assignment overwrites it, which is how news
    // from memory survives the load.
    current() = withNews(std::move(file.session));
    PlayerDataController::setShopDataForm(std::move(file.statistics.shop));
    PlayerDataController::setAdvertisementDataForm(std::move(file.statistics.advertisement));
    PlayerDataController::setGeneralDataForm(std::move(file.statistics.general));
    PlayerDataController::setTotalCountersDataForm(file.statistics.total);
    // A failed lookup counts as known too, so it is not repeated here; continueSession retries it
    // after a pause.
    if (!current().location.isKnown()) startLocationRequest();
}

// A paused session has three ways to go: after 400 seconds away a new one begins, after 60 seconds
// it continues with 60 seconds more pause, and below a tenth of a second it stays paused.
void PlayerSessionsController::initializeSession() {
    // Unsigned on purpose: a clock that was set back gives a huge gap, and so a new session.
    const SessionTicks gap = now() - current().endTimeForSession;
    // onStart also gets here with a session that was not ended, whose stored end time may be old.
    // The flag keeps such a session from being cut off.
    if (gap > timeInSecondsRequiredForNewSession && current().gameHasBeenPausedOrQuitted) {
        // Cleared before startNewSession saves, so that the file describes a running session and
        // the next frame does not begin another.
        current().gameHasBeenPausedOrQuitted = false;
        current().timespanBetweenSessions = gap;
        // The upload takes its text from the session file, which startNewSession overwrites, so it
        // has to be started first.
        startRoutine(uploadSession());
        startNewSession();
        return;
    }
    // The paused flag stays set in this case, so onFrame keeps calling, but continueSession is no
    // longer reached; the way out is a gap above 300 seconds.
    if (gap < shortestRealPause) isCalculationError = true;
    if (!isCalculationError) continueSession(gap);
}

void PlayerSessionsController::continueSession(SessionTicks timeAway) {
    // Reads and clears the flag in one step, so one pause is counted once. Pauses of 20 and 40
    // seconds add up to 60, which calculateTotalsessionTime later subtracts.
    if (!std::exchange(current().gameHasBeenPausedOrQuitted, false)) return;
    current().pauseTimeForSession += timeAway;
    if (current().location.isFailure()) startLocationRequest();
}

void PlayerSessionsController::setSessionValues() {
    PlaySession& session = current();
    session.startTimeForSession = now();
    session.pauseTimeForSession = 0;
    ++session.totalSessions;
    session.sessionID = Random::uniqueId();
    // totalTimeForSession still holds the ended session's time here, or 0 if there has been none.
    PlayerDataController::addTotalPlayTime(session.totalTimeForSession);
    aggregateSessionValues();
}

void PlayerSessionsController::startNewSession() {
    setSessionValues();
    PlayerDataController::createAllDataFormClasses();
    startLocationRequest();
    // Or the next scene would read the ended session again, and upload it a second time.
    saveSessionToJSON();
}

void PlayerSessionsController::saveSessionToJSON() {
    // Before the file has been read there is nothing to write but zeros.
    if (!isLoaded) return;
    PlayerDataController::aggregateAllPlayerData();
    SaveLoadManager::SaveToJSon(FileType::PlayerSession,
                                PlayerSessionDataForm{current(), PlayerDataController::records()});
}

void PlayerSessionsController::startLocationRequest() {
    startRoutine(lookUpLocation());
}

// Changes the record in memory without saving it, so the location reaches the file with the next
// saveSessionToJSON.
Routine PlayerSessionsController::lookUpLocation() {
    const std::string address = Settings::get("geolocationUrl");
    const std::string key = FormBase::EscapeUriStringAndSlash(Settings::get("geolocationKey"));
    const auto response = service<Http>().send(FormBase::createGetWebRequest(address, "check?access_key=" + key));
    co_await answerOf(response);

    OrvelLogger::Fine("Response code " + std::to_string(response->status));
    std::optional<Json> answer;
    // After a failed request the answer stays empty, and so it ends in the same failure value as
    // an answer that lacks a key.
    if (response->succeeded()) co_await readAnswer(response, &answer);
    const auto location = answer ? GeoLocation::fromAnswer(answer) : std::nullopt;
    current().location = location.value_or(GeoLocation::failure());
    if (!location) {
        const std::string why = response->succeeded() ? "the answer holds no location" : response->error;
        logRequestFailure(address, "Error requesting " + address + "check: " + why);
    }
}

std::string PlayerSessionsController::getJSON() {
    // As the game read it: a damaged text would go up with the values that the game left out.
    const auto fileText = service<Files>().readAsTaken<PlayerSessionDataForm>(fileNameOf(FileType::PlayerSession));
    if (!fileText) OrvelLogger::Error("Can't find JSON of filetype SaveLoadManager.FileType.PlayerSession");
    return fileText.value_or("");
}

Routine PlayerSessionsController::uploadSession() {
    // Copied before the first wait, so later saves of the file do not change what is sent.
    const std::string fileText = getJSON();
    if (fileText.empty()) co_return;
    // The file's text goes in as JSON, not as a quoted string: {"_totalSessions":3} becomes
    // {"Data":{"_totalSessions":3}}.
    const std::string body = R"({"Data":)" + fileText + "}";
    const auto response = service<Http>().send(
        FormBase::createPostWebRequest(Settings::get("sessionUploadHost"), uploadPath, body, true));
    co_await answerOf(response);
    OrvelLogger::Info(response->succeeded()
                          ? "PlayerSessionController: Session data upload complete!"
                          : "PlayerSessionController: Session data upload failed! " + response->error);
}

} // namespace quorrin
