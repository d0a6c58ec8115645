/*
 * Moves player messages from the server into two stored lists, one for senders with a social id
 * and one for strangers, and sends messages out. A load runs from getMessages() through onLoaded()
 * and file() to answer(), which trims the strangers' gifts and calls back. At most one load is
 * pending, held in load_, and a new request first settles the old one.
 */
#include "core/social/inbox.hpp"

#include "core/avatar_id.hpp"

namespace lumora {

MessagesData& Inbox::list(FriendsType type) const {
    return type == FriendsType::Base ? store_->messagesData : store_->messagesDataSocial;
}

FriendsType Inbox::typeInUse() const {
    return lists_.loginStatus() ? FriendsType::Social : FriendsType::Base;
}

const MessagesData& Inbox::messages() const {
    return list(typeInUse());
}

void Inbox::getMessages(Callback callback, FriendsType type) {
    // A loop, because the caller who is answered may ask again at once.
    while (load_) {
        // Renewed before the old load is answered: answer() empties load_ and needs it filled, so
        // a late reply to that load must not reach onLoaded().
        loading_.renew();
        ports_.database->messagesStopLoading();
        answer();
    }
    load_ = Load{std::move(callback), type};
    ports_.database->messagesLoad(loading_.guard([this](const auto& rows) { onLoaded(rows); }));
}

// A failure is reported only while the network is up. The caller is answered either way, after a
// failure with what was already stored.
void Inbox::onLoaded(const DatabaseResult<std::vector<MessageRow>>& rows) {
    if (rows) {
        file(*rows);
    } else if (network_.online()) {
        ports_.analytics->attention({"SaveManager", "GetMessages", static_cast<int>(rows.errorKind())});
    }
    answer();
}

void Inbox::file(const std::vector<MessageRow>& rows) {
    // Both lists get the time of this load, even when no rows came.
    store_->messagesData.timestamp = store_->messagesDataSocial.timestamp = clock_.now();
    std::vector<std::string> loaded;
    std::string strangersAvatar;
    for (const MessageRow& row : rows) {
        loaded.push_back(row.objectId);
        // A row without a sender is not kept, but its id is already in `loaded`, so it is deleted
        // from the server with the rest.
        if (row.fromPlayer.empty()) {
            continue;
        }
        FriendMessage message{row.objectId, row.fromPlayer, row.from.fbId,
                              row.text,     row.from.name,  row.from.url};
        if (row.from.fbId.empty()) {
            // The last avatar drawn goes into the next draw, across all strangers of this load.
            message.url = strangersAvatar = getRandomAvatarAfter(random_, strangersAvatar);
        }
        add(row.from.fbId.empty() ? FriendsType::Base : FriendsType::Social, std::move(message));
    }
    // The server keeps them until they are safe here.
    if (store_.flush() && !loaded.empty()) {
        ports_.database->messagesDelete({}, loaded);
    }
}

void Inbox::add(FriendsType type, FriendMessage message) {
    MessagesData& target = list(type);
    // If the flush failed or the delete did not get through, the same row can be loaded again. The
    // check by id keeps it from being stored and counted twice.
    if (std::ranges::count(target.messages, message.objectId, &FriendMessage::objectId) == 0) {
        target.messages.push_back(std::move(message));
        ++target.newCounter;
    }
}

// add() appends, so the first match is the oldest. With 8 gifts of lives, the 3 oldest go and 5
// stay. The social list has no such limit.
void Inbox::capBaseGifts() {
    std::vector<FriendMessage>& messages = store_->messagesData.messages;
    const std::size_t before = messages.size();
    for (const std::string_view kind : {MESSAGE_SEND_LIVES, MESSAGE_SEND_MOVES, MESSAGE_SEND_BOSSLIVES}) {
        while (std::ranges::count(messages, kind, &FriendMessage::text) > BASE_GIFTS_MAX) {
            messages.erase(std::ranges::find(messages, kind, &FriendMessage::text));
        }
    }
    if (messages.size() != before) {
        store_.flush();
    }
}

void Inbox::answer() {
    // Emptied before the callback runs, so that a getMessages() from inside it finds no load
    // pending and starts its own.
    const Load load = *std::exchange(load_, std::nullopt);
    capBaseGifts();
    if (load.callback) {
        // A copy, so that the caller can delete messages while going through them.
        load.callback(MessagesData(list(load.type)));
    }
}

// The id is taken by value, so it stays intact even if the caller passes one out of the very
// message that is erased here.
void Inbox::deleteMessage(std::string messageObjectId) {
    for (const FriendsType type : {FriendsType::Base, FriendsType::Social}) {
        std::erase_if(list(type).messages,
                      [&](const FriendMessage& message) { return message.objectId == messageObjectId; });
    }
    store_.flush();
}

// Clears the counter of the list in use only; the other list keeps its count until the login
// status changes and this is called again.
void Inbox::resetCountMessages() {
    list(typeInUse()).newCounter = 0;
    store_.flush();
}

void Inbox::sendMessages(std::vector<std::string> playerObjectIDs, std::string_view messageText) {
    // Empty ids are dropped first, and if none are left, nothing is sent.
    std::erase(playerObjectIDs, "");
    if (playerObjectIDs.empty()) {
        return;
    }
    const auto onSent = [this](const DatabaseResult<>& sent) {
        if (!sent) {
            ports_.analytics->attention({"SaveManager", "SendMessages", static_cast<int>(sent.errorKind())});
        }
    };
    const SocialProfile me = lists_.profile();
    // Guarded by lifetime_ rather than loading_, so that a new load does not drop the answer to a
    // message being sent.
    ports_.database->messagesSave(lifetime_.guard(onSent), playerObjectIDs, std::string(messageText),
                                  {me.fbId, me.name, trimAvatarPrefix(me.url)});
}

} // namespace lumora
