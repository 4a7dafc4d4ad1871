#pragma once
// What the two beam pages share (the single span's and the continuous beam's): the plot-command
// lines they write, the task name asked for before a page, the title block, the title and the beam
// data, the load list's title, the load-factor caption that ends a load line, the two pictures,
// and the continuation pages of a long load list.
//
// Records are lines of the renderer's plot-command file in the comma form; a text record is
// followed by the line of its text. Numbers inside a record always carry a point; numbers inside
// a text line follow the locale's separator, as every number the application shows. Lines end in
// CR LF; texts are UTF-8.
//
// A continuation page (a load list longer than its page has room for) is laid out as the first
// page's top: a page-break record, the title block, the title and "OBCIĄŻENIA:", then the rest of
// the list with its group's heading again.
//
// Each calculator keeps its own task name for its pages (asked for before its first page, changed
// in its results window), as the report keeps its own: a beam page never carries the report's or
// the other calculator's name. The title block takes the program's line and the project's title as
// the report's header has them, the time of its own printout and the page's number: the pages of
// all printouts, the report's and the beams', are numbered on from the configuration's first page
// (core/page_header.h); the report's header lines are left as they are.
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "ui/canvas.h"

namespace beam_single {

class PlotFile {
public:
    explicit PlotFile(std::ostream& out) : out_(out) {}
    void record(std::string_view record);
    // A text record and its text line.
    void text(std::string_view record, std::string_view text);
    // Lines already written as plot commands (a page of the load list).
    void lines(std::string_view lines) { out_ << lines; }

private:
    std::ostream& out_;
};

// The Y field of a record: "####.0" with a point.
std::string y_field(core::Single y_mm);

// The task name of a calculator's page: asked for (core's prompt, 22 characters) when the
// calculator has none yet; Cancel leaves it empty, and the next page asks again.
void przygotuj_nazwe_zadania(const core::QV11& qv, core::Context& ctx, std::string& nazwa_zadania);

// Positions along a beam on both pages [mm], with the decimals they were typed with
// (support::format_as_stored); a load at 0 shows its 0.
inline constexpr const char* kMaskaPolozeniaMm = "######0";

// The title block: the frame, the program's line, the project's title, the date and time of
// `now`, the page's number `strona` and the task name.
void write_title_block(PlotFile& p, const core::QV11& qv, const core::Context& ctx, const std::tm& now,
                       core::Integer strona, const std::string& nazwa_zadania);
// "S T A T Y K A    B E L K I".
void write_title(PlotFile& p);
// "DANE BELKI:" and the length [mm], Jx [cm4] and E (kN/cm2, printed in GPa).
void write_beam_data(PlotFile& p, core::Single L_mm, core::Single Jx_cm4, core::Integer E_kNcm2,
                     const support::Locale& locale);
// "OBCIĄŻENIA:", over the load list.
void write_load_list_title(PlotFile& p);

// One curve of a diagram picture: its colour and what it shows, with its unit.
struct KrzywaWykresu {
    ui::Color kolor;
    std::string opis;
};
// Under the diagrams' heading (Y 120), a line of up to three entries, each a short stroke in its
// curve's colour and the curve's description: what each coloured line of the picture is, in
// which unit. The pens take the curves' colours for the strokes; the texts stay black.
void write_diagram_legend(PlotFile& p, const std::vector<KrzywaWykresu>& krzywe);

// Continues the load line just written with ", γ" and the subscript "f,<kind><number>", then
// " = " and the factor ("#0.000", the locale's separator); y [mm] grows by 1.0 so that the next
// line clears the subscript.
void Pisz_wspolczynnik(PlotFile& plik, core::Single& y, core::Single wsp, core::Integer nr,
                       std::string_view rodzaj, const support::Locale& locale);

// The beam sketch belka1.bmp and the diagrams belka2.bmp of the program folder.
void write_pictures(PlotFile& p, const std::filesystem::path& program_dir);

// The pages of a load list after the first (`strony` from load_list_layout.h), each after its
// page break and its page's top, numbered on from the first page's `pierwsza`.
void write_continuation_pages(PlotFile& p, const std::vector<std::string>& strony, const core::QV11& qv,
                              const core::Context& ctx, const std::tm& now, const std::string& nazwa_zadania,
                              core::Integer pierwsza);

}  // namespace beam_single
