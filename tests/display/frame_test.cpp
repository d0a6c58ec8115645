/*
 * Checks the ways in which the display code saves work on a frame: holding it back, drawing part
 * of it again, leaving out covered quads, trimming pictures and drawing blurred light at less
 * cost. A stage is changed and painted into a DrawList, and the answers that the gate, the damage,
 * the cost or the hidden quads give for that list are compared with values worked out by hand.
 * Where pixels matter, the scene is shot the cheap way and the plain way and the bitmaps are
 * compared byte by byte. Gate, damage and a kept camera remember earlier frames, so the order of
 * steps within a test matters.
 */
#include "display/atlas.hpp"
#include "display/camera.hpp"
#include "display/frame_cost.hpp"
#include "display/frame_damage.hpp"
#include "display/frame_gate.hpp"
#include "display/hidden_quads.hpp"
#include "display/image.hpp"
#include "display/painter.hpp"
#include "display/quad.hpp"
#include "display/stage.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numbers>

namespace lumora {
namespace {

// Full red and no blue: the HiddenQuads test finds its square in the draw list by these two
// channels, so another value here would break that search.
constexpr Rgb YELLOW = 0xFFFF00;

/// A stage with one node that stands still, one that moves idly (yellow, so that the order of the two
/// shows), one that moves idly within a screen that asks for a slower pace, and a picture.
struct Scene {
    // One tick more than the two that the other idle motion waits in these tests, so that a step
    // two ticks after a shown frame tells the two paces apart.
    static constexpr int SLOW_TICKS = 3;

    // Declared before the stage that is built with it: members are made in this order and
    // destroyed in reverse, so the barrier is there for the stage's whole life.
    FaultBarrier faults;
    Stage stage{{100, 100}, faults};
    // Stands in the same place and size as the idle quad, which is added later and so lies above
    // it. Sending the idle one to the back therefore moves no corner and changes just which colour
    // wins.
    Quad& steady = stage.scene().add<Quad>(10, 10);
    Quad& idle = stage.scene().add<Quad>(10, 10);
    Node& slowScreen = stage.scene().add();
    Quad& slow = slowScreen.add<Quad>(10, 10);
    Image& picture = stage.scene().add<Image>(Texture::fromBitmap(Bitmap(8, 8)));
    // Carries its memory of shown frames from one call of show to the next, so a Scene is one
    // continuous run of ticks.
    FrameGate gate;
    DrawList list;

    Scene() {
        idle.setTint(YELLOW);
        idle.setIdling(true);
        // The pace is set on the parent and not on the quad, so the tests cover a pace that is
        // taken over from a node further up.
        slowScreen.setIdleTicks(SLOW_TICKS);
        slow.setIdling(true);
    }

