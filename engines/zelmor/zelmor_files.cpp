/*
 * Builds the two result files from contents the caller has already computed. bel_file writes the
 * first ten lines of qvsys.bel in the form BelHead picks, then appends the fiLx/fiLy line and the
 * l1 maximum line. int_file copies the six end-moment lines and appends one line per interaction
 * formula. An absent optional value gets a fixed text line with its label instead of a number, so
 * the line count does not depend on which values were computed.
 */
#include "engines/zelmor/zelmor_files.h"

namespace engines::zelmor {

ResultFile bel_file(const BelContent& c) {
    ResultFile file(kBelFileName);
    switch (c.head) {
        case BelHead::Record: {
            const LtbRecord& r = c.record;
            file.value_line(r.lo_mm, "    lo[mm]");
            file.integer_line(r.bracing, "   WSKprzyp");
            file.integer_line(r.load, "   WSKobc");
            file.integer_line(r.restraint, "   WSKwar");
            file.value_line(r.M2_kNm, "    M2[kNm]");
            file.value_line(r.l1_mm, "    l1[mm]");
            file.value_line(r.ao_mm, "    ao[mm]");
            file.value_line(r.yc_mm, "    yc[mm]");
            file.integer_line(r.welding, "   WSKspaw");
            // A Mcr without lambda_L gets the same fixed line as no Mcr, which keeps the head at
            // ten lines either way.
            if (c.lambda_L && c.Mcr_kNm) {
                file.value_line(*c.Mcr_kNm, "     Mcr[kNm]");
            } else {
                file.text_line("10000000000000000000000000.000     Mcr nie obliczane");
            }
            break;
        }
        case BelHead::AsRead:
            for (const auto& line : c.lines) file.text_line(line);
            break;
        case BelHead::Empty:
            for (int i = 0; i < 10; ++i) file.text_line("");
            break;
    }
    file.value(c.fiLx, "fiLx");
    file.text("  ");
    file.value(c.fiLy, "fiLy");
    file.text("  fiLx     fiLy");
    file.end_line();
    // A value at or below 0.001 cm counts as not computed, just like an absent one; centimetres
    // are multiplied by 10 for the [mm] label, so 125.4 cm is written as 1254 mm.
    if (c.l1_max_cm && *c.l1_max_cm > 0.001) {
        file.value_line(*c.l1_max_cm * 10.0, "[mm]  l1 maksimum wg (40) lub (41)");
    } else {
        // The last letter is e with ogonek in code page 852.
        file.text_line("10000000000000000000000000.000  l1 maksimum nie oblicza si\xA9");
    }
    return file;
}

ResultFile int_file(const IntContent& c) {
    ResultFile file(kIntFileName);
    for (const auto& line : c.lines) file.text_line(line);
    const InteractionResult& r = c.result;
    // An absent (52) gets a full text line, while an absent (54) below is written as a value line
    // holding kNotComputed.
    if (r.f52) {
        file.value_line(*r.f52, "  (52) z PN-90/B-03200");
    } else {
        file.text_line("10000000000000000000000.000  (52) z PN-90/B-03200 nie oblicza sie");
    }
    file.value_line(r.f54.value_or(kNotComputed), "  (54) z PN-90/B-03200");
    // Without compression both (58) lines are fixed texts and there is no (39) line, so the file
    // has one line fewer than with compression (10 against 11).
    if (c.compression) {
        file.value_line(r.Tx.value_or(kNotComputed),
                        "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x");
        if (r.Ty) {
            file.value_line(*r.Ty, "  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y");
        } else {
            file.text_line(
                "10000000000000000000000.000  Wsp. w. nosn. wg (58) zPN-90/B-03200 - os y nie oblicza sie");
        }
        if (r.f39) {
            file.value_line(
                *r.f39, " Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego");
        } else {
            file.text_line(
                "10000000000000000000000000.000  Wsp. wg (39) z PN-90/B-03200 dla wyboczenia "
                "gietno-skretnego nie "
                "oblicza sie");
        }
    } else {
        file.text_line("10000000000000000000000000.000 wg(58) os X nie oblicza sie");
        file.text_line("10000000000000000000000000.000 wg(58) os Y nie oblicza sie");
    }
    return file;
}

}  // namespace engines::zelmor
