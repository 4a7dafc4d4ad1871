#pragma once
// `Rysunek_belkic`: the continuous beam's diagram page as plot commands (the SCRATCH file of the
// renderer): title block, beam data, the load list with load factors, the sketch and the
// diagrams as pictures, the extremes and one line per support. Opening the file and running the
// renderer are the print sequence's.
//
// A load list too long for the page goes on over further pages, laid out as the single span's
// (app/beam_single/beam_page.h): after the first page is complete a page-break record, the title
// block, the title and "OBCIĄŻENIA:", the heading of the group that goes on, and the rest of the
// list. Positions stand in mm, as on the single span's page.
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "app/beam_multi/computation.h"
#include "app/beam_multi/model.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_multi {

// The lowest position [mm] a load's lowered factor subscript may take on a page: the page's own
// lowest line (the sixth support) stands at 241, and the printable height of A4 with 1-inch
// margins ends a little below.
inline constexpr Single kDolListy_mm = 240.0f;

// The page of the beam and of its last computation, with the calculator's task name, which is
// asked for first when there is none; its first page numbered core::first_page_number(
// Numer_strony), the pages after it on. The pages written.
int Rysunek_belkic(std::ostream& out, const BelkaCiagla& belka, const WynikiObliczen& wyniki,
                   std::string& nazwa_zadania, const core::QV11& qv, core::Context& ctx, const std::tm& now);

// The load list, page by page: the records and text lines of each page's part.
std::vector<std::string> lista_obciazen(const ObciazeniaBelki& obciazenia, const support::Locale& locale);

}  // namespace beam_multi
