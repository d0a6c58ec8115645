/*
 * Feeds small XML clips to a ClipLibrary and checks the node tree that a clip gives for a chosen
 * frame. Most tests go through read, which also demands a silent log, then look at positions,
 * names or matrices. The last one wants complaints instead and reads them from the same reports
 * string, which the fixture fills from the log.
 */
#include "display/clips/clip_library.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipsTest : public testing::Test {
protected:
    ClipsTest() {
        // Severity is ignored, so even a mild remark in the log makes read fail.
        log.written.connect(lifetime, [this](Log::Severity, const std::string& line) { reports += line; });
    }

    Clip read(const std::string& clips, std::string_view name = "A") {
        library.add("<clips>" + clips + "</clips>", "test.xml");
        const auto clip = library.find(name);
        // Checked after both add and find, so a complaint from either counts. It is an EXPECT
        // because gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(reports, "");
        return clip.value();
    }

    /// The x of every image in a frame, in painting order.
    static std::vector<double> imageXs(const ClipNode& node, double parentX = 0) {
        std::vector<double> found;
        // Other nodes add no entry of their own, but their x still shifts the images below them.
        // Scale and rotation are left out of the sum.
        if (node.name.starts_with(ClipNode::IMAGE_PREFIX)) {
            found.push_back(parentX + node.position.x);
        }
        for (const ClipNode& child : node.children) {
            std::ranges::copy(imageXs(child, parentX + node.position.x), std::back_inserter(found));
        }
        return found;
    }

    Lifetime lifetime;
    Log log;
    std::string reports;
    // Must stay below log, which it is built from: members are made in the order of declaration
    // and destroyed in reverse.
    ClipLibrary library{log};
};

TEST_F(ClipsTest, KeysEaseTowardsThemselvesAndHoldOutside) {
    const Clip clip = read(R"(<clip name="A" frames="40">
        <image texture="1:a; 11:b; 21:none" x="5:0; 15:100; 25:200 in; 35:0 hold" tint="1:#000000; 11:#ff0000"/>
    </clip>)");
    // A key's easing rules the way towards it: frame 20 is halfway from 100 to 200, and "in" gives
    // a quarter of the way, 125. "hold" keeps 200 until frame 35 itself. Frame 99 lies past the
    // clip's 40 and keeps the last value.
    for (const auto& [frame, x] : {std::pair{1, 0}, {10, 50}, {20, 125}, {34, 200}, {35, 0}, {99, 0}}) {
        EXPECT_DOUBLE_EQ(clip.frame(frame).children[0].position.x, x) << frame;
    }
    EXPECT_NEAR(clip.frame(6).children[0].colour.red, 0.5, 0.01);
    EXPECT_EQ(clip.frame(10).children[0].name, "src_a");
    EXPECT_EQ(clip.frame(11).children[0].name, "src_b");
    EXPECT_EQ(clip.frame(21).children[0].name, "");
}

TEST_F(ClipsTest, APartTurnsAndScalesAroundItsPivot) {
    const Clip clip =
        read(R"(<clip name="A"><group x="100" y="50" pivot="10 0" scale="2" rotation="90"/></clip>)");
    // The tip is 10 from the pivot, 20 once scaled, and the quarter turn points that down: (100,
    // 50) becomes (100, 70).
    const Point tip = clip.frame(1).children[0].matrix.apply(Point{20, 0});
    EXPECT_NEAR(tip.x, 100, 1e-9);
    EXPECT_NEAR(tip.y, 70, 1e-9);
}

TEST_F(ClipsTest, AUsedClipKeepsItsOwnTime) {
    const Clip clip = read(R"(
        <clip name="Walk" frames="11"><image texture="a" x="1:0; 21:20"/></clip>
        <clip name="A" frames="60">
            <use clip="Walk" delay="5"/>
            <use clip="Walk" delay="5" play="once"/>
            <use clip="Walk" delay="5" play="loop"/>
            <use clip="Walk" speed="0.5" from="2" to="5"/>
        </clip>)");
    EXPECT_THAT(imageXs(clip.frame(1)), ElementsAre(0, 5));
    // Less the delay of 5, this is Walk's frame 4, where x is 3.
    EXPECT_THAT(imageXs(clip.frame(9)), ElementsAre(3, 3, 3, 4));
    EXPECT_THAT(imageXs(clip.frame(16)), ElementsAre(10, 10, 0));
    EXPECT_THAT(imageXs(clip.frame(18)), ElementsAre(10, 2));
}

TEST_F(ClipsTest, VariablesFlowThroughRepeatsModelsAndUses) {
    const Clip clip = read(R"xml(
        <clip name="Row" frames="7" with="step=1; skin=plain">
            <repeat var="i" count="2"><image texture="{skin}" x="{(i + 1) * step - -min(0, 5) + 7 % 4}"/></repeat>
        </clip>
        <repeat var="v" values="10 20"><clip name="Row{v}" like="Row" with="step={v}"/></repeat>
        <clip name="A" with="step=1000"><use clip="Row20" with="skin=red"/><use clip="Row"/></clip>)xml");
    // The sum comes to (i + 1) * step + 3, with i from 0: 23 and 43 for Row20, 4 and 5 for Row.
    // The step of 1000 set on A does not reach the clips that it uses.
    EXPECT_THAT(imageXs(clip.frame(1)), ElementsAre(23, 43, 4, 5));
    EXPECT_EQ(clip.frame(1).children[0].children[0].children[0].name, "src_red");
    // The frame count comes from Row by way of "like".
    EXPECT_EQ(library.find("Row10")->totalFrames(), 7);
}

TEST_F(ClipsTest, AMalformedClipIsNamedWithItsFaultAndSparesTheOthers) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"(<image/>)", "lacks its 'texture'"},
        {R"(<group rotate="1"/>)", "takes no 'rotate'"},
        {R"(<group x="9:0; 1:1"/>)", "comes too late"},
        {R"(<group x="1:0; 9:1 wobbly"/>)", "no easing 'wobbly'"},
        {R"(<group tint="#fff"/>)", "not a colour"},
        {R"(<group x="{1 / 0}"/>)", "cannot be worked out"},
        {R"(<group x="{width}"/>)", "'width'"},
        {R"(<use clip="Gone"/>)", "no clip 'Gone'"},
        {R"(<use clip="A"/>)", "contains itself"},
    };
    for (const auto& [part, complaint] : faults) {
        // Without this, a complaint left from an earlier fault could satisfy the check.
        reports.clear();
        // A new library each round, since every round defines A and B again.
        ClipLibrary faulty(log);
        faulty.add(R"(<clips><clip name="A">)" + part + R"(</clip><clip name="B"/></clips>)", "test.xml");
        EXPECT_FALSE(faulty.find("A")) << part;
        EXPECT_THAT(reports, HasSubstr(complaint));
        EXPECT_TRUE(faulty.find("B"));
    }
    // Cut off in its second line. reports still holds the last fault, but that one names test.xml.
    library.add("<clips>\n<clip name=", "cut.xml");
    EXPECT_THAT(reports, HasSubstr("cut.xml line 2"));
}

} // namespace
} // namespace lumora
