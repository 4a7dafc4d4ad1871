/*
 * Validates the single-span beam's loads, writes accepted rows into BeamData and builds the
 * warnings the edit and add windows show. An edit list is checked first by check_rows, which stops
 * at the first faulty row; only when none fails are the kept rows (those not zeroed) written by
 * store_row into the 1-based arrays and the count set, so a failed acceptance leaves the data
 * untouched. The add checks test one new load in the same order without writing anything.
 * dopasuj_obciazenia_do_rozpietosci rewrites stored loads to fit a span and lists its changes;
 * sprawdz_obciazenia_na_belce only checks them before the computation.
 */
#include "app/beam_single/load_checks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "support/number_format.h"
#include "ui/services.h"

namespace beam_single {

namespace {

// Every message here uses the error icon and the caption kUwaga, except the span-fitting summary.
Message uwaga(std::string text) { return {std::move(text), ui::vbCritical, kUwaga}; }

// Outside 0 .. L (a value that is no number counts as outside).
bool poza_belka(Single x_mm, Single L_mm) { return !(x_mm >= 0 && x_mm <= L_mm); }
// Written as a negated test like poza_belka, so a coefficient that is no number is out of range.
bool poza_zakresem_wsp(Single wsp) { return !(wsp >= kWspMin && wsp <= kWspMax); }
// Only two non-zero intensities of opposite sign differ: qa = 2, qb = −3 differ; qa = 0, qb = −3
// do not.
bool zwroty_rozne(Single qa, Single qb) { return qa != 0 && qb != 0 && (qa < 0) != (qb < 0); }

// The boxes as the add window labels them: a and b the start and the end, qa and qb the
// intensities there.
constexpr const char* kZlePolozenie = "Źle podane położenie obciążenia (a musi być na lewo od b)";
constexpr const char* kRozneZwroty = "Obciążenia qa i qb muszą mieć jednakowe zwroty";

std::string nr(int r) { return std::to_string(r); }

// The edit windows' messages for row r.
Message sila_poza(int r) { return row_off_beam(PolozenieObciazenia::sila, r); }
Message moment_poza(int r) { return row_off_beam(PolozenieObciazenia::moment, r); }
Message poczatek_poza(int r) { return row_off_beam(PolozenieObciazenia::poczatek, r); }
Message koniec_poza(int r) { return row_off_beam(PolozenieObciazenia::koniec, r); }
Message wsp_poza(int r) { return uwaga("Współczynnik obciążenia " + nr(r) + " poza zakresem <0.1 .. 2.0>."); }
// The add window's two checks, naming the row.
Message zle_polozenie(int r) { return uwaga("Obciążenie nr " + nr(r) + ": " + kZlePolozenie); }
Message rozne_zwroty(int r) { return uwaga("Obciążenie nr " + nr(r) + ": " + kRozneZwroty); }

// The position box left empty, as its message names it: the box, and the words after its number.
std::pair<std::string, std::string> missing_position(PolozenieObciazenia polozenie) {
    // koniec breaks out to the return after the switch, which also takes any value outside the
    // four enumerators.
    switch (polozenie) {
        case PolozenieObciazenia::sila:
            return {"Położenie siły", "nie zostało podane"};
        case PolozenieObciazenia::moment:
            return {"Położenie momentu", "nie zostało podane"};
        case PolozenieObciazenia::poczatek:
            return {"Początek obciążenia", "nie został podany"};
        case PolozenieObciazenia::koniec:
            break;
    }
    return {"Koniec obciążenia", "nie został podany"};
}

template <class Wiersz>
int rows_in_list(const std::vector<Wiersz>& wiersze, int liczba) {
    // How many list rows to look at: liczba clamped to 0 .. size, so 10 against 4 rows gives 4 and
    // a negative count gives none.
    return std::clamp(liczba, 0, static_cast<int>(wiersze.size()));
}

}  // namespace

// A force or moment row with value 0 counts as deleted; a distributed load only when both
// intensities are 0, so qa = 0, qb = 5 stays.
bool removed(const WierszSily& w) { return w.wartosc == 0; }
bool removed(const WierszObciazenia& w) { return w.qa == 0 && w.qb == 0; }

Message row_off_beam(PolozenieObciazenia polozenie, int r) {
    // Same fall-through as missing_position: koniec and any other value give the end-of-load text.
    switch (polozenie) {
        case PolozenieObciazenia::sila:
            return uwaga("Siła " + nr(r) + " stoi poza belką.");
        case PolozenieObciazenia::moment:
            return uwaga("Moment " + nr(r) + " jest poza belką.");
        case PolozenieObciazenia::poczatek:
            return uwaga("Początek obciążenia " + nr(r) + " jest poza belką.");
        case PolozenieObciazenia::koniec:
            break;
    }
    return uwaga("Koniec obciążenia " + nr(r) + " jest poza belką.");
}

// Force row 3 gives "Położenie siły 3 nie zostało podane."; position_missing below gives the same
// words without a number, ending in "!".
Message row_position_missing(PolozenieObciazenia polozenie, int r) {
    const auto [ktore, nie_podane] = missing_position(polozenie);
    return uwaga(ktore + " " + nr(r) + " " + nie_podane + ".");
}

Message position_missing(PolozenieObciazenia polozenie) {
    const auto [ktore, nie_podane] = missing_position(polozenie);
    return uwaga(ktore + " " + nie_podane + "!");
}

NaBelce on_span(Single L_mm) {
    // Captures L by value, so the predicate keeps the span it was made with.
    return [L_mm](Single x_mm) { return !poza_belka(x_mm, L_mm); };
}

std::optional<Message> check_rows(const std::vector<WierszSily>& wiersze, int liczba, RodzajPunktowy rodzaj,
                                  const NaBelce& na_belce) {
    // r counts list rows from 1 as the messages name them, removed rows included; the vector is
    // read at r − 1.
    for (int r = 1; r <= rows_in_list(wiersze, liczba); ++r) {
        const WierszSily& w = wiersze[static_cast<std::size_t>(r - 1)];
        // A row set to 0 is removed wherever it stands: a force left off a span shortened since
        // (the results window's beam opens at the member's length) is taken off by its 0.
        if (removed(w)) continue;
        const bool sila = rodzaj == RodzajPunktowy::sila;
        // Per row: missing position (NaN), off the span, coefficient out of range; the first
        // failing row's message is returned and later rows are not looked at.
        if (std::isnan(w.a_mm))
            return row_position_missing(sila ? PolozenieObciazenia::sila : PolozenieObciazenia::moment, r);
        if (!na_belce(w.a_mm)) return sila ? sila_poza(r) : moment_poza(r);
        if (poza_zakresem_wsp(w.wsp)) return wsp_poza(r);
    }
    return std::nullopt;
}

std::optional<Message> check_rows(const std::vector<WierszObciazenia>& wiersze, int liczba,
                                  const NaBelce& na_belce) {
    for (int r = 1; r <= rows_in_list(wiersze, liczba); ++r) {
        const WierszObciazenia& w = wiersze[static_cast<std::size_t>(r - 1)];
        if (removed(w)) continue;
        if (std::isnan(w.a_mm)) return row_position_missing(PolozenieObciazenia::poczatek, r);
        if (!na_belce(w.a_mm)) return poczatek_poza(r);
        if (std::isnan(w.b_mm)) return row_position_missing(PolozenieObciazenia::koniec, r);
        if (!na_belce(w.b_mm)) return koniec_poza(r);
        // a must lie strictly left of b, so a zero-length load (a = b) is refused; this comes only
        // after both ends were found on the span.
        if (!(w.a_mm < w.b_mm)) return zle_polozenie(r);
        if (poza_zakresem_wsp(w.wsp)) return wsp_poza(r);
        if (zwroty_rozne(w.qa, w.qb)) return rozne_zwroty(r);
    }
    return std::nullopt;
}

// Keeps list order; rows past liczba and zeroed rows are left out.
std::vector<WierszSily> kept_rows(const std::vector<WierszSily>& wiersze, int liczba) {
    std::vector<WierszSily> out;
    for (int r = 0; r < rows_in_list(wiersze, liczba); ++r)
        if (!removed(wiersze[static_cast<std::size_t>(r)]))
            out.push_back(wiersze[static_cast<std::size_t>(r)]);
    return out;
}

std::vector<WierszObciazenia> kept_rows(const std::vector<WierszObciazenia>& wiersze, int liczba) {
    std::vector<WierszObciazenia> out;
    for (int r = 0; r < rows_in_list(wiersze, liczba); ++r) {
        const WierszObciazenia& w = wiersze[static_cast<std::size_t>(r)];
        if (!removed(w)) out.push_back(w);
    }
    return out;
}

namespace {

std::optional<Message> accept_point_rows(BeamData& dane, const std::vector<WierszSily>& wiersze,
                                         RodzajPunktowy rodzaj) {
    const bool sily = rodzaj == RodzajPunktowy::sila;
    const int bound = sily ? kMaxSil : kMaxMomentow;
    // Checking before writing: on a failure dane is returned unchanged.
    if (auto m = check_rows(wiersze, bound, rodzaj, on_span(dane.L_belki))) return m;
    Integer kept = 0;
    // Kept rows are packed from index 1: rows F1, 0, F3 land at 1 and 2 and the count becomes 2;
    // array entries past the count keep whatever they held.
    for (const WierszSily& w : kept_rows(wiersze, bound))
        store_row(dane, rodzaj, static_cast<std::size_t>(++kept), w);
    (sily ? dane.LiczbaP : dane.LiczbaM) = kept;
    return std::nullopt;
}

}  // namespace

std::optional<Message> check_addition(RodzajPunktowy rodzaj, Single a_mm, const NaBelce& na_belce) {
    const bool sila = rodzaj == RodzajPunktowy::sila;
    if (std::isnan(a_mm))
        return position_missing(sila ? PolozenieObciazenia::sila : PolozenieObciazenia::moment);
    if (na_belce(a_mm)) return std::nullopt;
    return uwaga(sila ? "Podane położenie siły jest poza belką!"
                      : "Podane położenie momentu jest poza belką!");
}

std::optional<Message> sprawdz_dodanie_sily(Single a_mm, Single L_mm) {
    return check_addition(RodzajPunktowy::sila, a_mm, on_span(L_mm));
}

std::optional<Message> sprawdz_dodanie_momentu(Single a_mm, Single L_mm) {
    return check_addition(RodzajPunktowy::moment, a_mm, on_span(L_mm));
}

std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, Single L_mm) {
    return sprawdz_dodanie_obciazenia(q, on_span(L_mm));
}