    // Stands for one tick: paints the stage, asks the gate and returns its answer. Call it once
    // per tick, since the gate measures the waits of idle motion by these calls.
    bool show(bool answering = false) {
        stage.paint(list);
        const bool shown = gate.show(list, answering, 1);
        if (shown) {
            // Plays the renderer's part, which takes new pixels when a frame is drawn. Left in
            // place, an upload could still look new on later ticks, and a step that expects
            // nothing new would prove nothing.
            std::ignore = picture.texture().page()->takePending();
            std::ignore = picture.texture().page()->takePatches();
        }
        return shown;
    }
};

// One tick of a gate test: the change is made first, then the frame is painted and the gate's
// answer compared with the expected one.
struct Step {
    const char* what;
    std::function<void(Scene&)> change;
    // Handed to the gate as it is; when true, the frame is expected at once, even if nothing
    // changed or the motion is idle.
    bool answering;
    bool shown;
};

/// Takes the steps on a new scene, one tick each.
void play(const std::vector<Step>& steps) {
    // One scene serves all the steps, so each expectation depends on the steps before it.
    // Inserting or dropping a step shifts the tick counts of those that follow.
    Scene scene;
    for (const Step& step : steps) {
        step.change(scene);
        EXPECT_EQ(scene.show(step.answering), step.shown) << step.what;
    }
}

// With the first frame shown at tick 0, the idle motion at tick 2 is shown, the one at tick 3 is
// held back, and the one at tick 4, two ticks after the last shown frame, passes. The later
// changes are each shown in their own tick, without that wait.
TEST(FrameGate, ShowsEveryChangeButIdleOnesAtOnceAndIdleOnesAtAFractionOfTheRate) {
    const auto nothing = [](Scene&) {};
    const auto idleMoves = [](Scene& scene) { scene.idle.setX(scene.idle.x() + 1); };
    const std::vector<Step> steps{
        {"the first frame", nothing, false, true},
        {"the same again", nothing, false, false},
        {"an idle motion, two ticks after the last frame shown", idleMoves, false, true},
        {"an idle motion right after", idleMoves, false, false},
        {"an idle motion a tick later", idleMoves, false, true},
        {"nothing new", nothing, false, false},
        {"a steady motion", [](Scene& scene) { scene.steady.setX(scene.steady.x() + 1); }, false, true},
        {"an answer that changes nothing", nothing, true, true},
        {"a change of colour", [](Scene& scene) { scene.steady.setTint(0x102030); }, false, true},
        {"new pixels for a picture",
         [](Scene& scene) { scene.picture.texture().page()->upload(Bitmap(8, 8)); }, false, true},
        {"new pixels that the renderer took in before the frame",
         [](Scene& scene) {
             // The pending pixels are taken before the frame is painted, so the gate has to notice
             // the upload even though takePending has already run.
             const auto& page = scene.picture.texture().page();
             page->upload(Bitmap(8, 8));
             std::ignore = page->takePending();
         },
         false, true},
        {"an idle node that starts to travel",
         [](Scene& scene) {
             // The step before was shown one tick ago, when a motion still marked idle would be
             // held back. That this one passes shows that clearing the mark takes effect at once.
             scene.idle.setIdling(false);
             scene.idle.setY(scene.idle.y() + 1);
         },
         false, true},
        {"then stands still", nothing, false, false},
    };
    play(steps);
}

// Counted in ticks from the first frame at 0: slow motion waits until 3; slow and idle motion
// together are held at 4 and shown at 5, as the quicker pace wins; slow motion at 6 is still owed
// at 7 and shown at 8, though nothing moves by then. The answer at 9 and the steady motion at 10
// take slow motion along without a wait.
TEST(FrameGate, IdleMotionWithinANodeThatAsksForASlowerPaceWaitsThatManyTicksUnlessQuickerMotionComesFirst) {
    const auto nothing = [](Scene&) {};
    const auto slowMoves = [](Scene& scene) { scene.slow.setX(scene.slow.x() + 1); };
    const auto bothMove = [](Scene& scene) {
        scene.slow.setX(scene.slow.x() + 1);
        scene.idle.setX(scene.idle.x() + 1);
    };
    const std::vector<Step> steps{
        {"the first frame", nothing, false, true},
        {"a slow motion a tick later", slowMoves, false, false},
        {"again two ticks after the last frame shown", slowMoves, false, false},
        {"again three ticks after", slowMoves, false, true},
        {"slow and quicker motion a tick later", bothMove, false, false},
        {"both two ticks after", bothMove, false, true},
        {"a slow motion a tick later", slowMoves, false, false},
        {"nothing more two ticks after", nothing, false, false},
        {"three ticks after, what moved is shown", nothing, false, true},
        {"a slow motion that the player answers at once", slowMoves, true, true},
        {"a slow motion beside a steady one",
         [](Scene& scene) {
             // The steady motion forces the frame, and the slow one is shown with it. The next
             // step checks that nothing is left owing afterwards.
             scene.slow.setX(scene.slow.x() + 1);
             scene.steady.setX(scene.steady.x() + 1);
         },
         false, true},
        {"nothing new", nothing, false, false},
        {"the slow node taken out of the screen's pace, two ticks after",
         [](Scene& scene) {
             // A pace set on the node itself goes before the one from its parent. The last shown
             // frame was two ticks ago, so under the parent's three this motion would still be
             // waiting.
             scene.slow.setIdleTicks(DrawList::IDLE_TICKS);
             scene.slow.setX(scene.slow.x() + 1);
         },
         false, true},
        // Each quad stands as it did, but the idle one now lies under the steady one where they overlap.
        {"the idle node sent below the steady one a tick later",
         [](Scene& scene) { scene.idle.sendToBack(); }, false, false},
        {"two ticks after, the new order is shown", nothing, false, true},
    };
    play(steps);
}

// The mark is never set by hand here: it follows from the tweens that run on the node. A single
// tween with an end is enough to clear it, whatever endless ones run beside it.
TEST(FrameGate, EndlessTweensAndTheirNodesAreIdleUntilATweenThatEndsRuns) {
    FaultBarrier faults;
    Stage stage({100, 100}, faults);
    Node& pulse = stage.scene().add();
    EXPECT_FALSE(pulse.idling());
    pulse.tween(1).scale(2).forever().reverse();
    EXPECT_TRUE(pulse.idling());
    pulse.tween(1).x(50);
    EXPECT_FALSE(pulse.idling()) << "while it travels";
    // A tick of 2 outlasts the finite tween of 1, while the endless one goes on, so the node
    // counts as idle again.
    stage.tick(2);
    stage.freeRemoved();
    EXPECT_TRUE(pulse.idling()) << "once it has arrived";
    // With no tween left the node is still, which is not the same as idling.
    pulse.stopTweens();
    EXPECT_FALSE(pulse.idling());
}

/// 128 pixels square, empty but for a blob in its top-left corner and a dot near the bottom-right one.
Bitmap sparseSheet() {
    Bitmap sheet(128, 128);
    // Sets all channels, alpha included, to full. The pixel is a view into the sheet's own bytes,
    // so writing through it changes the sheet.
    const auto paint = [&sheet](int x, int y) {
        for (auto& channel : sheet.pixel(x, y)) {
            channel = 0xFF;
        }
    };
    // The blob fills 4 to 29 on both axes, 26 by 26 pixels, and keeps clear of the sheet's border.
    // With the single dot at 100, 100 it leaves most of the 128 by 128 empty.
    for (int y = 4; y < 30; ++y) {
        for (int x = 4; x < 30; ++x) {
            paint(x, y);
        }
    }
    paint(100, 100);
    return sheet;
}

// An empty list of shown parts means that the region is drawn whole. That is expected both of the
// small region, though it has empty pixels to spare, and of the large one that has none.
TEST(Atlas, LargeRegionsAreTrimmedToTheirPixelsAndOthersDrawnWhole) {
    const Bitmap sheet = sparseSheet();
    std::vector<AtlasRegion> regions{{"sparse", {0, 0, 128, 128}}, {"small", {0, 0, 64, 64}}};
    trimRegions(regions, sheet);
    EXPECT_TRUE(regions[1].shown.empty());
    // Parts that overlap are counted twice, so the limit of half the sheet, 8192 of 16384 pixels,
    // also bounds what is really drawn.
    double area = 0;
    for (const Rect& part : regions[0].shown) {
        area += part.width * part.height;
    }
    EXPECT_LT(area, 128 * 128 / 2);
    // The first two are opposite corners of the blob and the third is the dot. The last, 96, 103,
    // is an empty pixel beside the dot: the parts have to take in some of the surroundings too.
    for (const Point pixel : {Point{4, 4}, {29, 29}, {100, 100}, {96, 103}}) {
        EXPECT_TRUE(
            std::ranges::any_of(regions[0].shown, [&](const Rect& part) { return part.contains(pixel); }))
            << pixel.x << ", " << pixel.y;
    }

    Bitmap full(128, 128);
    // Half-transparent everywhere, to show that a pixel need not be opaque to count as filled.
    std::ranges::fill(full.bytes(), 0x80);
    std::vector<AtlasRegion> whole{{"full", {0, 0, 128, 128}}};
    trimRegions(whole, full);
    EXPECT_TRUE(whole[0].shown.empty());
}

TEST(Atlas, ATrimmedPictureDrawsTheSamePixels) {
    std::vector<AtlasRegion> regions{{"sparse", {0, 0, 128, 128}}};
    trimRegions(regions, sparseSheet());
    // Without any parts the second picture would be drawn whole as well, and the comparison below
    // would pass without testing the trimming.
    ASSERT_FALSE(regions[0].shown.empty());
    // Each camera takes the pixels that it uploads, so each has a page of its own.
    const auto page = [] { return Texture::fromBitmap(sparseSheet(), {.mipmaps = true}); };
    const auto shoot = [&](const Texture& drawn) {
        FaultBarrier faults;
        Stage stage({200, 200}, faults);
        // One copy shrunk and one enlarged, both turned, so that the seams between the parts and
        // their edges fall between pixels and go through filtering with mip-maps as well as
        // magnification.
        for (const double scale : {0.3, 1.7}) {
            Image& image = stage.scene().add<Image>(drawn);
            image.setPosition(100, 100);
            image.setRotation(std::numbers::pi / 7);
            image.setScale(scale);
        }
        return Camera({200, 200}).shoot(stage);
    };
    const Bitmap whole = shoot(page());
    const Bitmap trimmed = shoot(page().trimmed(regions[0].shown));
    int worst = 0;
    for (std::size_t at = 0; at < whole.bytes().size(); ++at) {
        worst = std::max(worst, std::abs(whole.bytes()[at] - trimmed.bytes()[at]));
    }
    // No tolerance: a seam drawn twice or a clipped soft edge would show as a difference in at
    // least one byte.
    EXPECT_EQ(worst, 0);
}

/// A wide, blurred light, added over what stands, as a clip's piece would draw it.
class Glow : public Node {
public:
    Glow(Texture texture, bool soft) : texture_(std::move(texture)), soft_(soft) {}
    void draw(Painter& painter) const override {
        // The 24, 24 is the middle of the 48 by 48 light from blurredLight, so a texture of
        // another size would need other numbers. At six times its size the light is 288 wide, more
        // than the stage of 200.
        painter.piece(texture_, Matrix::placing({100, 100}, {6, 6}, 0.3, {24, 24}), {Rgb{0xffe8b8}, 0.8},
                      Blend::Add, soft_);
        painter.piece(texture_, Matrix::placing({90, 110}, {5, 5}, -0.5, {24, 24}), {WHITE, 0.5},
                      Blend::Normal, soft_);
    }

private:
    Texture texture_;
    // Goes to both pieces unchanged, so that the same scene can be drawn sharp and soft for
    // comparison.
    bool soft_;
};

Bitmap blurredLight() {
    Bitmap pixels(48, 48);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // Brightness falls to nothing at 24 pixels from the centre. The clamp matters because
            // the value is squared below: in the corner at 0, 0 the distance is about 33.2, and
            // the unclamped -0.38 would come back as a level of 37.
            const double fall = std::max(0.0, 1 - std::hypot(x - 23.5, y - 23.5) / 24);
            const auto level = static_cast<std::uint8_t>(255 * fall * fall);
            const auto pixel = pixels.pixel(x, y);
            // Colour and alpha get the same level, as for white already multiplied by its alpha.
            // At 23, 23 the fall is about 0.97, which gives 240.
            pixel[0] = pixel[1] = pixel[2] = pixel[3] = level;
        }
    }
    return pixels;
}

