#pragma once

#include "platform/services/attribution.hpp"
#include "platform/services/push.hpp"
#include "platform/services/review.hpp"
#include "platform/services/sign_in.hpp"

namespace quorrin {

/// Writes attribution calls to the log. The invite link is the setting "inviteUrl" with the parameters appended.
class LoggedAttribution : public Attribution {
public:
    void setDebug(bool) override {}
    void initialise(const std::string& developerKey, const std::string& appId) override;
    void start() override;
    void setInviteTemplate(const std::string&) override {}
    void generateInviteLink(const Values& parameters) override;
    void sendEvent(const std::string& name, const Values& values) override;
    void log(const std::string& topic, const std::string& text) override;
};

/// Writes push calls to the log. No push ever arrives.
class LoggedPush : public Push {
public:
    void initialise(const std::string& appId, std::function<void()> onOpened) override;
    void setShownInForeground(bool shown) override;
};

/// Writes review calls to the log; each succeeds at once.
class LoggedReview : public Review {
public:
    std::shared_ptr<const ReviewStep> requestFlow() override;
    std::shared_ptr<const ReviewStep> launchFlow(const std::string& reviewInfo) override;
};

/// Signs in as the player that the setting "playerId" names, and fails without one.
class SignInFromSettings : public SignIn {
public:
    void initialise(bool) override {}
    bool isSetUp() const override;
    void authenticate() override { isAsked = true; }
    PlatformPlayer localPlayer() const override { return player; }
    void poll() override;

private:
    bool isAsked = false;
    PlatformPlayer player;
};

} // namespace quorrin