// The same order as a list row, with messages naming no row: start missing, start off, end
// missing, end off, a < b, coefficient, senses.
std::optional<Message> sprawdz_dodanie_obciazenia(const DaneObciazenia& q, const NaBelce& na_belce) {
    if (std::isnan(q.a_mm)) return position_missing(PolozenieObciazenia::poczatek);
    if (!na_belce(q.a_mm)) return uwaga("Podany początek obciążenia jest poza belką!");
    if (std::isnan(q.b_mm)) return position_missing(PolozenieObciazenia::koniec);
    if (!na_belce(q.b_mm)) return uwaga("Podany koniec obciążenia jest poza belką!");
    if (!(q.a_mm < q.b_mm)) return uwaga(kZlePolozenie);
    if (poza_zakresem_wsp(q.wsp)) return uwaga("Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>");
    if (zwroty_rozne(q.qa, q.qb)) return uwaga(kRozneZwroty);
    return std::nullopt;
}

std::optional<Message> zatwierdz_edycje_sil(BeamData& dane, const std::vector<WierszSily>& wiersze) {
    return accept_point_rows(dane, wiersze, RodzajPunktowy::sila);
}

std::optional<Message> zatwierdz_edycje_momentow(BeamData& dane, const std::vector<WierszSily>& wiersze) {
    return accept_point_rows(dane, wiersze, RodzajPunktowy::moment);
}