// The picture may differ by at most 6 of 255 in any byte, while the soft version has to draw less
// than three quarters of the pixels.
TEST(SoftLight, DrawnSmallAndEnlargedItShowsWhatItShowsSharpForAFractionOfThePixels) {
    const auto shoot = [](bool soft, std::optional<PixelSize> window) {
        FaultBarrier faults;
        Stage stage({200, 200}, faults);
        stage.scene().add<Quad>(200, 200, Rgb{0x3050a0}).setBlend(Blend::Opaque);
        stage.scene().add<Glow>(Texture::fromBitmap(blurredLight()), soft);
        // Added after the glow, so it lies above it; the comparison then also covers whether
        // drawing goes on in the right order after soft pieces.
        stage.scene().add<Quad>(40, 40, Rgb{0xc03020}).setPosition(120, 30);
        DrawList list;
        stage.paint(list);
        // Counted from the painted list, which does not depend on the window; the window affects
        // only the pixels that are compared.
        const FrameCost cost = FrameCost::of(list);
        return std::pair{window ? Camera(*window).shoot(stage, *window) : Camera({200, 200}).shoot(stage),
                         cost.drawn};
    };
    // The second window has another shape than the square stage: 250 by 210 allows a scale of
    // 1.05, so the stage takes 210 by 210 and leaves 40 columns over.
    for (const std::optional<PixelSize> window :
         {std::optional<PixelSize>{}, std::optional{PixelSize{250, 210}}}) {
        const auto [sharp, sharpCost] = shoot(false, window);
        const auto [soft, softCost] = shoot(true, window);
        int worst = 0;
        for (std::size_t at = 0; at < sharp.bytes().size(); ++at) {
            worst = std::max(worst, std::abs(sharp.bytes()[at] - soft.bytes()[at]));
        }
        EXPECT_LE(worst, 6) << (window ? "letterboxed" : "filling the window") << worst;
        EXPECT_LT(softCost, 0.75 * sharpCost);
    }
}

