/*
 * Opens a shop dialog and an error dialog on one stack and checks which is visible, who hears the
 * back key and when the dimmed background and the coin display go. The dialogs' show and hide
 * events reach the scene's root, where the fixture passes them to the stack's addDialog and
 * removeDialog.
 */
#include "core/entry/back_key.hpp"
#include "dialogs/notices/error_dialog.hpp"
#include "dialogs/shop/buy_dialog.hpp"
#include "flow/shell/dialogs_manager.hpp"
#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/ui_kit.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

constexpr Millis SETTLED = 1000;

class DialogStackTest : public testing::Test {
protected:
    DialogStackTest() {
        backKey.release(BackKey::LOADING);
        // Counts just the presses that no open dialog has taken.
        backKey.pressed.connect(scene.root.lifetime(), [this] { ++screenHeardBack; });
        stack.createCoinInfo(player->coins);
        scene.root.on<ModalDialogShow>([this](const ModalDialogShow& shown) { stack.addDialog(shown); });
        scene.root.on<ModalDialogHide>([this](const ModalDialogHide& hidden) { stack.removeDialog(hidden); });
    }
    // Clears the tree while the kit and the back key still exist, since scene, declared first, is
    // destroyed last.
    ~DialogStackTest() override { scene.clear(); }

    void pressBack() {
        backKey.press();
        scene.run(SETTLED);
    }
    [[nodiscard]] Node& coins() const { return *stack.child("coinInfo")->children().front(); }
    [[nodiscard]] Node& dim() const { return *stack.child("dim"); }

    test::TestStage scene{{.groups = std::vector{assets::ASSETS_START, assets::ASSETS_MAIN}}};
    test::TestSave player{scene.time};
    UiKit kit{scene.images, scene.animations,     scene.sounds,
              player.local, scene.time.scheduler, scene.viewport};
    BackKey backKey;
    int screenHeardBack = 0;
    DialogsManager& stack = scene.root.add<DialogsManager>(kit, backKey);
    BuyDialog& buy = stack.add<BuyDialog>(kit);
    ErrorDialog& error = stack.add<ErrorDialog>(kit);
};

TEST_F(DialogStackTest, OnlyTheTopDialogIsSeenAndHearsTheBackKey) {
    buy.show({BOOSTER_HAMMER, 10, 1});
    error.show(ErrorDialog::ERROR_INTERNET);
    // Comes while the dialog is opening, so it closes nothing and does not reach the screen
    // either. The wait inside then lets the opening finish.
    pressBack();
    EXPECT_TRUE(error.shown()) << "it was still opening";
    EXPECT_FALSE(buy.shown());
    EXPECT_FALSE(coins().shown());
    EXPECT_EQ(dim().alpha(), DialogsManager::DIM_ALPHA);

    pressBack();
    EXPECT_TRUE(buy.shown());
    EXPECT_TRUE(coins().shown());

    pressBack();
    EXPECT_FALSE(stack.active());
    EXPECT_FALSE(dim().shown());
    EXPECT_EQ(screenHeardBack, 0);

    pressBack();
    EXPECT_EQ(screenHeardBack, 1);
}

TEST_F(DialogStackTest, ADialogShownAgainWhileCoveredClosesOnce) {
    buy.show({BOOSTER_HAMMER, 10, 1});
    buy.show({BOOSTER_HAMMER, 10, 1});
    error.show(ErrorDialog::ERROR_INTERNET);
    buy.show({BOOSTER_HAMMER, 10, 1});
    // Showing the top dialog again adds no entry, but showing a covered one does: buy, error, buy.
    // Hiding buy removes both its entries, so error is on top again.
    EXPECT_EQ(stack.openDialogs().size(), 3U);
    EXPECT_FALSE(error.shown());

    buy.hide();
    EXPECT_EQ(stack.openDialogs().size(), 1U);
    EXPECT_TRUE(error.shown());
}

} // namespace

} // namespace lumora
