/*
 * Computes the second moments of area Ix and Iy of welded girder shapes, and of a channel pair and
 * a round tube that the engine also builds from rolled data. welded_dimension_count and
 * welded_dimension_name tell the reader how many dimensions a shape code takes and what they are
 * called. welded_overlap refuses dimensions whose plates or walls overlap, and welded_girder sends
 * each code to its formula. Codes handled together, mostly pairs 20 apart such as 1 and 21, share
 * dimensions and formulas. The engine runs welded_overlap before welded_girder.
 */
#include "engines/bolvan/girder.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "engines/common/rounded_tube.h"

namespace engines::bolvan {

namespace {

double cube(double v) { return v * v * v; }
double square(double v) { return v * v; }

// A welded tee: the second flange shrunk to a negligible plate.
constexpr double kNoFlange = 0.0001;

}  // namespace

// hw is the web between the flanges, and yc is measured from the outer face of the first flange.
// Flanges enter Ix only through their parallel-axis terms, while the web also adds its own
// tw·hw³/12; Iy takes the flanges alone. Example: h 20, bf 10, tf 1, tw 1 with equal flanges gives
// hw 18, A 38, yc 380/38 = 10, Ix = 2·10·9.5² + 486 = 2291 and Iy ≈ 166.7.
GirderInertia welded_i(double h, double bf, double tf, double tw, double bf2, double tf2) {
    const double hw = h - tf - tf2;
    const double Aw = hw * tw;
    const double A = Aw + bf * tf + bf2 * tf2;
    // Centroid below the outer face of the first flange.
    const double yc = (bf * tf * tf / 2.0 + bf2 * tf2 * (tf + hw + tf2 / 2.0) + Aw * (hw / 2.0 + tf)) / A;
    GirderInertia g;
    g.Ix_cm4 = bf * tf * square(yc - tf / 2.0) + bf2 * tf2 * square(tf2 / 2.0 + hw + tf - yc) +
               tw * cube(hw) / 12.0 + tw * hw * square(hw / 2.0 + tf - yc);
    g.Iy_cm4 = tf * cube(bf) / 12.0 + tf2 * cube(bf2) / 12.0;
    return g;
}

// The outer disc minus the bore of diameter D - 2t, equal about both axes. For example, D 10 and t
// 1 give π·(10000 - 4096)/64 ≈ 289.8.
GirderInertia round_tube(double D, double t) {
    const double I = std::numbers::pi * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4)) / 64.0;
    return {I, I};
}

// Two equal plates, h by tw, crossing at right angles give the same value about both axes.
GirderInertia plate_cross(double h, double tw) {
    const double I = tw * cube(h) / 12.0 + h * cube(tw) / 12.0;
    return {I, I};
}

// R is the mid-line corner radius, a and b are the straight mid-line lengths of the two side
// pairs, and c is a quarter-arc length. Swapping a and b in the second call gives Iy, and
// welded_overlap refuses a negative a or b.
GirderInertia rounded_rectangular_tube(double h, double bf, double t, double r) {
    const double R = t / 2.0 + r;  // corner radius at mid-thickness
    const double a = h - t - 2.0 * R;
    const double b = bf - t - 2.0 * R;
    const double c = std::numbers::pi * R / 2.0;
    return {rounded_tube_second_moment(t, a, b, c, R), rounded_tube_second_moment(t, b, a, c, R)};
}

// Two webs of height d give tw·d³/6, and two flanges at (h - tf)/2 from the axis give bf·tf·(h -
// tf)²/2. For Iy, the web mid-lines stand (b - tw)/2 off the axis; welded_overlap requires b above
// 2·tw.
GirderInertia welded_box(double h, double bf, double tf, double b, double tw) {
    const double d = h - 2.0 * tf;
    return {tw * cube(d) / 6.0 + bf * tf * square(h - tf) / 2.0,
            tf * cube(bf) / 6.0 + d * tw * square(b - tw) / 2.0};
}

GirderInertia welded_i_cross(double h, double bf, double tf, double tw, double h2, double bf2) {
    return {bf * tf * square(h - tf) / 2.0 + tw * cube(h - 2.0 * tf) / 12.0,
            bf2 * tf * square(h2 - tf) / 2.0 + tw * cube(h2 - 2.0 * tf) / 12.0};
}

// The strip of the second plate lying inside the first, tw wide, is left out of Ix. The part of
// the first plate inside the second, t2 high, is left out of Iy, so the overlap counts once.
GirderInertia unequal_plate_cross(double h, double tw, double b2, double t2) {
    return {tw * cube(h) / 12.0 + (b2 - tw) * cube(t2) / 12.0,
            t2 * cube(b2) / 12.0 + (h - t2) * cube(tw) / 12.0};
}

// Ix is twice a channel's own Iy, and Iy is twice the channel's Ix plus the parallel-axis term
// A·(bf - e)².
GirderInertia channel_box(double A, double e, double bf, double Ix, double Iy) {
    // Each channel's centroid lies bf - e from the box's axis.
    return {2.0 * Iy, 2.0 * (Ix + A * square(bf - e))};
}

// A code without a count has no welded formula. The reader then takes 8, 28, 9 and 29 as rolled
// sections and reports any other code as unhandled.
std::optional<int> welded_dimension_count(int code) {
    switch (code) {
        case 1:
        case 10:
        case 21:
        case 30:
        case 26:
        case 5:
        case 25:
        case 12:
        case 32:
            return 4;
        case 22:
        case 11:
        case 31:
            return 6;
        case 3:
        case 23:
        case 4:
        case 24:
            return 2;
        case 7:
        case 27:
            return 5;
        default:
            return std::nullopt;
    }
}