/// Wholly opaque, in bands of colour.
Bitmap opaqueSheet(int size = 64) {
    Bitmap sheet(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto pixel = sheet.pixel(x, y);
            // With the default size the bands run from 0 to 252. In a larger sheet they start
            // again every 64 pixels, as 4 times 64 wraps to 0 in a byte; alpha is set apart and
            // stays full.
            pixel[0] = static_cast<std::uint8_t>(4 * x);
            pixel[1] = static_cast<std::uint8_t>(4 * y);
            pixel[2] = 0x60;
            pixel[3] = 0xFF;
        }
    }
    return sheet;
}

// Gives the largest difference of any byte, 0 for equal pictures. Both bitmaps must have the same
// size, as the loop runs over the first and uses its indices on the second.
int worstDifference(const Bitmap& one, const Bitmap& other) {
    int worst = 0;
    for (std::size_t at = 0; at < one.bytes().size(); ++at) {
        worst = std::max(worst, std::abs(one.bytes()[at] - other.bytes()[at]));
    }
    return worst;
}

// Costs are areas in stage pixels. The square of 40 at 80 across keeps 20 columns on the stage of
// 100, so 20 times 40 gives 800; the opaque cover counts as drawn but not as blended.
TEST(FrameCost, CountsWhatFallsWithinTheStageAndItsScissorsAndWhatIsBlended) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        double drawn;
        double blended;
    };
    const std::vector<Case> cases{
        {"an opaque cover", [](Node& scene) { scene.add<Quad>(100, 100).setBlend(Blend::Opaque); }, 10'000,
         0},
        {"a blended square, half off the stage",
         [](Node& scene) { scene.add<Quad>(40, 40).setPosition(80, 0); }, 800, 800},
        {"a diamond",
         [](Node& scene) {
             // Turned by an eighth of a circle about its middle, the square still covers 400,
             // while the upright box around it would be about 800. The case fails if the box is
             // counted.
             Quad& quad = scene.add<Quad>(20, 20);
             quad.setPivot(10, 10);
             quad.setPosition(50, 50);
             quad.setRotation(std::numbers::pi / 4);
         },
         400, 400},
        {"a clipped square",
         [](Node& scene) {
             // The clip on the scene leaves 10 of the square's 30 columns, and 10 times 30 gives
             // 300.
             scene.setClip(Rect{0, 0, 10, 100});
             scene.add<Quad>(30, 30);
         },
         300, 300},
    };
    for (const Case& test : cases) {
        FaultBarrier faults;
        Stage stage({100, 100}, faults);
        test.build(stage.scene());
        DrawList list;
        stage.paint(list);
        const FrameCost cost = FrameCost::of(list);
        EXPECT_NEAR(cost.drawn, test.drawn, 1e-6) << test.what;
        EXPECT_NEAR(cost.blended, test.blended, 1e-6) << test.what;
    }
}

