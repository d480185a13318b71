#pragma once

#include "platform/scene/signal.hpp"
#include "platform/services/service.hpp"

#include <string>

namespace quorrin {

/// Tells where an install came from, makes invite links and collects named events.
class Attribution : public Service {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual void setDebug(bool debug) = 0;
    virtual void initialise(const std::string& developerKey, const std::string& appId) = 0;
    virtual void start() = 0;
    virtual void setInviteTemplate(const std::string& templateId) = 0;
    virtual void generateInviteLink(const Values& parameters) = 0;
    virtual void sendEvent(const std::string& name, const Values& values) = 0;
    /// Writes to the service's own log.
    virtual void log(const std::string& topic, const std::string& text) = 0;

    /// Each carries the data, the link or the error as a text.
    Signal<const std::string&> onConversionData, onConversionDataFailed, onAppOpen, onAppOpenFailed;
    Signal<const std::string&> onInviteLink, onInviteLinkFailed, onStoreLink;
};

} // namespace quorrin
