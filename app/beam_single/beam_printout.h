#pragma once
// The single-span diagram page as plot commands (the renderer's SCRATCH): a title block, the beam
// data, the load list with load factors, the sketch and diagram pictures of the last computation
// (belka1.bmp, belka2.bmp in the program folder), the reactions and the extreme values.
// Coordinates in mm from the page origin, Y downward.
//
// Everything printed comes from the results and the data they were computed from, so a page
// never mixes data changed after the computation with its results.
//
// A load list too long for the space above the lower block (7 distributed loads, 10 forces and
// 10 moments run to Y 213.5 while the lower block starts at Y 205) goes on to further pages: a
// page-break record, the title block (page 2, 3, ...) and the list's heading again, then the rest
// of the list with its group heading repeated. The pages are numbered on from Numer_strony
// (beam_page.h).
#include <ctime>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/beam_page.h"
#include "app/beam_single/message.h"
#include "app/beam_single/print_sequence.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"

namespace beam_single {

// The lowest baseline of a load line with its caption's subscript on the first page (the lower
// block's first line stands at Y 205) and on a continuation page.
inline constexpr Single kDolListyStrona1_mm = 205.0f;
inline constexpr Single kDolListyDalej_mm = 235.0f;

// The page itself, from the results, with the calculator's task name, its first page numbered
// core::first_page_number(Numer_strony); the pages written (more than one for a long load list).
int pisz_strone_belki(std::ostream& out, const BeamResults& w, const std::string& nazwa_zadania,
                      const core::QV11& qv, const core::Context& ctx, const std::tm& now);

// Both, as the printout runs them: the task name asked for first when there is none.
int Rysunek_belki(std::ostream& out, const BeamResults& w, std::string& nazwa_zadania, const core::QV11& qv,
                  core::Context& ctx, const std::tm& now);

// The print sequence of the single-span page with mode `tryb` (print_sequence.h): what the
// window shows afterwards, if anything. Once the pages are printed Numer_strony is the number
// after their last.
std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, std::string& nazwa_zadania,
                                    core::QV11& qv, core::Context& ctx, const std::tm& now,
                                    const Renderer& renderer = {});
std::optional<Message> Drukuj_belke(TrybDruku tryb, const BeamResults& w, std::string& nazwa_zadania,
                                    core::QV11& qv, core::Context& ctx, const Renderer& renderer = {});

}  // namespace beam_single