// Two things are checked after each step: how much of the stage is reported as changed, and that a
// camera that carries its picture along ends up with what a new camera draws from nothing.
TEST(FrameDamage, AFrameDrawnAgainWhereItChangedShowsWhatAWholeOneShows) {
    struct Step {
        const char* what;
        std::function<void(Node&, Quad&, Quad&)> change;
        /// How much of the stage is drawn again; at most this share, or the whole of it.
        std::optional<double> share;
    };
    // The steps build on each other. Once the cover has been removed, no later step may touch it.
    // The limits leave room for rounding to squares of 32: the first move dirties 0 to 64 both
    // ways, and 128 to 192 by 0 to 64, which is 8192 of 40000 pixels, or 0.2.
    const std::vector<Step> steps{
        {"a small square moves", [](Node&, Quad& small, Quad&) { small.setPosition(150, 20); }, 0.25},
        {"it fades", [](Node&, Quad& small, Quad&) { small.setAlpha(0.4); }, 0.15},
        {"the two squares that overlap change places in depth, standing still",
         [](Node&, Quad& small, Quad&) {
             small.setPosition(60, 60);
             small.bringToFront();
         },
         0.25},
        {"the cover comes to the front again", [](Node&, Quad&, Quad& cover) { cover.bringToFront(); },
         std::nullopt},
        {"the cover goes", [](Node&, Quad&, Quad& cover) { cover.remove(); }, 0.3},
        {"nothing changes", [](Node&, Quad&, Quad&) {}, 0},
        {"a new square comes",
         [](Node& scene, Quad&, Quad&) { scene.add<Quad>(10, 10, Rgb{0x00c800}).setPosition(5, 180); }, 0.15},
        {"the ground turns another colour",
         [](Node& scene, Quad&, Quad&) {
             // The ground was added first and no step puts anything below it, so it is still the
             // first child. Were it not a Quad, the cast would throw instead of tinting the wrong
             // node.
             dynamic_cast<Quad&>(*scene.children().front()).setTint(Rgb{0x3c5a14});
         },
         std::nullopt},
        {"then only the small square moves", [](Node&, Quad& small, Quad&) { small.setPosition(150, 150); },
         0.25},
    };
    FaultBarrier faults;
    Stage stage({200, 200}, faults);
    stage.scene().add<Quad>(200, 200, Rgb{0x141e5a}).setBlend(Blend::Opaque);
    Quad& cover = stage.scene().add<Quad>(80, 80, Rgb{0xfa7800});
    cover.setPosition(40, 40);
    cover.setAlpha(0.7);
    Quad& small = stage.scene().add<Quad>(30, 30, WHITE);
    small.setPosition(10, 10);
    small.setAlpha(0.8);

    Camera kept({200, 200});
    FrameDamage damage;
    DrawList list;
    stage.paint(list);
    // With no earlier list to compare with, there are no areas to give: null stands for the whole
    // stage, unlike an empty list, which stands for no change.
    EXPECT_EQ(damage.next(list, 1), nullptr);
    std::ignore = kept.shoot(stage);
    for (const Step& step : steps) {
        step.change(stage.scene(), small, cover);
        stage.tick(0);
        stage.paint(list);
        const std::vector<Rect>* areas = damage.next(list, 1);
        if (!step.share) {
            EXPECT_EQ(areas, nullptr) << step.what;
        } else {
            // Ends the test when the pointer is null, as the loop below reads through it.
            ASSERT_NE(areas, nullptr) << step.what;
            double drawn = 0;
            for (const Rect& area : *areas) {
                drawn += area.width * area.height;
            }
            // For the step that changes nothing the share is 0, so the areas have to add up to
            // nothing at all.
            EXPECT_LE(drawn, *step.share * 200 * 200) << step.what;
        }
        const Bitmap again = kept.shoot(stage);
        const Bitmap whole = Camera({200, 200}).shoot(stage);
        if (step.share) {
            EXPECT_TRUE(std::ranges::equal(again.bytes(), whole.bytes())) << step.what;
        } else {
            // Drawn whole straight to the screen, where the driver may round a blend a shade differently.
            EXPECT_TRUE(
                std::ranges::equal(again.bytes(), whole.bytes(),
                                   [](unsigned char a, unsigned char b) { return std::abs(a - b) <= 1; }))
                << step.what;
        }
    }
}

