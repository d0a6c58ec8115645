/*
 * Follows clips from their XML through AnimClassData, which flattens nested parts into one list of
 * records for each frame, to AnimSprite, which paints them and plays them by the clock. Cases add
 * a clip, make a sprite of it under root, move the virtual time on with run, and look at what was
 * painted. What could not be found is gathered in missing.
 */
#include "resources/bare_stage.hpp"

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public test::BareStageTest {
protected:
    // A frame lasts 100 ms, which the times below count on.
    static constexpr double FPS = 10;

    AnimationTest() { addTexture("dot", 20, 10); }

    // The clip is called "Test" each time, so a case makes its sprites by that name.
    void addClip(int frames, const std::string& parts) {
        clips.add(fmt::format(R"(<clips><clip name="Test" frames="{}">{}</clip></clips>)", frames, parts),
                  "test");
    }

    AnimSprite& sprite(int frames, const std::string& parts = R"(<image texture="dot"/>)") {
        // The clip has to be added first: an unknown name gives a null pointer, which may not be
        // dereferenced.
        addClip(frames, parts);
        return *animations.createAnimation(root, "Test", FPS);
    }
};

TEST_F(AnimationTest, RecordsInheritFromThePartsAboveThem) {
    addClip(1, R"(
        <group x="100" scale="2" alpha="0.5" tint="#808080" blend="add">
            <image texture="a" x="10" alpha="0.5" tint="#ff8000" blend="screen"><group name="fx_b"/></image>
            <group name="plain"><group name="over_c" alpha="0.005"/></group>
        </group>
        <quad width="10" height="5" scale="2"/>)");
    AnimClassData data("Test", clips.find("Test").value());
    const auto& records = data.frame(1);
    EXPECT_THAT(data.textureNames(), ElementsAre("a", "fx_b"));
    ASSERT_EQ(records.size(), 3);
    // The group is moved by 100 and doubles what is in it, so the image's own 10 becomes 20, and
    // 100 + 20 = 120.
    EXPECT_EQ(records[0].matrix, (Matrix{2, 0, 0, 2, 120, 0}));
    EXPECT_EQ(records[0].shade.alpha, 0.25);
    // Tints multiply channel by channel: 80 by ff gives 80, 80 by 80 gives 40, and 80 by 00 gives
    // 00, in hexadecimal. Alphas multiply too, 0.5 by 0.5. The blend does not combine: the outer
    // "add" wins over "screen".
    EXPECT_EQ(records[0].shade.colour, 0x804000);
    EXPECT_EQ(records[0].blend, Blend::Add);
    EXPECT_EQ(data.lookOf(records[2]).size.width * records[2].matrix.a, 40);
    EXPECT_EQ(data.looks().size(), 3);
}

TEST_F(AnimationTest, FramesShareTheLooksOfTheirParts) {
    // A key is "frame:value", and the frames between are interpolated: 0, 10, 20.
    addClip(3, R"(<image texture="dot" x="1:0; 3:20"/><quad width="4" height="4"/>)");
    AnimClassData data("Test", clips.find("Test").value());
    for (int number = 1; number <= 3; ++number) {
        const auto& records = data.frame(number);
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(records[0].matrix.tx, (number - 1) * 10);
        EXPECT_EQ(data.lookOf(records[0]).texture, 0);
        EXPECT_EQ(data.lookOf(records[1]).size, (Size{4, 4}));
    }
    // Two looks for two parts, not six for the records of three frames.
    EXPECT_EQ(data.looks().size(), 2);
}

TEST_F(AnimationTest, ASpriteDrawsItsFrameAndSkipsWhatIsMissing) {
    AnimSprite& shown =
        sprite(2, R"(<image texture="gone"/><image texture="dot" x="1:100; 2:200" y="50" anchor="0.5 1"/>)");
    shown.gotoAndStop(2);
    ASSERT_EQ(painted().quads.size(), 1);
    // On frame 2 the anchor stands at (200, 50). Half of the 20 wide picture lies left of it, so
    // 190, and all 10 of its height above, so 40.
    EXPECT_EQ(painted().quads[0][0].x, 190);
    EXPECT_EQ(painted().quads[0][0].y, 40);
    // Covers both frames, not just the one shown: from 90 on frame 1 to 210 on frame 2.
    EXPECT_EQ(shown.bounds(), (Rect{90, 40, 120, 10}));
    shown.gotoAndStop(0);
    EXPECT_TRUE(painted().quads.empty());

    EXPECT_EQ(animations.createAnimation(root, "Nothing"), nullptr);
    // The absent texture is told of once, though the sprite was painted several times.
    EXPECT_THAT(missing, ElementsAre(HasSubstr("texture 'gone'"), HasSubstr("class 'Nothing'")));
}

