#include "exchange/buckling_file.h"

#include "support/number_format.h"

namespace exchange {

namespace {

constexpr int kBucklingAxisLines = 9;
constexpr int kTorsionLine = 19;
constexpr int kFirstFrameEndLine = 22;
// The same positions serve both forms: the filler in the design application's file, the phi and
// lambda results in Sendal's.
constexpr int kPhiLine = 20;
constexpr int kLambdaLine = 21;
constexpr const char* kFiller = "123456789";

// A brace line holds length, second moment and far-end support as fields 1 to 3.
Brace read_brace(const Text& t, int line) { return {t.real(line, 1), t.real(line, 2), t.whole(line, 3)}; }

// The braces of one end that its count names (none for a count other than 1 or 2): a length of
// 0.1 mm to 1 km and a second moment above zero, so that no brace is stiffer than a girder can be.
void check_braces(FirstRefusal& r, const Whole& count, const std::array<Brace, 2>& braces, int first_line) {
    // An unreadable or out-of-range count checks nothing. A count of 1 checks only the first
    // stored brace, whatever the second holds. Brace i is reported on first_line + i.
    if (count.unreadable || count.value < 1 || count.value > 2) return;
    for (int i = 0; i < count.value; ++i) {
        const Brace& brace = braces[static_cast<size_t>(i)];
        r.check(brace.length_mm, kLength_mm, "l", first_line + i);
        r.check(brace.I_cm4, kSecondMoment_cm4, "I", first_line + i);
    }
}

bool is_frame_column(const Whole& kind) { return !kind.unreadable && (kind.value == 1 || kind.value == 2); }

void mu_line(TextWriter& file, const Real& mu, const Real& length, const char* label) {
    file.non_negative(mu.value, "mi");
    file.text("   ");
    file.non_negative(length.value, "l");
    file.text(label);
    file.end_line();
}

}  // namespace

int buckling_axis_line(int axis, int n) { return axis * kBucklingAxisLines + n; }

bool holds_buckling_results(const Text& text) {
    return text.line_count() >= kLambdaLine && text.line(kPhiLine) != kFiller &&
           text.line(kLambdaLine) != kFiller;
}

BucklingFile read_buckling_file(std::string_view bytes) {
    const Text t(bytes);
    BucklingFile b;
    // More than 21 lines is the 29-line data form; 21 lines or fewer is taken as Sendal's results
    // form.
    b.form = t.line_count() > kLambdaLine ? BucklingFile::Form::data : BucklingFile::Form::results;
    for (int a = 0; a < 2; ++a) {
        AxisBuckling& axis = b.axes[static_cast<size_t>(a)];
        const auto line = [a](int n) { return buckling_axis_line(a, n); };
        axis.frame_kind = t.whole(line(1));
        axis.scheme = t.whole(line(2));
        axis.end1_count = t.whole(line(3));
        axis.end1 = {read_brace(t, line(4)), read_brace(t, line(5))};
        axis.end2_count = t.whole(line(6));
        axis.end2 = {read_brace(t, line(7)), read_brace(t, line(8))};
        axis.mu = t.real(line(9), 1);
        axis.length_mm = t.real(line(9), 2);
        axis.length_slu_mm = t.real(line(9), 3);
    }
    b.mu_torsion = t.real(kTorsionLine, 1);
    b.length_torsion_mm = t.real(kTorsionLine, 2);
    int line = kFirstFrameEndLine;
    for (auto& axis_ends : b.frame_ends) {
        for (FrameEnd& end : axis_ends) {
            end.code = t.whole(line);
            end.value1 = t.real(line + 1, 1);
            end.value2 = t.real(line + 1, 2);
            line += 2;
        }
    }
    // Phi and lambda are read in both forms; in the data form they come from the filler lines and
    // are left unchecked by refusal.
    b.phi_x = t.real(kPhiLine, 1);
    b.phi_y = t.real(kPhiLine, 2);
    b.phi_torsion = t.real(kPhiLine, 3);
    b.lambda_bar_x = t.real(kLambdaLine, 1);
    b.lambda_bar_y = t.real(kLambdaLine, 2);
    return b;
}

std::string write_buckling_file(const BucklingFile& b, const support::Locale& locale) {
    std::string bytes;
    const auto f = [&](double v, std::string_view mask) { return masked(v, mask, locale); };
    // The lengths, second moments and factors the user typed go with the decimals they have, up to
    // three after the masks' own places: a whole value is written as the mask alone writes it,
    // 3125.5 mm or a factor of 0.875 as typed, not rounded to 3126 and 0.88.
    const auto kept = [&](double v, std::string_view mask) { return f(v, support::mask_as_stored(mask)); };
    const auto code = [&](const Whole& v) { bytes += f(static_cast<double>(v.value), "#0") + "\r\n"; };
    const auto brace = [&](const Brace& br, std::string_view I_mask) {
        bytes += kept(br.length_mm.value, "####0.") + kept(br.I_cm4.value, I_mask) +
                 f(static_cast<double>(br.far_end.value), "  #0") + "\r\n";
    };
    for (const AxisBuckling& a : b.axes) {
        code(a.frame_kind);
        code(a.scheme);
        code(a.end1_count);
        // End 1's braces use a second-moment mask one digit wider than end 2's.
        brace(a.end1[0], "  #######0.");
        brace(a.end1[1], "  #######0.");
        code(a.end2_count);
        brace(a.end2[0], "  ######0.");
        brace(a.end2[1], "  ######0.");
        // length_slu_mm is written back as it was read, so the repeated length survives a
        // read-write cycle.
        bytes += kept(a.mu.value, "0.00") + kept(a.length_mm.value, "  ######0.") +
                 kept(a.length_slu_mm.value, " ######0.") + "\r\n";
    }
    bytes += kept(b.mu_torsion.value, "0.00") + kept(b.length_torsion_mm.value, "  ######0.") + "\r\n";
    bytes += std::string(kFiller) + "\r\n" + kFiller + "\r\n";
    for (const auto& axis_ends : b.frame_ends) {
        for (const FrameEnd& end : axis_ends) {
            code(end.code);
            // The frame-end values go through f, not kept, so they are written at the masks' own
            // places, unlike the typed lengths.
            bytes += f(end.value1.value, "  ######0.") + f(end.value2.value, "  ####0.") + "\r\n";
        }
    }
    return bytes;
}

// length_slu_mm and the frame ends are dropped, so the output has 21 lines: 16 copied and 5
// written.
TextWriter write_buckling_results(const Text& input, const BucklingFile& r) {
    TextWriter file;
    for (int line = 1; line <= 8; ++line) file.text_line(input.line(line));
    mu_line(file, r.axes[0].mu, r.axes[0].length_mm, "   mix      lx");
    for (int line = 10; line <= 17; ++line) file.text_line(input.line(line));
    mu_line(file, r.axes[1].mu, r.axes[1].length_mm, "   miy      ly");
    mu_line(file, r.mu_torsion, r.length_torsion_mm, "   mifi      lfi");
    file.non_negative(r.phi_x.value, "fix");
    file.text("   ");
    file.non_negative(r.phi_y.value, "fiy");
    file.text("   ");
    file.non_negative(r.phi_torsion.value, "fif");
    file.text("  fix  fiy  fif");
    file.end_line();
    file.non_negative(r.lambda_bar_x.value, "lambda_x_kreska");
    file.text("   ");
    file.non_negative(r.lambda_bar_y.value, "lambda_y_kreska");
    file.text("  lambda_x_kreska lambda_y_kreska");
    file.end_line();
    return file;
}

std::optional<Refusal> refusal(const BucklingFile& b, Used used) {
    FirstRefusal r(used);
    for (int a = 0; a < 2; ++a) {
        const AxisBuckling& axis = b.axes[static_cast<size_t>(a)];
        const auto line = [a](int n) { return buckling_axis_line(a, n); };
        if (is_frame_column(axis.frame_kind)) {
            check_braces(r, axis.end1_count, axis.end1, line(4));
            // End 2's braces are checked only under scheme 0; an unreadable scheme skips them.
            if (!axis.scheme.unreadable && axis.scheme.value == 0)
                check_braces(r, axis.end2_count, axis.end2, line(7));
        }
        // A frame column's factor is the buckling engine's to compute; in its own file it is checked.
        if (!is_frame_column(axis.frame_kind) || b.form == BucklingFile::Form::results)
            r.check(axis.mu, kLengthFactor, "mi", line(9));
        // The length is checked on every axis, whether or not the member is a frame column.
        r.check(axis.length_mm, kLength_mm, "l", line(9));
    }
    r.check(b.mu_torsion, kLengthFactor, "mifi", kTorsionLine);
    // The torsional length uses kLengthOrNone_mm, while the axis lengths use kLength_mm.
    r.check(b.length_torsion_mm, kLengthOrNone_mm, "lfi", kTorsionLine);
    // These checks run only in the results form, because in the data form these lines hold the
    // filler.
    if (b.form == BucklingFile::Form::results) {
        r.check(b.phi_x, kReductionFactor, "fix", kPhiLine);
        r.check(b.phi_y, kReductionFactor, "fiy", kPhiLine);
        r.check(b.phi_torsion, kReductionFactor, "fif", kPhiLine);
        r.check(b.lambda_bar_x, kSlenderness, "lambda_x_kreska", kLambdaLine);
        r.check(b.lambda_bar_y, kSlenderness, "lambda_y_kreska", kLambdaLine);
    }
    return r.result();
}

}  // namespace exchange
