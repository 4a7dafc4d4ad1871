#include "app/beam_single/beam_page.h"

#include <string>

#include "app/core/page_header.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_single {

void PlotFile::record(std::string_view record) { support::write_line(out_, record); }

void PlotFile::text(std::string_view record, std::string_view text) {
    support::write_line(out_, record);
    support::write_line(out_, text);
}

void Buduj_naglowek(core::QV11& qv, const core::Context& ctx, const std::tm& now) {
    // The core page header builds the same lines and step, and lines 2 and 3 besides.
    const std::string linia2 = qv.Naglowek[2], linia3 = qv.Naglowek[3];
    core::Naglowek_strony(qv, ctx, now);
    qv.Naglowek[2] = linia2;
    qv.Naglowek[3] = linia3;
}

void Pisz_wspolczynnik(PlotFile& plik, core::Single& y, core::Single wsp, core::Integer nr,
                       std::string_view rodzaj, const support::Locale& locale) {
    // Font 2 is the symbol font, in which "g" shows as γ.
    plik.text("3,,,1,,3.0,1.,0.,0,0,0,400,2", ", g");
    plik.text("3,,@1,1,,2.5,1.,0.,0,0,0,400,5", "f," + std::string(rodzaj) + std::to_string(nr));
    plik.text("3,,@-1,1,,3.0,1.,0.,0,0,0,400,5", " = " + support::format_mask(wsp, "#0.000", locale));
    y += 1.0f;
}

}  // namespace beam_single