TEST(FrameDamage, InAWindowSmallerThanTheStageThePixelsAtAnAreasEdgeKeepWhatLiesBesideIt) {
    // In a window of 70 the stage's squares of 32 drawn again end within a pixel of the window: the pixel at
    // the right edge of the one from 32 to 64 shows mostly the red band that begins at 64.
    constexpr PixelSize WINDOW{70, 70};
    const auto build = [](Stage& stage, double squareAt) {
        stage.scene().add<Quad>(200, 200, Rgb{0x141e5a}).setBlend(Blend::Opaque);
        stage.scene().add<Quad>(36, 200, Rgb{0xc81e1e}).setPosition(64, 0);
        Quad& square = stage.scene().add<Quad>(10, 10, WHITE);
        square.setPosition(squareAt, 40);
        return &square;
    };
    FaultBarrier faults;
    Stage stage({200, 200}, faults);
    Quad* square = build(stage, 40);
    Camera kept({200, 200});
    // The first frame goes straight to the screen, and the next is kept.
    std::ignore = kept.shoot(stage, WINDOW);
    std::ignore = kept.shoot(stage, WINDOW);
    // The square goes from 40 to 50 across to 44 to 54, which stays between 32 and 64: the red
    // band itself has not changed, yet the pixel at the edge must keep its share of it.
    square->setX(44);
    stage.tick(0);
    const Bitmap again = kept.shoot(stage, WINDOW);
    FaultBarrier otherFaults;
    Stage whole({200, 200}, otherFaults);
    // Built with the square at its final place from the start, so this stage has no earlier frame
    // that could leave traces.
    build(whole, 44);
    EXPECT_EQ(worstDifference(again, Camera({200, 200}).shoot(whole, WINDOW)), 0);
}

// The cover spans 20 to 84 both ways and the square beneath it 40 to 60. Each case changes one
// thing about this arrangement and says whether the square still counts as hidden.
TEST(HiddenQuads, OnlyAnUprightCoverThatLetsNothingThroughHidesWhatLiesWhollyUnderIt) {
    struct Case {
        const char* what;
        std::function<void(Node&, Image&, Quad&)> change;
        bool hidden;
    };
    const auto withHole = [] {
        Bitmap sheet = opaqueSheet();
        // One level short of opaque. In the scene the pixel lies at 60, 40, just beside the square
        // that ends at 60, and the cover is still expected not to hide it.
        sheet.pixel(40, 20)[3] = 0xFE;
        return sheet;
    };
    const std::vector<Case> cases{
        {"a picture with no pixel that lets light through", [](Node&, Image&, Quad&) {}, true},
        {"a picture drawn smaller than its pixels", [](Node&, Image& cover, Quad&) { cover.setScale(0.9); },
         true},
        {"a plain cover",
         [](Node& scene, Image& cover, Quad&) {
             cover.setVisible(false);
             scene.add<Quad>(64, 64, Rgb{0x205020}).setPosition(20, 20);
         },
         true},
        {"one pixel of the picture lets a little through",
         [&](Node&, Image& cover, Quad&) { cover.texture().page()->upload(withHole()); }, false},
        {"the picture fades a little", [](Node&, Image& cover, Quad&) { cover.setAlpha(0.98); }, false},
        {"the picture is added to what lies beneath",
         [](Node&, Image& cover, Quad&) { cover.setBlend(Blend::Add); }, false},
        {"the picture is turned", [](Node&, Image& cover, Quad&) { cover.setRotation(0.1); }, false},
        {"the square reaches a pixel beyond the picture",
         [](Node&, Image&, Quad& square) { square.setPosition(64.5, 40); }, false},
        {"the square lies above the picture", [](Node&, Image&, Quad& square) { square.bringToFront(); },
         false},
        {"the picture's part that is drawn lies by pixels that let light through",
         [](Node&, Image& cover, Quad&) {
             Bitmap sheet = opaqueSheet(72);
             for (int y = 0; y < 72; ++y) {
                 // The region shows columns 0 to 63, all opaque, but the clear column 66 lies
                 // close by. Filtering at the region's edge can read beyond it, so opaque pixels
                 // within the region alone are not enough.
                 sheet.pixel(66, y)[3] = 0;
             }
             cover.setTexture(Texture::fromBitmap(std::move(sheet)).region({0, 0, 64, 64}));
         },
         false},
    };
    for (const Case& test : cases) {
        FaultBarrier faults;
        Stage stage({120, 120}, faults);
        stage.scene().add<Quad>(120, 120, Rgb{0x101010}).setBlend(Blend::Opaque);
        Quad& square = stage.scene().add<Quad>(20, 20, YELLOW);
        square.setPosition(40, 40);
        Image& cover = stage.scene().add<Image>(Texture::fromBitmap(opaqueSheet()));
        cover.setPosition(20, 20);
        test.change(stage.scene(), cover, square);
        DrawList list;
        stage.paint(list);
        const std::vector<bool> hidden = hiddenQuads(list, 1);
        // One flag for each quad, in the list's order; the lookup by index below relies on it.
        ASSERT_EQ(hidden.size(), list.quads.size()) << test.what;
        // Finds the yellow square by full red and no blue at its first corner. The ground and both
        // kinds of cover have other colours, so the search does not depend on the order of the
        // quads, which one case changes.
        const auto at = static_cast<std::size_t>(std::ranges::find_if(list.quads,
                                                                      [](const DrawList::Corners& quad) {
                                                                          return quad[0].colour[2] == 0 &&
                                                                                 quad[0].colour[0] == 1;
                                                                      }) -
                                                 list.quads.begin());
        // If no quad matches, the index equals the size, and the test ends here before it reads
        // past the flags.
        ASSERT_LT(at, hidden.size()) << test.what;
        EXPECT_EQ(hidden[at], test.hidden) << test.what;
        EXPECT_FALSE(hidden.front()) << test.what << ": the ground shows around the cover";
    }
}

