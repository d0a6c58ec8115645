/*
 * Sorts a flat list of messages into inbox rows by a table of the known kinds. One pass collects
 * messages by kind and releases a group as soon as it is full; the remainders follow in the
 * table's order. Messages that get no row are only reported by id, and `MessagesDialog` deletes
 * them.
 */
#include "dialogs/friends/message_groups.hpp"

#include "core/text/string_ids.hpp"
#include "platform/text/strings.hpp"
#include "platform/text/utf8.hpp"
#include "resources/catalogue/texture_names.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace lumora {
namespace {

// Requests share one pair of texts and differ in type and icon, while each kind of gift has texts
// of its own.
constexpr MessageKind request(std::string_view type, std::string_view icon) {
    return {type, true, strings::DIALOG_MESSAGES_ASK_HELP_SINGLE, strings::DIALOG_MESSAGES_ASK_HELP_MULTI,
            icon};
}

// The order here is the order of the rows that are not full, and a kind's position is also its
// index in `filling`.
constexpr std::array KINDS{
    request(MESSAGE_ASK_LIVES, assets::DIALOG_MESSAGES_ICONLIVES),
    request(MESSAGE_ASK_MOVES, assets::DIALOG_MESSAGES_ICONMOVES),
    MessageKind{MESSAGE_SEND_LIVES, false, strings::DIALOG_MESSAGES_GAVE_USER0_SINGLE,
                strings::DIALOG_MESSAGES_GAVE_USER0_MULTI, assets::DIALOG_MESSAGES_ICONLIVES},
    MessageKind{MESSAGE_SEND_MOVES, false, strings::DIALOG_MESSAGES_GAVE_USER1_SINGLE,
                strings::DIALOG_MESSAGES_GAVE_USER1_MULTI, assets::DIALOG_MESSAGES_ICONMOVES},
    request(MESSAGE_ASK_BOSSLIVES, assets::DIALOG_MESSAGES_ICONBOSS),
    MessageKind{MESSAGE_SEND_BOSSLIVES, false, strings::DIALOG_MESSAGES_GAVE_USER2_SINGLE,
                strings::DIALOG_MESSAGES_GAVE_USER2_MULTI, assets::DIALOG_MESSAGES_ICONBOSS},
};

} // namespace

SortedInbox groupMessages(const std::vector<FriendMessage>& messages) {
    SortedInbox inbox;
    std::array<std::vector<FriendMessage>, KINDS.size()> filling;
    std::set<std::pair<std::string, std::string>> seen;
    for (const FriendMessage& message : messages) {
        const auto* kind = std::ranges::find(KINDS, message.text, &MessageKind::type);
        // The first message of a kind from a sender wins. The key holds both, so one friend may
        // ask for lives and for moves. Unknown kinds stop at the first test and are not entered in
        // `seen`.
        if (kind == KINDS.end() || !seen.emplace(message.text, message.fromObjectId).second) {
            inbox.dropped.push_back(message.objectId);
            continue;
        }
        std::vector<FriendMessage>& group = filling[kind - KINDS.begin()];
        group.push_back(message);
        if (group.size() == MESSAGES_GROUPSIZE) {
            // The exchange leaves an empty vector behind for the next message of the kind: twelve
            // messages make groups of 5, 5 and 2.
            inbox.groups.push_back({*kind, std::exchange(group, {})});
        }
    }
    for (std::size_t index = 0; index < KINDS.size(); ++index) {
        if (!filling[index].empty()) {
            inbox.groups.push_back({KINDS[index], std::move(filling[index])});
        }
    }
    return inbox;
}

std::string firstName(std::string_view name) {
    // Works on code points, so a first letter of several bytes is not split. " anna maria" gives
    // "Anna"; the rest of the word keeps its case.
    const std::u32string word = utf8::decode(split(trim(name), ' ').front());
    if (word.empty()) {
        return {};
    }
    return utf8::toUpper(utf8::encode(word.substr(0, 1))) + utf8::encode(word.substr(1));
}

} // namespace lumora
