#pragma once
// A welded channel with slender flanges for the tests of the engines that take a channel's
// forces into its section axes (x parallel to the web, y the axis of symmetry, the web on the
// +y side): h 300, bf 100, tf 5, tw 10 mm, the web 290 x 10 between the flanges.
//
// Hand values (cm): A = 2 * 10 * 0.5 + 29 * 1 = 39; centroid from the back of the web
// e = (10 * 5 + 29 * 0.5) / 39 = 1.653846; Ix = 2 (0.5 * 10^3 / 12 + 5 (5 - e)^2) + 29 / 12 +
// 29 (e - 0.5)^2 = 236.326923; Wx = Ix / (bf - e) = 28.315668 (flange tips), Wxmax = Ix / e =
// 142.895349 (back of the web); Iy = 2 (10 * 0.5^3 / 12 + 5 * 14.75^2) + 29^3 / 12 = 4208.25,
// Wy = Iy / 15 = 280.55; Avx = 2 tf bf = 10, Ixw = (bf / 2 - e)^2 Avx + tf bf^3 / 6 = 195.300789;
// Avy = 29, Iyw = 29^3 / 12 = 2032.416667. Flanges from the web (y = e - tw = 0.653846) to the
// tips (y = -(bf - e) = -8.346154), b / t = 9 / 0.5 = 18; the web at y = e - tw / 2 = 1.153846.
// The plastic reserve factors are plain inputs of the tests.
#include "tests/engine_fixtures.h"

namespace kastrel_test {

inline Section slender_welded_channel() {
    Section s;
    s.par.title = "Ceownik h/bf/tf/tw = 300.0/100.0/5.0/10.0";
    auto& p = s.par.properties;
    const double e = 1.653846153846;
    p.tmax = 1.0;
    p.A = 39.0;
    p.Avx = 10.0, p.Avy = 29.0;
    p.Ix = 236.326923, p.Ixw = 195.300789, p.Wx = 28.315668, p.Wxmax = 142.895349, p.alfapx = 1.5;
    p.Iy = 4208.25, p.Iyw = 2032.416667, p.Wy = 280.55, p.alfapy = 1.1;
    p.tw = 1.0, p.tf = 0.5, p.h = 30.0, p.bf = 10.0;
    p.tx = 0.5, p.hx = 10.0, p.ty = 1.0, p.hy = 30.0;
    p.ys = e;
    s.par.e1 = e - 0.5;
    // The welded channel's row of flags (code 36: no welding stresses).
    s.flags = flags_of({2, 0, 1, 2, 3, 3, 3, 1, 2, 1, 3, 2, 0, 3, 5, 1, 2, 3, 0, 1});
    s.walls.walls = {wall(-14.75, e - 1.0, -14.75, -(10.0 - e), 0.5, 2, 0),
                     wall(14.5, e - 0.5, -14.5, e - 0.5, 1.0, 1, 2),
                     wall(14.75, e - 1.0, 14.75, -(10.0 - e), 0.5, 2, 0)};
    s.reserve = {1.5, 1.1};
    return s;
}

}  // namespace kastrel_test
