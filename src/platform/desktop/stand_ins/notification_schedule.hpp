#pragma once

#include "platform/services/local_notifications.hpp"

namespace quorrin {

class Fields;

/// Keeps local notifications from run to run, as a phone would, and writes each to the log when it is due.
class NotificationSchedule : public LocalNotifications {
public:
    void registerChannel(const NotificationChannel&) override {}
    void send(int id, const Notification& notification, const std::string& channelId) override;
    void update(int id, const Notification& notification, const std::string& channelId) override;
    void cancel(int id) override;
    NotificationStatus status(int id) override;

    void poll() override;
    void finish() override { saveChanges(); }

private:
    struct Entry {
        int id = 0;
        std::string channelId;
        Notification notification;
        bool delivered = false;

        void describe(Fields& f);
    };
    struct Schedule {
        std::vector<Entry> entries;

        void describe(Fields& f);
    };

    std::vector<Entry>& entries();
    void deliverDue();
    void saveChanges();

    std::optional<Schedule> schedule;
    bool hasChanged = false;
};

} // namespace quorrin
