#pragma once

#include "platform/scene/component.hpp"

namespace quorrin {

/// Asks a new player to accept the terms and the privacy policy.
class PrivacyAgreement : public Component {
public:
    /// 0 until the player has agreed.
    static constexpr auto preferenceKey = "PrivacyAgreement";

    void OpenTerms();
    void OpenPrivacyPolicy();
    /// Goes on to the intro story.
    void Agree();

protected:
    /// Nothing is open over the consent but a notice, which takes the key itself: the player is asked to quit.
    bool onBackKey() override;
};

} // namespace quorrin
