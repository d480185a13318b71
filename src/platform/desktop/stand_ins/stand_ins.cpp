/*
 * Binds seven service interfaces to their desktop classes in one call; the first type given to
 * provide is the interface and the second the class behind it, so callers need none of these
 * headers.
 */
#include "platform/desktop/stand_ins/stand_ins.hpp"

#include "platform/desktop/stand_ins/logged_services.hpp"
#include "platform/desktop/stand_ins/notification_schedule.hpp"
#include "platform/desktop/stand_ins/placeholder_video.hpp"
#include "platform/desktop/stand_ins/pretend_store.hpp"

namespace quorrin {

void provideStandIns() {
    provide<RewardedVideo, PlaceholderVideo>();
    provide<Store, PretendStore>();
    provide<Attribution, LoggedAttribution>();
    provide<Push, LoggedPush>();
    provide<LocalNotifications, NotificationSchedule>();
    provide<SignIn, SignInFromSettings>();
    provide<Review, LoggedReview>();
}

} // namespace quorrin