TEST(HiddenQuads, WhatMovesUnderACoverIsNeitherShownNorDrawnAgainUntilTheCoverGoes) {
    FaultBarrier faults;
    Stage stage({240, 240}, faults);
    stage.scene().add<Quad>(240, 240, Rgb{0x101010}).setBlend(Blend::Opaque);
    Quad& square = stage.scene().add<Quad>(20, 20, YELLOW);
    square.setPosition(40, 40);
    // Marked idle so that the gate would hold its motion back for a while in any case; the loop
    // below therefore has to run longer than that wait.
    square.setIdling(true);
    Image& cover = stage.scene().add<Image>(Texture::fromBitmap(opaqueSheet()));
    cover.setPosition(20, 20);

    Camera kept({240, 240});
    FrameGate gate;
    FrameDamage damage;
    DrawList list;
    // Gate and damage get the same list once per tick, so both compare the same pair of frames.
    const auto next = [&] {
        stage.tick(0);
        stage.paint(list);
        return std::pair{gate.show(list, false, 1), damage.next(list, 1)};
    };
    std::ignore = next();
    std::ignore = kept.shoot(stage);
    // Four steps are more than the two ticks that idle motion waits, so a motion that was merely
    // put off would be shown within the loop.
    for (int step = 0; step < 4; ++step) {
        // Four steps of 3 bring the square from 40 to 52, so it ends at 72 and stays under the
        // cover, which reaches to 84.
        square.setX(square.x() + 3);
        const auto [shown, areas] = next();
        EXPECT_FALSE(shown) << "step " << step;
        ASSERT_NE(areas, nullptr);
        EXPECT_TRUE(areas->empty()) << "step " << step;
        std::ignore = kept.shoot(stage);
    }
    // The cover's own move has to be shown: it now spans 50 to 114 and lays bare the ground from
    // 20 to 50.
    cover.setX(50);
    const auto [shown, areas] = next();
    EXPECT_TRUE(shown);
    ASSERT_NE(areas, nullptr);
    EXPECT_FALSE(areas->empty());
    const Bitmap again = kept.shoot(stage);
    // A second stage for a camera of its own, since each camera keeps the pixels that it has taken.
    FaultBarrier otherFaults;
    Stage whole({240, 240}, otherFaults);
    whole.scene().add<Quad>(240, 240, Rgb{0x101010}).setBlend(Blend::Opaque);
    whole.scene().add<Quad>(20, 20, YELLOW).setPosition(square.position());
    whole.scene().add<Image>(Texture::fromBitmap(opaqueSheet())).setPosition(cover.position());
    EXPECT_EQ(worstDifference(again, Camera({240, 240}).shoot(whole)), 0);
}

