/*
 * Writes the pieces of the beam page that are built the same way each time: the renderer's job
 * file, the title block, the beam data, the load-factor caption and the two pictures. Each text
 * goes out as a plot record line followed by its text line. Record numbers use a point, while
 * numbers in the text lines follow the locale. przygotuj_naglowek must run before pisz_tabliczke,
 * because the title block prints header lines and the page number that it may rebuild.
 */
#include "app/beam_multi/page_shared.h"

#include <ctime>
#include <sstream>

#include "app/core/numbers.h"
#include "app/core/page_header.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_multi {

namespace {

// One field of a date or time in two digits ("%d", "%m", "%y", "%H", "%M").
std::string pole_daty(const std::tm& t, const char* format) {
    // Eight characters hold any of the two-digit fields this is called with, plus the terminator.
    char bufor[8];
    std::strftime(bufor, sizeof bufor, format, &t);
    return bufor;
}

}  // namespace

std::string sciezka_w_folderze(const std::filesystem::path& folder_programu, std::string_view plik) {
    // Joining then taking the generic form gives forward slashes, so a folder C:\prog and
    // "belka1.bmp" give "C:/prog/belka1.bmp" on Windows.
    return (folder_programu / plik).generic_string();
}

std::string W_TJ(TrybWydruku tryb, const std::filesystem::path& folder_programu) {
    std::ostringstream out;
    // The mode is written as its enum value, so metaplik gives the line "2, 0.85, 0.5, 1.0".
    support::write_line(out, std::to_string(static_cast<int>(tryb)) + ", 0.85, 0.5, 1.0");
    support::write_line(out, sciezka_w_folderze(folder_programu, kPlikRysunku));
    return out.str();
}

void pisz_tekst(std::ostream& out, std::string_view rekord, std::string_view tekst) {
    support::write_line(out, rekord);
    support::write_line(out, tekst);
}

std::string pole_y(core::Single y_mm) {
    // Uses a point whatever the window's locale, because the Y field belongs to a plot record and
    // not to a text line.
    return core::Format_kropka(y_mm, "####.0", support::Locale::point());
}

void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now) {
    // In run mode 1 the header is rebuilt on every call. Otherwise it is rebuilt only after the
    // name has been asked for, and a page whose task name is already set keeps its header and page
    // number.
    if (qv.Tryb_pracy == 1) {
        qv.Naglowek[7] = qv.Nazwa_zadania;
    } else if (qv.Nazwa_zadania.empty()) {
        core::Podaj_nazwe_zadania(qv, ctx);
    } else {
        return;
    }
    core::Naglowek_strony(qv, ctx, now);
}

void pisz_tabliczke(std::ostream& out, const core::QV11& qv, const core::Context& ctx, const std::tm& now) {
    for (const char* r : {"1,177.,0.,1", "1,177.,30.,1", "1,0.,30.,1", "1,0.,0.,1", "1,0.,15.,0",
                          "1,177.,15.,1", "1,143.,15.,0", "1,143.,30.,1"})
        support::write_line(out, r);
    const std::string& d = ctx.separators.date;
    // Builds day, month and year joined by the context's date separator, then five spaces, then
    // hours and minutes joined by its time separator.
    const std::string data = pole_daty(now, "%d") + d + pole_daty(now, "%m") + d + pole_daty(now, "%y") +
                             std::string(5, ' ') + pole_daty(now, "%H") + ctx.separators.time +
                             pole_daty(now, "%M");
    pisz_tekst(out, "3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[1]);
    pisz_tekst(out, "3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[5]);
    pisz_tekst(out, "3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5", data);
    // The label text is followed by the page number under the mask "####".
    pisz_tekst(out, "3,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5",
               qv.Teksty[54] + support::format_mask(qv.Numer_strony, "####", ctx.locale));
    pisz_tekst(out, "3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5", qv.Naglowek[7]);
}

void pisz_dane_belki(std::ostream& out, core::Single L_mm, core::Single Jx_cm4, core::Integer E_kNcm2,
                     const support::Locale& locale) {
    using support::format_mask;
    pisz_tekst(out, "3,40.0,39.0,1,,6.0,1.,0.,0,0,0,400,5", "S T A T Y K A    B E L K I");
    pisz_tekst(out, "3,134.,39.0,1,,3.4,1.,0.,0,0,0,400,5", "DANE BELKI:");
    pisz_tekst(out, "3,134.,44.0,1,,3.1,1.,0.,0,0,0,400,5",
               "L  = " + format_mask(L_mm, "### ##0", locale) + " mm");
    pisz_tekst(out, "3,134.,48.0,1,,3.1,1.,0.,0,0,0,400,5",
               "Jx = " + format_mask(Jx_cm4, "### ### ###.0#", locale) + " cm4");
    pisz_tekst(out, "3,134.,52.0,1,,3.1,1.,0.,0,0,0,400,5",
               "E  = " + format_mask(E_kNcm2 / 100, "####", locale) + " GPa");
    // The beam data always ends with the load list's title, so callers do not write that title a
    // second time.
    pisz_tytul_obciazen(out);
}

void pisz_tytul_obciazen(std::ostream& out) {
    pisz_tekst(out, "3,109.,57.0,1,,3.4,1.,0.,0,0,0,400,5", "OBCIAZENIA:");
}

void Pisz_wspolczynnik(std::ostream& out, core::Single& y_mm, core::Single wsp, int nr, char rodzaj,
                       const support::Locale& locale) {
    pisz_tekst(out, "3,,,1,,3.0,1.,0.,0,0,0,400,2", ", g");
    pisz_tekst(out, "3,,@1,1,,2.5,1.,0.,0,0,0,400,5", std::string("f,") + rodzaj + std::to_string(nr));
    pisz_tekst(out, "3,,@-1,1,,3.0,1.,0.,0,0,0,400,5", " = " + support::format_mask(wsp, "#0.000", locale));
    // Moves the caller's line position down so the next load line clears the lowered subscript.
    y_mm += 1.0f;
}

void pisz_rysunki(std::ostream& out, const std::filesystem::path& folder_programu) {
    // Each picture is a placement record followed by its file path: the beam sketch first, then
    // the diagrams below it.
    support::write_line(out, "5,2.0,45.0,104.0,70.0");
    support::write_line(out, sciezka_w_folderze(folder_programu, kRysunekBelki));
    support::write_line(out, "5,2.0,130.0,104.0,50.0");
    support::write_line(out, sciezka_w_folderze(folder_programu, kRysunekWykresow));
}

}  // namespace beam_multi
