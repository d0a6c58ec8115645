/*
 * Shows the inbox as a spinner, as rows or as a note that there are none. `showLoading` starts the
 * wait and `showRows` ends it, and both clear the list first, so rows are rebuilt and not updated.
 * Presses leave as the `chosen` signal or as the login event; the view itself changes no messages.
 */
#include "dialogs/friends/inbox_view.hpp"

#include "core/text/local.hpp"
#include "dialogs/friends/friends_events.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "ui/kit/scroll_widget.hpp"

namespace lumora {
namespace {

constexpr Rect LIST = DialogPage::across(0, {1060, 1380});
// The prompt's text starts at 1305, within the full list height of 1380, so the list has to be
// shorter while the prompt is visible.
constexpr double LIST_HEIGHT_OVER_PROMPT = 1230;
constexpr Rect EMPTY_NOTE = centredOn({DialogPage::CENTRE_X, 800}, {940, 240});
constexpr Point EMPTY_PICTURE{DialogPage::CENTRE_X, 530};
constexpr double EMPTY_PICTURE_SCALE = 1.3;
constexpr Point SPINNER{DialogPage::CENTRE_X, 620};

constexpr Rect PROMPT_TEXT{100, 1305, 570, 170};
constexpr Point PROMPT_BUTTON{925, 1398};
constexpr double PROMPT_BUTTON_WIDTH = 800;
constexpr double PROMPT_BUTTON_SCALE = 0.58;

constexpr Size ROW{LIST.width, 326};
// Leaves a gap of 10 between rows that are 326 high.
constexpr double ROW_PITCH = 336;
// From a row's top-left corner.
constexpr Point ICON{140, 158};
constexpr double ICON_SCALE = 0.85;
constexpr Rect TEXT{270, 18, 760, 150};
constexpr TextStyle TEXT_STYLE{.size = 60,
                               .colour = assets::UI_COLOR_CYANDARK,
                               .hAlign = HAlign::Left,
                               .lineSpacing = -12,
                               .balance = true};
constexpr Point FIRST_FACE{326, 232};
constexpr double FACE_OVERLAP = 26;
constexpr Point BUTTON{895, 238};
constexpr double BUTTON_WIDTH = 680;
constexpr double BUTTON_SCALE = 0.4;

// The group must hold at least one message, as those from `groupMessages` do. Its first sender
// gives the name, and two or more messages select the plural text. Both levels are passed for
// every kind.
std::string rowText(const Local& local, const MessageGroup& group, InboxView::GiftLevels levels) {
    const std::string_view id = group.messages.size() > 1 ? group.kind.multiTextId : group.kind.singleTextId;
    // The name is joined on afterwards, so that nothing in it can pass for a placeholder.
    return firstName(group.messages.front().name) + " " +
           local.text(id, std::to_string(levels.moves.value()), std::to_string(levels.boss.value()));
}

} // namespace

InboxView::InboxView(const UiKit& kit, AvatarManager& avatars)
    : kit_(kit),
      avatars_(avatars),
      list_(add<ScrollWidget>(kit, LIST.size())),
      emptyNote_(add()),
      spinner_(addSpinner(kit, *this, SPINNER)),
      loginPrompt_(add()) {
    list_.setPosition(LIST.topLeft());
    list_.setBorder(true);
    list_.cancelPressesOnScroll();
    kit.picture(emptyNote_, assets::MESSAGE_INT_ICON, EMPTY_PICTURE, EMPTY_PICTURE_SCALE);
    kit.label(emptyNote_, kit.local.text(strings::DIALOG_MESSAGES_EMPTY), EMPTY_NOTE,
              {.size = 80, .colour = assets::UI_COLOR_TEXT_INK});
    spinner_.setAlpha(0.5);
    addLoginPrompt();
}

// Prompt and list height change together, so the two do not overlap. This can be called while rows
// are showing, since it leaves the content alone.
void InboxView::setLoggedIn(bool loggedIn) {
    loginPrompt_.setVisible(!loggedIn);
    list_.setSize(LIST.width, loggedIn ? LIST.height : LIST_HEIGHT_OVER_PROMPT);
}

void InboxView::showLoading() {
    list_.clear();
    // Stays off until `showRows` turns it on again, so each `showLoading` needs a `showRows` after
    // it, even when there is nothing to list.
    list_.setTouchable(false);
    emptyNote_.setVisible(false);
    spinner_.setVisible(true);
}

void InboxView::showRows(const std::vector<MessageGroup>& groups, GiftLevels levels) {
    list_.clear();
    list_.setTouchable(true);
    emptyNote_.setVisible(groups.empty());
    spinner_.setVisible(false);

    // Pictures, faces and texts each get a layer shared by all rows. Only the picture layer has a
    // node for each row, so faces and texts need `top` added to their own positions.
    Node& pictures = list_.content().add();
    Node& faces = list_.content().add();
    Node& texts = list_.content().add();
    double top = 0;
    for (std::size_t index = 0; index < groups.size(); ++index, top += ROW_PITCH) {
        Node& row = pictures.add();
        row.setY(top);
        addRow(row, groups[index], index);
        addSenders(faces, groups[index], top);
        kit_.label(texts, rowText(kit_.local, groups[index], levels), TEXT.moved({0, top}), TEXT_STYLE);
    }
    // After the loop `top` is the number of rows times the pitch: 1008 for three rows, and 0 for
    // none.
    list_.setContentHeight(top);
}

void InboxView::addLoginPrompt() {
    kit_.label(loginPrompt_, kit_.local.text(strings::DIALOG_MESSAGES_CONNECT), PROMPT_TEXT,
               {.size = 70, .colour = assets::UI_COLOR_TEXT_INK, .lineSpacing = -12});
    Button& button =
        addConnectButton(kit_, loginPrompt_, "login", strings::MENU_BUTTON_LOGIN, PROMPT_BUTTON_WIDTH);
    button.setPosition(PROMPT_BUTTON);
    button.setScale(PROMPT_BUTTON_SCALE);
    kit_.onClick(button, [this] { dispatch(MessagesDialogConnectClick{}); });
}

void InboxView::addRow(Node& row, const MessageGroup& group, std::size_t index) {
    kit_.panel(row, assets::SELECT_BACK_SMALL, assets::SELECT_BACK_BACKRECT, {0, 0, ROW.width, ROW.height});
    kit_.picture(row, assets::DIALOG_MESSAGES_ICONBACK, ICON, ICON_SCALE);
    kit_.picture(row, group.kind.icon, ICON, ICON_SCALE);
    // The same button serves both sorts of row: a request is answered by sending something, a gift
    // is accepted.
    const auto caption = group.kind.request ? strings::DIALOG_MESSAGES_SEND : strings::DIALOG_MESSAGES_ACCEPT;
    Button& button = kit_.textButton(row, "row" + std::to_string(index), kit_.local.text(caption),
                                     BUTTON_WIDTH, assets::UI_COLOR_DIALOG_NO, 150);
    button.setPosition(BUTTON);
    button.setScale(BUTTON_SCALE);
    // The group is captured by copy, because the vector that it comes from is a local of the
    // caller and is gone by the time of a press.
    kit_.onClick(button, [this, group] { chosen.emit(group); });
}

// Lays the senders' faces from left to right. Each step is the face's own width less the overlap,
// so a face 120 wide puts the next one 94 further on.
void InboxView::addSenders(Node& faces, const MessageGroup& group, double top) {
    double x = FIRST_FACE.x;
    for (const FriendMessage& message : group.messages) {
        Image& face = faces.adopt(avatars_.getImage(message.url));
        face.setPosition(x, top + FIRST_FACE.y);
        // Puts each new face behind those before it, so the first sender's face is the one wholly
        // in view.
        face.sendToBack();
        x += face.width() - FACE_OVERLAP;
    }
}

} // namespace lumora
