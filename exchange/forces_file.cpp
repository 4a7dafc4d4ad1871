#include "exchange/forces_file.h"

#include "exchange/text_writer.h"

namespace exchange {

namespace {

constexpr const char* kValueMask = "######0.0##";
constexpr const char* kWholeMask = "######0";

}  // namespace

ForcesFile read_forces_file(std::string_view bytes) {
    const Text t(bytes);
    return {t.real(1), t.real(2),  t.real(3), t.real(4),  t.real(5),
            t.real(6), t.whole(7), t.real(8), t.whole(9), t.real(10)};
}

// Only the moving flag, the loaded length and the side are checked; the six forces and the
// eccentricity pass whatever they hold.
std::optional<Refusal> refusal(const ForcesFile& f, Used used) {
    FirstRefusal r(used);
    r.check(f.moving, Range{0, 1}, "ruchoma", 7);
    r.check(f.Co_mm, kLengthOrNone_mm, "Co", 8);
    r.check(f.side, Range{0, 2}, "strona", 9);
    return r.result();
}

std::string write_forces_file(const ForcesFile& f, const support::Locale& locale) {
    std::string bytes;
    const auto value = [&](const Real& v) { bytes += masked(v.value, kValueMask, locale) + "\r\n"; };
    const auto whole = [&](const Whole& v) {
        bytes += masked(static_cast<double>(v.value), kWholeMask, locale) + "\r\n";
    };
    value(f.N_kN);
    value(f.Mx_kNm);
    value(f.Vy_kN);
    value(f.My_kNm);
    value(f.Vx_kN);
    value(f.P_kN);
    whole(f.moving);
    value(f.Co_mm);
    whole(f.side);
    value(f.e_mm);
    return bytes;
}

double force_as_written(float force) {
    // As the engines' reader takes the line; a value the mask writes as no number (not finite)
    // stays as it was.
    double value = 0.0;
    // The point locale gives parse_real a fixed decimal separator whatever the user's locale is.
    // With three decimals, 0.0104 comes back as 0.01, which force_present rejects.
    if (parse_real(masked(static_cast<double>(force), kValueMask, support::Locale::point()), value))
        return value;
    // A non-finite float gets no number from the mask, so it is returned unchanged.
    return static_cast<double>(force);
}

}  // namespace exchange
