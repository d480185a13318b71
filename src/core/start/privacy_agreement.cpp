#include "core/start/privacy_agreement.hpp"

#include "platform/scene/scenes.hpp"
#include "platform/services/device.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/storage/settings.hpp"

namespace quorrin {

void PrivacyAgreement::OpenTerms() {
    service<Device>().openUrl(Settings::get("termsUrl"));
}

void PrivacyAgreement::OpenPrivacyPolicy() {
    service<Device>().openUrl(Settings::get("privacyUrl"));
}

void PrivacyAgreement::Agree() {
    Preferences::setInt(preferenceKey, 1);
    Scenes::load("StoryDialog");
}

} // namespace quorrin
