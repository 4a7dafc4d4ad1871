#pragma once
// The hand-over files of the outside frame-analysis program: Kastrel.MS0 (run mode), Kastrel.MS1
// (one member), Kastrel.MS2 (a batch of members), and the answers Kastrel.MS3 (the section as
// received) and Kastrel.MS4 (the section as the user changed it).
//
// A member record: name; 1 to 15 section values ended by -777 (the last field of its line); the
// project title (the next line, whole); Lx, button x, Ly, button y, Lw, torsional factor; the
// check value -888; the number of force sets c (1 to 49); c sets of N, Mx, My, Vx, Vy, Ms, P (each
// a text whose leading number counts); the end value -111. Fields are separated by commas or line
// ends.
//
// A record is read whole before it touches the shared state. One that holds more section values
// or force sets than the state can take, a cross of two tees (`krt2`, whose slots 15 and 16 the
// hand-over cannot bring into cm), a dimension no real member has, or one that ends early or holds
// no number where one belongs, is refused with "Błąd czytania pliku .MS1" (or .MS2), the member's
// number and the reason; the state keeps the kept section. A wrong check value or end value is only reported,
// as the outside program expects.
#include <array>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/context.h"
#include "app/core/kept_section.h"
#include "app/core/qv11_state.h"
#include "support/item_reader.h"
#include "support/result.h"

namespace core {

inline constexpr int kMaksWartosciPrzekroju = 15;
inline constexpr int kMaksZestawow = 49;

// One force set of a record: N, Mx, My, Vx, Vy, Ms, P.
struct ZestawMS {
    Single N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0, Ms = 0, P = 0;
};

// One member record as read.
struct ElementMS {
    std::string nazwa;
    std::vector<Single> przekroj;  // the section values, slot 1 first (1 to 15)
    std::string tytul;
    WyboczenieOstatnie wyboczenie;
    Single kontrola = 0;            // the check value; -888 when the record is sound
    std::vector<ZestawMS> zestawy;  // 1 to 49
    Single koniec = 0;              // the end value; -111 when the record is sound
};

// Reads one member record from the reader's position (leaving it after the record); the failure
// is the reason for the refusal.
support::Result<ElementMS, Failure> read_member_record(support::ItemReader& in);

// The batch of Kastrel.MS2 left open after its first member, for the automatic mode.
class PartiaMS2 {
public:
    explicit PartiaMS2(std::string bytes) : text_(std::move(bytes)), reader_(text_) {}
    support::ItemReader& reader() { return reader_; }

private:
    std::istringstream text_;
    support::ItemReader reader_;
};

// Reads one member record into the shared state (`Czytaj_element_MS`): the name, the section
// values into Przekroj slots 1, 2, ... (the rest keep theirs), the title, both stiffness options
// 2, the buckling data, the force sets (set 1 into Sily 0..5 and Ms, sets 2.. into Zestawy_sil),
// Nr_zestawu 1 and Sila_na_srodnik by P of set 1 (a point force above 0.01 kN as the engines read
// it, exchange::point_force_given). `plik` is "1" or "2" and `nr` the member's
// number in the file, for the messages. A section whose dimension boxes hold what no real member
// has (a dimension beyond 0.1 mm to 100 m, a branch spacing beyond 1 km) is refused as well,
// naming the member and the box. Returns the end value, or nullopt when the record was refused
// (message shown, state untouched).
std::optional<Single> Czytaj_element_MS(support::ItemReader& in, QV11& qv, Context& ctx,
                                        const std::string& plik, int nr);

// The member's next force set (`Nastepny_zestaw`): its N, Mx, My, Vx, Vy and P into Sily 0 to 5,
// its torsional moment into Ms, Nr_zestawu advanced and Sila_na_srodnik following P
// (exchange::point_force_given). Sily 6 to 11
// (the point force's data, the eccentricity, the ribs) stay. False, nothing changed, when the set
// now in Sily is the member's last.
bool next_force_set(QV11& qv);

// Kastrel.MS1 in run mode 1: the member, the end check, the type code. A member that cannot be
// taken (file missing, record refused) leaves the program in run mode 0 with the kept section.
void Czytaj_MS1(QV11& qv, Context& ctx);

// Kastrel.MS2 in run mode 2: the number of members, the first member, the end check, check kind 1
// (section) and the type code. With more than one member the rest of the batch stays in
// Partia_MS2 for the automatic mode. A batch that cannot be started leaves run mode 0.
void Czytaj_MS2(QV11& qv, Context& ctx);

// A handed-over member brings no point-force or rib data (Sily 6 to 11): none of an earlier
// member's or session's stays with it, and the engines find its rib spacings in qvsys.zeb.
StepResult clear_member_data(QV11& qv, Context& ctx);

// The automatic mode's next member of the open batch: the record, the end check ("Błąd czytania
// pliku .MS2 (-111)"), the type code. False when there is no open batch or the record was refused.
bool read_next_MS2_member(QV11& qv, Context& ctx);

// Closes the open batch.
void close_MS2(QV11& qv);

// Kastrel.MS3: the 16 slots with the mask "#####0.00" and a point.
void write_MS3(std::ostream& out, const SlotyPrzekroju& slots);
StepResult Zapisz_MS3(const QV11& qv, Context& ctx);

// The 16 numbers of Kastrel.MS3.
support::Result<std::array<Single, 16>, Failure> read_MS3(std::istream& in);
// Whether any slot differs from the section as received by more than 0.01 (an empty slot
// counts as 0).
bool section_changed(const SlotyPrzekroju& slots, const std::array<Single, 16>& received);
// Kastrel.MS4: the 16 slots with the mask "#####0.000" and a point.
void write_MS4(std::ostream& out, const SlotyPrzekroju& slots);
// Writes Kastrel.MS4 only when the section changed since Kastrel.MS3; fails when Kastrel.MS3
// is missing or unreadable (nothing written).
StepResult Zapisz_MS4(const QV11& qv, Context& ctx);

// Sets the run mode to 0 and writes it to Kastrel.MS0.
StepResult Zeruj_MS0(QV11& qv, Context& ctx);

}  // namespace core
