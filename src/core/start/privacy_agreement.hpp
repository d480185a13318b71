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
};

} // namespace quorrin
