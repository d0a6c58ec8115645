/*
 * Puts a title and a body text inside a FrameBig. Every change of the title ends in placeBody,
 * which gives the body whatever height the title's gap leaves in the box.
 */
#include "ui/kit/frame_text_big.hpp"

namespace lumora {
namespace {

constexpr double SIDE_MARGIN = 60;
constexpr double TITLE_TOP = 42;
constexpr double TITLE_PADDING = 30;
constexpr double BODY_TOP = 30;
constexpr double BODY_BOTTOM = 40;
constexpr double GAP_WITH_TITLE = 120;
constexpr double GAP_WITHOUT_TITLE = 12;
constexpr TextStyle TITLE_STYLE{.size = 90, .colour = assets::UI_COLOR_MAGENTADARK, .balance = true};
constexpr TextStyle BODY_STYLE{.size = 76, .colour = assets::UI_COLOR_TEXT_INK, .balance = true};

} // namespace

FrameTextBig::FrameTextBig(const UiKit& kit, std::string_view text, std::string_view title, Size size,
                           bool useSide, double heightTitle)
    : frame_(add<FrameBig>(kit, size, useSide)),
      title_(
          kit.label(*this, title,
                    {SIDE_MARGIN, TITLE_TOP, size.width - 2 * SIDE_MARGIN, TITLE_STYLE.size + TITLE_PADDING},
                    TITLE_STYLE)),
      body_(kit.label(*this, text, {}, BODY_STYLE)) {
    setTouchable(false);
    setTitle(title);
    // This overrides the usual gap that setTitle has just applied, so it must come after it. A
    // heightTitle of 60 makes the title field 90 high, and the body starts at 120 rather than 150.
    if (heightTitle != 0) {
        setTitleSize(heightTitle);
        setTitleHeight(heightTitle + TITLE_PADDING);
        placeBody(title.empty() ? GAP_WITHOUT_TITLE : title_.size().height);
    }
}

void FrameTextBig::setTitle(std::string_view title) {
    title_.setText(title);
    title_.setVisible(!title.empty());
    placeBody(title.empty() ? GAP_WITHOUT_TITLE : GAP_WITH_TITLE);
}

void FrameTextBig::setMaxLines(int lines) {
    TextStyle style = body_.style();
    style.maxLines = lines;
    body_.setStyle(style);
}

void FrameTextBig::placeBody(double titleGap) {
    const Size box = frame_.size();
    body_.setPosition(SIDE_MARGIN, titleGap + BODY_TOP);
    // The height depends on the position set just above. With a gap of 120 in a box 800 high, the
    // body starts at 150 and is 610 high.
    body_.setSize(box.width - 2 * SIDE_MARGIN, box.height - body_.y() - BODY_BOTTOM);
}

} // namespace lumora
