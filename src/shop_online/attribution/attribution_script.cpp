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
        if (parts.size() < 2 || !contains(parts[0], key)) continue;
        std::string token = trim(parts[1]);
        if (token.ends_with('}')) token.pop_back();
        tokens.push_back(trim(token));
    }
    return tokens;
}

auto logAs(const char* topic) {
    return [topic](const std::string& text) { attribution().log(topic, text); };
}

auto storeAs(const char* key) {
    return [key](const std::string& text) { Preferences::setString(key, text); };
}

} // namespace

void AttributionScript::sendEvent(const std::string& name, const Attribution::Values& values) {
    attribution().sendEvent(name, values);
}

bool AttributionScript::isOrganic() {
    return Preferences::getString("af_status") == "\"Organic\"";
}

std::string AttributionScript::installSource() {
    return isOrganic() ? "Organic" : "NonOrganic";
}

void AttributionScript::onStart() {
    const std::string userId = UserController::GetUserId();
    if (getConversionData) listenForConversionData();
    listenForLinks();

    attribution().setDebug(isDebug);
    attribution().initialise(Settings::get("attributionDevKey"), Settings::get("attributionAppId"));
    attribution().start();
    attribution().setInviteTemplate(Settings::get("inviteTemplateId"));
    Preferences::setString("af_referral_uid", userId);
    attribution().generateInviteLink({{"channel", "channel_name"}, {"referrerName", userId}});
    attribution().log("GeneratedUserLink", "channel=channel_name, referrerName=" + userId);
}

void AttributionScript::listenForConversionData() {
    attribution().onConversionData.add(this, [](const std::string& data) {
        attribution().log("didReceiveConversionData", data);
        setUserDataController(data);
        setRefererId(data);
    });
    attribution().onConversionDataFailed.add(this, logAs("didReceiveConversionDataWithError"));
    attribution().onAppOpen.add(this, logAs("onAppOpenAttribution"));
    attribution().onAppOpenFailed.add(this, logAs("onAppOpenAttributionFailure"));
}

void AttributionScript::listenForLinks() {
    attribution().onInviteLink.add(this, storeAs("InviteLink"));
    attribution().onInviteLinkFailed.add(this, logAs("generatedLinkError"));
    attribution().onStoreLink.add(this, storeAs("StoreLink"));
}

void AttributionScript::setUserDataController(const std::string& conversionData) {
    Log::info("OnCeonversionSuccess = " + conversionData);
    if (const auto statuses = tokensOf(conversionData, "af_status"); !statuses.empty())
        Preferences::setString("af_status", statuses.back());
    Preferences::setString("conversionData", conversionData);
}

void AttributionScript::setRefererId(const std::string& conversionData) {
    if (const auto referrers = tokensOf(conversionData, "af_referer_name"); !referrers.empty())
        Preferences::setString("af_referer_id", referrers.front());
}

} // namespace quorrin
