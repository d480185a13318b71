#pragma once

#include "platform/scene/signal.hpp"
#include "platform/services/service.hpp"

#include <string>

namespace quorrin {

struct VideoReward {
    std::string label;
    int amount = 0;
};

/// The ad platform that shows a video in return for a reward. Every event names its ad unit. A video that was
/// watched to the end reports its reward before it reports that it is hidden.
class RewardedVideo : public Service {
public:
    virtual void initialise(const std::string& sdkKey) = 0;
    virtual bool isInitialised() const = 0;
    virtual void setUserConsent(bool given) = 0;
    virtual void load(const std::string& unit) = 0;
    virtual bool isReady(const std::string& unit) const = 0;
    virtual void show(const std::string& unit, const std::string& placement) = 0;

    Signal<> onInitialised;
    Signal<const std::string&> onLoaded, onDisplayed, onClicked, onHidden;
    /// With the platform's error code.
    Signal<const std::string&, int> onLoadFailed, onDisplayFailed;
    Signal<const std::string&, const VideoReward&> onReward;
};

} // namespace quorrin
