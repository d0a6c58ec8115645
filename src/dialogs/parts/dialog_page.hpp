#pragma once

#include "core/config/product.hpp"
#include "core/text/string_ids.hpp"
#include "dialogs/parts/dialog_buttons.hpp"
#include "ui/kit/frame_text_big.hpp"
#include "ui/kit/info_view.hpp"

#include <span>

namespace lumora {

struct ButtonLook {
    Rgb tint = assets::UI_COLOR_DIALOG_YES;
    double width = 768;
    double scale = 0.7;
    double fontSize = assets::UI_FONT_BUTTONSIZE;
};

inline constexpr ButtonLook AGREE_BUTTON{};
inline constexpr ButtonLook REFUSE_BUTTON{.tint = assets::UI_COLOR_DIALOG_NO};
/// For a dialog's only button.
inline constexpr ButtonLook MAIN_BUTTON{.width = 860, .scale = 0.8};

/// The content of one showing of a dialog, with the parts that pages are composed of. Its origin lies 25
/// units inside the frame's left edge and about 100 below the header.
class DialogPage : public Node {
public:
    using Action = std::function<void()>;

    static constexpr double DIALOG_CROPWIDTH = 1250;
    static constexpr double CENTRE_X = DIALOG_CROPWIDTH / 2;
    /// Two buttons side by side.
    static constexpr double LEFT_BUTTON_X = CENTRE_X - 280;
    static constexpr double RIGHT_BUTTON_X = CENTRE_X + 280;

    /// The most common page: a picture, a message under it, and one button.
    struct Notice {
        static constexpr Size FRAME{1300, 1426};
        static constexpr Point PICTURE{CENTRE_X, 200};
        static constexpr Rect MESSAGE{CENTRE_X - 500, 480, 1000, 300};
        static constexpr Point BUTTON{CENTRE_X, 960};
    };

    /// A box of that size, in the middle of the page's width.
    static constexpr Rect across(double top, Size size) {
        return {CENTRE_X - size.width / 2, top, size.width, size.height};
    }

    explicit DialogPage(const UiKit& kit) : kit_(kit) {}

    Button& addButton(std::string_view name, std::string_view captionId, Point centre, const ButtonLook& look,
                      Action action);
    /// Without the click, and with nothing to do until it is given a listener.
    Button& addSilentButton(std::string_view name, std::string_view captionId, Point centre,
                            const ButtonLook& look);
    /// The notice's button, named "continue", moved down by `drop`.
    Button& addContinueButton(Action action, double drop = 0);
    FrameTextBig& addText(std::string_view text, const Rect& area, std::string_view title = {});
    InfoView& addInfo(std::string_view text, const Rect& area, InfoView::Type type = InfoView::TYPE_BASIC);
    /// One of the hero's clips, in a loop.
    void addHero(std::string_view clip, Point centre, double scale);
    /// A tilted heart with a number on it.
    void addHeart(std::string_view label, Point centre);
    /// A product as the notice's picture, with its extras beside it. Answers how much lower the rest must go.
    double addProduct(ProductAmount product, std::span<const ProductAmount> extras = {});
    void addPrize(ProductId id, std::string_view amount, Point centre, double scale);

private:
    const UiKit& kit_;
};

/// A white one, to set a picture off.
void addDisc(Node& parent, Point centre, double radius);
/// The ring that turns while a dialog waits.
Image& addSpinner(const UiKit& kit, Node& parent, Point centre);

} // namespace lumora
