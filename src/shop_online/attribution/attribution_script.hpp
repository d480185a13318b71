#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/attribution.hpp"

namespace quorrin {

/// Starts the install-attribution service and keeps what it reports in the preferences.
class AttributionScript : public Component {
public:
    static void sendEvent(const std::string& name, const Attribution::Values& values = {});
    /// The player found the game without a campaign.
    static bool isOrganic();
    /// "Organic" or "NonOrganic".
    static std::string installSource();

    bool isDebug = false;
    bool getConversionData = true;

protected:
    void onStart() override;

private:
    void listenForConversionData();
    void listenForLinks();
    static void onConversionDataSuccess(const std::string& conversionData);
    static void onConversionDataFail(const std::string& error);
    static void onAppOpenAttribution(const std::string& attributionData);
    static void onAppOpenAttributionFailure(const std::string& error);
    static void onInviteLinkGenerated(const std::string& link);
    static void onInviteLinkGeneratedFailure(const std::string& error);
    static void onOpenStoreLinkGenerated(const std::string& link);
    static void setUserDataController(const std::string& conversionData);
    static void setRefererId(const std::string& conversionData);
};

} // namespace quorrin
