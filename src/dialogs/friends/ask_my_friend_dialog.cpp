/*
 * Lets the player pick friends for a request, or offers an invitation button when there is nobody
 * to list. show() stores the mode, builds a page from the candidates and opens the dialog at the
 * height that the page came to. The mode then decides the texts, the list of friends and the event
 * that is sent. Before closing itself, the dialog clears `hideByUser_`, so that beforeHide()
 * reports only the other closings as DIALOG_HIDE.
 */
#include "dialogs/friends/ask_my_friend_dialog.hpp"

#include "core/social/social_lists.hpp"
#include "core/text/local.hpp"
#include "dialogs/friends/friend_picker.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/arithmetic.hpp"
#include "resources/assets.hpp"
#include "ui/kit/scroll_widget.hpp"

namespace lumora {
namespace {

/// They complete the ids of a mode's title, and of its text and button.
struct ModeWords {
    // Also the detail sent with the analytics reports, so changing a word changes the reports as
    // well as the text id.
    std::string_view title;
    std::string_view action;
};

// There is no default case, so a compiler can warn about a type that is missing here. The last two
// types leave the switch and take the words below it, which also cover a value outside the enum.
ModeWords wordsOf(FriendRequestType mode) {
    switch (mode) {
    case FriendRequestType::Invite: return {"invite", "invite"};
    case FriendRequestType::AskLives: return {"askhelp", "askhelp"};
    case FriendRequestType::SendMoves: return {"sendhelp", "sendmoves"};
    case FriendRequestType::SendBossMoves: return {"sendhelp", "helpwithboss"};
    case FriendRequestType::SendLives:
    case FriendRequestType::SendThanks: break;
    }
    return {"sendhelp", "sendlives"};
}

constexpr double TALLEST = 1800;
/// Of the tallest dialog: a part of one more row shows that the list goes on.
constexpr double ROWS_IN_VIEW = 4.3;
constexpr double NOBODY_TO_ASK_HEIGHT = 1624;
constexpr double NOBODY_TO_INVITE_HEIGHT = 1076;

constexpr Rect INFO = DialogPage::across(-55, {1060, 280});
constexpr double BUTTONS_ABOVE_FOOT = 450;
constexpr double SEND_X = 895;
constexpr double SELECT_ALL_X = 335;
constexpr Size SELECT_ALL{480, 160};
constexpr Point SELECT_ALL_TICK{84, 78};
constexpr Rect SELECT_ALL_LABEL{150, 10, 300, 132};
constexpr double INVITE_WIDTH = 1040;

constexpr Point LONELY_HERO{DialogPage::CENTRE_X, 560};
constexpr double LONELY_HERO_SCALE = 0.72;
constexpr Rect NO_FRIENDS = DialogPage::across(720, {940, 190});

constexpr Point HERO{270, 250};
constexpr double HERO_SCALE = 0.88;
constexpr Rect INVITATION{520, -20, 650, 470};

// The list takes what the other parts leave: it starts at 305 and is 1000 shorter than the dialog,
// so a height of 1800 gives a list of 800 that ends at 1105.
Rect listArea(double height) {
    return DialogPage::across(305, {1060, height - 1000});
}

/// It keeps a state of its own, which the rows' taps leave alone.
Button& addSelectAll(const UiKit& kit, Node& parent, FriendPicker& picker) {
    auto& button =
        parent.add<Button>(kit.images.uiTexture(assets::SELECT_BACK_SMALL), assets::SELECT_BACK_BACKRECT);
    button.setName("selectAll");
    button.setSize(SELECT_ALL.width, SELECT_ALL.height);
    button.centrePivot();
    // Disabled until the picker's `changed` signal finds it complete; addPicker() makes that
    // connection.
    button.setEnabled(false);
    Image& tick = addTickBox(kit, button.face(), SELECT_ALL_TICK);
    kit.label(button.face(), kit.local.text(strings::DIALOG_ASKMYFRIEND_BUTTON_SELECT), SELECT_ALL_LABEL,
              {.size = 70, .colour = assets::UI_COLOR_CYANDARK, .wrap = false});
    // The tick's visibility is the button's only state. It is flipped first, and the new value is
    // then applied to the rows.
    kit.onClick(button, [&tick, &picker] {
        tick.setVisible(!tick.visible());
        picker.tickAll(tick.visible());
    });
    return button;
}

} // namespace

void AskMyFriendDialog::show(FriendRequestType mode) {
    // Set before the page is built, because candidates(), info() and the button's text read it.
    mode_ = mode;
    // Set again on each showing, since the last one may have ended with a request and left it
    // false.
    hideByUser_ = true;
    sources_.report("DIALOG_SHOW", name(), wordsOf(mode).title);

    DialogPage& page = newPage();
    double height = 0;
    if (std::vector<SocialFriend> friends = candidates(); !friends.empty()) {
        height = addPicker(page, std::move(friends));
    } else {
        height = mode == FriendRequestType::Invite ? addNobodyToInvite(page) : addNobodyToAsk(page);
        addInviteButton(page, height);
        // The network's own dialog, which comes next, needs the room.
        assets_.freeMemory();
    }
    // Comes after the page is filled, as the height is known only then.
    ModalDialog::show({text(strings::id(strings::DIALOG_ASKMYFRIEND_TITLE_PREF, wordsOf(mode).title)),
                       {DIALOG_WIDTH, height}});
    dispatch(AskMyFriendDialogShow{});
}

// Invitations use their own list. The other modes use the base friends while logged out, and the
// playing friends when logged in; if nobody plays yet, they fall back to those who can be invited.
// The result may still be empty, and show() then offers the invitation button.
std::vector<SocialFriend> AskMyFriendDialog::candidates() const {
    const SocialLists& lists = sources_.socialLists;
    if (mode_ == FriendRequestType::Invite) {
        return lists.friends(FriendList::InviteFriends);
    }
    if (!lists.loginStatus()) {
        return lists.friends(FriendList::BaseFriends);
    }
    std::vector<SocialFriend> playing = lists.friends(FriendList::Friends);
    return playing.empty() ? lists.friends(FriendList::InviteFriends) : playing;
}

double AskMyFriendDialog::addPicker(DialogPage& page, std::vector<SocialFriend> friends) {
    // Counted before `friends` is moved into the picker, which may leave it empty.
    const auto rows = static_cast<double>(friends.size());
    // Fewer than four rows shrink the dialog by the rows that are missing from 4.3: three rows
    // take off 1.3 row pitches. From four rows on it keeps the full 1800.
    const double height = rows < std::floor(ROWS_IN_VIEW)
                              ? nearest(TALLEST - FriendPicker::ROW_PITCH * (ROWS_IN_VIEW - rows))
                              : TALLEST;
    page.addText(info(), INFO);
    auto& picker =
        page.add<FriendPicker>(kit(), sources_.avatars, std::move(friends), listArea(height).size());
    picker.setPosition(listArea(height).topLeft());

    const double y = height - BUTTONS_ABOVE_FOOT;
    Button& selectAll = addSelectAll(kit(), page, picker);
    selectAll.setPosition(SELECT_ALL_X, y - 6);
    Button& sendButton =
        page.addButton("send", strings::id(strings::DIALOG_ASKMYFRIEND_BUTTON_PREF, wordsOf(mode_).action),
                       {SEND_X, y}, AGREE_BUTTON, [this, &picker] { send(picker.ticked()); });
    // Tied to the page's lifetime, so the handler goes with the widgets that it refers to.
    picker.changed.connect(page.lifetime(), [&] {
        selectAll.setEnabled(picker.complete());
        sendButton.setEnabled(!picker.ticked().empty());
    });
    return height;
}

double AskMyFriendDialog::addNobodyToAsk(DialogPage& page) {
    const Rect area = listArea(NOBODY_TO_ASK_HEIGHT);
    page.addText(info(), INFO);
    auto& list = page.add<ScrollWidget>(kit(), area.size());
    list.setPosition(area.topLeft());
    list.setBorder(true);
    page.addHero(assets::DIALOG_LOSS_HEROES_ANIM, LONELY_HERO, LONELY_HERO_SCALE);
    kit()
        .label(page, text(strings::DIALOG_ASKMYFRIEND_NOFRIENDS), NO_FRIENDS,
               {.size = 76, .colour = assets::UI_COLOR_TEXT_INK})
        .setAlpha(0.75);
    return NOBODY_TO_ASK_HEIGHT;
}

double AskMyFriendDialog::addNobodyToInvite(DialogPage& page) {
    page.addText(info(), INVITATION);
    page.addHero(assets::DIALOG_WIN_HEROES_ANIM, HERO, HERO_SCALE);
    return NOBODY_TO_INVITE_HEIGHT;
}

void AskMyFriendDialog::addInviteButton(DialogPage& page, double height) {
    Button& button =
        addConnectButton(kit(), page, "invite", strings::DIALOG_ASKMYFRIEND_BUTTON_INVITE, INVITE_WIDTH);
    button.setPosition(DialogPage::CENTRE_X, height - BUTTONS_ABOVE_FOOT);
    button.setScale(AGREE_BUTTON.scale);
    kit().onClick(button, [this] {
        // Must come before the hiding, or beforeHide() would count this as the player closing the
        // dialog.
        hideByUser_ = false;
        hideWith(AskMyFriendDialogAskInviteFriend{});
    });
}

// The request goes out with its own copy of the friends before the dialog hides, so the event does
// not depend on the picker.
void AskMyFriendDialog::send(const std::vector<SocialFriend>& friends) {
    hideByUser_ = false;
    dispatch(AskMyFriendDialogAskSelectFriend{{mode_, {friends.begin(), friends.end()}}});
    sources_.report("DIALOG_SUCCESS", name(), wordsOf(mode_).title, friends.size());
    hide();
}

std::string AskMyFriendDialog::info() const {
    return text(strings::id(strings::DIALOG_ASKMYFRIEND_INFO_PREF, wordsOf(mode_).action));
}

// The hide event is sent in either case; only the report depends on who closed the dialog.
void AskMyFriendDialog::beforeHide() {
    if (hideByUser_) {
        sources_.report("DIALOG_HIDE", name(), wordsOf(mode_).title);
    }
    dispatch(AskMyFriendDialogHide{});
}

} // namespace lumora
