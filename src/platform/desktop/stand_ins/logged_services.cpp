/*
 * Answers the phone's attribution, push, review and sign-in calls on a desktop with log lines and
 * values from the settings. Invite links and review steps are answered inside the call that asks
 * for them. A sign-in request only raises a flag, which the next poll turns into a call of
 * onAuthenticated.
 */
#include "platform/desktop/stand_ins/logged_services.hpp"

#include "platform/services/log.hpp"
#include "platform/storage/settings.hpp"

namespace quorrin {

namespace {

// The separator is left out while the text is still empty, so the pairs a=1 and b=2 with "&" give
// "a=1&b=2", and no values give an empty string.
std::string joined(const Attribution::Values& values, const char* separator) {
    std::string text;
    for (const auto& [key, value] : values)
        text += (text.empty() ? "" : separator) + key + "=" + value;
    return text;
}

} // namespace

void LoggedAttribution::initialise(const std::string&, const std::string&) {
    Log::info("Attribution: initialised");
}

void LoggedAttribution::start() {
    Log::info("Attribution: started");
}

void LoggedAttribution::generateInviteLink(const Values& parameters) {
    if (const std::string url = Settings::get("inviteUrl"); url.empty())
        onInviteLinkFailed("no invite address is set");
    else
        onInviteLink(url + "?" + joined(parameters, "&"));
}

void LoggedAttribution::sendEvent(const std::string& name, const Values& values) {
    Log::info("Attribution: event " + name + " {" + joined(values, ", ") + "}");
}

void LoggedAttribution::log(const std::string& topic, const std::string& text) {
    Log::info("Attribution: " + topic + ": " + text);
}

void LoggedPush::initialise(const std::string&, std::function<void()>) {
    Log::info("Push: initialised");
}

void LoggedPush::setShownInForeground(bool shown) {
    Log::info(shown ? "Push: shown during play" : "Push: not shown during play");
}

std::shared_ptr<const ReviewStep> LoggedReview::requestFlow() {
    Log::info("Review: flow requested");
    return std::make_shared<ReviewStep>(ReviewStep{true, "", "desktop"});
}

std::shared_ptr<const ReviewStep> LoggedReview::launchFlow(const std::string&) {
    Log::info("Review: flow launched");
    return std::make_shared<ReviewStep>(ReviewStep{true, "", ""});
}

bool SignInFromSettings::isSetUp() const {
    return !Settings::get("playerId").empty();
}

void SignInFromSettings::poll() {
    // Lowers the flag before answering, so one or more calls of authenticate() get a single
    // answer, and a request made from within onAuthenticated waits for the next poll.
    if (!std::exchange(isAsked, false)) return;
    if (isSetUp()) player = {Settings::get("playerName"), Settings::get("playerId"), false};
    onAuthenticated(isSetUp());
}

} // namespace quorrin
