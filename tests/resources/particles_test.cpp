/*
 * Drives the particle manager update by update and compares the nodes in a layer with values
 * worked out by hand. An emitter is created from the stock data of an id, adjusted through its
 * fields, then started or told to generate; its particles become children of the layer, oldest
 * first. Time counts in calls to update(), so results do not depend on a clock.
 */
#include "resources/bare_stage.hpp"
#include "resources/particles/particle_assets.hpp"
#include "resources/particles/particle_manager.hpp"

namespace lumora {
namespace {

using enum ParticleAssets::Id;
using testing::ElementsAre;

class ParticlesTest : public test::BareStageTest {
protected:
    // The texture has to be registered under the name in the data, or the emitter's picture would
    // be missing.
    ParticleEmitter& emitter(ParticleAssets::Id id) {
        addTexture(ParticleAssets::data(id).file, 10, 10);
        return particles.createEmitter(ParticleAssets::data(id));
    }

    void update(int times) {
        for (int step = 0; step < times; ++step) {
            particles.update();
        }
    }

    // The layer must hold a particle, since front() of an empty list is undefined.
    Node& oldest() { return *layer.children().front(); }

    // Declared before the manager, which is built with a reference to it.
    Node& layer = root.add();
    ParticleManager& particles = root.add<ParticleManager>(images, random, layer);
};

TEST_F(ParticlesTest, ARingGrowsFadesAndIsReusedAfterItsLife) {
    ParticleEmitter& rings = emitter(GEM_DELETE_CIRCLE);
    rings.generate();
    const Node& ring = oldest();
    update(1);
    EXPECT_DOUBLE_EQ(ring.scaleX(), 0.4);
    update(14);
    // Fourteen more updates at 0.02 each: 0.4 + 0.28 = 0.68. Alpha falls by a thirtieth per
    // update, so it is at half after 15.
    EXPECT_NEAR(ring.scaleX(), 0.68, 1e-9);
    EXPECT_NEAR(ring.alpha(), 0.5, 1e-9);
    update(15);
    EXPECT_NEAR(ring.alpha(), 0, 1e-9);
    EXPECT_EQ(particles.particlesCount(), 1);
    // After 30 updates the ring is invisible but still counted; the next one takes it out of the
    // layer.
    update(1);
    EXPECT_TRUE(layer.children().empty());

    rings.generate();
    EXPECT_EQ(&oldest(), &ring);
    EXPECT_EQ(ring.alpha(), 1);
}

TEST_F(ParticlesTest, AFractionalRateAccumulatesAfterTheDelay) {
    ParticleEmitter& stars = emitter(GEM_SHOWTASK_STARS);
    stars.del = 1;
    stars.elq = 6;
    stars.start();
    std::vector<int> counts;
    for (int step = 0; step < 12; ++step) {
        update(1);
        counts.push_back(particles.particlesCount());
    }
    EXPECT_THAT(counts, ElementsAre(0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2));
}

TEST_F(ParticlesTest, ABurstEndsWithTheEmittersLifeAndLeavesItStopped) {
    ParticleEmitter& parts = emitter(GEM_DELETE_PARTS);
    parts.frq = 1.5;
    parts.generate(3);
    update(1);
    EXPECT_EQ(particles.particlesCount(), 2);

    // The emitter goes with its burst, so its reference must not be used after the update. The
    // particles outlive it.
    const Handle<Node> handle = parts;
    parts.Kill = true;
    parts.generate(3);
    update(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(particles.particlesCount(), 4);
}

TEST_F(ParticlesTest, TheSpreadOfLivesIsAlwaysAdded) {
    ParticleEmitter& bubbles = emitter(GEM_SPREAD_WATER);
    bubbles.frq = 100;
    bubbles.generate();
    update(50);
    EXPECT_EQ(particles.particlesCount(), 100);
    update(15);
    // Lives of 50 plus up to 30 leave about half the particles after 65 updates and none after 81.
    // The margin of 15 allows for chance.
    EXPECT_NEAR(particles.particlesCount(), 50, 15);
    update(16);
    EXPECT_EQ(particles.particlesCount(), 0);
}

TEST_F(ParticlesTest, TheOldestGoBeyondTheLimit) {
    ParticleEmitter& rings = emitter(GEM_DELETE_CIRCLE);
    for (int x = 0; x < 125; ++x) {
        rings.setX(x);
        rings.generate();
    }
    particles.update(true, false);
    EXPECT_EQ(particles.particlesCount(), 125);
    update(1);
    EXPECT_EQ(particles.particlesCount(), 120);
    // 125 less the limit of 120 is five, so those from x 0 to 4 have gone.
    EXPECT_EQ(oldest().x(), 5);
}

TEST_F(ParticlesTest, MotionAddsDirectionDriftAndMagnet) {
    ParticleEmitter& source = emitter(GEM_DELETE_CIRCLE);
    source.a = 90;
    source.s = 2;
    source.ds = 1;
    source.dty = 0.5;
    source.generate();
    update(2);
    EXPECT_NEAR(oldest().x(), 2 + 3, 1e-9);
    EXPECT_NEAR(oldest().y(), 0.5 + 1, 1e-9);

    layer.removeChildren();
    source.updateData({.file = source.file, .mg = true, .mg0 = 0.5, .mg1 = 0.5, .mgp = root.add(), .lq = 9});
    source.mgp->setX(100);
    source.generate();
    update(2);
    // From 0 towards 100 the steps fit (0 + 100 × 0.5) × 0.5 = 25 and then (25 + 75 × 0.5) × 0.5 =
    // 31.25.
    EXPECT_NEAR(oldest().x(), 25 + 31.25, 1e-9);
}

TEST_F(ParticlesTest, AColourPhaseOfNoLengthDoesNoHarm) {
    ParticleEmitter& rings = emitter(GEM_DELETE_CIRCLE);
    rings.setColor(0x336699);
    // Alpha goes from 1 to 0.5 and then to 0. When one phase takes the whole life, its middle is
    // 0.75 or 0.25, and the empty phase must not lead to a division by zero.
    for (const auto& [share, alpha] : {std::pair{0.0, 0.25}, {1.0, 0.75}}) {
        layer.removeChildren();
        rings.ck = share;
        rings.generate();
        update(15);
        EXPECT_NEAR(oldest().alpha(), alpha, 1e-9);
        EXPECT_EQ(oldest().tint(), 0x336699);
    }
}

TEST_F(ParticlesTest, ManagerAndDestinationMayEachGoFirst) {
    ParticleEmitter& lights = emitter(MENU_STARS);
    Node& brief = root.add();
    particles.createEmitter(lights, brief).start();
    lights.start();
    update(40);
    brief.remove();
    run(1);
    update(40);
    // Only the particles in the layer remain; those in the removed node have gone with it.
    EXPECT_EQ(particles.particlesCount(), 8);
    particles.remove();
    run(1);
    EXPECT_EQ(layer.children().size(), 8);
}

} // namespace
} // namespace lumora