// Codes not listed here, such as 1, 10, 22 and 26, use the flanged names, and an index past the
// end of a list gives "?".
std::string_view welded_dimension_name(int code, int index) {
    static constexpr std::string_view kFlanged[] = {"h", "bf", "tf", "tw", "bf2", "tf2"};
    static constexpr std::string_view kCrossOfI[] = {"h", "bf", "tf", "tw", "b", "hf"};
    static constexpr std::string_view kRoundTube[] = {"D", "t"};
    static constexpr std::string_view kPlates[] = {"h", "tw", "b", "tf"};
    static constexpr std::string_view kRectangularTube[] = {"h", "bf", "t", "r"};
    static constexpr std::string_view kBox[] = {"h", "bf", "tf", "b", "tw"};
    const auto at = [index](const auto& names) {
        return index >= 0 && index < static_cast<int>(std::size(names)) ? names[index]
                                                                        : std::string_view("?");
    };
    switch (code) {
        case 11:
        case 31:
            return at(kCrossOfI);
        case 3:
        case 23:
            return at(kRoundTube);
        case 4:
        case 24:
        case 12:
        case 32:
            return at(kPlates);
        case 5:
        case 25:
            return at(kRectangularTube);
        case 7:
        case 27:
            return at(kBox);
        default:
            return at(kFlanged);
    }
}

// Returns nothing for an unknown code or too few dimensions. hx and hy are clear web heights, and
// zero or below is refused: code 1 with h 20 and tf 10 fails with hx 0.
std::optional<exchange::Refusal> welded_overlap(int code, const std::vector<double>& d) {
    const auto count = welded_dimension_count(code);
    if (!count || d.size() < static_cast<size_t>(*count)) return std::nullopt;
    const auto not_positive = [](std::string_view name, double v) -> std::optional<exchange::Refusal> {
        if (v > 0) return std::nullopt;
        return exchange::Refusal{std::string(name), 0, v};
    };
    switch (code) {
        case 1:
        case 21:
        case 10:
        case 30:
            return not_positive("hx", d[0] - 2.0 * d[2]);
        case 22:
            return not_positive("hx", d[0] - d[2] - d[5]);
        case 26:
            return not_positive("hx", d[0] - d[2] - kNoFlange);
        case 3:
        case 23:
            // The bore D - 2t may be zero but not negative.
            if (2.0 * d[1] > d[0]) return exchange::Refusal{"d", 0, d[0] - 2.0 * d[1]};
            return std::nullopt;
        case 4:
        case 24:
            if (d[0] < d[1]) return exchange::Refusal{"h", 0, d[0]};
            return std::nullopt;
        case 12:
        case 32:
            if (d[0] < d[3]) return exchange::Refusal{"h", 0, d[0]};
            if (d[2] < d[1]) return exchange::Refusal{"b", 0, d[2]};
            return std::nullopt;
        case 5:
        case 25: {
            const double R = d[2] / 2.0 + d[3];
            // ah and ab are the straight lengths a and b of rounded_rectangular_tube; zero is
            // allowed.
            if (d[0] - d[2] - 2.0 * R < 0) return exchange::Refusal{"ah", 0, d[0] - d[2] - 2.0 * R};
            if (d[1] - d[2] - 2.0 * R < 0) return exchange::Refusal{"ab", 0, d[1] - d[2] - 2.0 * R};
            return std::nullopt;
        }
        case 7:
        case 27:
            if (auto r = not_positive("hx", d[0] - 2.0 * d[2])) return r;
            if (d[3] <= 2.0 * d[4]) return exchange::Refusal{"b", 0, d[3]};
            return std::nullopt;
        case 11:
        case 31:
            if (auto r = not_positive("hx", d[0] - 2.0 * d[2])) return r;
            return not_positive("hy", d[4] - 2.0 * d[2]);
        default:
            return std::nullopt;
    }
}

std::optional<GirderInertia> welded_girder(int code, const std::vector<double>& d) {
    const auto count = welded_dimension_count(code);
    if (!count || d.size() < static_cast<size_t>(*count)) return std::nullopt;
    switch (code) {
        case 1:
        case 21:
            return welded_i(d[0], d[1], d[2], d[3], d[1], d[2]);
        case 10:
        case 30: {
            // Codes 10 and 30 take the I's Ix for both axes.
            GirderInertia g = welded_i(d[0], d[1], d[2], d[3], d[1], d[2]);
            g.Iy_cm4 = g.Ix_cm4;
            return g;
        }
        case 22:
            return welded_i(d[0], d[1], d[2], d[3], d[4], d[5]);
        case 26:
            return welded_i(d[0], d[1], d[2], d[3], kNoFlange, kNoFlange);
        case 3:
        case 23:
            return round_tube(d[0], d[1]);
        case 4:
        case 24:
            return plate_cross(d[0], d[1]);
        case 5:
        case 25:
            return rounded_rectangular_tube(d[0], d[1], d[2], d[3]);
        case 7:
        case 27:
            return welded_box(d[0], d[1], d[2], d[3], d[4]);
        case 11:
        case 31:
            return welded_i_cross(d[0], d[1], d[2], d[3], d[4], d[5]);
        case 12:
        case 32:
            return unequal_plate_cross(d[0], d[1], d[2], d[3]);
        default:
            return std::nullopt;
    }
}

}  // namespace engines::bolvan
