/*
 * Lays out a dialog card as a stack: the add methods place their nodes below `filled_`, the height
 * used so far, and move it down past them. The title goes first because it sets that height
 * outright, and addButtons goes last, since frameAndShow needs the final height to draw the
 * backing, centre the card and start its opening. Taps on entries change `selected_` and the
 * tints, while the answer buttons emit `answered` and leave the closing of the sheet to the
 * listener.
 */
#include "standins/device/sheet.hpp"

#include "display/nine_slice.hpp"
#include "display/viewport.hpp"

namespace lumora {
namespace {

constexpr double WIDTH = 1160;
constexpr double PADDING = 64;
constexpr double INNER_WIDTH = WIDTH - 2 * PADDING;
constexpr double CARD_RADIUS = 64;
constexpr double CARD_RIM = 12;
constexpr double GOLD_RIM = 10;
constexpr double BAND_SHINE = 0.18;
constexpr double SHADOW_REACH = 70;
constexpr double TITLE_HEIGHT = 180;
constexpr double TITLE_GLOSS_HEIGHT = 66;
constexpr double GLOSS_GAP = 36;
constexpr double MAX_MESSAGE_HEIGHT = 1000;
constexpr double ENTRY_HEIGHT = 136;
constexpr double ENTRY_GAP = 20;
constexpr double BUTTON_RADIUS = 52;
constexpr double BUTTON_HEIGHT = 160;
// Two buttons and the card's paddings leave a gap between the buttons of 1160 - 2 * 64 - 2 * 492 =
// 48.
constexpr double BUTTON_WIDTH = 492;
constexpr double BUTTON_RIM = 6;
constexpr double BUTTON_LIP = 12;
constexpr double CAPTION_MARGIN = 36;

constexpr Rgb VIOLET = 0x8A3FD1;
constexpr Rgb DEEP_VIOLET = 0x3A1A66;
constexpr Rgb PALE_VIOLET = 0xEADCF5;
constexpr Rgb MUTED_VIOLET = 0x76589A;
constexpr Rgb CREAM = 0xFFF8EC;
// The rims of the game's own dialogs.
constexpr Rgb GOLD = 0xF0A020;
constexpr Rgb DEEP_GOLD = 0x6E2F0E;
constexpr Rgb GREEN = 0x3CC926;
constexpr Rgb BLUE = 0x27A7EC;

constexpr TextStyle TITLE{.size = 96, .wrap = false};
constexpr TextStyle TITLE_GLOSS{.size = 52, .colour = PALE_VIOLET, .wrap = false};
constexpr TextStyle MESSAGE{.size = 66, .colour = DEEP_VIOLET, .balance = true};
constexpr TextStyle MESSAGE_GLOSS{.size = 58, .colour = MUTED_VIOLET, .balance = true};
constexpr TextStyle CAPTION{.size = 80, .wrap = false};
constexpr TextStyle ENTRY{.size = 58, .wrap = false};

// The game's own dialogs dim what lies behind them so, and the bands beside the stage with it.
constexpr Rgb SHADE = 0x400050;
constexpr double SHADE_ALPHA = 0.5;
/// Of the stage's size, all round it, so that the dimming reaches the window's edges however wide it is.
constexpr double SHADE_REACH = 2;
constexpr double OPENING_SECONDS = 0.22;
constexpr double OPENING_SCALE = 0.85;
constexpr double ENTRY_PRESSED_SCALE = 0.97;

/// The player's language first, and the English after it; the English alone where there is nothing else.
std::pair<std::string_view, std::string_view> inReadingOrder(std::string_view english,
                                                             std::string_view gloss) {
    // "Yes" without a gloss gives ("Yes", ""), and with the gloss "Да" it gives ("Да", "Yes"), so
    // callers need only test the second for a smaller line.
    return gloss.empty() ? std::pair{english, gloss} : std::pair{gloss, english};
}

NineSlice& addPlate(Node& parent, const StretchableShape& shape, const Rect& area, Rgb colour) {
    auto& plate = parent.add<NineSlice>(shape.texture, shape.centre, area.width, area.height);
    plate.setPosition(area.topLeft());
    plate.setTint(colour);
    return plate;
}

} // namespace

Sheet::Sheet(std::string_view name, Size stage, Fonts fonts)
    : Node(name),
      fonts_(std::move(fonts)),
      cardShape_(roundedShape(CARD_RADIUS)),
      buttonShape_(roundedShape(BUTTON_RADIUS)),
      shade_(add<Quad>(stage.width * (1 + 2 * SHADE_REACH), stage.height * (1 + 2 * SHADE_REACH), SHADE)),
      card_(add().add("card")),
      backing_(card_.add()) {
    // The fitting goes on the card's parent, which leaves the card's own pivot, position and scale
    // free for centring and for the opening tween.
    card_.parent()->setMatrix(Viewport::fitting(stage).toStage());
    shade_.setPosition(-stage.width * SHADE_REACH, -stage.height * SHADE_REACH);
    shade_.setBackdrop(true);
    if (!fonts_.plain) {
        fonts_.plain = fonts_.script;
    }
}

void Sheet::addTitle(std::string_view title, std::string_view gloss) {
    // Without a title there is no band, even if a gloss is given, and `filled_` stays 0, so what
    // follows starts one padding below the card's upper edge.
    if (title.empty()) {
        return;
    }
    const auto [first, second] = inReadingOrder(title, gloss);
    const double height = TITLE_HEIGHT + (second.empty() ? 0 : TITLE_GLOSS_HEIGHT);
    // Cut off below, so that only its upper corners are round; the lighter upper half is its shine.
    for (const auto& [share, colour] : {std::pair{1.0, VIOLET}, {0.5, mix(VIOLET, WHITE, BAND_SHINE)}}) {
        // The plate is twice as tall as the band, so that its lower round corners fall outside the
        // clip. With a gloss the band is 246 high, the plate 492, and the shine ends at 123.
        addPlate(card_, cardShape_, {0, 0, WIDTH, 2 * height}, colour)
            .setClip(Rect{0, 0, WIDTH, height * share});
    }
    auto& text = card_.add<TextField>(fonts_.script, Size{INNER_WIDTH, TITLE_HEIGHT}, first, TITLE);
    text.setName("title");
    text.setX(PADDING);
    if (!second.empty()) {
        auto& glossText =
            card_.add<TextField>(fonts_.plain, Size{INNER_WIDTH, TITLE_GLOSS_HEIGHT}, second, TITLE_GLOSS);
        glossText.setName("titleGloss");
        glossText.setPosition(PADDING, TITLE_HEIGHT - TITLE_GLOSS_HEIGHT / 3);
    }
    filled_ = height;
}

void Sheet::addMessage(std::string_view message, std::string_view gloss) {
    const auto [first, second] = inReadingOrder(message, gloss);
    // The right side is evaluated first, so addText still sees the old `filled_`; afterwards it
    // marks the lower edge of the text.
    filled_ += PADDING + addText(first, MESSAGE, "message");
    if (!second.empty()) {
        auto& rule = card_.add<Quad>(INNER_WIDTH / 3, 4, PALE_VIOLET);
        rule.setPosition(PADDING + INNER_WIDTH / 3, filled_ + GLOSS_GAP / 2);
        // addText starts a full padding below `filled_`, so the difference is taken off
        // beforehand. From 500 this goes back to 472, and the text begins at 472 + 64 = 536, which
        // is GLOSS_GAP below the first.
        filled_ += GLOSS_GAP - PADDING;
        filled_ += PADDING + addText(second, MESSAGE_GLOSS, "messageGloss");
    }
}

double Sheet::addText(std::string_view text, const TextStyle& style, std::string_view name) {
    auto& field = card_.add<TextField>(fonts_.plain, Size{INNER_WIDTH, MAX_MESSAGE_HEIGHT}, text, style);
    const Rect block = field.textBounds();
    field.setName(name);
    // The text may begin below the top of its field. Subtracting that offset puts the text itself,
    // not the field, one padding below what is filled.
    field.setPosition(PADDING, filled_ + PADDING - block.y);
    return block.height;
}

void Sheet::addEntries(const std::vector<std::string>& entries, const std::vector<std::string>& glosses) {
    // Each entry puts a gap above itself, so one gap is taken off the padding here: 44 + 20 gives
    // 64. Three entries move `filled_` by 44 + 3 * 156 = 512.
    filled_ += PADDING - ENTRY_GAP;
    for (const auto& entry : entries) {
        const std::size_t index = entries_.size();
        auto& button = addButton("entry" + std::to_string(index),
                                 {PADDING, filled_ + ENTRY_GAP, INNER_WIDTH, ENTRY_HEIGHT}, PALE_VIOLET);
        // The glosses may be fewer than the entries or have empty places; such an entry shows its
        // own text alone.
        const bool glossed = index < glosses.size() && !glosses[index].empty();
        auto& caption =
            button.addCaption(fonts_.plain, glossed ? glosses[index] + "  \u00B7  " + entry : entry, ENTRY);
        caption.setSize(INNER_WIDTH - 2 * CAPTION_MARGIN, ENTRY_HEIGHT);
        caption.setX(CAPTION_MARGIN);
        button.setPressedScale(ENTRY_PRESSED_SCALE);
        button.onTap([this, index] { select(index); });
        entries_.push_back(&button);
        filled_ += ENTRY_GAP + ENTRY_HEIGHT;
    }
    // Brings the tints into step with selectedEntry; with no entries it only sets `selected_` to
    // 0.
    select(0);
}

void Sheet::addButtons(std::string_view affirmative, std::string_view negative) {
    filled_ += PADDING;
    if (negative.empty()) {
        addAnswerButton(true, affirmative, (WIDTH - BUTTON_WIDTH) / 2);
    } else {
        addAnswerButton(false, negative, PADDING);
        addAnswerButton(true, affirmative, WIDTH - PADDING - BUTTON_WIDTH);
    }
    filled_ += BUTTON_HEIGHT + PADDING;
    frameAndShow();
}

void Sheet::addAnswerButton(bool affirmative, std::string_view label, double x) {
    const Rgb colour = affirmative ? GREEN : BLUE;
    auto& button = addButton(affirmative ? "yes" : "no", {x, filled_, BUTTON_WIDTH, BUTTON_HEIGHT},
                             mix(colour, BLACK, 0.5));
    // The darker button shows round this smaller face, by 6 at the top and sides but by 6 + 12 =
    // 18 at the bottom, which makes it look raised.
    const Rect face = Rect{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT - BUTTON_LIP}.grown(-BUTTON_RIM);
    addPlate(button.face(), buttonShape_, face, colour);
    addPlate(button.face(), buttonShape_, face, mix(colour, WHITE, 0.25))
        .setClip(Rect{0, 0, face.width, face.height / 2});

    auto& caption = button.addCaption(fonts_.script, label, CAPTION);
    caption.setSize(BUTTON_WIDTH - 2 * CAPTION_MARGIN, BUTTON_HEIGHT - BUTTON_LIP);
    caption.setX(CAPTION_MARGIN);
    button.onTap([this, affirmative] { answered.emit(affirmative); });
}

Button& Sheet::addButton(std::string_view name, const Rect& area, Rgb colour) {
    auto& button = card_.add<Button>(buttonShape_.texture, buttonShape_.centre);
    button.setName(name);
    button.setSize(area.width, area.height);
    button.setPosition(area.topLeft());
    button.setTint(colour);
    return button;
}

void Sheet::select(std::size_t entry) {
    selected_ = entry;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        entries_[index]->setTint(index == entry ? VIOLET : PALE_VIOLET);
        entries_[index]->caption()->setTint(index == entry ? WHITE : DEEP_VIOLET);
    }
}

