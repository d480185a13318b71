/*
 * Keeps a list of notifications in memory, loads it from a JSON file at first use and writes it
 * back after a change. Sending, cancelling and delivering only raise hasChanged; poll and finish
 * do the writing, so several changes between two polls cost one write. A delivered entry stays in
 * the list, so its status can still be told.
 */
#include "platform/desktop/stand_ins/notification_schedule.hpp"

#include "platform/services/log.hpp"
#include "platform/storage/files.hpp"

namespace quorrin {

namespace {

constexpr const char* fileName = "notifications.json";

} // namespace

void NotificationSchedule::Entry::describe(Fields& f) {
    f("id", id);
    f("channel", channelId);
    f("title", notification.title);
    f("text", notification.text);
    f("fireTime", notification.fireTime);
    f("delivered", delivered);
}

void NotificationSchedule::Schedule::describe(Fields& f) {
    if (!f.always({"notifications"})) return;
    f("notifications", entries);
}

std::vector<NotificationSchedule::Entry>& NotificationSchedule::entries() {
    if (!schedule) schedule = service<Files>().load<Schedule>(fileName).value_or(Schedule{});
    return schedule->entries;
}

void NotificationSchedule::send(int id, const Notification& notification, const std::string& channelId) {
    // Removing the old entry first lets a resend replace it, delivered or not, instead of adding a
    // second one with the same id.
    cancel(id);
    entries().push_back({id, channelId, notification, false});
    hasChanged = true;
}

void NotificationSchedule::update(int id, const Notification& notification, const std::string& channelId) {
    if (status(id) == NotificationStatus::Scheduled) send(id, notification, channelId);
}

void NotificationSchedule::cancel(int id) {
    if (std::erase_if(entries(), [id](const Entry& entry) { return entry.id == id; }) > 0) hasChanged = true;
}

NotificationStatus NotificationSchedule::status(int id) {
    // An entry that fell due since the last poll counts as delivered here, so update() does not
    // send it again.
    deliverDue();
    for (const Entry& entry : entries())
        if (entry.id == id) return entry.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void NotificationSchedule::poll() {
    deliverDue();
    saveChanges();
}

void NotificationSchedule::deliverDue() {
    for (Entry& entry : entries()) {
        if (entry.delivered || entry.notification.fireTime > Time::clock()) continue;
        entry.delivered = hasChanged = true;
        Log::info("Notification: " + entry.notification.title + " " + entry.notification.text);
    }
}

void NotificationSchedule::saveChanges() {
    // hasChanged is raised only after entries() has filled the schedule, so there is one to write.
    if (std::exchange(hasChanged, false)) service<Files>().write(fileName, toJson(*schedule));
}

} // namespace quorrin
