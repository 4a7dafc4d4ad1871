/*
 * Writes the pieces that beam pages share as plot-command lines through PlotFile, which only
 * forwards each record and its text line to the stream. A page starts with the title block, the
 * title, the beam data and the load list's title, each written as records at fixed positions.
 * write_continuation_pages repeats that top for every further load-list page after a "10"
 * page-break record. The diagram legend reprograms the pen table before drawing its strokes and
 * ends on pen 1. Any line record written after it that names no pen stays black.
 */
#include "app/beam_single/beam_page.h"

#include <cstdio>

#include "app/core/numbers.h"
#include "app/core/page_header.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_single {

namespace {

// Resolves a relative program folder against the current directory now and writes forward slashes,
// so the picture records carry a full path.
std::string path_in_folder(const std::filesystem::path& folder, const char* name) {
    return (std::filesystem::absolute(folder) / name).generic_string();
}

}  // namespace

void PlotFile::record(std::string_view record) { support::write_line(out_, record); }

// The record line always comes first, and the renderer takes the line after it as that record's
// text.
void PlotFile::text(std::string_view record, std::string_view text) {
    support::write_line(out_, record);
    support::write_line(out_, text);
}

// Always uses a point, whatever the user's locale, because numbers inside records carry a point.
std::string y_field(core::Single y_mm) {
    return core::Format_kropka(y_mm, "####.0", support::Locale::point());
}

// Only an empty name triggers the prompt, so a name once given is kept for every later page of
// this calculator.
void przygotuj_nazwe_zadania(const core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania) {
    if (nazwa_zadania.empty()) nazwa_zadania = core::task_name_prompt(qv, ctx);
}

void write_title_block(PlotFile& p, const core::QV11& qv, const core::Context& ctx, const std::tm& now,
                       core::Integer strona, const std::string& nazwa_zadania) {
    // The frame is the 177 × 30 mm box from (0, 0) to (177, 30), a horizontal line at Y 15 and a
    // divider from (143, 15) to (143, 30). A 0 in the fourth field moves the pen and a 1 draws.
    for (const char* r : {"1,177.,0.,1", "1,177.,30.,1", "1,0.,30.,1", "1,0.,0.,1", "1,0.,15.,0",
                          "1,177.,15.,1", "1,143.,15.,0", "1,143.,30.,1"})
        p.record(r);
    p.text("3,3.,4.5,1,,3.5,1.,0.,0,0,0,400,5", core::header_program_line(qv));
    p.text("3,3.,19.0,1,,3.5,1.,0.,0,0,0,400,5", qv.Tytul_projektu);
    p.text("3,3.,23.5,1,,3.5,1.,0.,0,0,0,400,5", core::data_i_godzina(ctx, now));
    // The caption taken from Teksty[54] is followed by the page number, formatted with "####" in
    // the context's locale.
    p.text("3,147.,23.5,1,,3.5,1.,0.,0,0,0,400,5",
           qv.Teksty[54] + support::format_mask(strona, "####", ctx.locale));
    p.text("3,3.,28.0,1,,3.5,1.,0.,0,0,0,400,5", nazwa_zadania);
}

void write_title(PlotFile& p) {
    p.text("3,40.0,39.0,1,,6.0,1.,0.,0,0,0,400,5", "S T A T Y K A    B E L K I");
}

void write_beam_data(PlotFile& p, core::Single L_mm, core::Single Jx_cm4, core::Integer E_kNcm2,
                     const support::Locale& locale) {
    p.text("3,134.,39.0,1,,3.4,1.,0.,0,0,0,400,5", "DANE BELKI:");
    // format_as_stored keeps the decimals the span was typed with, so a span of 3125.5 prints as
    // 3125.5 mm.
    p.text("3,134.,44.0,1,,3.1,1.,0.,0,0,0,400,5",
           "L  = " + support::format_as_stored(L_mm, "### ##0", locale) + " mm");
    p.text("3,134.,48.0,1,,3.1,1.,0.,0,0,0,400,5",
           "Jx = " + support::format_mask(Jx_cm4, "### ### ###.0#", locale) + " cm4");
    // E is kept in kN/cm2, so dividing by 100 gives GPa: 21000 prints as 210.
    p.text("3,134.,52.0,1,,3.1,1.,0.,0,0,0,400,5",
           "E  = " + support::format_mask(E_kNcm2 / 100.0, "####", locale) + " GPa");
}

void write_load_list_title(PlotFile& p) { p.text("3,109.,57.0,1,,3.4,1.,0.,0,0,0,400,5", "OBCIĄŻENIA:"); }

