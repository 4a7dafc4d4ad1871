#pragma once
// What the two beam pages share (the single span's and the continuous beam's): the plot-command
// lines they write, the page header built before a page, the title block, the title and the beam
// data, the load list's title, the load-factor caption that ends a load line, the two pictures,
// and the continuation pages of a long load list.
//
// Records are lines of the renderer's plot-command file in the comma form; a text record is
// followed by the line of its text. Numbers inside a record always carry a point; numbers inside
// a text line follow the locale's separator, as every number the application shows. Lines end in
// CR LF; texts are UTF-8.
//
// A continuation page (a load list longer than its page has room for) is laid out as the first
// page's top: a page-break record, the header rebuilt, the title block, the title and
// "OBCIAZENIA:", then the rest of the list with its group's heading again.
//
// A beam printout numbers its own pages from 1. The counter of the report's pages (Numer_strony),
// which every header rebuild advances, is given back as the printout found it
// (`WlasneNumeryStron`), so that no printout moves another one's numbers.
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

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

// Rebuilds header lines 1, 4, 5, 6 and 8 for a page printed at `now` and advances Numer_strony
// (line 6 shows the number before the step); lines 2, 3 and 7 keep what they hold. At the page
// counter's limit the rebuild stops before the step, as the core header does.
void Buduj_naglowek(core::QV11& qv, const core::Context& ctx, const std::tm& now);

// The header before a page is written: in run mode 1 header line 7 takes the task name and the
// header is rebuilt; otherwise, without a task name, the name is asked for (core's prompt) and the
// header rebuilt; with one, the header and the page number stay as they are, unless the header
// was never built (a task name typed in a results window before the first page).
void przygotuj_naglowek(core::QV11& qv, core::Context& ctx, const std::tm& now);

// While it lives, the counter of the report's pages may move; it is given back when it ends.
class WlasneNumeryStron {
public:
    explicit WlasneNumeryStron(core::QV11& qv) : qv_(qv), numer_(qv.Numer_strony) {}
    ~WlasneNumeryStron() { qv_.Numer_strony = numer_; }
    WlasneNumeryStron(const WlasneNumeryStron&) = delete;
    WlasneNumeryStron& operator=(const WlasneNumeryStron&) = delete;

private:
    core::QV11& qv_;
    core::Integer numer_;
};

// The title block: the frame, header lines 1, 5 and 7, the date and time of `now`, and the page's
// own number `strona` (1 for the first page of the printout).
void write_title_block(PlotFile& p, const core::QV11& qv, const core::Context& ctx, const std::tm& now,
                       core::Integer strona);
// "S T A T Y K A    B E L K I".
void write_title(PlotFile& p);
// "DANE BELKI:" and the length [mm], Jx [cm4] and E (kN/cm2, printed in GPa).
void write_beam_data(PlotFile& p, core::Single L_mm, core::Single Jx_cm4, core::Integer E_kNcm2,
                     const support::Locale& locale);
// "OBCIAZENIA:", over the load list.
void write_load_list_title(PlotFile& p);

// Continues the load line just written with ", γ" and the subscript "f,<kind><number>", then
// " = " and the factor ("#0.000", the locale's separator); y [mm] grows by 1.0 so that the next
// line clears the subscript.
void Pisz_wspolczynnik(PlotFile& plik, core::Single& y, core::Single wsp, core::Integer nr,
                       std::string_view rodzaj, const support::Locale& locale);

// The beam sketch belka1.bmp and the diagrams belka2.bmp of the program folder.
void write_pictures(PlotFile& p, const std::filesystem::path& program_dir);

// The pages of a load list after the first (`strony` from load_list_layout.h), each after its
// page break and its page's top, numbered 2, 3, ...
void write_continuation_pages(PlotFile& p, const std::vector<std::string>& strony, core::QV11& qv,
                              const core::Context& ctx, const std::tm& now);

}  // namespace beam_single
