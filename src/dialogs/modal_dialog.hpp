#pragma once

#include "display/handle.hpp"
#include "display/node.hpp"
#include "platform/clock.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace lumora {

class DialogPage;
class ModalDialog;
struct UiKit;

struct DialogShowOptions {
    /// Without its close button, a dialog ignores the back key too.
    bool hideButtonHide = false;
    bool withoutAnimation = false;
    /// Only fades, in and out.
    bool withoutAnimationScale = false;
    bool sound = false;
    /// Seconds before anything is seen.
    double delay = 0;
};

struct DialogEventData {
    ModalDialog* dialog = nullptr;
    std::string dialogName;
    double dialogDelay = 0;
    bool dialogUseAnimation = true;
};

/// Bubbles from every `show`, also that of a dialog which is open already.
struct ModalDialogShow : DialogEventData {
    static constexpr std::string_view NAME = "ModalDialogShow";
};

/// Bubbles once from every closing, after the dialog's own events.
struct ModalDialogHide : DialogEventData {
    static constexpr std::string_view NAME = "ModalDialogHide";
};

/// What all dialogs share: the frame with its title and close button, and the way in and out. A dialog is
/// added once to the dialog layer, whose origin is the middle of the screen, and is attached only while it is
/// open. Each showing has a page of its own; whatever is tied to that page's life ends with the showing.
///
/// A dialog decides nothing. It reports the player's choice by a bubbling event, and then closes.
class ModalDialog : public Node {
public:
    static constexpr double DIALOG_WIDTH = 1300;
    static constexpr double DIALOG_HEIGHT = 1300;
    static constexpr double DIALOG_HEADERSIZE = 290;
    static constexpr Rgb DIALOG_BUTTON_COLOR = 0xF010D0;

    /// From `show` until `hide`, even while another dialog covers it.
    [[nodiscard]] bool isOpen() const { return phase_ != Phase::Closed; }
    /// It has finished opening, and has not begun to close.
    [[nodiscard]] bool takesInput() const { return phase_ == Phase::Open; }

    /// Closes at once, and says so as its close button would. Does nothing to a closed dialog.
    void hide();
    /// For the dialog on top. Swallowed unless it takes input and has a close button.
    void backKeyPressed();

    /// From `show` until a result has been presented, and an advert may come.
    [[nodiscard]] Millis animationDelay() const { return animationDelay_; }

    /// Lets the level tester answer this dialog. `iteration` tells its finished runs of the current series.
    void answerByTester(std::function<int()> iteration) { testerIteration_ = std::move(iteration); }

protected:
    enum class ViewMode { Standard, Fullscreen };

    struct Frame {
        std::string title;
        Size size{DIALOG_WIDTH, DIALOG_HEIGHT};
        /// How far below the middle of the screen it stands.
        double drop = 0;
        ViewMode mode = ViewMode::Standard;
    };

    ModalDialog(std::string_view name, const UiKit& kit);

    [[nodiscard]] const UiKit& kit() const { return kit_; }
    [[nodiscard]] std::string text(std::string_view stringId) const;

    /// Starts a showing, in place of any that is running. Fill the page, and then call `show`.
    DialogPage& newPage();
    void show(const Frame& frame, const DialogShowOptions& options = {});
    /// Lies under the frame, has its origin at the frame's middle, and opens and closes with it.
    [[nodiscard]] Node& underlay() { return *underlay_; }
    void setAnimationDelay(Millis delay) { animationDelay_ = delay; }

    /// Closes with the click and the animation.
    void closeButtonClick();
    /// The same, for a button that has played its click.
    void startClosing();
    /// Closes at once without `beforeHide`: the dialog has reported another outcome.
    void hideQuietly();

    /// The usual answer to a button: the event, and then `hide`.
    template <Event E>
    void hideWith(const E& outcome) {
        dispatch(outcome);
        hide();
    }

    /// For an outcome that takes the place of the dialog's own closing event.
    template <Event E>
    void leaveWith(const E& outcome) {
        dispatch(outcome);
        hideQuietly();
    }

    /// The opening has ended, and the level tester is on.
    virtual void testerStep(int /*iteration*/) {}
    virtual void soundOpenPlay();
    virtual void beforeHide() {}
    virtual void afterHide() {}

private:
    /// `Leaving` lasts while the closing event is heard.
    enum class Phase { Closed, Opening, Open, Closing, Leaving };

    void buildFrame(const Frame& frame);
    void startOpening();
    void afterDelay(std::function<void()> action);
    void enter(Phase phase);
    void enableAll();
    [[nodiscard]] DialogEventData eventData();

    const UiKit& kit_;
    /// What the animations scale and fade; it holds everything of one showing.
    Handle<Node> window_;
    Handle<Node> underlay_;
    Handle<Node> page_;
    DialogShowOptions options_;
    Phase phase_ = Phase::Closed;
    Lifetime opening_;
    Millis animationDelay_ = 500;
    std::function<int()> testerIteration_;
};

} // namespace lumora
