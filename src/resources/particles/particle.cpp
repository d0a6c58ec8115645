/*
 * Turns a preset into one moving image and steps it. `launch` draws the random choices of a life
 * and writes over the state of the last one, because particles are reused. After that `advance`
 * runs once per update: it moves the image, shows scale and rotation, then adds each step to its
 * value for the next update. Colour is a linear run in two phases whose steps are worked out at
 * launch.
 */
#include "resources/particles/particle.hpp"

#include "platform/arithmetic.hpp"
#include "resources/animation/truncated_rgb.hpp"

namespace lumora {
namespace {

constexpr double QUARTER_TURN = radians(90);

// Without `varies` no number is drawn, so the flags of a preset also decide how far the random
// sequence moves on.
double pick(CosmeticRandom& random, bool varies, double first, double second) {
    return varies ? random.between(first, second) : first;
}

Point pick(CosmeticRandom& random, bool varies, Point first, Point second) {
    // A statement of its own fixes the order of the draws, x before y.
    const double x = pick(random, varies, first.x, second.x);
    return {x, pick(random, varies, first.y, second.y)};
}

} // namespace

Particle::Particle() : Image(Texture()) {
    setTouchable(false);
}

void Particle::launch(const ParticlePreset& preset, const Texture& texture, Point origin,
                      CosmeticRandom& random) {
    setTexture(texture);
    setPivot(area().centre());
    setBlend(preset.bl);
    setPosition(preset.rxy ? origin + pick(random, true, Point{preset.x0, preset.y0}, {preset.x1, preset.y1})
                           : origin);

    baseScale_.value = pick(random, preset.sr, preset.sc, preset.sc1);
    baseScale_.step = pick(random, preset.dsr, preset.dsc, preset.dsc1);
    setScale(baseScale_.value);
    pulseLow_ = preset.puf ? preset.pu : 1;
    pulseHigh_ = preset.puf ? preset.pu1 : 1;

    setRotation(pick(random, preset.rr, preset.r, preset.r1));
    spin_ = pick(random, preset.rdr, preset.dr, preset.dr1);
    facesMotion_ = preset.rv;

    mortal_ = preset.lf;
    // `lq` is the shortest life, whichever bound is larger. A draw of 0.5 gives 30 + 10 = 40
    // updates for bounds 30 and 50, and 50 + 15 = 65 for bounds 50 and 20.
    updatesLeft_ = toInt(preset.lq + std::abs(nearest((preset.lq0 - preset.lq) * random.next())));

    launchMotion(preset, random);
    launchColour(preset);
}

void Particle::launchMotion(const ParticlePreset& preset, CosmeticRandom& random) {
    // Presets count from straight up, while `move` takes cosine and sine from the right, so 0
    // degrees becomes -90: no x, and y decreasing.
    direction_.value = radians(pick(random, preset.ra, preset.a, preset.a1)) - QUARTER_TURN;
    direction_.step = radians(pick(random, preset.rda, preset.da, preset.da1));
    speed_.value = pick(random, preset.rs, preset.s, preset.s1);
    speed_.step = pick(random, preset.rds, preset.ds, preset.ds1);
    drift_.value = pick(random, preset.rt, Point{preset.tx, preset.ty}, {preset.tx1, preset.ty1});
    drift_.step = pick(random, preset.rdt, Point{preset.dtx, preset.dty}, {preset.dtx1, preset.dty1});
    // Either branch also zeroes the velocity, which would otherwise carry over from the particle's
    // earlier life.
    magnet_ = preset.mg ? Magnet{preset.mgp, preset.mg0, preset.mg1} : Magnet{};
}

void Particle::launchColour(const ParticlePreset& preset) {
    colour_ = {preset.cr, preset.cg, preset.cb, preset.ca};
    showColour();
    const Colour middle = preset.cf ? Colour{preset.cr1, preset.cg1, preset.cb1, preset.ca1} : colour_;
    const Colour end = preset.cf ? Colour{preset.cr2, preset.cg2, preset.cb2, preset.ca2} : colour_;

    // The phases follow the emitter's life, not this particle's own. One of no length is skipped.
    firstPhaseLeft_ = toInt(std::floor(preset.ck * preset.lq));
    const double secondPhase = preset.lq - firstPhaseLeft_;
    // With no first phase the colour starts at the middle one, so the first steps come out as zero
    // and the second phase starts from the right place.
    if (firstPhaseLeft_ <= 0) {
        colour_ = middle;
    }
    // With `lq` 30, `ck` 0.5 and alphas 1, 0.5 and 0, each phase has 15 updates and alpha loses
    // 0.5 / 15 in each. The lower bound of 1 prevents a division by zero.
    for (std::size_t channel = 0; channel < colour_.size(); ++channel) {
        firstSteps_[channel] = (middle[channel] - colour_[channel]) / std::max(firstPhaseLeft_, 1);
        secondSteps_[channel] = (end[channel] - middle[channel]) / std::max(secondPhase, 1.0);
    }
}

void Particle::advance(CosmeticRandom& random) {
    const Point before = position();
    move();
    setScale(baseScale_.value * random.between(pulseLow_, pulseHigh_));
    // The wake points backwards. Moving straight up leaves it pointing down, at 90 degrees, and
    // taking off a quarter turn gives 0: the picture stands upright.
    const Point wake = before - position();
    setRotation(facesMotion_ ? std::atan2(wake.y, wake.x) - QUARTER_TURN : rotation() + spin_);
    direction_.advance();
    speed_.advance();
    baseScale_.advance();
    advanceColour();
}

void Particle::move() {
    // Drift is stepped before its use, unlike speed and direction. A drift of -1.5 with a step of
    // 0.35 therefore first moves the particle by -1.15.
    drift_.advance();
    const Point heading{std::cos(direction_.value), std::sin(direction_.value)};
    setPosition(position() + heading * speed_.value + drift_.value);
    if (magnet_.target) {
        // The pull builds up in the velocity from update to update. At a distance of 100, a pull
        // of 0.013 and damping of 0.9 give 1.17 in the first update.
        magnet_.velocity =
            (magnet_.velocity + (magnet_.target->position() - position()) * magnet_.pull) * magnet_.damping;
        setPosition(position() + magnet_.velocity);
    }
}

void Particle::advanceColour() {
    // The phase is chosen before the count goes down, so a count of 1 still gets its first step. A
    // particle that outlives `lq` keeps adding the second steps.
    const Colour& steps = firstPhaseLeft_ > 0 ? firstSteps_ : secondSteps_;
    firstPhaseLeft_ = std::max(firstPhaseLeft_ - 1, 0);
    std::ranges::transform(colour_, steps, colour_.begin(), std::plus());
    showColour();
}

void Particle::showColour() {
    const auto [red, green, blue, alpha] = colour_;
    setTint(truncatedRgb({red, green, blue}));
    setAlpha(alpha);
}

} // namespace lumora
