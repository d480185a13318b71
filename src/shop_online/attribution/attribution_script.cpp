/*
 * Connects the attribution service with the preferences, where the rest of the game finds the
 * install's origin and the invite link. onStart attaches the listeners, starts the service and
 * asks for an invite link; the answers come back later through the callbacks. Conversion data is
 * stored whole, and its status and referrer are also picked out into keys of their own.
 */
#include "shop_online/attribution/attribution_script.hpp"

#include "platform/services/log.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"
#include "platform/text/strings.hpp"
#include "shop_online/account/user_controller.hpp"

namespace quorrin {

namespace {

Attribution& attribution() {
    return service<Attribution>();
}

/// The values of the members whose key contains `key`, with their JSON quotes: the preferences keep them so.
std::vector<std::string> tokensOf(const std::string& conversionData, std::string_view key) {
    std::vector<std::string> tokens;
    for (const std::string& member : split(conversionData, ',')) {
        const std::vector<std::string> parts = split(member, ':');
        // The key part still carries its quotes, and in the first member the opening brace, which
        // is why it is searched and not compared.
        if (parts.size() < 2 || !contains(parts[0], key)) continue;
        std::string token = trim(parts[1]);
        // Only the last member ends with the object's closing brace.
        if (token.ends_with('}')) token.pop_back();
        tokens.push_back(trim(token));
    }
    return tokens;
}

} // namespace

void AttributionScript::sendEvent(const std::string& name, const Attribution::Values& values) {
    attribution().sendEvent(name, values);
}

bool AttributionScript::isOrganic() {
    // The stored value includes the JSON quotes, so the comparison needs them as well.
    return Preferences::getString("af_status") == "\"Organic\"";
}

std::string AttributionScript::installSource() {
    // Anything but a stored "Organic" counts as NonOrganic, including a status that has not
    // arrived yet.
    return isOrganic() ? "Organic" : "NonOrganic";
}

void AttributionScript::onStart() {
    const std::string userId = UserController::GetUserId();
    // The listeners are in place before the service starts, so no early answer is lost. Without
    // getConversionData this object leaves the stored status and referrer as they are.
    if (getConversionData) listenForConversionData();
    listenForLinks();

    attribution().setDebug(isDebug);
    attribution().initialise(Settings::get("attributionDevKey"), Settings::get("attributionAppId"));
    attribution().start();
    attribution().setInviteTemplate(Settings::get("inviteTemplateId"));
    // The id is read once at the start: the preference and the invite link both carry the account
    // of that moment, and it is empty if there was none.
    Preferences::setString("af_referral_uid", userId);
    const Attribution::Values inviteDicionary{{"channel", "channel_name"}, {"referrerName", userId}};
    attribution().generateInviteLink(inviteDicionary);
    attribution().log("GeneratedUserLink", "channel=channel_name, referrerName=" + userId);
}

void AttributionScript::listenForConversionData() {
    attribution().onConversionData.add(this, onConversionDataSuccess);
    attribution().onConversionDataFailed.add(this, onConversionDataFail);
    attribution().onAppOpen.add(this, onAppOpenAttribution);
    attribution().onAppOpenFailed.add(this, onAppOpenAttributionFailure);
}

void AttributionScript::listenForLinks() {
    attribution().onInviteLink.add(this, onInviteLinkGenerated);
    attribution().onInviteLinkFailed.add(this, onInviteLinkGeneratedFailure);
    attribution().onStoreLink.add(this, onOpenStoreLinkGenerated);
}

void AttributionScript::onConversionDataSuccess(const std::string& conversionData) {
    attribution().log("didReceiveConversionData", conversionData);
    setUserDataController(conversionData);
    setRefererId(conversionData);
}

void AttributionScript::onConversionDataFail(const std::string& error) {
    attribution().log("didReceiveConversionDataWithError", error);
}

void AttributionScript::onAppOpenAttribution(const std::string& attributionData) {
    attribution().log("onAppOpenAttribution", attributionData);
}

void AttributionScript::onAppOpenAttributionFailure(const std::string& error) {
    attribution().log("onAppOpenAttributionFailure", error);
}

void AttributionScript::onInviteLinkGenerated(const std::string& link) {
    Preferences::setString("InviteLink", link);
}

void AttributionScript::onInviteLinkGeneratedFailure(const std::string& error) {
    // Only logged, so a link stored earlier stays in use.
    attribution().log("generatedLinkError", error);
}

void AttributionScript::onOpenStoreLinkGenerated(const std::string& link) {
    Preferences::setString("StoreLink", link);
}

void AttributionScript::setUserDataController(const std::string& conversionData) {
    Log::info("OnCeonversionSuccess = " + conversionData);
    // If several keys contain af_status, the last one wins. If there is none, the earlier status
    // stays, although the conversion data below is replaced in any case.
    if (const auto statuses = tokensOf(conversionData, "af_status"); !statuses.empty())
        Preferences::setString("af_status", statuses.back());
    Preferences::setString("conversionData", conversionData);
}

void AttributionScript::setRefererId(const std::string& conversionData) {
    // Here the first match wins, and its quotes are stored with it. Data without a referrer leaves
    // the earlier one in place.
    if (const auto referrers = tokensOf(conversionData, "af_referer_name"); !referrers.empty())
        Preferences::setString("af_referer_id", referrers.front());
}

} // namespace quorrin
