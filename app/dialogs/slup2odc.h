#pragma once
// The two-segment column dialog Slup2odc without its widgets: what it shows when the frame dialog
// opens it for a scheme 6 to 9, and what its compute button (cmdOblicz_mi) checks, computes and
// stores. The member is one segment of a stepped column; the factor μ of the lower segment comes
// from Tablmi121_2.txt (stepped_column_table.h) and is combined for the forces of both segments
// as a load-weighted mean of the two; each force box holds its segment's own axial force, so the
// lower one includes the load of the upper one:
//   m = N_low / N_up,   n = (l_up / l_low)·√(J_low / (J_up·m)),
//   μ = √((μ2² + μ1²·(m − 1)) / m)  the lower segment,   μ_up = μ / n, at most 3  the upper one.
// The window shows the messages, keeps itself open on a refusal, writes qvsys.slu
// (core::Zapisz_slu) after store_result and closes.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/basic_types.h"
#include "app/core/qv11_state.h"
#include "app/core/stepped_column_table.h"
#include "app/dialogs/message.h"
#include "support/locale.h"
#include "support/result.h"

namespace dialogs {

// How a frame scheme makes the member a segment: schemes 6 and 7 the upper, 8 and 9 the lower
// one; 6 and 8 read table block 0 (top free), 7 and 9 block 18 (top held against rotation).
struct SchemeCase {
    bool member_is_upper = false;
    int block = 0;
};
// nullopt for a scheme that is not one of the two-segment column's.
std::optional<SchemeCase> scheme_case(int scheme);

// The boxes of the dialog, index 0 the upper segment, 1 the lower one, as typed.
struct Slup2odcBoxes {
    std::array<std::string, 2> Text1;  // length [mm]
    std::array<std::string, 2> Text2;  // second moment of area about the axis [cm4]
    std::array<std::string, 2> Text3;  // axial force [kN], negative in compression
};

// What the dialog shows when it opens.
struct Slup2odcView {
    std::string caption;                // "Słup dwuodcinkowy - Smukłość odcinka GÓRNEGO" / "DOLNEGO"
    std::array<std::string, 2> Label5;  // segment headings, the member's in capitals
    Slup2odcBoxes boxes;
    int member = 0;  // the member's segment (0 upper, 1 lower): its boxes are disabled
};

// Fills the dialog for the axis Os_ramy: the member's segment from its buckling length
// (Dl_wybocz), its second moment of area (Jx_przekroju or Jy_przekroju) and its force (Sily[0]),
// the other segment from Dane_sl_2odc, first moved to a proposal that suits the member and kept
// there: for the upper member a lower length, J or compressive force below the member's becomes
// 1.5 times the member's; for the lower member an upper length, J or compressive force above the
// member's becomes the member's / 1.5. A remembered force that is no compression is replaced too.
// A value proposed so is the one computed, to the three decimals its box shows; every box shows
// its value with the decimals it has (support::format_as_stored), as the computation reads it, so
// that proposals taken as shown are computed with as proposed.
Slup2odcView open_slup2odc(core::QV11& qv, const SchemeCase& scheme, const support::Locale& locale);

// The boxes as numbers once their checks passed, index 0 the upper segment, 1 the lower one.
struct Segments {
    std::array<double, 2> l_mm{};  // as typed, as the factors use them and they are remembered
    std::array<double, 2> J_cm4{};
    std::array<double, 2> N_kN{};
};

// The largest second moment of area of a column segment, 1 000 000 000 cm4 (10 m4): six times that
// of the stiffest single section the shipped dimension limits admit (a welded I-section 5000 mm
// high with flanges of 1000 x 100 mm and a web of 50 mm, Ix 166 146 667 cm4), so that the other
// segment proposed at 1.5 times the member lies within it too. The engines would take a section
// property up to 1e20 cm4, which no column has.
inline constexpr double kMomentOdcinkaMax_cm4 = 1.0e9;

// Reads and checks the boxes in the dialog's order: both lengths, then both second moments of
// area, then both forces. A box that is no number gives Blad_liczby (exclamation, no caption of
// its own); a length or second moment of area not above zero a message naming the box; a value
// outside its row's range, a number beyond single precision included, the box, the value as typed
// and the range (a length 0.1 mm to 1 km, a second moment up to kMomentOdcinkaMax_cm4, a force
// -1 000 000 to 1 000 000 kN; critical icon, "UWAGA!"); the upper segment longer than twice the lower,
// a stiffer upper segment, a ratio J_up / J_low below the table's first line, a segment not in
// compression, or a lower force smaller than the upper one the dialog's own message ("UWAGA!",
// critical icon).
support::Result<Segments, Message> read_segments(const Slup2odcBoxes& boxes, const support::Locale& locale,
                                                 const std::string& Blad_liczby);

// m, n, μ and μ_up from the segments and the table's μ1 and μ2.
struct ColumnFactors {
    double m = 0;
    double n = 0;
    double mi = 0;        // lower segment
    double mi_upper = 0;  // upper segment, at most 3
};
ColumnFactors column_factors(const Segments& s, const core::TableFactors& table);

// What the compute button leaves for store_result and for the window.
struct Slup2odcResult {
    core::TableFactors table;
    ColumnFactors factors;
    core::Single Mi = 0;               // μ of the member's segment, for Mi(Os_ramy)
    core::Integer Odcinek_slupa = 0;   // block (0, 18) for the upper segment, block + 1 for the lower
    core::Single N_low_kN = 0;         // remembered in Dane_sl_2odc(0)
    core::Single other_length_mm = 0;  // the other segment's length box, for Dane_sl_2odc(3 + axis)
    core::Single other_J_cm4 = 0;      // the other segment's second moment box, for Dane_sl_2odc(1 + axis)
};

// cmdOblicz_mi_Click: checks the boxes (read_segments), then reads the table from the program
// folder (a missing or damaged table: a message naming Tablmi121_2.txt) and computes the factors.
support::Result<Slup2odcResult, Message> oblicz_mi(const Slup2odcBoxes& boxes, const SchemeCase& scheme,
                                                   const std::filesystem::path& program_dir,
                                                   const support::Locale& locale,
                                                   const std::string& Blad_liczby);

// Stores a computed result for the axis Os_ramy: Mi, the axis's frame record cleared (it is no
// longer a frame member for the engines) and the remembered values of Dane_sl_2odc: the lower
// force, the other segment's length and second moment of area as typed.
// Odcinek_slupa is the window's to store with them.
void store_result(core::QV11& qv, const Slup2odcResult& result);

inline constexpr std::string_view kUwaga = "UWAGA!";
inline constexpr std::string_view kZaDlugiGorny =
    "Odcinek górny może być co najwyżej\r2 razy dłuższy od dolnego!";
inline constexpr std::string_view kZaSztywnyGorny =
    "Moment bezwładności przekroju górnego\rodcinka musi być mniejszy niż dolnego!";
inline constexpr std::string_view kNieSciskane = "Oba odcinki słupa muszą być ściskane!";
inline constexpr std::string_view kDolnaMniejsza =
    "Siła w odcinku dolnym nie może być mniejsza niż w górnym!";

}  // namespace dialogs
