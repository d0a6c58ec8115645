#pragma once

#include "display/colour.hpp"
#include "display/handle.hpp"

#include <string>

namespace lumora {

class Node;

/// All that describes an emitter. Time is counted in updates, and rates are per update.
///
/// Most quantities are a flag and two bounds: with the flag set, each particle draws its own value
/// between the bounds, which may stand in either order; without it, all take the first.
struct ParticlePreset {
    /// The particles' texture.
    std::string file;
    Blend bl = Blend::Normal;

    /// Whether it takes part in updates, is emitting, and removes itself when its life ends.
    bool Use = true;
    bool Ply = false;
    bool Kill = false;
    /// Updates before the first particle.
    int del = 0;
    /// With `elf`, it emits for `elq` + 1 updates.
    bool elf = true;
    int elq = 0;
    /// Particles in each update: rounded up from 1 on, and below that a fraction that accumulates.
    double frq = 1;

    /// The box around the emitter in which particles start; without `rxy`, they start on it.
    bool rxy = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    /// Scale, and its change.
    bool sr = false;
    double sc = 1, sc1 = 1;
    bool dsr = false;
    double dsc = 0, dsc1 = 0;
    /// With `puf`, the scale shown is multiplied by a factor drawn anew in every update.
    bool puf = false;
    double pu = 1, pu1 = 1;

    /// Rotation and spin, in radians. With `rv`, a particle turns to follow its motion instead.
    bool rr = false;
    double r = 0, r1 = 0;
    bool rdr = false;
    double dr = 0, dr1 = 0;
    bool rv = false;

    /// Direction and its change, in degrees clockwise from straight up.
    bool ra = false;
    double a = 0, a1 = 0;
    bool rda = false;
    double da = 0, da1 = 0;
    /// Speed in that direction, and its change.
    bool rs = false;
    double s = 0, s1 = 0;
    bool rds = false;
    double ds = 0, ds1 = 0;

    /// Drift, which is added to the motion, and its change.
    bool rt = false;
    double tx = 0, ty = 0, tx1 = 0, ty1 = 0;
    bool rdt = false;
    double dtx = 0, dty = 0, dtx1 = 0, dty1 = 0;

    /// With `mg`, particles are pulled towards `mgp` by `mg0` of the distance, and damped by `mg1`.
    bool mg = false;
    double mg0 = 0, mg1 = 0;
    Handle<Node> mgp;

    /// With `lf`, a particle lives for `lq` updates, plus up to the distance between `lq` and `lq0`.
    bool lf = true;
    double lq = 0, lq0 = 0;

    /// With `cf`, the colour runs from the first of these to the second in `ck` of `lq`, then to the third.
    bool cf = true;
    double ck = 0;
    double cr = 1, cg = 1, cb = 1, ca = 1;
    double cr1 = 1, cg1 = 1, cb1 = 1, ca1 = 1;
    double cr2 = 1, cg2 = 1, cb2 = 1, ca2 = 0;
};

} // namespace lumora
