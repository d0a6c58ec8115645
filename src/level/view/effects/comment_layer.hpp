#pragma once

#include "display/plain_shapes.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The words that swell and rise from the middle of the screen: praise for a long cascade, the friends' help,
/// and the news of a shuffle.
class CommentLayer final : public Node {
public:
    explicit CommentLayer(const UiKit& ui);

    void update(FrameTime time);
    void hear(const event::Comment& comment);
    void hear(const event::Shuffled& shuffled);

private:
    struct Shown {
        Node* node;
        /// From 1 down to 0, and on until the words have faded.
        double life = 1;
    };

    void show(std::string_view textId, Rgb colour);
    void addShade(Node& comment, Size text) const;

    const UiKit& ui_;
    /// Lies behind the words, which would be lost among the gems.
    StretchableShape shade_;
    std::vector<Shown> shown_;
};

} // namespace lumora