std::optional<Message> zatwierdz_edycje_obciazen(BeamData& dane,
                                                 const std::vector<WierszObciazenia>& wiersze) {
    if (auto m = check_rows(wiersze, kMaxObciazen, on_span(dane.L_belki))) return m;
    Integer kept = 0;
    for (const WierszObciazenia& w : kept_rows(wiersze, kMaxObciazen))
        store_row(dane, static_cast<std::size_t>(++kept), w);
    dane.Liczbaq = kept;
    return std::nullopt;
}

// The design value is coefficient × characteristic value, e.g. wsp 1.35 and 10 give 13.5; the
// conditionals pick the force or moment arrays, and i is 1-based.
void store_row(BeamData& dane, RodzajPunktowy rodzaj, std::size_t i, const WierszSily& w) {
    const bool sily = rodzaj == RodzajPunktowy::sila;
    (sily ? dane.Sila_k : dane.Moment_k)[i] = w.wartosc;
    (sily ? dane.Sila_wsp : dane.Moment_wsp)[i] = w.wsp;
    (sily ? dane.Sila_d : dane.Moment_d)[i] = w.wsp * w.wartosc;
    (sily ? dane.Sila_a : dane.Moment_a)[i] = w.a_mm;
}

void store_row(BeamData& dane, std::size_t i, const WierszObciazenia& w) {
    dane.Obc_qa_k[i] = w.qa;
    dane.Obc_qb_k[i] = w.qb;
    dane.Obc_a[i] = w.a_mm;
    dane.Obc_b[i] = w.b_mm;
    dane.Obc_wsp[i] = w.wsp;
    dane.Obc_qa_d[i] = w.wsp * w.qa;
    dane.Obc_qb_d[i] = w.wsp * w.qb;
}

