#pragma once

#include "platform/services/rewarded_video.hpp"

namespace quorrin {

class Object;

/// Plays a five-second animation in place of an ad. Watching it to the end rewards; closing it early does not.
class PlaceholderVideo : public RewardedVideo {
public:
    void initialise(const std::string& sdkKey) override;
    bool isInitialised() const override { return initialised; }
    void setUserConsent(bool) override {}
    void load(const std::string& unit) override;
    bool isReady(const std::string&) const override { return loaded && !isShowing; }
    void show(const std::string& unit, const std::string& placement) override;

private:
    void end(const std::string& unit, bool watched);

    bool initialised = false;
    bool loaded = false;
    bool isShowing = false;
};

} // namespace quorrin
