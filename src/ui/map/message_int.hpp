#pragma once

#include "platform/clock.hpp"
#include "ui/map/red_sign_int.hpp"

namespace lumora {

class Inbox;
class SocialLists;
struct MessagesData;

/// The way to the inbox, centred on its origin. Its badge counts the new messages in red or, with none new,
/// all of them in green. It reloads now and then, and whenever the last dialog has closed.
class MessageInt : public Node {
public:
    static constexpr Millis MESSAGES_UPDATE_TIMEOUT = 5 * MS_PER_MINUTE;

    MessageInt(const UiKit& kit, Inbox& inbox, const SocialLists& social);

private:
    void reload();
    void reloadAfresh();
    void showCount(const MessagesData& data);

    Inbox& inbox_;
    const SocialLists& social_;
    Button& button_;
    RedSignInt& badge_;
    bool paused_ = false;
};

} // namespace lumora