std::optional<Message> dopasuj_obciazenia_do_rozpietosci(BeamData& dane, const support::Locale& locale) {
    const Single L = dane.L_belki;
    // A span that is not above 0, or is no number, changes nothing.
    if (!(L > 0)) return std::nullopt;
    const auto mm = [&](Single v) { return support::format_as_stored(v, "### ##0", locale) + " mm"; };
    std::vector<std::string> zmiany;
    // Point loads past the span: dropped, the others kept in their order.
    const auto punktowe = [&](Integer& liczba, int bound, auto& k, auto& wsp, auto& d, auto& a,
                              const char* nazwa, const char* usuniety) {
        Integer kept = 0;
        for (int r = 1; r <= w_uzyciu(liczba, bound); ++r) {
            const auto i = static_cast<std::size_t>(r);
            // A point at exactly L stays, one past it is dropped. Packing in place is sound
            // because j = kept never exceeds i, so a row is copied only onto an index already
            // read.
            if (a[i] > L) {
                zmiany.push_back(std::string(nazwa) + " nr " + nr(r) + " (a = " + mm(a[i]) + ") " + usuniety);
                continue;
            }
            const auto j = static_cast<std::size_t>(++kept);
            k[j] = k[i], wsp[j] = wsp[i], d[j] = d[i], a[j] = a[i];
        }
        liczba = kept;
    };
    punktowe(dane.LiczbaP, kMaxSil, dane.Sila_k, dane.Sila_wsp, dane.Sila_d, dane.Sila_a, "siła", "usunięta");
    punktowe(dane.LiczbaM, kMaxMomentow, dane.Moment_k, dane.Moment_wsp, dane.Moment_d, dane.Moment_a,
             "moment", "usunięty");
    Integer kept = 0;
    for (int r = 1; r <= w_uzyciu(dane.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        WierszObciazenia w{dane.Obc_qa_k[i], dane.Obc_qb_k[i], dane.Obc_a[i], dane.Obc_b[i], dane.Obc_wsp[i]};
        const std::string ktore = "obciążenie ciągłe nr " + nr(r);
        // A distributed load starting at or past L is dropped, since clipping it would leave no
        // length.
        if (w.a_mm >= L) {
            zmiany.push_back(ktore + " (a = " + mm(w.a_mm) + ") usunięte");
            continue;
        }
        if (w.b_mm > L) {
            // The intensity at the span's end on the line from qa at a to qb at b.
            const double t = (double(L) - w.a_mm) / (double(w.b_mm) - w.a_mm);
            w.qb = static_cast<Single>(w.qa + t * (double(w.qb) - w.qa));
            zmiany.push_back(ktore + " przycięte z b = " + mm(w.b_mm) + " do b = " + mm(L) +
                             " (qb = " + support::format_mask(w.qb, "### ##0.0#", locale) + " kN/m)");
            w.b_mm = L;
        }
        // store_row recomputes the design intensities from wsp, so a clipped qb gets its design
        // value too.
        store_row(dane, static_cast<std::size_t>(++kept), w);
    }
    dane.Liczbaq = kept;
    if (zmiany.empty()) return std::nullopt;
    // The changes come forces first, then moments, then distributed loads, each under its row
    // number from before the packing; exclamation icon, caption "Belka".
    std::string tekst = "Na belce o rozpiętości " + mm(L) + " nie mieszczą się wszystkie obciążenia:";
    for (const std::string& z : zmiany) tekst += "\n- " + z;
    return Message{tekst + ".", ui::vbExclamation, "Belka"};
}

// Checks the stored data before the computation, forces, then moments, then distributed loads,
// returning the first that lies off the span or has a not left of b; a NaN position counts as off
// the span, and coefficients are not tested here.
std::optional<Message> sprawdz_obciazenia_na_belce(const BeamData& dane) {
    const Single L = dane.L_belki;
    for (int r = 1; r <= w_uzyciu(dane.LiczbaP, kMaxSil); ++r)
        if (poza_belka(dane.Sila_a[static_cast<std::size_t>(r)], L)) return sila_poza(r);
    for (int r = 1; r <= w_uzyciu(dane.LiczbaM, kMaxMomentow); ++r)
        if (poza_belka(dane.Moment_a[static_cast<std::size_t>(r)], L)) return moment_poza(r);
    for (int r = 1; r <= w_uzyciu(dane.Liczbaq, kMaxObciazen); ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (poza_belka(dane.Obc_a[i], L)) return poczatek_poza(r);
        if (poza_belka(dane.Obc_b[i], L)) return koniec_poza(r);
        if (!(dane.Obc_a[i] < dane.Obc_b[i])) return zle_polozenie(r);
    }
    return std::nullopt;
}

}  // namespace beam_single
