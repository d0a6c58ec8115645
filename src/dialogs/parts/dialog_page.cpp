/*
 * Supplies the parts that dialogs put on their pages. Each method adds a node to the page, or to a
 * given parent, and places it in that node's coordinates. Parts added later lie in front, so the
 * order of the calls matters where they overlap. Texts, buttons and pictures are made through the
 * kit, which must outlive the page.
 */
#include "dialogs/parts/dialog_page.hpp"

#include "core/text/local.hpp"
#include "display/plain_shapes.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "ui/kit/product_multi_view.hpp"
#include "ui/kit/product_view.hpp"

#include <numbers>

namespace lumora {
namespace {

constexpr double HEART_TILT = 0.3;
constexpr double HEART_SCALE = 0.85;
// Centred 8 units above the heart's own middle.
constexpr Rect HEART_LABEL = centredOn({0, -8}, {170, 130});
constexpr TextStyle HEART_STYLE{.size = 100, .wrap = false};

constexpr double SPINNER_SCALE = 0.5;
constexpr double SPINNER_TURN_SECONDS = 3;

ProductMultiView::Item itemOf(ProductAmount amount) {
    return {assets::boosterIcon(amount.id), std::to_string(amount.qty)};
}

} // namespace

Button& DialogPage::addButton(std::string_view name, std::string_view captionId, Point centre,
                              const ButtonLook& look, Action action) {
    Button& button = addSilentButton(name, captionId, centre, look);
    kit_.onClick(button, std::move(action));
    return button;
}

Button& DialogPage::addSilentButton(std::string_view name, std::string_view captionId, Point centre,
                                    const ButtonLook& look) {
    Button& button =
        kit_.textButton(*this, name, kit_.local.text(captionId), look.width, look.tint, look.fontSize);
    button.setPosition(centre);
    button.setScale(look.scale);
    return button;
}

// `drop` is meant to be what `addProduct` answered; the message and the frame's height must grow
// by the same amount to keep the page in proportion.
Button& DialogPage::addContinueButton(Action action, double drop) {
    return addButton("continue", strings::DIALOG_BUTTON_CONTINUE, Notice::BUTTON + Point{0, drop},
                     MAIN_BUTTON, std::move(action));
}

FrameTextBig& DialogPage::addText(std::string_view text, const Rect& area, std::string_view title) {
    auto& frame = add<FrameTextBig>(kit_, text, title, area.size());
    frame.setPosition(area.topLeft());
    return frame;
}

InfoView& DialogPage::addInfo(std::string_view text, const Rect& area, InfoView::Type type) {
    auto& info = add<InfoView>(kit_, text, area.size(), type);
    info.setPosition(area.topLeft());
    return info;
}

void DialogPage::addHero(std::string_view clip, Point centre, double scale) {
    // There may be no clip to play; the page then simply goes without its hero.
    if (AnimSprite* hero = kit_.loop(*this, clip, centre)) {
        hero->setScale(scale);
    }
}

void DialogPage::addHeart(std::string_view label, Point centre) {
    // Picture and label hang on one node, so that they tilt together around the heart's centre.
    Node& heart = add();
    heart.setPosition(centre);
    heart.setRotation(HEART_TILT);
    kit_.picture(heart, assets::DIALOG_HEART, {}, HEART_SCALE);
    kit_.label(heart, label, HEART_LABEL, HEART_STYLE);
}

// A product alone becomes a single picture and needs no more room, so the answer is 0. With extras
// it leads a row, followed by them in their given order, and the row tells its additional height.
double DialogPage::addProduct(ProductAmount product, std::span<const ProductAmount> extras) {
    if (extras.empty()) {
        addPrize(product.id, std::to_string(product.qty), Notice::PICTURE, 1);
        return 0;
    }
    std::vector items{itemOf(product)};
    std::ranges::transform(extras, std::back_inserter(items), itemOf);
    auto& row = add<ProductMultiView>(kit_, items);
    row.setPosition(Notice::PICTURE);
    return row.extraHeight();
}

void DialogPage::addPrize(ProductId id, std::string_view amount, Point centre, double scale) {
    auto& view = add<ProductView>(kit_, assets::boosterIcon(id), amount);
    view.setPosition(centre);
    view.setScale(scale);
}

void addDisc(Node& parent, Point centre, double radius) {
    auto& disc = parent.add<Image>(roundedShape(radius).texture);
    // Without this, `centre` would place the picture's corner and not its middle.
    disc.centrePivot();
    disc.setPosition(centre);
}

Image& addSpinner(const UiKit& kit, Node& parent, Point centre) {
    Image& ring = kit.picture(parent, assets::DIALOG_CONNECT_ANIM, centre, SPINNER_SCALE);
    ring.setName("spinner");
    ring.setTint(assets::UI_COLOR_MAGENTADARK);
    // A full turn ends at the angle where it began, so the repeats join without a jump.
    ring.tween(SPINNER_TURN_SECONDS).rotation(2 * std::numbers::pi).forever();
    return ring;
}

} // namespace lumora
