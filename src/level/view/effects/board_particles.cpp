/*
 * Turns board events into bursts from five shared emitters. An event picks a place, a count and
 * sometimes a life or picture, writes these into the emitter and fires it at once; update then
 * advances the manager that owns the particles in the air. That manager's count feeds back into
 * the size of the next burst.
 */
#include "level/view/effects/board_particles.hpp"

#include "level/view/board/board_textures.hpp"
#include "level/view/board/tile_layer.hpp"
#include "platform/scheduler.hpp"
#include "resources/particles/particle_assets.hpp"

namespace lumora {
namespace {

// The numbers of particles in the air at which bursts become smaller.
constexpr int CALM = 20;
constexpr int BUSY = 31;
constexpr int CROWDED = 52;
constexpr int FLOODED = 62;

// Lives are counted in frames.
constexpr int RING_LIFE = 40;
constexpr int SHORTEST_FRAGMENT_LIFE = 25;
constexpr int LONGEST_FRAGMENT_LIFE = 45;
constexpr int FRAGMENT_LIFE_SPREAD = 15;
constexpr int ATTACK_STARS = 12;
constexpr int ATTACK_RING_LIFE = 60;
constexpr int START_BOOSTER_STARS = 24;
constexpr int START_BOOSTER_RING_LIFE = 120;
constexpr int SPLASH_BUBBLES = 3;
constexpr double BUBBLE_PERIOD = 120;

void emit(ParticleEmitter& emitter, Point onField, int count) {
    // The layers are scaled by PARTICLE_SCALE, so the position is divided by it to land on the
    // same point of the field.
    emitter.setPosition(onField / PARTICLE_SCALE);
    emitter.frq = count;
    emitter.generate();
}

} // namespace

// The manager and the two layers must stay declared before the emitters, which are built from
// them: members are initialised in the order of their declaration.
BoardParticles::BoardParticles(const PlayViewKit& kit, Node& floorLayer)
    : kit_(kit),
      manager_(add<ParticleManager>(kit.ui.images, kit.random)),
      pieces_(add()),
      lights_(add()),
      stars_(manager_.createEmitter(ParticleAssets::data(ParticleAssets::GEM_DELETE_STARS), lights_)),
      rings_(manager_.createEmitter(ParticleAssets::data(ParticleAssets::GEM_DELETE_CIRCLE), lights_)),
      fragments_(manager_.createEmitter(ParticleAssets::data(ParticleAssets::GEM_DELETE_PARTS), pieces_)),
      splash_(manager_.createEmitter(ParticleAssets::data(ParticleAssets::GEM_SPREAD_WATER), pieces_)),
      bubbles_(manager_.createEmitter(ParticleAssets::data(ParticleAssets::GEM_SPREAD_WATER2), floorLayer)) {
    for (Node* layer : {&pieces_, &lights_, &floorLayer}) {
        layer->setScale(PARTICLE_SCALE);
    }
}

void BoardParticles::startBubbling() {
    if (kit_.play.params().gameMode == GameMode::Water) {
        kit_.ui.scheduler.every(lifetime(), BUBBLE_PERIOD, [this] { bubble(); });
        bubble();
    }
}

void BoardParticles::update() {
    // Runs at every update while an undo is on the timeline, so the stars keep coming until it
    // ends.
    if (kit_.play.timeline().undo) {
        sprinkleUndo();
    }
    manager_.update();
}

void BoardParticles::hear(const event::WaterDrawn& drawn) {
    // Below 31 particles in the air the size is 2 or 3, from 31 to 61 it is 1 or 2, and from 62 on
    // it is 1. Times three bubbles, a calm board gets 6 or 9.
    const int size = manager_.particlesCount() >= FLOODED ? 1 : burstSize(BUSY);
    emit(splash_, centreOf(drawn.cell), SPLASH_BUBBLES * size);
}

void BoardParticles::hear(const event::GuardAttackHit& hit) {
    sparkle(hit.cell, ATTACK_STARS, ATTACK_RING_LIFE);
}

void BoardParticles::hear(const event::StartBoostersPlaced& placed) {
    for (const rules::Cell cell : placed.cells) {
        sparkle(cell, START_BOOSTER_STARS, START_BOOSTER_RING_LIFE);
    }
}

void BoardParticles::createParticles(rules::Cell cell, const Breakage& breakage) {
    const int inAir = manager_.particlesCount();
    // Gives 2 or 3 below 31 particles, exactly 2 from 31 to 51, and 1 or 2 from 52 on. The count
    // is read before this burst adds to it.
    const int size = inAir >= BUSY && inAir < CROWDED ? 2 : burstSize(CROWDED);
    sparkle(cell, size, RING_LIFE);

    fragments_.setColor(gemTint(breakage.color));
    // Appends 0 or 1 to the prefix, which picks one of the two pictures for the whole burst.
    fragments_.setTextureName(breakage.fragments + std::to_string(kit_.draw(1)));
    fragments_.lq = SHORTEST_FRAGMENT_LIFE + kit_.draw(FRAGMENT_LIFE_SPREAD);
    fragments_.lq0 = LONGEST_FRAGMENT_LIFE + kit_.draw(FRAGMENT_LIFE_SPREAD);
    emit(fragments_, centreOf(cell), breakage.amount * size);
}

void BoardParticles::sparkle(rules::Cell cell, int stars, int ringLife) {
    emit(stars_, centreOf(cell), stars);
    // The emitter is shared by hits, attacks and boosters, so the life must be set before each
    // ring or the last caller's would stay.
    rings_.lq = ringLife;
    emit(rings_, centreOf(cell), 1);
}

void BoardParticles::bubble() {
    std::vector<rules::Cell> water;
    for (const rules::Cell cell : rules::WINDOW_CELLS) {
        if (TileLayer::floorAt(kit_.play, cell) == layout_code::WATER) {
            water.push_back(cell);
        }
    }
    // Idle bubbles give way to everything else: above 20 particles this tick is skipped.
    if (!water.empty() && manager_.particlesCount() <= CALM) {
        const rules::Cell cell = kit_.drawFrom(water);
        emit(bubbles_, centreOf(cell), 1 + kit_.draw(1));
    }
}

void BoardParticles::sprinkleUndo() {
    // Drawn in by half a gem on each side, so that no star starts at the very edge.
    const Rect area = areaOf(kit_.play.board().enabledRect()).grown(-GEM_SIZE / 2);
    const Point point{kit_.random.between(area.x, area.right()), kit_.random.between(area.y, area.bottom())};
    emit(stars_, point, 1 + kit_.draw(1));
}

int BoardParticles::burstSize(int crowd) const {
    return (manager_.particlesCount() >= crowd ? 1 : 2) + kit_.draw(1);
}

} // namespace lumora
