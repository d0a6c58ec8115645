/*
 * Fills a scrolled list in blocks of eight rows, the first in the constructor and then one for
 * each frame after a short delay. The size of `ticks_` is the number of rows made, and it yields
 * the next row's index, the content height and the test for completion. A friend whose row is not
 * made yet counts as ticked. Blocks are shown or hidden by whether they overlap the window.
 */
#include "dialogs/friends/friend_picker.hpp"

#include "platform/scheduler.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "ui/kit/scroll_widget.hpp"

namespace lumora {
namespace {

constexpr std::size_t BLOCK_ROWS = 8;
constexpr double BLOCK_HEIGHT = BLOCK_ROWS * FriendPicker::ROW_PITCH;
constexpr Millis CONTENT_SHOW_DELAY = 500;

constexpr double ROW_HEIGHT = 180;
constexpr double PRESSED_SCALE = 0.985;
constexpr Point FACE{104, 88};
constexpr double FACE_SCALE = 2.2;
constexpr Rect NAME{200, 0, 680, 172};
constexpr TextStyle NAME_STYLE{
    .size = 70, .colour = assets::UI_COLOR_CYANDARK, .hAlign = HAlign::Left, .wrap = false};
constexpr double TICK_FROM_RIGHT = 100;
constexpr Size TICK_BOX{104, 112};
constexpr double TICK_SCALE = 0.62;

} // namespace

FriendPicker::FriendPicker(const UiKit& kit, AvatarManager& avatars, std::vector<SocialFriend> friends,
                           Size window)
    : kit_(kit), avatars_(avatars), friends_(std::move(friends)), list_(add<ScrollWidget>(kit, window)) {
    // The cut comes before the first block because `complete` compares against this size. Of 230
    // friends, the last 30 are left out.
    friends_.resize(std::min(friends_.size(), NUMBER_OFFRIEND));
    list_.setBorder(true);
    list_.cancelPressesOnScroll();
    list_.updateCallback = [this] { cullBlocks(); };
    addBlock();
    // Bound to the picker's lifetime, because the callback uses `this` half a second later.
    kit.scheduler.after(lifetime(), CONTENT_SHOW_DELAY, [this] {
        building_ = on<EnterFrame>([this] {
            // The test comes before the building, so `changed` goes out a frame after the last
            // block. A list of eight or fewer sends it too, once the delay is over.
            if (complete()) {
                building_.disconnect();
                changed.emit();
            } else {
                addBlock();
            }
        });
    });
}

std::vector<SocialFriend> FriendPicker::ticked() const {
    std::vector<SocialFriend> chosen;
    for (std::size_t index = 0; index < friends_.size(); ++index) {
        if (index >= ticks_.size() || ticks_[index]->visible()) {
            chosen.push_back(friends_[index]);
        }
    }
    return chosen;
}

void FriendPicker::tickAll(bool ticked) {
    for (Image* tick : ticks_) {
        tick->setVisible(ticked);
    }
    changed.emit();
}

void FriendPicker::addBlock() {
    Node& block = list_.content().add();
    // Earlier blocks are full whenever another is needed, so the second starts at 8 * 176 = 1408.
    block.setY(static_cast<double>(ticks_.size()) * ROW_PITCH);
    // A layer for each texture, so that a block draws in three batches.
    Node& buttons = block.add();
    Node& names = block.add();
    Node& faces = block.add();
    for (std::size_t row = 0; row < BLOCK_ROWS && !complete(); ++row) {
        addRow(buttons, names, faces);
    }
    list_.setContentHeight(static_cast<double>(ticks_.size()) * ROW_PITCH);
    cullBlocks();
}

void FriendPicker::addRow(Node& buttons, Node& names, Node& faces) {
    const std::size_t index = ticks_.size();
    // Relative to the block: row 10 lies at 2 * 176 = 352 in the second block, which is 1760 in
    // the list.
    const Point corner{0, static_cast<double>(index % BLOCK_ROWS) * ROW_PITCH};
    const double width = list_.size().width;

    auto& button =
        buttons.add<Button>(kit_.images.uiTexture(assets::SELECT_BACK_SMALL), assets::SELECT_BACK_BACKRECT);
    button.setName("friend" + std::to_string(index));
    button.setSize(width, ROW_HEIGHT);
    button.centrePivot();
    // The centred pivot makes a pressed row shrink towards its middle. Adding it to the corner
    // keeps the row in its place.
    button.setPosition(corner + button.pivot());
    button.setPressedScale(PRESSED_SCALE);
    Image& tick = addTickBox(kit_, button.face(), {width - TICK_FROM_RIGHT, FACE.y});
    ticks_.push_back(&tick);
    kit_.onClick(button, [this, &tick] {
        tick.setVisible(!tick.visible());
        changed.emit();
    });

    kit_.label(names, friends_[index].name, NAME.moved(corner), NAME_STYLE);
    Image& face = faces.adopt(avatars_.getImage(friends_[index].url));
    face.setPosition(corner + FACE);
    face.setScale(FACE_SCALE);
}

void FriendPicker::cullBlocks() {
    for (const auto& block : list_.content().children()) {
        // With `contentY` at -1500, the first block spans -1500 to -92 and is hidden, while the
        // second starts at -92 and stays.
        const double top = block->y() + list_.contentY();
        block->setVisible(top + BLOCK_HEIGHT >= 0 && top <= list_.size().height);
    }
}

Image& addTickBox(const UiKit& kit, Node& parent, Point centre) {
    kit.panel(parent, assets::SELECT_BACK, assets::SELECT_BACK_BACKRECT, centredOn(centre, TICK_BOX));
    return kit.picture(parent, assets::DIALOG_SIGN_SUCCESS, centre, TICK_SCALE);
}

} // namespace lumora
