/*
 * Looks after four local reminders whose ids index both the table of texts and the copies kept for
 * this run, so the enum in the header and the table must keep the same order. send() works out an
 * absolute delivery time and keeps the notification; check() later gives that same copy back to
 * the service while the reminder is still scheduled. Delivered reminders are cancelled when the
 * component starts, on a check and on a renewal.
 */
#include "shop_online/notifications/notification_manager.hpp"

namespace quorrin {

namespace {

using Id = NotificationManager::Id;

struct Reminder {
    const char* channelId;
    const char* channelName;
    const char* text;
};

/// By id.
constexpr Reminder reminders[] = {
    {"barrier_channel", "Barrier Channel", "Your barrier has been removed come back soon!"},
    {"boost_channel", "Boost Channel", "Your boost is about to run out come back to renew it"},
    {"oneday_channel", "One Day Channel", "Your daily reward is there, don't forget to collect it"},
    {"comeback_channel", "Come Back Channel", "The Rodive miss you, come back quickly"},
};

constexpr double secondsPerHour = 3600;

/// What was sent in this run, by id.
struct SentNotifications {
    // Empty until send() has run for that id, which is how check() avoids updating a reminder that
    // an earlier run scheduled.
    std::optional<Notification> byId[std::size(reminders)];
};

LocalNotifications& centre() {
    return service<LocalNotifications>();
}

void send(Id id, double delaySeconds) {
    const Reminder& reminder = reminders[id];
    centre().registerChannel(
        {reminder.channelId, reminder.channelName, "Generic notifications", NotificationChannel::Importance::High});
    const Notification notification{"News from Brimvale!", reminder.text, "icon_0", "icon_1",
                                    addSeconds(Time::clock(), delaySeconds)};
    runState<SentNotifications>().byId[id] = notification;
    centre().send(id, notification, reminder.channelId);
}

void cancelIfDelivered(Id id) {
    if (centre().status(id) == NotificationStatus::Delivered) centre().cancel(id);
}

// The update reuses the stored delivery time, so checking does not push a reminder further into
// the future.
void check(Id id) {
    const std::optional<Notification>& sent = runState<SentNotifications>().byId[id];
    if (sent && centre().status(id) == NotificationStatus::Scheduled)
        centre().update(id, *sent, reminders[id].channelId);
    cancelIfDelivered(id);
}

// One reading of the status, taken before the cancel, decides both steps. Scheduled: cancelled and
// sent again, so its delay starts over. Delivered: cancelled only. Unknown: nothing to cancel,
// just sent.
void renew(Id id, void (*sendAgain)()) {
    const NotificationStatus status = centre().status(id);
    if (status != NotificationStatus::Unknown) centre().cancel(id);
    if (status != NotificationStatus::Delivered) sendAgain();
}

} // namespace

void NotificationManager::onStart() {
    for (const Id id : {Boost, Barrier, OneDay, ComeBack})
        cancelIfDelivered(id);
}

void NotificationManager::sendBarrierNotificationAndroid(float barrierTime) {
    send(Barrier, barrierTime);
}

void NotificationManager::sendBoostNotificationAndroid(float remainingBoostTime) {
    send(Boost, remainingBoostTime);
}

void NotificationManager::sendOneDayNotificationAndroid() {
    send(OneDay, 24 * secondsPerHour);
}

void NotificationManager::sendComeBackNotificationAndroid() {
    send(ComeBack, 4 * secondsPerHour);
}

void NotificationManager::checkBarrierNotification() {
    check(Barrier);
}

void NotificationManager::checkBoostNotification() {
    check(Boost);
}

void NotificationManager::renewAbsenceReminders() {
    renew(OneDay, sendOneDayNotificationAndroid);
    renew(ComeBack, sendComeBackNotificationAndroid);
}

} // namespace quorrin
