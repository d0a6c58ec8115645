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
constexpr double SHADOW_REACH = 70;
constexpr double TITLE_HEIGHT = 180;
constexpr double MAX_MESSAGE_HEIGHT = 1000;
constexpr double ENTRY_HEIGHT = 136;
constexpr double ENTRY_GAP = 20;
constexpr double BUTTON_RADIUS = 52;
constexpr double BUTTON_HEIGHT = 160;
constexpr double BUTTON_WIDTH = 492;
constexpr double BUTTON_RIM = 6;
constexpr double BUTTON_LIP = 12;
constexpr double CAPTION_MARGIN = 36;

constexpr Rgb VIOLET = 0x8A3FD1;
constexpr Rgb DEEP_VIOLET = 0x3A1A66;
constexpr Rgb PALE_VIOLET = 0xEADCF5;
constexpr Rgb CREAM = 0xFFF8EC;
constexpr Rgb GREEN = 0x3CC926;
constexpr Rgb BLUE = 0x27A7EC;

constexpr TextStyle TITLE{.size = 96, .wrap = false};
constexpr TextStyle MESSAGE{.size = 72, .colour = DEEP_VIOLET};
constexpr TextStyle CAPTION{.size = 80, .wrap = false};
constexpr TextStyle ENTRY{.size = 68, .wrap = false};

constexpr double SHADE_ALPHA = 0.6;
constexpr double OPENING_SECONDS = 0.22;
constexpr double OPENING_SCALE = 0.85;
constexpr double ENTRY_PRESSED_SCALE = 0.97;

NineSlice& addPlate(Node& parent, const StretchableShape& shape, const Rect& area, Rgb colour) {
    auto& plate = parent.add<NineSlice>(shape.texture, shape.centre, area.width, area.height);
    plate.setPosition(area.topLeft());
    plate.setTint(colour);
    return plate;
}

} // namespace

Sheet::Sheet(std::string_view name, Size stage, Font font)
    : Node(name),
      font_(std::move(font)),
      cardShape_(roundedShape(CARD_RADIUS)),
      buttonShape_(roundedShape(BUTTON_RADIUS)),
      shade_(add<Quad>(stage.width, stage.height, BLACK)),
      card_(add().add("card")),
      backing_(card_.add()) {
    card_.parent()->setMatrix(Viewport::fitting(stage).toStage());
}

void Sheet::addTitle(std::string_view title) {
    if (title.empty()) {
        return;
    }
    // Cut off below, so that only its upper corners are round.
    addPlate(card_, cardShape_, {0, 0, WIDTH, 2 * TITLE_HEIGHT}, VIOLET)
        .setClip(Rect{0, 0, WIDTH, TITLE_HEIGHT});
    auto& text = card_.add<TextField>(font_, Size{INNER_WIDTH, TITLE_HEIGHT}, title, TITLE);
    text.setName("title");
    text.setX(PADDING);
    filled_ = TITLE_HEIGHT;
}

void Sheet::addMessage(std::string_view message) {
    auto& text = card_.add<TextField>(font_, Size{INNER_WIDTH, MAX_MESSAGE_HEIGHT}, message, MESSAGE);
    const Rect block = text.textBounds();
    text.setName("message");
    text.setPosition(PADDING, filled_ + PADDING - block.y);
    filled_ += PADDING + block.height;
}

void Sheet::addEntries(const std::vector<std::string>& entries) {
    filled_ += PADDING - ENTRY_GAP;
    for (const auto& entry : entries) {
        const std::size_t index = entries_.size();
        auto& button = addButton("entry" + std::to_string(index),
                                 {PADDING, filled_ + ENTRY_GAP, INNER_WIDTH, ENTRY_HEIGHT}, PALE_VIOLET);
        button.addCaption(font_, entry, ENTRY);
        button.setPressedScale(ENTRY_PRESSED_SCALE);
        button.onTap([this, index] { select(index); });
        entries_.push_back(&button);
        filled_ += ENTRY_GAP + ENTRY_HEIGHT;
    }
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
    const Rect face = Rect{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT - BUTTON_LIP}.grown(-BUTTON_RIM);
    addPlate(button.face(), buttonShape_, face, colour);
    addPlate(button.face(), buttonShape_, face, mix(colour, WHITE, 0.25))
        .setClip(Rect{0, 0, face.width, face.height / 2});

    auto& caption = button.addCaption(font_, label, CAPTION);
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
    addPlate(backing_, roundedShape(CARD_RADIUS + CARD_RIM), area.grown(CARD_RIM), DEEP_VIOLET);
    addPlate(backing_, cardShape_, area, CREAM);

    card_.setPivot(area.centre());
    card_.setPosition(DESIGN_CENTRE);
    card_.setScale(OPENING_SCALE);
    card_.tween(OPENING_SECONDS, ease::outBack).scale(1);
    shade_.setAlpha(0);
    shade_.tween(OPENING_SECONDS).alpha(SHADE_ALPHA);
}

} // namespace lumora
