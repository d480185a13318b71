#pragma once

#include "platform/services/service.hpp"
#include "platform/services/time.hpp"

namespace quorrin {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Ticks fireTime = 0;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The device's notification centre: reminders that appear at a set time, also while the game is closed.
class LocalNotifications : public Service {
public:
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Takes the place of any notification with this id.
    virtual void send(int id, const Notification& notification, const std::string& channelId) = 0;
    /// Changes a notification that is still scheduled.
    virtual void update(int id, const Notification& notification, const std::string& channelId) = 0;
    /// Removes it, whether scheduled or delivered.
    virtual void cancel(int id) = 0;
    virtual NotificationStatus status(int id) = 0;
};

} // namespace quorrin