TEST(HiddenQuads, UnderACoverShownFarSmallerThanTheStageWhatMovesByItsEdgeIsShownAsAWholeFrameShowsIt) {
    // Opaque a little way around the part that the cover shows, and clear beyond: at the stage's own size
    // its filtering reads opaque pixels alone, while at a sixteenth the level of its mip-maps that the
    // window reads mixes the clear ones into its edge.
    constexpr int PAGE = 256;
    constexpr PixelRect SHOWN{64, 64, 128, 128};
    // Pixels 56 to 199 are opaque. At full size, filtering at the edge at 64 reads pixel 63, which
    // is opaque. At a sixteenth, one texel of the mip-map stands for 16 pixels, and the neighbour
    // of the edge averages 48 to 63, of which 48 to 55 are clear.
    constexpr int OPAQUE_AROUND = 8;
    const auto sheet = [&] {
        Bitmap pixels = opaqueSheet(PAGE);
        for (int y = 0; y < PAGE; ++y) {
            for (int x = 0; x < PAGE; ++x) {
                const auto outside = [&](int at, int from, int length) {
                    return at < from - OPAQUE_AROUND || at >= from + length + OPAQUE_AROUND;
                };
                // Being outside on one axis is enough, so what stays opaque is a square of 144
                // pixels around the shown part.
                if (outside(x, SHOWN.x, SHOWN.width) || outside(y, SHOWN.y, SHOWN.height)) {
                    std::ranges::fill(pixels.pixel(x, y), std::uint8_t{0});
                }
            }
        }
        return pixels;
    };
    constexpr double STAGE = 320;
    // The square lies by the cover's top left corner, under the pixels of the window along its edge.
    const auto build = [&](Stage& stage, Point square) {
        stage.scene().add<Quad>(STAGE, STAGE, Rgb{0x101010}).setBlend(Blend::Opaque);
        Quad& moving = stage.scene().add<Quad>(20, 20, YELLOW);
        moving.setPosition(square);
        stage.scene()
            .add<Image>(Texture::fromBitmap(sheet(), {.mipmaps = true})
                            .region({static_cast<double>(SHOWN.x), static_cast<double>(SHOWN.y),
                                     static_cast<double>(SHOWN.width), static_cast<double>(SHOWN.height)}))
            .setPosition(100, 100);
        return &moving;
    };
    for (const int window : {320, 20}) {
        const bool shrunk = window < STAGE;
        FaultBarrier faults;
        Stage stage({STAGE, STAGE}, faults);
        Quad* square = build(stage, {100, 100});
        Camera kept({static_cast<int>(STAGE), static_cast<int>(STAGE)});
        FrameGate gate;
        DrawList list;
        // Either 1 or 0.0625. The gate is given it because the same cover hides the square at the
        // one scale and lets it through at the other.
        const double scale = window / STAGE;
        stage.paint(list);
        std::ignore = gate.show(list, false, scale);
        // The first frame goes straight to the screen, and the next is kept.
        std::ignore = kept.shoot(stage, {window, window});
        std::ignore = kept.shoot(stage, {window, window});

        // Moves the square from the cover's corner to well within it, as the cover spans 100 to
        // 228.
        square->setPosition(150, 150);
        stage.tick(0);
        stage.paint(list);
        // At full size the square is hidden before and after, so there is nothing to show. In the
        // window of 20 it shone through the cover's soft edge, and its leaving has to be shown.
        EXPECT_EQ(gate.show(list, false, scale), shrunk) << window;
        const Bitmap again = kept.shoot(stage, {window, window});
        FaultBarrier otherFaults;
        Stage whole({STAGE, STAGE}, otherFaults);
        build(whole, square->position());
        const Bitmap reference = Camera({window, window}).shoot(whole, {window, window});
        EXPECT_EQ(worstDifference(again, reference), 0) << "shown in a window of " << window;
    }
}

// Works on a list filled by hand, without a stage, so that the corners and the batch are known
// exactly.
TEST(FrameDamage, AnAreaDrawnAgainIsGivenOnlyTheRunsOfQuadsThatMayTouchIt) {
    struct Case {
        const char* what;
        Rect area;
        Rect scissor;
        // Each run is a first quad and a count. The first is an index into the whole list, not
        // into the batch, and neighbouring quads are joined into one run.
        std::vector<QuadRun> runs;
    };
    // Five squares of 10, 20 apart: at 0, 20, 40, 60 and 80 across, the middle one 50 lower than the rest.
    DrawList list;
    for (int square = 0; square < 5; ++square) {
        const auto left = static_cast<float>(20 * square);
        const float top = square == 2 ? 50 : 0;
        // Corners go top left, top right, bottom left, bottom right; the remaining fields play no
        // part in these cases.
        list.quads.push_back({DrawList::Vertex{left, top, 0, 0, {}},
                              {left + 10, top, 0, 0, {}},
                              {left, top + 10, 0, 0, {}},
                              {left + 10, top + 10, 0, 0, {}}});
    }
    const Rect everywhere{0, 0, 200, 200};
    // The area from 25 to 65 across and 0 to 5 down meets quads 1 and 3 but not quad 2, which
    // begins at 50 down, so the run splits in two. Sharing an edge does not count: 30 to 40
    // touches quad 1 only along its right side and gives no run.
    const std::vector<Case> cases{
        {"over them all", everywhere, everywhere, {{1, 4}}},
        {"over the second and the gap after it", {25, 0, 20, 5}, everywhere, {{1, 1}}},
        {"over the second and the fourth, with the third, lower down, left out",
         {25, 0, 40, 5},
         everywhere,
         {{1, 1}, {3, 1}}},
        {"a pixel into the corner of one", {29, 9, 10, 10}, everywhere, {{1, 1}}},
        {"along an edge, touching no pixel", {30, 0, 10, 10}, everywhere, {}},
        {"between the row and the lower one", {0, 10, 200, 40}, everywhere, {}},
        {"over all, with the batch's scissor on the last two", everywhere, {55, 0, 100, 100}, {{3, 2}}},
        {"over the first alone, which lies outside the batch", {0, 0, 10, 10}, everywhere, {}},
    };
    for (const Case& test : cases) {
        // The batch begins at the second square, so the first is never reported, even when the
        // area covers it.
        const DrawList::Batch batch{
            .blend = Blend::Normal, .scissor = test.scissor, .firstQuad = 1, .quadCount = 4};
        EXPECT_EQ(quadsTouching(list, batch, test.area), test.runs) << test.what;
    }
}

} // namespace
} // namespace lumora
