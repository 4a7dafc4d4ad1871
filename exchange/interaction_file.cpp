#include "exchange/interaction_file.h"

#include "exchange/physical_bounds.h"
#include "exchange/text_writer.h"
#include "support/number_format.h"

namespace exchange {

namespace {

// The reader compares whole lines with these texts, so writer and reader must keep them byte for
// byte equal.
constexpr const char* kNot52 = "10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie";
constexpr const char* kNotTy =
    "10000000000000000000000.000  Wsp. w. nosn. wg (58) zPN-90/B-03200 - os y nie oblicza sie";
constexpr const char* kNot39 =
    "10000000000000000000000000.000  Wsp. wg (39) z PN-90/B-03200 dla wyboczenia gietno-skretnego nie "
    "oblicza sie";
constexpr const char* kNot58x = "10000000000000000000000000.000 wg(58) os X nie oblicza sie";
constexpr const char* kNot58y = "10000000000000000000000000.000 wg(58) os Y nie oblicza sie";

std::optional<double> optional_value(const std::optional<Real>& v) {
    if (!v) return std::nullopt;
    return v->value;
}

// A result line: empty when it is the line written for a result not computed.
std::optional<Real> result(const Text& text, int line, std::string_view not_computed = {}) {
    // The text is matched before any number is parsed, so a line of this form counts as not
    // computed whatever its leading number reads as.
    if (!not_computed.empty() && text.line(line) == not_computed) return std::nullopt;
    return unless_not_computed(text.real(line));
}

}  // namespace

InteractionFile read_interaction_file(std::string_view bytes) {
    const Text t(bytes);
    InteractionFile f;
    for (int a = 0; a < 2; ++a)
        f.axes[static_cast<size_t>(a)] = {t.whole(3 * a + 1), t.real(3 * a + 2), t.real(3 * a + 3)};
    InteractionResults& r = f.results;
    r.compression = t.line(9) != kNot58x;
    r.f52 = result(t, 7, kNot52);
    r.f54 = result(t, 8);
    if (r.compression) {
        r.Tx = result(t, 9);
        r.Ty = result(t, 10, kNotTy);
        r.f39 = result(t, 11, kNot39);
        // A file of eleven lines has no equivalent moments, so Mbx and Mby stay empty.
        if (t.line_count() >= 12) {
            r.Mbx_kNm = result(t, 12);
            r.Mby_kNm = result(t, 13);
        }
    }
    return f;
}

std::string write_interaction_file(const InteractionFile& f, const support::Locale& locale) {
    std::string bytes;
    for (const EndMomentLines& a : f.axes) {
        bytes += masked(static_cast<double>(a.case_code.value), "#0", locale) + "\r\n";
        // The moments with the decimals typed, up to three, as the force file carries the forces.
        const std::string maska = support::mask_as_stored("########0.0#");
        bytes += masked(a.M2_kNm.value, maska, locale) + "\r\n";
        bytes += masked(a.M_kNm.value, maska, locale) + "\r\n";
    }
    return bytes;
}

TextWriter write_interaction_results(const std::array<std::string, 6>& lines, const InteractionResults& r) {
    TextWriter file;
    const auto value = [](const std::optional<Real>& v) {
        // An absent f54 or Tx is written as the not-computed number, not as a fixed text. On
        // reading, unless_not_computed maps it back to empty.
        return v ? written_ratio(v->value) : kNotComputed;
    };
    for (const auto& line : lines) file.text_line(line);
    if (r.f52) {
        file.non_negative_line(written_ratio(r.f52->value), "  (52) z PN-90/B-03200");
    } else {
        file.text_line(kNot52);
    }
    file.non_negative_line(value(r.f54), "  (54) z PN-90/B-03200");
    if (r.compression) {
        file.non_negative_line(value(r.Tx), "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
        if (r.Ty) {
            file.non_negative_line(written_ratio(r.Ty->value),
                                   "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
        } else {
            file.text_line(kNotTy);
        }
        if (r.f39) {
            file.non_negative_line(
                written_ratio(r.f39->value),
                " Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego");
        } else {
            file.text_line(kNot39);
        }
        file.non_negative_line(optional_value(r.Mbx_kNm), "  Moment zastepczy wg (58) [kNm] - os x");
        file.non_negative_line(optional_value(r.Mby_kNm), "  Moment zastepczy wg (58) [kNm] - os y");
    } else {
        file.text_line(kNot58x);
        file.text_line(kNot58y);
    }
    return file;
}

}  // namespace exchange
