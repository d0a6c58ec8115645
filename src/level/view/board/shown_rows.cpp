/*
 * Derives the offset and opacity of scrolling rows from the timeline, without state of its own.
 */
#include "level/view/board/shown_rows.hpp"

#include "display/easing.hpp"

namespace lumora {

double ShownRows::lag() const {
    return scroll_ ? -first() * (1 - ease::cosInOut(shareOf(scroll_->span, play_))) : 0;
}

double ShownRows::alpha(int y) const {
    if (!scroll_) {
        return 1;
    }
    if (y < 0) {
        return 1 - shareOf(scroll_->rowFades[std::max(y - first(), 0)], play_);
    }
    // With two rows leaving, the last two rows of the field get 0 and 1.
    const int arrival = y - (rules::FIELD_SIZE_H + first());
    if (arrival < 0) {
        return 1;
    }
    return arrival < std::ssize(scroll_->rowFades) ? shareOf(scroll_->rowFades[arrival], play_) : 0;
}

} // namespace lumora
