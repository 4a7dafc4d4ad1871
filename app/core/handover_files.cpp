/*
 * Reads the member records that the outside frame-analysis program hands over in Kastrel.MS1 and
 * Kastrel.MS2, and writes the answers Kastrel.MS3, Kastrel.MS4 and Kastrel.MS0. read_member_record
 * parses a whole record into an ElementMS. Czytaj_element_MS then checks its section against the
 * type's dimension ranges and the catalogue before anything is copied into the shared QV11, so a
 * refused record leaves that state as it was. For MS2 the bytes live in a PartiaMS2 held by
 * qv.Partia_MS2, whose reader stays after the last member read, so read_next_MS2_member continues
 * from there until close_MS2 drops it. next_force_set steps through the current member's sets kept
 * in Zestawy_sil and Ms_zestawow.
 */
#include "app/core/handover_files.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/core/exchange_files.h"
#include "app/core/katalog.h"
#include "app/core/numbers.h"
#include "app/core/program_files.h"
#include "app/core/section_derivation.h"
#include "app/core/section_types.h"
#include "exchange/forces_file.h"
#include "exchange/physical_bounds.h"
#include "support/codepage.h"
#include "support/text_lines.h"

namespace core {

namespace {

// Record sentinels: -777 ends the section values, -888 is the check value and -111 ends the
// record; they are compared exactly as Single values.
constexpr Single kKoniecPrzekroju = -777;
constexpr Single kKontrola = -888;
constexpr Single kKoniecRekordu = -111;

// The reasons a record is refused.
Failure item_failure(const support::ItemFailure& f) { return {f.text}; }
// Passes this file's own Failures through unchanged, so KASTREL_TAKE accepts both reader results
// and the results of single, integer and force.
Failure item_failure(const Failure& f) { return f; }

// The range test is done in double, so a value read into a wider type, or a rounded product such
// as the torsional factor times 1000, can be checked before it is narrowed; here it is used only
// with Integer.
template <class T>
bool fits(double v) {
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

support::Result<Single, Failure> single(support::ItemReader& in) {
    const auto v = in.read_number();
    if (!v) return item_failure(v.failure());
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with infinities and values beyond a Single.
    if (!(std::fabs(*v) <= std::numeric_limits<Single>::max()))
        return Failure{"Wartość " + std::to_string(*v) + " w wierszu " + std::to_string(in.line()) +
                       " jest poza zakresem."};
    return static_cast<Single>(*v);
}

support::Result<Integer, Failure> integer(support::ItemReader& in) {
    const auto v = in.read_integer();
    if (!v) return item_failure(v.failure());
    // read_integer yields a wider type; a value the reader accepts can still be refused here
    // before the cast to Integer.
    if (!fits<Integer>(static_cast<double>(*v)))
        return Failure{"Liczba " + std::to_string(*v) + " w wierszu " + std::to_string(in.line()) +
                       " jest poza zakresem."};
    return static_cast<Integer>(*v);
}

// A force: the number at the start of its text, 0 for a text without one; one beyond a Single's
// range (a double's too: "1e400") is refused, named by its set and its place in it.
support::Result<Single, Failure> force(support::ItemReader& in, int zestaw, const char* nazwa) {
    const auto text = in.read_text();
    if (!text) return item_failure(text.failure());
    const double v = support::leading_number(*text);
    // As in single, the negated form also refuses NaN; a text such as "1e400" gives an infinite
    // double, which fails the test.
    if (!(std::fabs(v) <= std::numeric_limits<Single>::max()))
        return Failure{"Zestaw sił " + std::to_string(zestaw) + ": siła " + nazwa + " \"" + *text +
                       "\" jest poza zakresem."};
    return static_cast<Single>(v);
}

// Evaluates expr once and returns its failure from the enclosing function, else assigns it. The
// do/while(false) makes it one statement, so it can stand unbraced as the body of the range-for
// over the forces.
#define KASTREL_TAKE(target, expr)                          \
    do {                                                    \
        auto taken_ = (expr);                               \
        if (!taken_) return item_failure(taken_.failure()); \
        target = *taken_;                                   \
    } while (false)

// plik is the file's suffix ("1" or "2"), giving names such as ".MS1" in the message.
void show_read_error(Context& ctx, const std::string& plik, const std::string& why) {
    ctx.services.msg_box("Błąd czytania pliku .MS" + plik + "\r\n" + why + "\r\nElement nie został wczytany.",
                         ui::vbExclamation, "UWAGA:");
}

// Only reports a wrong end value; the member read before it stays taken.
void check_end_marker(Single koniec, Context& ctx, const std::string& plik) {
    if (koniec != kKoniecRekordu)
        ctx.services.msg_box("Błąd czytania pliku .MS" + plik + " (-111)", ui::vbOKOnly, "UWAGA:");
}

// The member as the messages name it: its number in the file and its name.
std::string member_label(int nr, const std::string& nazwa) {
    return "Element nr " + std::to_string(nr) + " (" + support::external_text_to_utf8(nazwa) + ")";
}

// Formats with a decimal point whatever the user's locale.
std::string value_text(double v) { return range_text(v, support::Locale::point()); }

// The catalogue row a rolled section names (value 4): a whole number from 1 to the rows of its
// catalogue file, never taken to the nearest row (11.5 as 11) or left for the section-properties
// engine or the drawing to refuse naming their own files. A catalogue that cannot be read is left to
// the step that reads it, which names it.
std::optional<Failure> check_record_number(Single rekord, const TypPrzekroju& typ,
                                           const std::filesystem::path& program_dir) {
    const auto refused = [&](const std::string& powod) {
        return Failure{"Numer profilu " + value_text(rekord) + " (wartość 4 przekroju) " + powod};
    };
    // Refuses 0, negatives, NaN (which fails >= 1) and fractions: 11.5 differs from trunc 11.5 =
    // 11.
    if (!(rekord >= 1) || rekord != std::trunc(rekord))
        return refused("nie jest numerem wiersza katalogu (liczbą całkowitą od 1).");
    const std::optional<std::string> nazwa = catalogue_file(typ.kod);
    // A type without a catalogue file has no row to check.
    if (!nazwa) return std::nullopt;
    // Checked before the cast to int for the catalogue read below; a value that large names no
    // row.
    if (rekord > std::numeric_limits<Integer>::max())
        return refused("nie wskazuje wiersza katalogu " + *nazwa + ".");
    const auto bytes = czytaj_plik(program_dir, *nazwa);
    if (!bytes) return std::nullopt;
    std::istringstream in(*bytes);
    // A row that reads back is accepted; any other outcome refuses the number.
    if (read_catalogue_row(in, *nazwa, static_cast<int>(rekord), 1)) return std::nullopt;
    return refused("nie wskazuje wiersza katalogu " + *nazwa + ".");
}

// The section the record gives, as the program will keep it: its type, and each dimension box of
// the type within what the engines take (a dimension 0.1 mm to 100 m, or none where the box may
// be empty; a branch spacing in mm 0.1 mm to 1 km, or none). The hand-over gives dimensions in
// mm and the derivation brings into cm only the slots of the type's range; a type that keeps a
// dimension outside it (krt2 in slots 15 and 16) cannot be carried.
std::optional<Failure> check_handed_over_section(const ElementMS& e, const QV11& qv,
                                                 const std::filesystem::path& program_dir) {
    // The probe is a copy carrying the kept section with the record's values laid over slots 1..n,
    // so derivation and rescaling see what qv would hold after the record is taken, without
    // touching qv.
    QV11 probe;
    probe.Przekroj = qv.Przekroj;
    for (std::size_t i = 0; i < e.przekroj.size(); ++i) probe.Przekroj[i + 1] = Slot::real(e.przekroj[i]);
    probe.Poczatki_rodzin = qv.Poczatki_rodzin;
    const TypPrzekroju* typ = find_section_type(derive_type(probe).kod);
    if (!typ) return std::nullopt;  // said by the type derivation, which leaves the member without a section
    if (!handed_over_in_cm(*typ))
        return Failure{
            "Krzyżak z dwóch teowników (krt2) nie może być przekazany: wymiary 15 i 16 "
            "przekroju nie zostałyby przeliczone na cm."};
    // rescale_dimensions converts by the type code, so Typ_przekroju must be set on the probe
    // first.
    probe.Typ_przekroju = std::string(typ->kod);
    rescale_dimensions(probe);
    for (const PoleWymiaru& p : typ->pola) {
        const auto slot = static_cast<std::size_t>(p.slot_przekroju);
        if (slot == 0 || slot > e.przekroj.size()) continue;  // not given: the kept value stays
        const double v = probe.Przekroj[slot].value();
        // Boxes kept in mm (w_mm) are tested against the length range and the others in cm against
        // the dimension range.
        const exchange::Range zakres = p.w_mm ? exchange::kLengthOrNone_mm : exchange::kDimensionOrNone_cm;
        if (zakres.contains(v)) continue;
        // The message always speaks in mm: a cm value of 0.005 and its range bounds are shown
        // times 10, as 0.05 mm.
        const double mm = p.w_mm ? v : v * 10.0;
        return Failure{"Wymiar " + std::string(p.podpis) + " = " + value_text(mm) + " (wartość " +
                       std::to_string(slot) + " przekroju) leży poza zakresem od " +
                       value_text(p.w_mm ? zakres.low : zakres.low * 10.0) + " do " +
                       value_text(p.w_mm ? zakres.high : zakres.high * 10.0) + " mm."};
    }
    // Only a rolled type whose first value is 1 and that gives at least four values has its fourth
    // value checked as a catalogue row.
    if (typ->rodzaj == RodzajPrzekroju::Walcowany && e.przekroj[0] == 1 && e.przekroj.size() >= 4)
        return check_record_number(e.przekroj[3], *typ, program_dir);
    return std::nullopt;
}

}  // namespace

// Reads fields in the order the header gives. On failure it returns at once, leaving the reader
// mid-record; on success the reader stands after the end value.
support::Result<ElementMS, Failure> read_member_record(support::ItemReader& in) {
    ElementMS e;
    KASTREL_TAKE(e.nazwa, in.read_text());
    for (;;) {
        Single v = 0;
        KASTREL_TAKE(v, single(in));
        if (v == kKoniecPrzekroju) break;
        // Checked before pushing, so a value beyond the limit that comes before -777 is refused
        // rather than stored.
        if (static_cast<int>(e.przekroj.size()) == kMaksWartosciPrzekroju)
            return Failure{"Przekrój elementu \"" + e.nazwa + "\" ma więcej niż " +
                           std::to_string(kMaksWartosciPrzekroju) + " wartości przed -777."};
        e.przekroj.push_back(v);
    }
    // A record whose first section value is already -777 has no section and is refused.
    if (e.przekroj.empty()) return Failure{"Przekrój elementu \"" + e.nazwa + "\" nie ma żadnej wartości."};
    // The title is read as a whole line, not as a field, so it may contain commas.
    KASTREL_TAKE(e.tytul, in.read_line());
    WyboczenieOstatnie& w = e.wyboczenie;
    KASTREL_TAKE(w.Lx_mm, single(in));
    KASTREL_TAKE(w.przycisk_x, integer(in));
    KASTREL_TAKE(w.Ly_mm, single(in));
    KASTREL_TAKE(w.przycisk_y, integer(in));
    KASTREL_TAKE(w.Lw_mm, single(in));
    Single mi_w = 0;
    KASTREL_TAKE(mi_w, single(in));
    // Kept as thousandths, rounded half to even rather than truncated: 0.7 as a Single is
    // 0.699999988, times 1000 gives 699.99999, which rounds to 700; truncation would give 699.
    const double x1000 = round_half_even(static_cast<double>(mi_w) * 1000.0);
    if (!fits<Integer>(x1000))
        return Failure{"Współczynnik długości wyboczeniowej skrętnej jest poza zakresem."};
    w.mi_w_x1000 = static_cast<Integer>(x1000);
    KASTREL_TAKE(e.kontrola, single(in));
    Integer count = 0;
    KASTREL_TAKE(count, integer(in));
    // A count from 1 up to the limit guarantees zestawy is never empty, which Czytaj_element_MS
    // relies on when it takes the first set.
    if (count < 1 || count > kMaksZestawow)
        return Failure{"Liczba zestawów sił " + std::to_string(count) + " jest spoza zakresu 1 do " +
                       std::to_string(kMaksZestawow) + "."};
    for (int j = 0; j < count; ++j) {
        ZestawMS z;
        // Pairs each field with its name, so the forces are read in file order N..P and a refused
        // one is named in the message.
        const std::pair<Single*, const char*> sily[] = {{&z.N, "N"},   {&z.Mx, "Mx"}, {&z.My, "My"},
                                                        {&z.Vx, "Vx"}, {&z.Vy, "Vy"}, {&z.Ms, "Ms"},
                                                        {&z.P, "P"}};
        for (const auto& [f, nazwa] : sily) KASTREL_TAKE(*f, force(in, j + 1, nazwa));
        e.zestawy.push_back(z);
    }
    // The end value is only read here; the callers compare it with -111.
    KASTREL_TAKE(e.koniec, single(in));
    return e;
}

#undef KASTREL_TAKE

std::optional<Single> Czytaj_element_MS(support::ItemReader& in, QV11& qv, Context& ctx,
                                        const std::string& plik, int nr) {
    // Whole-record parsing and the section check both come before any write to qv, so a refusal
    // returns nullopt with the state untouched.
    auto rekord = read_member_record(in);
    if (!rekord) {
        show_read_error(ctx, plik, "Element nr " + std::to_string(nr) + ": " + rekord.failure().text);
        return std::nullopt;
    }
    const ElementMS& e = *rekord;
    if (auto refused = check_handed_over_section(e, qv, ctx.program_dir)) {
        show_read_error(ctx, plik, member_label(nr, e.nazwa) + ": " + refused->text);
        return std::nullopt;
    }
    qv.Nazwa_elementu = support::external_text_to_utf8(e.nazwa);
    // Only slots 1..n are written; higher slots keep the kept section's values.
    for (std::size_t i = 0; i < e.przekroj.size(); ++i) qv.Przekroj[i + 1] = Slot::real(e.przekroj[i]);
    qv.Tytul_projektu = support::external_text_to_utf8(e.tytul);
    qv.Sztywnosc_wielog = 2;
    qv.Sztywnosc_krzyz = 2;
    qv.Wyboczenie_ost = e.wyboczenie;
    qv.Mi_ost.reset();  // the member's cases propose their own factors
    // A wrong check value is only shown; the record is still taken.
    if (e.kontrola != kKontrola)
        ctx.services.msg_box("Błąd czytania pliku .MS* (-888)", ui::vbOKOnly, "UWAGA:");
    qv.Liczba_zestawow = static_cast<Integer>(e.zestawy.size());
    qv.Nr_zestawu = 1;
    // front() is valid because read_member_record refuses a count below 1.
    const ZestawMS& first = e.zestawy.front();
    // A chain of comma operators: each assignment runs, left to right.
    qv.Sily[0] = first.N, qv.Sily[1] = first.Mx, qv.Sily[2] = first.My, qv.Sily[3] = first.Vx,
    qv.Sily[4] = first.Vy;
    qv.Ms = first.Ms;
    // Ms_zestawow is indexed by set number (set 1 at 1), while Zestawy_sil holds set j at entry
    // j-1, so its entry 0 is not written here.
    qv.Ms_zestawow[1] = first.Ms;
    qv.Sily[5] = first.P;
    qv.Sila_na_srodnik = exchange::point_force_given(first.P) ? kTak : kNie;
    for (std::size_t j = 2; j <= e.zestawy.size(); ++j) {
        const ZestawMS& z = e.zestawy[j - 1];
        // Entry layout is N, Mx, My, Vx, Vy, P, then a seventh value kept from what the entry
        // already held; Ms goes separately to Ms_zestawow.
        qv.Zestawy_sil[j - 1] = {z.N, z.Mx, z.My, z.Vx, z.Vy, z.P, qv.Zestawy_sil[j - 1][6]};
        qv.Ms_zestawow[j] = z.Ms;
    }
    return e.koniec;
}

bool next_force_set(QV11& qv) {
    const Integer n = qv.Nr_zestawu;  // the set now in Sily; set n + 1 is entry n
    // With Liczba_zestawow 3: from n 1 entry 1 (set 2) is copied, from n 2 entry 2 (set 3), and at
    // n 3 false is returned; n beyond kMaksZestawow would index past the entries.
    if (n < 1 || n >= qv.Liczba_zestawow || n >= kMaksZestawow) return false;
    const auto& zestaw = qv.Zestawy_sil[static_cast<std::size_t>(n)];
    // Only entries 0..5 are copied, so the seventh value and Sily 6 to 11 stay as they are.
    for (std::size_t k = 0; k <= 5; ++k) qv.Sily[k] = zestaw[k];
    qv.Ms = qv.Ms_zestawow[static_cast<std::size_t>(n + 1)];
    qv.Nr_zestawu = static_cast<Integer>(n + 1);
    qv.Sila_na_srodnik = exchange::point_force_given(qv.Sily[5]) ? kTak : kNie;
    return true;
}

void Czytaj_MS1(QV11& qv, Context& ctx) {
    // On a missing file the run mode drops to 0, as it does for a refused record.
    const auto bytes = czytaj_plik(ctx.program_dir, "Kastrel.MS1");
    if (!bytes) {
        show_read_error(ctx, "1", bytes.failure().text);
        qv.Tryb_pracy = 0;
        return;
    }
    std::istringstream text(*bytes);
    support::ItemReader in(text);
    const auto koniec = Czytaj_element_MS(in, qv, ctx, "1", 1);
    if (!koniec) {
        qv.Tryb_pracy = 0;
        return;
    }
    check_end_marker(*koniec, ctx, "1");
    // The type code is settled only after the record has been accepted.
    Ustal_typ_przekroju(qv, ctx);
}

void Czytaj_MS2(QV11& qv, Context& ctx) {
    const auto bytes = czytaj_plik(ctx.program_dir, "Kastrel.MS2");
    // Shows the reason and drops to run mode 0; returning its void result ends Czytaj_MS2.
    const auto give_up = [&](const std::string& why) {
        show_read_error(ctx, "2", why);
        qv.Tryb_pracy = 0;
    };
    if (!bytes) return give_up(bytes.failure().text);
    // Kept behind a pointer because its reader is bound to the object's own stream, and the batch
    // must outlive this call for the automatic mode.
    auto partia = std::make_shared<PartiaMS2>(*bytes);
    const auto count = partia->reader().read_integer();
    if (!count) return give_up(count.failure().text);
    // The count is read into a wider type, so one beyond Integer is refused here along with 0 and
    // negatives.
    if (*count < 1 || *count > std::numeric_limits<Integer>::max())
        return give_up("Liczba elementów " + std::to_string(*count) + " jest niepoprawna.");
    qv.Liczba_elementow = static_cast<Integer>(*count);
    qv.Nr_elementu = 1;  // the messages of its first set name it
    const auto koniec = Czytaj_element_MS(partia->reader(), qv, ctx, "2", 1);
    if (!koniec) {
        qv.Tryb_pracy = 0;
        return;
    }
    qv.Znacznik_konca = *koniec;
    check_end_marker(*koniec, ctx, "2");
    qv.Rodzaj_sprawdzenia = 1;
    Ustal_typ_przekroju(qv, ctx);
    // A batch of one member is freed at once; otherwise the reader, standing after member 1, is
    // kept.
    qv.Partia_MS2 = qv.Liczba_elementow > 1 ? std::move(partia) : nullptr;
    // A fresh program folder has no rib file until a section is chosen from the menu.
    if (StepResult blad = clear_member_data(qv, ctx))
        ctx.services.msg_box(blad->text, ui::vbExclamation, "UWAGA");
}

StepResult clear_member_data(QV11& qv, Context& ctx) {
    // Zeroes Sily 6 to 11 first, then writes the rib data through Zapisz_zeb, whose failure is
    // returned; Czytaj_MS2 only shows it.
    for (std::size_t k = 6; k <= 11; ++k) qv.Sily[k] = 0;
    return Zapisz_zeb(qv, ctx);
}

bool read_next_MS2_member(QV11& qv, Context& ctx) {
    if (!qv.Partia_MS2) return false;
    // The member number for messages comes from qv.Nr_elementu; unlike the first-member readers, a
    // refusal here leaves the run mode as it is.
    const auto koniec = Czytaj_element_MS(qv.Partia_MS2->reader(), qv, ctx, "2", qv.Nr_elementu);
    if (!koniec) return false;
    qv.Znacznik_konca = *koniec;
    check_end_marker(*koniec, ctx, "2");
    Ustal_typ_przekroju(qv, ctx);
    return true;
}

// Releasing the batch frees its bytes and its reader; read_next_MS2_member then returns false.
void close_MS2(QV11& qv) { qv.Partia_MS2.reset(); }

namespace {

// Writes slots 1..kSlotyPrzekroju, one per line, each narrowed to Single and formatted with a
// decimal point.
void write_slots(std::ostream& out, const SlotyPrzekroju& slots, std::string_view mask) {
    for (int i = 1; i <= kSlotyPrzekroju; ++i)
        support::write_line(
            out, Format_kropka(static_cast<Single>(slots[static_cast<std::size_t>(i)].value()), mask,
                               support::Locale::point()));
}

}  // namespace

// MS3 carries two decimals and MS4 three; section_changed's margin matches MS3's two.
void write_MS3(std::ostream& out, const SlotyPrzekroju& slots) { write_slots(out, slots, "#####0.00"); }
void write_MS4(std::ostream& out, const SlotyPrzekroju& slots) { write_slots(out, slots, "#####0.000"); }

StepResult Zapisz_MS3(const QV11& qv, Context& ctx) {
    std::ostringstream out;
    write_MS3(out, qv.Przekroj);
    return zapisz_plik(ctx.program_dir, "Kastrel.MS3", out.str());
}

// Each value passes the same range test as a record's section values; values[0] is slot 1.
support::Result<std::array<Single, 16>, Failure> read_MS3(std::istream& in) {
    support::ItemReader reader(in);
    std::array<Single, 16> values{};
    for (Single& v : values) {
        auto n = single(reader);
        if (!n) return Failure{"Błąd czytania pliku Kastrel.MS3: " + n.failure().text};
        v = *n;
    }
    return values;
}

// Past 10 the relative term widens the margin: at 1000 it allows 0.011.
bool section_changed(const SlotyPrzekroju& slots, const std::array<Single, 16>& received) {
    for (std::size_t i = 1; i <= 16; ++i) {
        const double a = slots[i].value();
        const double b = received[i - 1];
        // The file keeps two decimals of single-precision values; the margin absorbs their
        // representation (12.51 against 12.50 is a change of 0.01, not of 0.0100002).
        if (std::fabs(a - b) > 0.01 + 1e-6 * std::max(1.0, std::fabs(b))) return true;
    }
    return false;
}

StepResult Zapisz_MS4(const QV11& qv, Context& ctx) {
    // Kastrel.MS3 is read back, so it must already exist; an unchanged section returns success
    // with nothing written.
    const auto bytes = czytaj_plik(ctx.program_dir, "Kastrel.MS3");
    if (!bytes) return bytes.failure();
    std::istringstream in(*bytes);
    const auto received = read_MS3(in);
    if (!received) return received.failure();
    if (!section_changed(qv.Przekroj, *received)) return std::nullopt;
    std::ostringstream out;
    write_MS4(out, qv.Przekroj);
    return zapisz_plik(ctx.program_dir, "Kastrel.MS4", out.str());
}

StepResult Zeruj_MS0(QV11& qv, Context& ctx) {
    // The run mode is cleared before the write, so it is 0 in memory even if the file cannot be
    // written.
    qv.Tryb_pracy = 0;
    return zapisz_plik(ctx.program_dir, "Kastrel.MS0", "0\r\n");
}

}  // namespace core
