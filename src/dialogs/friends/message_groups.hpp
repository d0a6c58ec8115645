#pragma once

#include "core/record/social_records.hpp"

#include <string>
#include <vector>

namespace lumora {

/// How the inbox shows one kind of message.
struct MessageKind {
    std::string_view type;
    /// A request wants an answer; the others are gifts.
    bool request = false;
    std::string_view singleTextId;
    std::string_view multiTextId;
    std::string_view icon;
};

inline constexpr std::size_t MESSAGES_GROUPSIZE = 5;

/// One row of the inbox: one to five messages of a kind, each from another sender.
struct MessageGroup {
    MessageKind kind;
    std::vector<FriendMessage> messages;
};

struct SortedInbox {
    /// Full groups in the order in which they filled, and then the others by kind.
    std::vector<MessageGroup> groups;
    /// The ids of messages of unknown kinds, and of a sender's repeats.
    std::vector<std::string> dropped;
};

[[nodiscard]] SortedInbox groupMessages(const std::vector<FriendMessage>& messages);

/// The first word, with a capital letter.
[[nodiscard]] std::string firstName(std::string_view name);

} // namespace lumora