namespace {

// A colour as a pen-colour line: the Windows value 00BBGGRR in hexadecimal.
std::string pen_colour(ui::Color c) {
    // Nine bytes hold the eight hex digits and the terminator. Blue comes first, so r 255, g 0, b
    // 255 gives 00FF00FF.
    char line[9];
    std::snprintf(line, sizeof line, "00%02X%02X%02X", c.b, c.g, c.r);
    return line;
}

// Record coordinates always take a point and one decimal, so 41 becomes "41.0".
std::string mm(double v) { return support::format_mask_point(v, "0.0"); }

}  // namespace

void write_diagram_legend(PlotFile& p, const std::vector<KrzywaWykresu>& krzywe) {
    // Pen 1 stays black for everything else on the page; pens 2.. take the curves' colours.
    constexpr std::size_t kPiora = 8;
    // The pen-table record gives the count of eight, followed by one colour line for each pen.
    p.record("11," + std::to_string(kPiora));
    // Pen n from 2 upward takes curve n − 2's colour, and any pen without a curve is black. With
    // three curves, pens 2 to 4 take their colours and pens 5 to 8 are black.
    for (std::size_t pioro = 1; pioro <= kPiora; ++pioro)
        p.record(pen_colour(pioro >= 2 && pioro - 2 < krzywe.size() ? krzywe[pioro - 2].kolor : ui::kBlack));
    // Three entries across the picture's width (X 1 to 106), the strokes at the middle of the
    // letters' height.
    constexpr double kY = 125.0, kKreska = 5.0, kOdstep = 1.5, kSzerokoscPozycji = 35.0;
    for (std::size_t i = 0; i < krzywe.size(); ++i) {
        // Entry i starts at X = 1 + 35·i, which gives 1, 36 and 71 for three curves.
        const double x = 1.0 + kSzerokoscPozycji * static_cast<double>(i);
        const std::string pioro = std::to_string(i + 2);
        // The pen moves (0) to the stroke's start at Y 124, a millimetre above the text's
        // baseline, and then draws (1) 5 mm to its end, both in the curve's pen.
        p.record("1," + mm(x) + "," + mm(kY - 1.0) + ",0," + pioro);
        p.record("1," + mm(x + kKreska) + "," + mm(kY - 1.0) + ",1," + pioro);
        // The description starts 1.5 mm after the stroke ends and is written in the default black
        // text.
        p.text("3," + mm(x + kKreska + kOdstep) + "," + mm(kY) + ",1,,3.0,1.,0.,0,0,0,400,5", krzywe[i].opis);
    }
    // A line record without a pen keeps the last one given: pen 1 again for what follows (the
    // frame of a further page).
    p.record("1," + mm(1.0) + "," + mm(kY - 1.0) + ",0,1");
}

void Pisz_wspolczynnik(PlotFile& plik, core::Single& y, core::Single wsp, core::Integer nr,
                       std::string_view rodzaj, const support::Locale& locale) {
    // Font 2 is the symbol font, in which "g" shows as γ.
    plik.text("3,,,1,,3.0,1.,0.,0,0,0,400,2", ", g");
    // The @1 and @-1 Y fields set the subscript off from the line and then return to the line
    // after it.
    plik.text("3,,@1,1,,2.5,1.,0.,0,0,0,400,5", "f," + std::string(rodzaj) + std::to_string(nr));
    plik.text("3,,@-1,1,,3.0,1.,0.,0,0,0,400,5", " = " + support::format_mask(wsp, "#0.000", locale));
    y += 1.0f;
}

void write_pictures(PlotFile& p, const std::filesystem::path& program_dir) {
    // Record 5 places a bitmap at X, Y with a width and height in mm. The sketch gets 104 × 70 at
    // (2, 45), and the diagrams 104 × 50 at (2, 130), so the diagrams' X 2 to 106 matches the
    // legend's width.
    p.text("5,2.0,45.0,104.0,70.0", path_in_folder(program_dir, "belka1.bmp"));
    p.text("5,2.0,130.0,104.0,50.0", path_in_folder(program_dir, "belka2.bmp"));
}

void write_continuation_pages(PlotFile& p, const std::vector<std::string>& strony, const core::QV11& qv,
                              const core::Context& ctx, const std::tm& now, const std::string& nazwa_zadania,
                              core::Integer pierwsza) {
    // strony[0] is the first page's part, which the caller writes, so a list of one page adds
    // nothing here.
    for (std::size_t strona = 1; strona < strony.size(); ++strona) {
        p.record("10");
        // The page number is pierwsza + strona: with a first page of 3, the second and third list
        // pages are numbered 4 and 5.
        write_title_block(p, qv, ctx, now, static_cast<core::Integer>(pierwsza + strona), nazwa_zadania);
        write_title(p);
        write_load_list_title(p);
        p.lines(strony[strona]);
    }
}

}  // namespace beam_single
