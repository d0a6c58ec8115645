/*
 * Plays a story scene as a chain of sliding pictures that ends in a "continue" button.
 * startNextPage drives the chain: it is called by begin, by each tap on the backdrop and by the
 * end of a slide that no tap has overtaken. After the last page the button takes over, and its
 * click runs leave, which fades the scene out, and then hide, which removes it. The back key is
 * held from the constructor to the destructor.
 */
#include "flow/story/cut_scene.hpp"

#include "core/entry/back_key.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "dialogs/modal_dialog.hpp"
#include "resources/animation/anim_manager.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

// In seconds.
constexpr double FADE_IN_TIME = 0.5;
constexpr double FADE_OUT_TIME = 0.35;
constexpr double IMAGE_FADEIN_TIME = 0.5;
constexpr double IMAGE_MOVE_TIME = 3;
constexpr double BUTTON_ENTRY_TIME = 0.5;

constexpr double BUTTON_WIDTH = 768;
constexpr double BUTTON_FONT_SIZE = 100;
constexpr double BUTTON_START_SCALE = 0.5;
constexpr double BUTTON_SCALE = 0.9;
/// From the bottom right corner of the screen.
constexpr double BUTTON_MARGIN = 50;

} // namespace

// A scene without pages is not created at all, so neither the music nor the back key is touched
// and the caller gets null.
CutScene* CutScene::show(const UiKit& kit, BackKey& backKey, Node& parent, int id, bool fade) {
    return storyboard(id).empty() ? nullptr : &parent.add<CutScene>(kit, backKey, id, fade);
}

CutScene::CutScene(const UiKit& kit, BackKey& backKey, int id, bool fade)
    : Node("CutScene" + std::to_string(id)),
      kit_(kit),
      backKey_(backKey),
      id_(id),
      pages_(storyboard(id)),
      back_(addBackdrop(*this, assets::UI_COLOR_BACKGROUND, 1)) {
    kit.sounds.musicPlay(assets::MUSIC_STORY);
    backKey_.hold(name());
    back_.setPosition(DESIGN_CENTRE);
    // Without a fade the first picture is added inside the constructor, and CutSceneShow is not
    // dispatched.
    if (!fade) {
        begin();
        return;
    }
    setAlpha(0);
    tween(FADE_IN_TIME).alpha(1).onComplete([this] {
        dispatch(CutSceneShow{});
        begin();
    });
}

CutScene::~CutScene() {
    backKey_.release(name());
}

void CutScene::begin() {
    hurrying_ = onTouchEnd(back_, [this] { startNextPage(); });
    startNextPage();
}

void CutScene::startNextPage() {
    const std::size_t index = nextPage_++;
    // With four pages, calls get indices 0 to 3 and add pictures; the fifth gets 4 and brings in
    // the button. Taps must be disconnected then, as a sixth call would get 5, miss this test and
    // read past the pages.
    if (index == pages_.size()) {
        hurrying_.disconnect();
        bringInContinue();
        return;
    }
    const StoryPage& page = pages_[index];
    auto& picture = add<Image>(kit_.images.cutsceneTexture(id_, std::to_string(index)));
    // Lets a tap on the picture reach the backdrop, which listens for it.
    picture.setTouchable(false);
    picture.setPosition(page.startX, page.y);
    picture.setAlpha(0);
    picture.tween(IMAGE_FADEIN_TIME, ease::out).alpha(1);
    picture.tween(IMAGE_MOVE_TIME, ease::out).x(page.endX).onComplete([this, index] {
        // When picture 1 stops and nextPage_ is 2, nobody has tapped and the next page starts.
        // After a tap nextPage_ is 3, and this late end must not start another page, or skip
        // beyond the last.
        const bool overtakenByTap = nextPage_ > index + 1;
        if (!overtakenByTap) {
            startNextPage();
        }
    });
}

void CutScene::bringInContinue() {
    Button& button = kit_.textButton(*this, "continue", kit_.local.text(strings::CUTSCENE_CONTINUE),
                                     BUTTON_WIDTH, ModalDialog::DIALOG_BUTTON_COLOR, BUTTON_FONT_SIZE);
    const Point corner{kit_.viewport.totalRight - BUTTON_MARGIN, kit_.viewport.totalBottom - BUTTON_MARGIN};
    // The pivot is taken at the final scale, so the margin is right once the button has grown, not
    // while it is small.
    button.setPosition(corner - button.pivot() * BUTTON_SCALE);
    button.setAlpha(0);
    button.setScale(BUTTON_START_SCALE);
    // It arrives in the shape with which its pulse begins.
    button.tween(BUTTON_ENTRY_TIME, ease::outBack)
        .scaleX(BUTTON_SCALE * (1 - AnimManager::ANIMBUTTON_DELTAXSCALE))
        .scaleY(BUTTON_SCALE * (1 + AnimManager::ANIMBUTTON_DELTAYSCALE))
        .alpha(1)
        .onComplete([this, &button] {
            AnimManager::createButtonAnimation(button, BUTTON_SCALE);
            // The button can be clicked while it is still arriving. leave then has already made
            // the scene untouchable, and this test keeps it from leaving twice.
            if (skipsItself_ && touchable()) {
                leave();
            }
        });
    kit_.onClick(button, [this] { leave(); });
}

void CutScene::leave() {
    setTouchable(false);
    dispatch(CutSceneHide{});
    tween(FADE_OUT_TIME).alpha(0).onComplete([this] { hide(); });
}

void CutScene::hide() {
    dispatch(CutSceneExit{});
    remove();
}

} // namespace lumora
