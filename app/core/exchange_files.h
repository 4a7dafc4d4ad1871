#pragma once
// The exchange files the design application writes for the calculation engines, each created
// anew in the program folder: qvsys.web (section parameters), qvsys.siw (internal forces),
// qvsys.pos (net-section table), the first line of qvsys.STM (stability state), qvsys.bel
// (lateral-torsional buckling data), qvsys.int (end moments), qvsys.slu (buckling and frame data)
// and qvsys.zeb (rib spacings); and qvsys.reb (the girder of the girder picker GL3).
//
// Each file is a record of exchange/ (its layout, writer and reader, shared with the engines);
// here the shared state becomes those records (rekord_*). Numbers are written with the display
// masks in the decimal separator of the system's locale, which the engines accept as well as a
// point; lines end with CR LF. The stream writers read the shared state only; the Zapisz_*
// procedures write the files (and where the file's rule changes the shared state, do that first).
#include <ostream>
#include <string_view>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "exchange/buckling_file.h"
#include "exchange/forces_file.h"
#include "exchange/girder_files.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/net_section_file.h"
#include "exchange/section_file.h"
#include "exchange/stability_file.h"
#include "support/locale.h"

namespace core {

// Number of leading whole-number lines of qvsys.web, from Przekroj slots 1 and 2 and the type
// code: 4 for a rolled section and for welded sections built of rolled profiles, 2 (followed by
// the two "WSKw(3)"/"WSKw(4)" lines) for the other welded sections and tubes, 5 for multi-branch
// members, 3 for wrur, w4kw and w4ru, 0 for anything else. Multi-branch members of welded I
// branches (w2ds, w3ds) get 4: the engine reads their slot 5, the branch height h, as a real, so
// it keeps its decimals instead of arriving as a whole number of cm.
int wiersze_calkowite_web(const QV11& qv);

// The records of the files from the shared state. Codes that the state keeps in single precision
// (the moving-force flag, the force side, the hole table's codes, the lateral-torsional buckling
// codes) go to their whole-number lines rounded, as their masks round them.
exchange::SectionFile rekord_web(const QV11& qv);
exchange::ForcesFile rekord_siw(const QV11& qv);
exchange::NetSectionFile rekord_pos(const QV11& qv);
exchange::StabilityFile rekord_stm(const QV11& qv);
exchange::LateralBucklingFile rekord_bel(const QV11& qv);
exchange::InteractionFile rekord_int(const QV11& qv);
exchange::BucklingFile rekord_slu(const QV11& qv);
// The girder record Dane_rygla, slots 1 to 8 (the kind decides which are whole numbers).
exchange::GirderFile rekord_reb(const QV11& qv);

void zapisz_web(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 16 lines, 18 for krt2
// qvsys.siw; line 9 carries the side of the point force in the engine's code (1 the compressed,
// 2 the tensioned side), turned from the side dialog's code in Sily(8) (1 tensioned, 2 compressed).
void zapisz_siw(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 10 lines
void zapisz_pos(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 15 lines
// "1" when either stability choice is 1 (critical), else "2" when either is 2, else "1".
std::string_view stan_scianek(Integer wybor_N, Integer wybor_M);
void zapisz_stm(std::ostream& out, const QV11& qv);                                 // 1 line
void zapisz_bel(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 11 lines
void zapisz_int(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 6 lines
void zapisz_slu(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 29 lines
void zapisz_zeb(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 3 lines
void zapisz_reb(std::ostream& out, const QV11& qv, const support::Locale& locale);  // 9 lines

// qvsys.bel's rule: lo (slot 1) takes l1 (slot 6) when it is 0, then l1 takes lo when it is 0.
void uzupelnij_dlugosci_zwichrzenia(QV11& qv);
// qvsys.slu's rule: the copy Dl_wybocz_slu of each axis takes its buckling length.
void kopiuj_dlugosci_slu(QV11& qv);

// The files. `Zapisz_web` leaves the main window's pointer to its caller.
StepResult Zapisz_web(const QV11& qv, Context& ctx);
StepResult Zapisz_siw(const QV11& qv, Context& ctx);
StepResult Zapisz_pos(const QV11& qv, Context& ctx);
StepResult Zapisz_stm(const QV11& qv, Context& ctx);
StepResult Zapisz_bel(QV11& qv, Context& ctx);
StepResult Zapisz_int(const QV11& qv, Context& ctx);
StepResult Zapisz_slu(QV11& qv, Context& ctx);
StepResult Zapisz_zeb(const QV11& qv, Context& ctx);
StepResult Zapisz_reb(const QV11& qv, Context& ctx);

}  // namespace core
