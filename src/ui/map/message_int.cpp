/*
 * Puts a badge on the inbox button and keeps it current by asking the inbox for its messages. The
 * request is answered through a callback, which passes the data to `showCount`. A timer, a tap, a
 * change of the social login and the closing of a modal overlay lead to a request; only the timer
 * is held back while the application is paused.
 */
#include "ui/map/message_int.hpp"

#include "core/application_events.hpp"
#include "core/social/inbox.hpp"
#include "core/social/social_lists.hpp"
#include "platform/scheduler.hpp"
#include "ui/map/map_widget_events.hpp"

namespace lumora {
namespace {

constexpr Rect TOUCH_AREA{30, 10, 200, 220};

} // namespace

MessageInt::MessageInt(const UiKit& kit, Inbox& inbox, const SocialLists& social)
    : inbox_(inbox),
      social_(social),
      button_(kit.pictureButton(*this, "messages", assets::MESSAGE_INT_ICON)),
      badge_(add<RedSignInt>(kit)) {
    addTouchArea(button_, TOUCH_AREA);
    kit.onClick(button_, [this] {
        // The count is reset before the new request goes out, so the request is not made with the
        // old count still standing.
        inbox_.resetCountMessages();
        reloadAfresh();
        dispatch(MessagesShow{});
    });
    kit.scheduler.every(lifetime(), MESSAGES_UPDATE_TIMEOUT, [this] {
        if (!paused_) {
            reload();
        }
    });
    on<ApplicationPause>([this] { paused_ = true; });
    on<ApplicationResume>([this] { paused_ = false; });
    on<ApplicationSocialStatusChanged>([this] { reloadAfresh(); });
    on<ApplicationModalOverlayChanged>([this](const ApplicationModalOverlayChanged& change) {
        if (!change.modalEnabled) {
            reloadAfresh();
        }
    });
    reloadAfresh();
}

void MessageInt::reload() {
    inbox_.getMessages(lifetime().guard([this](const MessagesData& data) { showCount(data); }),
                       social_.loginStatus() ? FriendsType::Social : FriendsType::Base);
}

void MessageInt::reloadAfresh() {
    // The old count stays hidden until the answer arrives. The timer calls `reload` directly
    // instead, so the badge does not blink at each round.
    badge_.setVisible(false);
    reload();
}

void MessageInt::showCount(const MessagesData& data) {
    // With 2 new among 7 messages the badge is a pulsing red "2"; with none new it is a still
    // green "7"; with no messages at all it is hidden.
    const bool news = data.newCounter > 0;
    badge_.setVisible(news || !data.messages.empty());
    badge_.setValue(news ? std::to_string(data.newCounter) : std::to_string(data.messages.size()));
    badge_.setColor(news ? RedSignInt::COLOR_RED : RedSignInt::COLOR_GREEN);
    badge_.setAnimation(news);
}

} // namespace lumora
