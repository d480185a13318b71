/*
 * Initialises the push service with the app id from the settings and hands it a callback that
 * flags the session when a notification is opened.
 */
#include "shop_online/notifications/push_notification_starter.hpp"

#include "platform/services/push.hpp"
#include "platform/storage/settings.hpp"
#include "shop_online/sessions/player_sessions_controller.hpp"

namespace quorrin {

void PushNotificationStarter::onCreate() {
    service<Push>().initialise(Settings::get("pushAppId"), HandleNotificationOpened);
    service<Push>().setShownInForeground(true);
}

void PushNotificationStarter::HandleNotificationOpened() {
    PlayerSessionsController::setStateOfCameFromPushNotification();
}

} // namespace quorrin
