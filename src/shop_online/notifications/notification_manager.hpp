#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/local_notifications.hpp"

namespace quorrin {

/// Schedules the game's four reminders, and clears away the delivered ones when a scene starts.
class NotificationManager : public Component {
public:
    /// The ids under which `service<LocalNotifications>()` knows them.
    enum Id { Barrier, Boost, OneDay, ComeBack };

    /// Both take the delay in seconds.
    static void sendBarrierNotificationAndroid(float barrierTime);
    static void sendBoostNotificationAndroid(float remainingBoostTime);
    static void sendOneDayNotificationAndroid();
    static void sendComeBackNotificationAndroid();
    static void checkBarrierNotification();
    static void checkBoostNotification();
    /// For a pause or a quit: the daily and the come-back reminder count from now. A delivered one is only removed.
    static void renewAbsenceReminders();

protected:
    void onStart() override;
};

} // namespace quorrin