void Sheet::frameAndShow() {
    const Rect area{0, 0, WIDTH, filled_};
    const auto shadowShape = roundedShape(CARD_RADIUS + SHADOW_REACH, 2 * SHADOW_REACH);
    auto& shadow = addPlate(backing_, shadowShape, area.grown(SHADOW_REACH), BLACK);
    shadow.setY(shadow.y() + SHADOW_REACH / 3);
    const double outer = CARD_RIM + GOLD_RIM;
    // The plates go from the largest to the smallest, so that each leaves only a ring of the one
    // before in view: 4 of deep gold, 6 of gold, 6 of a paler gold and 6 of deep gold round the
    // cream. The radius grows by as much as the area, which keeps the rims even at the corners.
    addPlate(backing_, roundedShape(CARD_RADIUS + outer), area.grown(outer), DEEP_GOLD);
    addPlate(backing_, roundedShape(CARD_RADIUS + outer - 4), area.grown(outer - 4), GOLD);
    addPlate(backing_, roundedShape(CARD_RADIUS + CARD_RIM), area.grown(CARD_RIM),
             mix(GOLD, WHITE, BAND_SHINE * 2));
    addPlate(backing_, roundedShape(CARD_RADIUS + CARD_RIM / 2), area.grown(CARD_RIM / 2), DEEP_GOLD);
    addPlate(backing_, cardShape_, area, CREAM);

    // With its pivot at the centre, the card sits in the middle whatever its height, and grows
    // from there as it opens.
    card_.setPivot(area.centre());
    card_.setPosition(DESIGN_CENTRE);
    card_.setScale(OPENING_SCALE);
    card_.tween(OPENING_SECONDS, ease::outBack).scale(1);
    shade_.setAlpha(0);
    shade_.tween(OPENING_SECONDS).alpha(SHADE_ALPHA);
}

} // namespace lumora
