/*
 * Drives a scroll widget through simulated touches and wheel steps, then compares where its
 * content lies once time has run. A test sizes the content first, then pulls, lets go and runs the
 * screen, since gliding and settling take time. Content positions are zero or negative: zero shows
 * the start, and the end lies at the view's size less the content's.
 */
#include "ui/kit/scroll_widget.hpp"
#include "ui_fixture.hpp"

namespace lumora {
namespace {

class Scrolling : public test::UiFixture {
protected:
    /// Without letting go.
    void pull(std::initializer_list<double> stops) {
        // Each stop is an offset from the press at y = 500, not from the stop before it. With no
        // stops this is a bare press that stays down.
        const Matrix toStage = screen.viewport.toStage();
        screen.stage.pointerDown(toStage.apply(Point{200, 500}));
        for (const double stop : stops) {
            screen.stage.pointerMove(toStage.apply(Point{200, 500 + stop}));
        }
    }
    void letGo() { screen.stage.pointerUp(screen.viewport.toStage().apply(Point{200, 480})); }

    ScrollWidget& list = root.add<ScrollWidget>(kit, Size{800, 1000});
};

TEST_F(Scrolling, StartsPastTheThresholdAndTrailsTheFinger) {
    list.setContentHeight(5000);
    pull({-16});
    EXPECT_EQ(list.contentY(), 0);
    pull({-16, -56, -96});
    // The drag counts from -16, where it began. At -56 the content covers half of the 40, which is
    // 20; at -96 the gap is 80 - 20 = 60, and half of it adds 30.
    EXPECT_EQ(list.contentY(), -20 - 30);
}

TEST_F(Scrolling, AFlingGlidesToTheEndUnlessItIsCaught) {
    list.setContentHeight(1500);
    pull({-100, -200});
    letGo();
    screen.run(50);
    pull({});
    const double caught = list.contentY();
    // The finger is still down but does not move, so any change in this time would be a glide that
    // the press failed to stop.
    screen.run(500);
    EXPECT_LT(caught, -125);
    EXPECT_EQ(list.contentY(), caught);

    pull({-100, -200});
    letGo();
    screen.run(2000);
    // A view of 1000 less content of 1500.
    EXPECT_EQ(list.content().y(), -500);
}

TEST_F(Scrolling, ShortContentStaysPinned) {
    list.setContentHeight(300);
    for (const double way : {-300.0, 300.0}) {
        pull({way});
        letGo();
        screen.run(500);
        EXPECT_EQ(list.content().y(), 0);
    }
}

TEST_F(Scrolling, AStripTakesTheUsualWheelAsWellAsTheSidewaysOne) {
    auto& strip = root.add<ScrollWidget>(kit, Size{800, 1000}, ScrollWidget::Type::Horizontal);
    strip.setContentWidth(5000);
    // Turned towards the player or to the right, the wheel shows what lies to the right.
    const struct {
        Point steps;
        double way;
    } cases[] = {{{0, -1}, -1}, {{0, 1}, 1}, {{1, 0}, -1}, {{-1, 0}, 1}};
    for (const auto& [steps, way] : cases) {
        // Away from both ends, so that the strip has room to move either way.
        strip.setContentX(-1000);
        screen.stage.wheel(screen.viewport.toStage().apply(Point{200, 500}), steps);
        screen.run(1500);
        EXPECT_GT(way * (strip.contentX() + 1000), Inertia::WHEEL_NOTCH / 2) << steps.x << " " << steps.y;
        EXPECT_EQ(strip.contentY(), 0);
    }
}

TEST_F(Scrolling, CancelsAPressOnlyWhenAskedTo) {
    int taps = 0;
    Button& button = kit.textButton(list.content(), "buy", "", 600, WHITE);
    button.setPosition(300, 500);
    button.onTap([&] { ++taps; });
    pull({-20});
    letGo();
    list.cancelPressesOnScroll();
    // The same gesture as before, which counted as a tap; now the scroll must cancel the press, so
    // the count stays at 1.
    pull({-20});
    letGo();
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace lumora
