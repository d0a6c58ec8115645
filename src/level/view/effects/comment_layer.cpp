/*
 * Shows short messages that grow, rise and fade by themselves. An event leads to show, which
 * builds the node, fits its text, puts a shade behind it and adds it to shown_; update then moves
 * all entries by the frame's step and removes those that have faded. Several can be on screen at
 * once.
 */
#include "level/view/effects/comment_layer.hpp"

#include "core/text/local.hpp"
#include "resources/animation/truncated_rgb.hpp"

namespace lumora {
namespace {

constexpr Rgb SHUFFLE_COLOUR = 0xFFFFC0;
constexpr double LIFE = 800;
// Over that life.
constexpr double RISE = 100;
constexpr double GROWTH = 0.5;

/// Leaves room for the last of the swelling, while the words fade.
constexpr double WIDEST = DESIGN_WIDTH * 0.95;
constexpr double FADE_PER_FRAME = 0.25;
constexpr double UNSEEN = 0.002;

constexpr double SHADE_SOFTNESS = 110;
constexpr double SHADE_MARGIN = 70;
constexpr double SHADE_ALPHA = 0.85;

} // namespace

CommentLayer::CommentLayer(const UiKit& ui)
    : Node("CommentLayer"), ui_(ui), shade_(roundedShape(SHADE_SOFTNESS, SHADE_SOFTNESS)) {
    setTouchable(false);
}

void CommentLayer::update(FrameTime time) {
    const double share = time.step / LIFE;
    for (auto& [node, life] : shown_) {
        // A step of 16 is 0.02 of the life, which adds 0.01 to the scale and lifts the node by 2.
        life -= share;
        node->setScale(node->scaleY() + GROWTH * share);
        node->setY(node->y() - RISE * share);
        // The target stays near 1 for long and then drops: 0.94 at half the life, 0 at its end and
        // negative after it, which carries the eased alpha down past UNSEEN.
        node->setAlpha(std::lerp(node->alpha(), 1 - std::pow(1 - life, 4), FADE_PER_FRAME));
        if (node->alpha() <= UNSEEN) {
            // Marked here and erased after the loop, since erasing inside it would upset the
            // iteration.
            std::exchange(node, nullptr)->remove();
        }
    }
    std::erase_if(shown_, [](const Shown& shown) { return shown.node == nullptr; });
}

void CommentLayer::hear(const event::Comment& comment) {
    show(strings::id(strings::LEVEL_SCORE_COMMENT, comment.number),
         truncatedRgb(assets::SCORE_COMMENT_COLOR[comment.number]));
}

void CommentLayer::hear(const event::Shuffled& /*shuffled*/) {
    show(strings::LEVEL_SHUFFLE_COMMENT, SHUFFLE_COLOUR);
}

void CommentLayer::show(std::string_view textId, Rgb colour) {
    Node& node = ui_.images.gemImageScoreComment(*this, ui_.local.text(textId) + "!", colour);
    // The first child must be a text field, or the cast throws.
    auto& words = dynamic_cast<TextField&>(*node.children().front());
    // A long text is set smaller, or it would swell past the edges of the screen.
    const double fit = std::min(WIDEST / (words.textBounds().width * (node.scaleX() + GROWTH)), 1.0);
    // At most 1, so short words keep their size.
    words.setScale(fit);
    words.setPosition(words.position() * fit);
    addShade(node, {words.textBounds().width * fit, words.textBounds().height * fit});
    node.setPosition(DESIGN_CENTRE);
    node.setAlpha(0);
    shown_.push_back({&node});
}

void CommentLayer::addShade(Node& comment, Size text) const {
    // Leaves 140 free on the left and right of the words, and 70 above and below.
    auto& shade = comment.add<NineSlice>(shade_.texture, shade_.centre, text.width + 4 * SHADE_MARGIN,
                                         text.height + 2 * SHADE_MARGIN);
    shade.centrePivot();
    shade.setTint(assets::TUTORIAL_BACK_COLOR);
    shade.setAlpha(SHADE_ALPHA);
    shade.sendToBack();
}

} // namespace lumora
