/*
 * Builds small node trees on a stage and checks geometry, hit testing, event routing, tweens and
 * removal during callbacks; easing curves and viewport fitting are checked without a stage. The
 * fixture supplies virtual time, a stage that uses its fault barrier, and a string to which
 * listeners append, so the order of calls can be compared as text. Frames pass through explicit
 * ticks, while the clock behind timers is run separately.
 */
#include "display/button.hpp"
#include "display/stage.hpp"
#include "display/transitions_manager.hpp"
#include "display/viewport.hpp"
#include "platform/timer.hpp"
#include "support/virtual_time.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace lumora {
namespace {

struct Ping {
    static constexpr std::string_view NAME = "Ping";
};

class Tree : public testing::Test {
protected:
    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    void record(Node& node) {
        node.on<Ping>([this, &node] { heard += node.name(); });
    }

    test::VirtualTime time;
    // Takes the fault barrier from time, which therefore has to be declared first.
    Stage stage{{400, 400}, time.faults};
    Node& scene = stage.scene();
    std::string heard;
};

TEST_F(Tree, BoundsAndPointsFollowPivotRotationAndMirroring) {
    Node& parent = scene.add();
    parent.setPosition(100, 100);
    parent.setScale(-2, 2);
    Quad& quad = parent.add<Quad>(20, 10);
    quad.centrePivot();
    quad.setPosition(10, 0);
    quad.setRotation(std::numbers::pi / 2);

    // In the parent's space the turned quad spans x 5 to 15 and y -10 to 10. Mirroring and
    // doubling give x = 100 - 2 * 15 = 70 up to 90, and y = 100 - 2 * 10 = 80 up to 120.
    const Rect box = quad.stageBounds();
    EXPECT_NEAR(box.x, 70, 1e-9);
    EXPECT_NEAR(box.y, 80, 1e-9);
    EXPECT_NEAR(box.width, 20, 1e-9);
    EXPECT_NEAR(box.height, 40, 1e-9);
    EXPECT_NEAR(quad.toLocal({70, 80}).x, 0, 1e-9);
    EXPECT_NEAR(quad.toLocal({70, 80}).y, 0, 1e-9);

    quad.setAttached(false);
    EXPECT_EQ(parent.width(), 0);
}

TEST_F(Tree, HitTestSkipsWhatIsHiddenUntouchableDetachedOrClipped) {
    Quad& back = scene.add<Quad>(100, 100);
    Node& holder = scene.add();
    Quad& front = holder.add<Quad>(100, 100);
    // Full transparency does not take a node out of hit testing, unlike setVisible(false) below.
    front.setAlpha(0);
    EXPECT_EQ(stage.hitTest({50, 50}), &front);

    // The flags are set on the holder, so the quad inside it must be passed over because of its
    // parent.
    for (const auto set : {&Node::setVisible, &Node::setTouchable, &Node::setAttached}) {
        (holder.*set)(false);
        EXPECT_EQ(stage.hitTest({50, 50}), &back);
        (holder.*set)(true);
    }
    holder.setClip(Rect{0, 0, 40, 40});
    EXPECT_EQ(stage.hitTest({50, 50}), &back);
    EXPECT_EQ(stage.hitTest({30, 30}), &front);
}

TEST_F(Tree, EventsBubbleUntilStoppedAndBroadcastsSkipOnlyDetachedNodes) {
    Node& a = scene.add("a");
    Node& b = a.add("b");
    Node& c = b.add("c");
    Node& d = a.add("d");
    for (Node* node : {&a, &b, &c, &d}) {
        record(*node);
    }
    // A hidden node still hears broadcasts, while detaching b silences its child c as well: first
    // "abcd", then "ad".
    d.setVisible(false);
    scene.broadcast(Ping{});
    b.setAttached(false);
    scene.broadcast(Ping{});
    EXPECT_EQ(std::exchange(heard, ""), "abcd"
                                        "ad");

    // b is still detached, yet an event dispatched from c climbs through it to a.
    c.dispatch(Ping{});
    b.on<Ping>([](const Ping&, EventFlow& flow) { flow.stop(); });
    c.dispatch(Ping{});
    EXPECT_EQ(heard, "cba"
                     "cb");
}

TEST_F(Tree, ListenersChangedDuringDispatchTakeEffectSafely) {
    Node& node = scene.add();
    Connection second;
    // Runs first, since it was connected first. The listener it disconnects must be skipped in the
    // same dispatch, and the one it adds must wait for the next.
    node.once<Ping>(node.lifetime(), [&] {
        second.disconnect();
        node.on<Ping>([&] { heard += "new"; });
    });
    second = node.on<Ping>([&] { heard += "second"; });
    {
        // Ends with the block and takes its listener with it, before the first notify.
        const Lifetime brief;
        node.on<Ping>(brief, [&] { heard += "dead"; });
    }
    node.notify(Ping{});
    EXPECT_EQ(heard, "");
    node.notify(Ping{});
    EXPECT_EQ(heard, "new");
}

/// Removes itself when told to, and then goes on using its members.
struct Mayfly : Node {
    explicit Mayfly(Scheduler& scheduler) : timer(scheduler, lifetime()) {}
    // Reads memory after remove(), so the node has to outlive the callback that removes it. The
    // vector's single element makes each death add exactly 1.
    void die(int& deaths) {
        remove();
        deaths += static_cast<int>(memory.size());
    }
    Timer timer;
    std::vector<int> memory{1};
};

TEST_F(Tree, ANodeMayRemoveItselfInItsOwnListenerTweenOrTimer) {
    int deaths = 0;
    int afterlife = 0;
    // The ways are a frame listener, the start, update and completion of a tween, and a timer. The
    // tween of 0.01 is shorter than a tick of 0.05, and its node must still die once.
    const std::function<void(Mayfly&, std::function<void()>)> ways[] = {
        [](Mayfly& fly, auto die) { fly.on<EnterFrame>(die); },
        [](Mayfly& fly, auto die) { fly.tween(1).onStart(die); },
        [](Mayfly& fly, auto die) { fly.tween(0.01).forever().onUpdate(die); },
        [](Mayfly& fly, auto die) { fly.tween(0).onComplete(die); },
        [](Mayfly& fly, auto die) { fly.timer.every(1, die); },
    };
    for (const auto& way : ways) {
        Mayfly& fly = scene.add<Mayfly>(time.scheduler);
        way(fly, [&] { fly.die(deaths); });
        // The child must hear no frame, not even the one in which its parent is removed.
        Node& child = fly.add();
        child.on<EnterFrame>([&] { ++afterlife; });
        const Handle<Node> handle = child;

        time.run(50);
        stage.tick(0.05);
        stage.tick(0.05);
        EXPECT_FALSE(handle);
    }
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(afterlife, 0);
    EXPECT_TRUE(scene.children().empty());
}

TEST_F(Tree, AnExceptionCostsOnlyItsOwnListenerOrTween) {
    int faults = 0;
    // Three faults are expected: from the frame listener and the tween during the tick, and from
    // the touch listener after it.
    time.faults.uncaught.connect(scene.lifetime(), [&](const std::exception_ptr&) { ++faults; });
    const auto fail = [] { throw std::runtime_error("broken"); };
    Quad& broken = scene.add<Quad>(10, 10);
    broken.on<EnterFrame>(fail);
    broken.on<Touch>(fail);
    broken.tween(0).onComplete(fail);
    // Added after the broken node, so it shows that the frame still reaches later nodes.
    scene.add().on<EnterFrame>([&] { heard += "frame"; });

    stage.tick(0.1);
    stage.pointerDown({5, 5});
    EXPECT_EQ(faults, 3);
    EXPECT_EQ(heard, "frame");
}

TEST_F(Tree, ATouchStaysWithItsNodeAndEndsEvenIfThatNodeHasGone) {
    Node& field = scene.add();
    Quad& gem = field.add<Quad>(50, 50);
    gem.setName("gem");
    field.setName("field");
    field.on<Touch>([&](const Touch& touch, EventFlow& flow) {
        heard += flow.source().name() + std::to_string(static_cast<int>(touch.phase)) + " ";
    });
    stage.pointerMove({20, 20});
    stage.pointerDown({10, 10});
    // This point is far outside the 50 by 50 gem, but the touch still belongs to the gem and
    // arrives as phase 1.
    stage.pointerMove({300, 300});
    gem.remove();
    stage.tick(0.1);
    // With the gem gone, the end of the touch goes to its former parent, although nothing is left
    // there to hit.
    stage.pointerUp({300, 300});
    EXPECT_EQ(heard, "gem0 gem1 field2 ");
}

TEST_F(Tree, AButtonIsTappedOnlyByAnUndisturbedPress) {
    Button& button = scene.add<Button>(Texture::fromBitmap(Bitmap(100, 100)));
    int taps = 0;
    button.onTap([&] { ++taps; });
    // Each entry spoils a press in progress; the release inside the button that follows must then
    // not count as a tap.
    const std::function<void()> disturbances[] = {
        [&] { button.cancelPress(); },       [&] { stage.pointerCancel(); },
        [&] { stage.pointerUp({300, 50}); }, [&] { button.setEnabled(false); },
        [&] { scene.setTouchable(false); },
    };
    for (const auto& disturb : disturbances) {
        stage.pointerDown({50, 50});
        EXPECT_LT(button.width(), 100);
        disturb();
        stage.pointerUp({50, 50});
        EXPECT_EQ(button.width(), 100);
        // Undoes the disturbances that switch something off, so that the next press can start.
        button.setEnabled(true);
        scene.setTouchable(true);
    }
    EXPECT_EQ(taps, 0);
    tap({1, 1});
    EXPECT_EQ(taps, 1);
}

TEST_F(Tree, ATweenStartsFromTheValueAfterItsDelayAndRunsThereAndBack) {
    Node& node = scene.add();
    // The start value is read when the delay ends, so the x of 10 set meanwhile counts. After 1.5
    // the run is half done: 10 + 20 / 2 = 20. After 2.25 it is a quarter of the way back: 30 - 5 =
    // 25.
    node.tween(1).x(30).tint(BLACK).delay(1).repeat(2).reverse().onComplete([&] { heard += "done"; });
    stage.tick(0.5);
    node.setX(10);
    stage.tick(1);
    EXPECT_EQ(node.x(), 20);
    EXPECT_EQ(node.tint(), 0x808080U);
    stage.tick(0.75);
    EXPECT_EQ(node.x(), 25);
    stage.tick(5);
    EXPECT_EQ(node.x(), 10);
    EXPECT_EQ(heard, "done");
    EXPECT_FALSE(node.tweening());

    node.tween(1).x(20).onComplete([&] { heard += "again"; });
    stage.tick(0.5);
    // Halfway from 10 to 20, x stays at 15 and the completion callback is not called.
    node.stopTweens();
    stage.tick(1);
    EXPECT_EQ(node.x(), 15);
    EXPECT_EQ(heard, "done");
}

TEST(Easings, RunFromNoughtToOneWithoutAJump) {
    const TransitionsManager transitions;
    for (const char* name : {"linear", "in", "out", "inOut", "inBack", "outBack", "inOutBack", "inBounce",
                             "outBounce", "inElastic", "outElastic", "CosInOut"}) {
        const Easing curve = transitions.find(name);
        ASSERT_NE(curve, nullptr) << name;
        EXPECT_NEAR(curve(0), 0, 1e-9) << name;
        EXPECT_NEAR(curve(1), 1, 1e-9) << name;
        // No thousandth may move the curve by more than 0.02, which still leaves room for slopes
        // up to 20.
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.02) << name << " at " << step;
        }
    }
    // (1 - cos(pi / 4)) / 2 = 0.1464.
    EXPECT_NEAR(ease::cosInOut(0.25), 0.1464, 1e-4);
}

TEST(Viewport, FillsTheWidthAndCentresTheHeight) {
    const Viewport phone = Viewport::fitting({1080, 1920});
    // The 1920 pixels show 341 + 2390 = 2731 units, so the 240 pixels above the stage are about
    // 341 units.
    EXPECT_EQ(std::tuple(phone.stageY, phone.totalTop, phone.totalBottom), std::tuple(240.0, -341, 2390));
    const Viewport odd = Viewport::fitting({1536, 2047});
    EXPECT_EQ(std::tuple(odd.stageY, odd.totalTop, odd.totalBottom), std::tuple(0.0, 0, 2047));
}

} // namespace
} // namespace lumora