TEST_F(AnimationTest, APlayCompletesAsItsLastFrameShowsAndMayDisposeOfItself) {
    // Handles become empty when their sprite goes, so they can be asked after it has disposed of
    // itself.
    const Handle<AnimSprite> playing = sprite(4);
    const Handle<AnimSprite> extra = *animations.createAnimation(root, "Test");
    playing->extraAnim = extra;
    playing->onComplete = [](AnimSprite& done) {
        EXPECT_EQ(done.currentFrame(), 4);
        EXPECT_FALSE(done.playing());
        // Drops the callback while it is still running, which the caller has to survive.
        done.onComplete = nullptr;
        done.dispose();
    };
    playing->gotoAndPlay(2);
    // From frame 2, frame 3 comes after 100 ms and frame 4 after 200, so 199 ms is the last moment
    // before completion.
    run(199);
    EXPECT_EQ(playing->currentFrame(), 3);
    run(1);
    EXPECT_FALSE(playing);
    EXPECT_FALSE(extra);
}

TEST_F(AnimationTest, ALoopSkipsItsLastFrameAndFollowsTheClockWhileDetached) {
    AnimSprite& loop = sprite(4);
    loop.gotoAndPlay(1, PlayMode::Repeat);
    std::vector<int> frames;
    for (int step = 0; step < 4; ++step) {
        run(100);
        frames.push_back(loop.currentFrame());
    }
    // Only frames 1 to 3 take part, so the cycle is 300 ms long.
    EXPECT_THAT(frames, ElementsAre(2, 3, 1, 2));
    loop.setAttached(false);
    // Adds 31 steps to the 4 already made: 35 steps of a cycle of 3 leave 2, which is frame 3. The
    // short run after attaching lets the sprite catch up.
    run(3100);
    loop.setAttached(true);
    run(1);
    EXPECT_EQ(loop.currentFrame(), 3);
}

TEST_F(AnimationTest, AOneFrameClipNeverCompletes) {
    AnimSprite& still = sprite(1);
    still.onComplete = [](AnimSprite&) { FAIL(); };
    still.gotoAndPlay(1);
    run(500);
    EXPECT_FALSE(still.playing());
    // A rate of 0 falls back to 60 frames a second.
    EXPECT_DOUBLE_EQ(animations.createAnimation(root, "Test", 0)->frameTime(), 1000.0 / 60);
}

TEST_F(AnimationTest, ALazySpriteOutlivesItsForgottenClassAndItsAtlas) {
    addClip(3, R"(<image texture="1:dot; 3:late"/>)");
    AnimSprite& lazy = *animations.createAnimation(root, "Test", FPS, false);
    // The sprite must keep the clip's data alive by itself. "late" does not exist yet, and nothing
    // is reported, since frame 3 has not been asked for.
    animations.disposeAnimation("Test");
    addTexture("late", 5, 5);
    lazy.gotoAndStop(3);
    EXPECT_EQ(painted().quads.size(), 1);

    store.textures().remove("late");
    EXPECT_TRUE(painted().quads.empty());
    addTexture("late", 5, 5);
    // The sprite picks up the new texture as the frame is set again.
    lazy.gotoAndStop(3);
    EXPECT_EQ(painted().quads.size(), 1);
    EXPECT_TRUE(missing.empty());
}

TEST_F(AnimationTest, AButtonSwingsBetweenNarrowAndWide) {
    Node& button = root.add();
    AnimManager::createButtonAnimation(button);
    run(500);
    // Both scales swing about 0.7 in opposite directions: when one is above it the other is below,
    // which keeps the button's area nearly the same.
    EXPECT_NEAR(button.scaleX(), 0.706125, 1e-6);
    EXPECT_NEAR(button.scaleY(), 0.68285, 1e-6);
    run(500);
    EXPECT_NEAR(button.scaleX(), 0.693875, 1e-6);
    EXPECT_NEAR(button.scaleY(), 0.71715, 1e-6);
}

} // namespace
} // namespace lumora
