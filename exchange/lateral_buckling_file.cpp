#include "exchange/lateral_buckling_file.h"

namespace exchange {

namespace {

constexpr std::string_view kMm = "[mm]";
constexpr const char* kMcrNotComputed = "10000000000000000000000000.000     Mcr nie obliczane";
// The last letter is e with ogonek in code page 852.
constexpr const char* kNoL1Max = "10000000000000000000000000.000  l1 maksimum nie oblicza si\xA9";

}  // namespace

LateralBucklingFile read_lateral_buckling_file(std::string_view bytes) {
    const Text t(bytes);
    LateralBucklingFile b;
    b.lo_mm = t.real(1);
    b.bracing = t.whole(2);
    b.load = t.whole(3);
    b.restraint = t.whole(4);
    b.M2_kNm = t.real(5);
    b.l1_mm = t.real(6);
    b.ao_mm = t.real(7);
    b.yc_mm = t.real(8);
    b.welding = t.whole(9);
    b.Mcr_kNm = unless_not_computed(t.real(10));
    // The application writes the same value in both tokens. Zelmor writes fiLx and fiLy there.
    b.line11_first = t.real(11, 1);
    b.line11_second = t.real(11, 2);
    if (t.line_count() >= 12) {
        // Zelmor writes the unit straight after the value.
        std::string_view l1_max = t.token(12, 1);
        // For example, "1234.5[mm]" is read as "1234.5". A token without the suffix is parsed as
        // it stands.
        if (l1_max.ends_with(kMm)) l1_max.remove_suffix(kMm.size());
        b.l1_max_mm = unless_not_computed(real_of(l1_max));
    }
    return b;
}

std::string write_lateral_buckling_file(const LateralBucklingFile& b, const support::Locale& locale) {
    // Lengths and Mcr keep up to three decimals, and M2, l1, ao and yc up to six.
    constexpr std::string_view kLength = "#######.0##";
    constexpr std::string_view kCode = "##0";
    constexpr std::string_view kFine = "#######.0#####";
    std::string bytes;
    const auto line = [&](double v, std::string_view mask) { bytes += masked(v, mask, locale) + "\r\n"; };
    const auto code = [&](const Whole& v) { line(static_cast<double>(v.value), kCode); };
    line(b.lo_mm.value, kLength);
    code(b.bracing);
    code(b.load);
    code(b.restraint);
    line(b.M2_kNm.value, kFine);
    line(b.l1_mm.value, kFine);
    line(b.ao_mm.value, kFine);
    line(b.yc_mm.value, kFine);
    code(b.welding);
    // An absent Mcr is written as the not-computed value. The reader turns that value back into an
    // empty Mcr through unless_not_computed.
    line(b.Mcr_kNm.value_or(Real(kNotComputed)).value, kLength);
    const std::string slot11 = masked(b.line11_first.value, kLength, locale);
    // line11_second is never written, and the two copies are separated by three spaces.
    bytes += slot11 + "   " + slot11 + "\r\n";
    return bytes;
}

TextWriter write_lateral_buckling_results(const LateralBucklingResults& c) {
    TextWriter file;
    switch (c.head) {
        case LateralBucklingResults::Head::record: {
            const LateralBucklingFile& r = c.record;
            file.non_negative_line(r.lo_mm.value, "    lo[mm]");
            file.integer_line(r.bracing.value, "   WSKprzyp");
            file.integer_line(r.load.value, "   WSKobc");
            file.integer_line(r.restraint.value, "   WSKwar");
            file.value_line(r.M2_kNm.value, "    M2[kNm]");
            file.non_negative_line(r.l1_mm.value, "    l1[mm]");
            file.value_line(r.ao_mm.value, "    ao[mm]");
            file.value_line(r.yc_mm.value, "    yc[mm]");
            file.integer_line(r.welding.value, "   WSKspaw");
            if (r.Mcr_kNm) {
                file.non_negative_line(r.Mcr_kNm->value, "     Mcr[kNm]");
            } else {
                file.text_line(kMcrNotComputed);
            }
            break;
        }
        case LateralBucklingResults::Head::as_read:
            for (const auto& line : c.lines) file.text_line(line);
            break;
        case LateralBucklingResults::Head::empty:
            for (int i = 0; i < 10; ++i) file.text_line("");
            break;
    }
    file.non_negative(c.fiLx, "fiLx");
    file.text("  ");
    file.non_negative(c.fiLy, "fiLy");
    file.text("  fiLx     fiLy");
    file.end_line();
    // l1_max_cm is converted to mm, so 45.3 cm is written as 453. A value that is empty, 0.001 cm
    // or less, or negative writes the not-computed text. The label starts with the unit, so the
    // unit sits right after the number, where the reader strips it.
    if (c.l1_max_cm && *c.l1_max_cm > 0.001) {
        file.non_negative_line(*c.l1_max_cm * 10.0, std::string(kMm) + "  l1 maksimum wg (40) lub (41)");
    } else {
        file.text_line(kNoL1Max);
    }
    return file;
}

std::optional<Refusal> refusal(const LateralBucklingFile& b, Used used) {
    FirstRefusal r(used);
    r.check(b.lo_mm, kLengthOrNone_mm, "lo", 1);
    r.check(b.bracing, Range{0, 4}, "WSKprzyp", 2);
    r.check(b.l1_mm, kLengthOrNone_mm, "l1", 6);
    r.check(b.ao_mm, kPosition_mm, "ao", 7);
    r.check(b.yc_mm, kPosition_mm, "yc", 8);
    if (b.Mcr_kNm) r.check_result(*b.Mcr_kNm, Range{0.0, kResistance.high}, "Mcr", 10);
    if (b.l1_max_mm) r.check_result(*b.l1_max_mm, Range{0.0, 1.0e300}, "l1 maksimum", 12);
    return r.result();
}

}  // namespace exchange
