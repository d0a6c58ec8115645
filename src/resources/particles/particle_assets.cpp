/*
 * Holds the settings of the nine particle effects and hands them out by id. An entry names only
 * what differs from the defaults in `ParticlePreset`: one without `frq` emits one particle per
 * update, and one without `ca2` fades to nothing. The id is the index into the table, so entries
 * must stand in the order of `ParticleAssets::Id`, and a new effect needs its place in both. No
 * entry sets `mg`, so `mg0` and `mg1` have no effect until an emitter's owner sets `mg` and a
 * target in `mgp`. Likewise `pu` counts only along with `puf`.
 */
#include "resources/particles/particle_assets.hpp"

#include "display/geometry.hpp"

#include <array>

namespace lumora {
namespace {

// One line each for emission, the start box, scale, rotation, motion, drift with the magnet, and life with
// colour.
// clang-format off
const std::array<ParticlePreset, 9> PRESETS{{
    // GEM_DELETE_PARTS
    {
        .file = "fx_gempart0", .frq = 3,
        .rxy = true, .x0 = -20, .y0 = -20, .x1 = 20, .y1 = 20,
        .sr = true, .sc = 0.45, .sc1 = 0.65, .dsc = -0.002, .pu = 0.5,
        .rr = true, .r = radians(-180), .r1 = radians(180), .rdr = true, .dr = radians(-6), .dr1 = radians(6),
        .ra = true, .a = -120, .a1 = 120, .rs = true, .s = 3, .s1 = 1.5,
        .rt = true, .ty = -1.5, .ty1 = -2, .dty = 0.35, .mg0 = 0.001, .mg1 = 0.001,
        .lq = 30, .lq0 = 50, .ck = 0.6,
    },
    // GEM_DELETE_STARS
    {
        .file = "fx_starcross", .frq = 3,
        .rxy = true, .x0 = -10, .y0 = -10, .x1 = 10, .y1 = 10,
        .sr = true, .sc = 0.3, .sc1 = 0.15, .dsr = true, .puf = true, .pu = 0.5,
        .rr = true, .r = radians(-180), .r1 = radians(180), .rdr = true, .dr = radians(2), .dr1 = radians(6),
        .ra = true, .a = -180, .a1 = 180, .rs = true, .s = 1.3, .s1 = 0.75, .rds = true,
        .mg0 = 0.013, .mg1 = 0.9,
        .lq = 38, .lq0 = 45, .ck = 0.3,
    },
    // GEM_DELETE_CIRCLE
    {
        .file = "fx_ringsmall",
        .sc = 0.4, .sc1 = 0.4, .dsc = 0.02, .dsc1 = 0.02, .pu = 0.5,
        .mg0 = 0.013, .mg1 = 0.9,
        .lq = 30, .lq0 = 30, .ck = 0.5, .ca1 = 0.5,
    },
    // GEM_SHOWTASK_STARS
    {
        .file = "fx_starcross", .elq = 80, .frq = 0.25,
        .rxy = true,
        .sr = true, .sc = 0.3, .sc1 = 0.15, .dsr = true, .puf = true, .pu = 0.5,
        .rr = true, .r = radians(-180), .r1 = radians(180), .rdr = true, .dr = radians(2), .dr1 = radians(6),
        .ra = true, .a = -180, .a1 = 180, .rs = true, .s = 1.3, .s1 = 0.75, .rds = true,
        .mg0 = 0.013, .mg1 = 0.9,
        .lq = 45, .lq0 = 45, .ck = 0.3, .ca = 0,
    },
    // GEM_SHOWTASK_CIRCLE
    {
        .file = "fx_ringsmall", .elq = 80, .frq = 0.05,
        .sc = 0.4, .sc1 = 0.4, .dsc = 0.04, .dsc1 = 0.04, .pu = 0.5,
        .mg0 = 0.013, .mg1 = 0.9,
        .lq = 40, .lq0 = 40, .ck = 0.5, .ca = 0, .ca1 = 0.75,
    },
    // MENU_STARS
    {
        .file = "fx_menu_light0", .bl = Blend::Add, .elf = false, .elq = 100, .frq = 0.1,
        .rxy = true, .x0 = -100, .y0 = -45, .x1 = 100, .y1 = 45,
        .sr = true, .sc = 0.3, .sc1 = 0.2, .dsc = -0.0005, .dsc1 = -0.0003, .puf = true, .pu = 0.75,
        .rr = true, .r = radians(-180), .r1 = radians(180), .rdr = true, .dr = radians(-2), .dr1 = radians(2),
        .ra = true, .a = 4, .a1 = -4, .rs = true, .s = 0.25, .s1 = 0.35, .rds = true, .ds = 0.003, .ds1 = 0.005,
        .mg0 = 0.013, .mg1 = 0.9,
        .lq = 160, .lq0 = 160, .ck = 0.25, .cg = 0.3, .cb = 0.3, .ca = 0, .ca1 = 0.8, .cb2 = 0.3,
    },
    // WIN_STARS
    {
        .file = "fx_starcross2", .bl = Blend::Add, .elq = 6,
        .rxy = true, .x0 = -10, .y0 = -10, .x1 = 10, .y1 = 10,
        .sr = true, .sc = 0.15, .sc1 = 0.3, .dsc = -0.002, .pu = 0.5,
        .rr = true, .r = radians(-180), .r1 = radians(180), .rdr = true, .dr = radians(-12), .dr1 = radians(12),
        .ra = true, .a = -180, .a1 = 180, .rs = true, .s = 2.5, .s1 = 1.5,
        .rt = true, .ty = -2, .ty1 = -1, .dty = 0.1, .mg0 = 0.001, .mg1 = 0.001,
        .lq = 53, .lq0 = 53, .ck = 0.2, .ca = 0, .cb1 = 0, .cg2 = 0.5, .cb2 = 0,
    },
    // GEM_SPREAD_WATER
    {
        .file = "fx_bubble",
        .rxy = true, .x0 = -35, .y0 = -10, .x1 = 35, .y1 = 45,
        .sr = true, .sc = 0.15, .sc1 = 0.3, .dsr = true, .dsc = 0.0025, .dsc1 = 0.004,
        .rt = true, .ty = -0.25, .ty1 = -1,
        .lq = 50, .lq0 = 20, .ck = 0.15, .ca = 0, .ca2 = 1,
    },
    // GEM_SPREAD_WATER2
    {
        .file = "fx_bubble",
        .rxy = true, .x0 = -37, .y0 = 10, .x1 = 37, .y1 = 45,
        .sr = true, .sc = 0.1, .sc1 = 0.2, .dsr = true, .dsc = 0.0003, .dsc1 = 0.0007,
        .rt = true, .ty = -0.125, .ty1 = -0.5,
        .lq = 50, .lq0 = 20, .ck = 0.25, .ca = 0, .ca2 = 1,
    },
}};
// clang-format on

} // namespace

// The reference is to the shared, constant table; a `ParticleEmitter` copies the entry, so changes
// to an emitter never reach it. How much an effect emits follows from `frq`, `elf` and `elq`
// together. GEM_DELETE_PARTS has 3 and 0, so it makes three particles in a single update.
// GEM_SHOWTASK_STARS has 0.25 and 80: it emits over 81 updates, one particle in every four, 20 in
// all. MENU_STARS turns `elf` off and runs until stopped; at 0.1 per update and 160 updates of
// life, about 16 of its particles live at once.
const ParticlePreset& ParticleAssets::data(Id id) {
    // An id beyond the table throws std::out_of_range instead of reading past its end.
    return PRESETS.at(id);
}

} // namespace lumora
