/*
 * Builds a sideways-scrolling strip of score columns on a panel, with a fade at either end and a
 * button over the panel's lower edge. The constructor lays everything out once: panel and title,
 * then the columns with their fades, then the button. The rows must arrive ranked, since a
 * column's place number is its index plus one. After that the fades follow the list through its
 * update callback, and the button reports a tap by an event before it calls `leave`. The slide-in
 * is a separate step, for a strip that has already been put at its resting place.
 */
#include "dialogs/level/records_int.hpp"

#include "core/text/local.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/text/strings.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "ui/kit/scroll_widget.hpp"

namespace lumora {
namespace {

constexpr double RECORDS_WIDTH = 1200;
constexpr double RECORDS_HEIGHT = 490;
// Centred on x = 0, so it runs from -600 to 600. The title, the list and the fades are placed from
// its edges.
constexpr Rect PANEL{-RECORDS_WIDTH / 2, 0, RECORDS_WIDTH, RECORDS_HEIGHT};
constexpr Rect TITLE{PANEL.x, 26, RECORDS_WIDTH, 100};
// Inset by 57 on both sides, which leaves 1086 units, or a little under two and a half columns, in
// sight at once.
constexpr Rect WINDOW{PANEL.x + 57, 120, RECORDS_WIDTH - 2 * 57, 300};
// Starts 57 above the panel's foot, at 433, and reaches down to 641, so most of the plate hangs
// below the panel.
constexpr Rect BUTTON_PLATE{-300, RECORDS_HEIGHT - 57, 600, 208};
constexpr Point BUTTON{0, RECORDS_HEIGHT + 9};
// Measured before BUTTON_SCALE: 768 at half size covers 384 units of the 600 wide plate.
constexpr double BUTTON_WIDTH = 768;
constexpr double BUTTON_SCALE = 0.5;

constexpr double CONT_WIDTH = 450;
constexpr double SIDE_MARGIN = 40;
// From a column's top-left corner.
constexpr Size HIGHLIGHT{CONT_WIDTH, 290};
constexpr Point AVATAR{120, 190};
constexpr double AVATAR_SCALE = 3;
constexpr Rect HEADING{36, 8, 390, 90};
constexpr double GAP_AFTER_PLACE = 20;
constexpr Rect SCORE{226, 140, 200, 100};
// Straddles the border between two columns, four units to each side.
constexpr Rect DIVIDER{-4, 26, 8, 240};
constexpr double DIVIDER_ALPHA = 0.15;

// The fades at the field's ends are drawn as wide as their pictures, and come in over the last stretch of
// the list before its end.
constexpr double FADE_WIDTH = 184;
constexpr double FADE_IN_DISTANCE = 60;

// The panel's height and 130 more, so at the start of the slide the panel's foot is 130 above
// where its top edge will rest.
constexpr double SLIDE_DISTANCE = RECORDS_HEIGHT + 130;
constexpr double SLIDE_SECONDS = 0.5;

void addDivider(const UiKit& kit, Node& layer, double left) {
    Image& line = kit.images.uiImage(layer, assets::VLINE, Point{});
    line.setPosition(left + DIVIDER.x, DIVIDER.y);
    line.setSize(DIVIDER.width, DIVIDER.height);
    line.setTint(assets::UI_COLOR_BLUE);
    line.setAlpha(DIVIDER_ALPHA);
}

/// How strongly an end of the field fades, when `beyond` units of the list lie past it.
double fadeAlpha(double beyond) {
    // Nothing beyond gives 0, 30 units give 0.5, and 60 or more give 1. The clamp also turns a
    // negative distance into 0, as when the list is narrower than its window.
    return std::clamp(beyond / FADE_IN_DISTANCE, 0.0, 1.0);
}

} // namespace

// `kit` is kept by reference and must outlive the strip; `rows` is read only while the columns are
// built. `leave` is called unchecked on a tap, so it must not be empty.
RecordsInt::RecordsInt(const UiKit& kit, AvatarManager& avatars, const std::vector<RecordRow>& rows,
                       bool loggedIn, std::function<void()> leave)
    : Node("RecordsInt"), kit_(kit) {
    kit.panel(*this, assets::DIALOG_RECORDS, assets::DIALOG_RECORDSRECT, PANEL);
    kit.label(*this, kit.local.text(strings::DIALOG_HIGHSCORE), TITLE,
              {.size = 80, .colour = assets::UI_COLOR_BLUENLIGHT});
    addColumns(avatars, rows);
    addButton(loggedIn, std::move(leave));
}

// Takes the present y as the resting place, so the strip must be positioned first. A second call
// during the slide would take a halfway y for the resting place.
void RecordsInt::animStart(double delaySeconds) {
    const double rest = y();
    setTouchable(false);
    setY(rest - SLIDE_DISTANCE);
    // It would show through the frame while that fades in.
    setVisible(false);
    // Through the delay the strip is hidden and takes no touches. It shows when the movement
    // starts and can be touched when it ends.
    tween(SLIDE_SECONDS, ease::out)
        .y(rest)
        .delay(delaySeconds)
        .onStart([this] { setVisible(true); })
        .onComplete([this] { setTouchable(true); });
}

// Walks `left` along the list one column at a time, starting after the margin: 40, 490, 940 and so
// on. Everything in a column is placed from that value, because the three layers are shared by all
// columns.
void RecordsInt::addColumns(AvatarManager& avatars, const std::vector<RecordRow>& rows) {
    auto& list = add<ScrollWidget>(kit_, WINDOW.size(), ScrollWidget::Type::Horizontal);
    list.setPosition(WINDOW.topLeft());
    // A layer for each texture, so that twenty columns draw in three batches.
    Node& backs = list.content().add();
    Node& faces = list.content().add();
    Node& texts = list.content().add();
    double left = SIDE_MARGIN;
    for (std::size_t index = 0; index < rows.size(); ++index, left += CONT_WIDTH) {
        if (rows[index].me) {
            backs.add<Quad>(HIGHLIGHT.width, HIGHLIGHT.height, assets::UI_COLOR_MAGENTALIGHT2).setX(left);
        }
        // The line marks the border with the column before, so the first column has none.
        if (index > 0) {
            addDivider(kit_, backs, left);
        }
        Image& face = faces.adopt(avatars.getImage(rows[index].url));
        face.setPosition(left + AVATAR.x, AVATAR.y);
        face.setScale(AVATAR_SCALE);
        addTexts(texts, rows[index], index + 1, left);
    }
    // Here `left` is already past the last column. Three rows give 40 + 3 * 450 = 1390, and the
    // margin makes the content 1430 wide. The fades are added afterwards because they measure this
    // width.
    list.setContentWidth(left + SIDE_MARGIN);
    addFades(list);
}

// The fades are children of the strip and not of the list's content, so they stay at the panel's
// ends while the columns move.
void RecordsInt::addFades(ScrollWidget& list) {
    NineSlice& before = kit_.panel(*this, assets::DIALOG_RECORDS_FADE_LEFT, assets::DIALOG_RECORDS_FADERECT,
                                   {PANEL.x, 0, FADE_WIDTH, RECORDS_HEIGHT});
    NineSlice& after = kit_.panel(*this, assets::DIALOG_RECORDS_FADE_RIGHT, assets::DIALOG_RECORDS_FADERECT,
                                  {PANEL.right() - FADE_WIDTH, 0, FADE_WIDTH, RECORDS_HEIGHT});
    list.updateCallback = [&list, &before, &after] {
        // The content's x falls below zero as the list scrolls on, so -offset is what lies past
        // the left end. With a content of 1430 and a window of 1086, offset 0 leaves 344 beyond
        // the right end and none on the left; at -344 it is the other way round.
        const double offset = list.content().x();
        before.setAlpha(fadeAlpha(-offset));
        after.setAlpha(fadeAlpha(list.contentWidth() - list.size().width + offset));
    };
    // Run once by hand, so that both fades are right before the list's first update.
    list.updateCallback();
}

// Writes the place and the name side by side in one heading, and the score below. The player's own
// column differs in its colours and shows a translated word instead of a name.
void RecordsInt::addTexts(Node& layer, const RecordRow& row, std::size_t place, double left) {
    const TextStyle heading{.size = 70,
                            .colour = row.me ? assets::UI_COLOR_MAGENTA2 : assets::UI_COLOR_BLUE,
                            .hAlign = HAlign::Left,
                            .wrap = false};
    TextField& number = kit_.snugLabel(layer, std::to_string(place) + ".", HEADING.height, heading);
    number.setPosition(left + HEADING.x, HEADING.y);

    // The name gets what the number leaves of the heading. A number 60 wide takes 80 with its gap,
    // so the name starts 80 further right and has 310 of the 390 units.
    const double taken = number.width() + GAP_AFTER_PLACE;
    const std::string name =
        row.me ? kit_.local.text(strings::DIALOG_HIGHSCORE_ME) : std::string(split(row.name, ' ').front());
    kit_.label(layer, name, {number.x() + taken, HEADING.y, HEADING.width - taken, HEADING.height}, heading);
    kit_.label(layer, kit_.local.number(row.curLevScore), SCORE.moved({left, 0}),
               {.size = 86, .colour = row.me ? assets::UI_COLOR_MAGENTADARK : assets::UI_COLOR_BLUECONNECT});
}

// `loggedIn` is fixed when the strip is built: it chooses both the button's label and the event,
// and a later login does not change either.
void RecordsInt::addButton(bool loggedIn, std::function<void()> leave) {
    kit_.panel(*this, assets::DIALOG_RECORDS_BUTBACK, assets::DIALOG_RECORDS_BUTBACKRECT, BUTTON_PLATE);
    Button& button =
        loggedIn
            ? kit_.textButton(*this, "invite", kit_.local.text(strings::DIALOG_ASKMYFRIEND_BUTTON_INVITE),
                              BUTTON_WIDTH, assets::UI_COLOR_BLUECONNECT)
            : addConnectButton(kit_, *this, "login", strings::MENU_BUTTON_LOGIN, BUTTON_WIDTH);
    button.setPosition(BUTTON);
    button.setScale(BUTTON_SCALE);
    kit_.onClick(button, [this, loggedIn, leave = std::move(leave)] {
        if (loggedIn) {
            dispatch(ModalDialogInviteClick{});
        } else {
            dispatch(ModalDialogConnectClick{});
        }
        // Comes last, after the event has gone out through this node, and nothing here touches the
        // strip after it.
        leave();
    });
}

} // namespace lumora
