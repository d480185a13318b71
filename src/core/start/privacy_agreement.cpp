/*
 * Runs the consent screen: the links and the back key leave the consent as it is, only Agree
 * stores it.
 */
#include "core/start/privacy_agreement.hpp"

#include "core/dialogs/links.hpp"
#include "core/switching/scene_change_manager.hpp"
#include "platform/scene/scenes.hpp"
#include "platform/storage/preferences.hpp"

namespace quorrin {

void PrivacyAgreement::OpenTerms() {
    openLinkOfSetting("termsUrl");
}

void PrivacyAgreement::OpenPrivacyPolicy() {
    openLinkOfSetting("privacyUrl");
}

bool PrivacyAgreement::onBackKey() {
    SceneChangeManager::askToQuit(*this);
    return true;
}

void PrivacyAgreement::Agree() {
    // BeginAnimation reads this at the next start and then skips the consent.
    Preferences::setInt(preferenceKey, 1);
    Scenes::load("StoryDialog");
}

} // namespace quorrin
