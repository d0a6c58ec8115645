#pragma once

#include "core/record/social_records.hpp"
#include "ui/ui_kit.hpp"

#include <vector>

namespace lumora {

class AvatarManager;
class ScrollWidget;

/// A scrolled list of friends to tick, all ticked at first. So that a long list cannot stall the opening, its
/// rows are made a block at a time, and blocks outside the window are not drawn.
class FriendPicker : public Node {
public:
    static constexpr std::size_t NUMBER_OFFRIEND = 200;
    static constexpr double ROW_PITCH = 176;

    FriendPicker(const UiKit& kit, AvatarManager& avatars, std::vector<SocialFriend> friends, Size window);

    [[nodiscard]] std::vector<SocialFriend> ticked() const;
    void tickAll(bool ticked);
    /// Every row has been made.
    [[nodiscard]] bool complete() const { return ticks_.size() == friends_.size(); }

    /// The ticks have changed, or the list is complete.
    Signal<> changed;

private:
    void addBlock();
    void addRow(Node& buttons, Node& names, Node& faces);
    void cullBlocks();

    const UiKit& kit_;
    AvatarManager& avatars_;
    std::vector<SocialFriend> friends_;
    /// Of the rows made so far; visible when ticked.
    std::vector<Image*> ticks_;
    ScrollWidget& list_;
    Connection building_;
};

/// A box with a tick in it; answers the tick.
Image& addTickBox(const UiKit& kit, Node& parent, Point centre);

} // namespace lumora
