/*
 * Edits the continuous beam's node table for the data window: cycling the kinds of the two ends,
 * adding and removing intermediate supports, and changing the length, which pulls supports and
 * loads back onto a shorter beam and describes what moved. Each edit that fills or empties slots
 * 2..5 ends with Numeruj_podpory, which sorts the supports by position and hands out the numbers
 * the sketch shows; Usun_podpore finds the support meant through those numbers. New positions pass
 * through kept_in_file and are compared also through polozenie_w_pliku.
 */
#include "app/beam_multi/node_table.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/beam_multi/belkac_cfg.h"
#include "support/number_format.h"

namespace beam_multi {

namespace {

// Only a pinned or fixed end is a support; a free end gets no number.
bool podpora_na_koncu(Integer rodzaj) { return rodzaj == kPrzegub || rodzaj == kUtwierdzenie; }

Komunikat uwaga(std::string_view tekst) {
    return {std::string(tekst), ui::vbCritical, std::string(kTytulUwaga)};
}

// Each press moves an end one step round the cycle pinned, fixed, free, pinned.
Integer nastepny_koniec(Integer rodzaj) {
    return rodzaj == kPrzegub ? kUtwierdzenie : rodzaj == kUtwierdzenie ? kWolny : kPrzegub;
}

void oproznij(TablicaWezlow& wezly, int slot) {
    wezly.Wezly_rodzaj[slot] = kPusty;
    wezly.Wezly_x[slot] = 0;
}

}  // namespace

NumeracjaPodpor Numeruj_podpory(TablicaWezlow& wezly) {
    auto& rodzaj = wezly.Wezly_rodzaj;
    auto& x = wezly.Wezly_x;
    // Bubble sort over slots 2..5 that moves only supports rightward past larger positions; an
    // empty slot (position 0) behind a support is swapped before it, so empties gather at the
    // front. Example: 3 m, empty, empty, empty becomes empty, empty, empty, 3 m.
    for (bool zamiana = true; zamiana;) {
        zamiana = false;
        for (int s = kPierwszaPodporaPosrednia; s < kOstatniaPodporaPosrednia; ++s)
            if (rodzaj[s] == kPodpora && x[s] > x[s + 1]) {
                std::swap(rodzaj[s], rodzaj[s + 1]);
                std::swap(x[s], x[s + 1]);
                zamiana = true;
            }
    }
    NumeracjaPodpor n;
    // Numbers run left to right: the left end if supported, then the supports in slot order, then
    // the right end; a fixed left end, two supports and a free right end give 1, 2, 3.
    if (podpora_na_koncu(rodzaj[kSlotLewy])) n.Numery_podpor[kSlotLewy] = ++n.Liczba_podpor;
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (rodzaj[s] == kPodpora) n.Numery_podpor[s] = ++n.Liczba_podpor;
    if (podpora_na_koncu(rodzaj[kSlotPrawy])) n.Numery_podpor[kSlotPrawy] = ++n.Liczba_podpor;
    return n;
}

void Zmien_lewy_koniec(TablicaWezlow& wezly) {
    wezly.Wezly_rodzaj[kSlotLewy] = nastepny_koniec(wezly.Wezly_rodzaj[kSlotLewy]);
}

void Zmien_prawy_koniec(TablicaWezlow& wezly) {
    wezly.Wezly_rodzaj[kSlotPrawy] = nastepny_koniec(wezly.Wezly_rodzaj[kSlotPrawy]);
}

Odpowiedz Dodaj_podpore(TablicaWezlow& wezly, Single x_mm) {
    if (x_mm < 0 || na_mm(wezly.L()) < x_mm) return {uwaga(kPodporaPozaBelka)};
    // The position is checked as it will be kept, so the comparisons below see the value the table
    // will hold.
    const Single t = kept_in_file(z_mm(x_mm));
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        if (wezly.Wezly_rodzaj[s] == kPusty) continue;
        const Single p = wezly.Wezly_x[s];
        // Every occupied slot counts, free ends included. A position within 5% of a node is
        // refused: with one at 2.0 m, 2.08 m lies inside 1.9 .. 2.1. For the left end at 0 that
        // band is empty, so only the other two tests apply there.
        if ((0.95f * p < t && t < 1.05f * p) || za_blisko(p, t) ||
            polozenie_w_pliku(p) == polozenie_w_pliku(t))
            return {uwaga(kPodporaZaBlisko)};
    }
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (wezly.Wezly_rodzaj[s] == kPusty) {
            wezly.Wezly_rodzaj[s] = kPodpora;
            wezly.Wezly_x[s] = t;
            Numeruj_podpory(wezly);
            return {std::nullopt, true};
        }
    // All four intermediate slots already hold supports: nothing changes and no message is given.
    return {};
}

Odpowiedz Usun_podpore(TablicaWezlow& wezly, Single wartosc) {
    // Int() of the typed value, kept wide: a huge number is simply no support.
    const double nr = std::floor(double(wartosc));
    // The typed value is floored (2.7 means support 2), and the table is renumbered first so nr
    // matches the numbers the sketch shows now.
    const NumeracjaPodpor n = Numeruj_podpory(wezly);
    if (nr == 0) return {uwaga(kNieMaPodpory)};
    if (nr == 1 && podpora_na_koncu(wezly.Koniec_lewy())) return {uwaga(kPodporaNaLewymKoncu)};
    // The right end's number equals the count only when that end is supported; a negative nr fails
    // every test here and matches no slot below, giving an empty reply.
    if (nr == n.Liczba_podpor && podpora_na_koncu(wezly.Koniec_prawy()))
        return {uwaga(kPodporaNaPrawymKoncu)};
    if (nr > n.Liczba_podpor) return {uwaga(kNieMaPodpory)};
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (n.Numery_podpor[s] != 0 && n.Numery_podpor[s] == nr) {
            oproznij(wezly, s);
            Numeruj_podpory(wezly);
            return {std::nullopt, true};
        }
    return {};
}

bool dlugosc_do_przyjecia(Single L_mm) {
    // The limits are kept in metres, as the table keeps the length, so that a length read from the
    // file and one typed meet the same limit whichever way their Single was rounded.
    return L_mm > 0 && std::isfinite(L_mm) && z_mm(L_mm) >= kNajkrotszaBelka_m &&
           z_mm(L_mm) <= kNajdluzszaBelka_m;
}

OdpowiedzDlugosci Nowa_dlugosc(BelkaCiagla& belka, Single L_mm) {
    OdpowiedzDlugosci o;
    if (!dlugosc_do_przyjecia(L_mm)) {
        o.komunikat = Komunikat{std::string(kPodajDlugosc), ui::vbCritical, std::string(kTytulBelka)};
        return o;
    }
    TablicaWezlow& wezly = belka.wezly;
    const Single L = kept_in_file(z_mm(L_mm));
    // The same length fits nothing: loads kept from a longer beam stay for the user to set it back.
    if (L == wezly.L()) return o;
    o.zmieniono = true;
    using Co = ZmianaDlugosci::Co;
    // The supports as the sketch numbered them before the change.
    const NumeracjaPodpor przed = Numeruj_podpory(wezly);
    wezly.Wezly_x[kSlotPrawy] = L;
    // A support on the new end itself, or just before it, would leave an element of no length.
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s) {
        const Single x = wezly.Wezly_x[s];
        if (wezly.Wezly_rodzaj[s] == kPodpora &&
            (x >= L || za_blisko(x, L) || polozenie_w_pliku(x) == polozenie_w_pliku(L))) {
            // The removed support is reported under the number it had before the change.
            o.zmiany.push_back({Co::podpora, przed.Numery_podpor[static_cast<std::size_t>(s)], x, 0, 0, 0});
            oproznij(wezly, s);
        }
    }
    Numeruj_podpory(wezly);
    // Positions past the new end are moved onto it, none further left: with L cut from 6 to 4 m, a
    // force at 5 m goes to 4 m and a load over 3..5 m becomes 3..4 m.
    const auto na_belce = [L](Single x) { return x > L ? L : x; };
    const auto punktowe = [&](auto& lista, Co co) {
        int nr = 0;
        for (auto& p : lista) {
            ++nr;
            if (na_belce(p.a) == p.a) continue;
            o.zmiany.push_back({co, nr, p.a, 0, L, 0});
            p.a = L;
        }
    };
    punktowe(belka.obciazenia.Silac, Co::sila);
    punktowe(belka.obciazenia.Momentc, Co::moment);
    int nr = 0;
    for (auto& q : belka.obciazenia.Obcc) {
        ++nr;
        const ZmianaDlugosci z{Co::obciazenie, nr, q.a, q.b, na_belce(q.a), na_belce(q.b)};
        // A load lying wholly past the new end ends with a = b = L, of no length, yet stays in the
        // list.
        if (z.a_po == z.a_przed && z.b_po == z.b_przed) continue;
        o.zmiany.push_back(z);
        q.a = z.a_po;
        q.b = z.b_po;
    }
    return o;
}

std::optional<Komunikat> describe_length_change(const std::vector<ZmianaDlugosci>& zmiany, Single L_m,
                                                const support::Locale& locale) {
    if (zmiany.empty()) return std::nullopt;
    using Co = ZmianaDlugosci::Co;
    const auto mm = [&](Single x_m) {
        return support::format_as_stored(na_mm(x_m), "### ##0", locale) + " mm";
    };
    bool podpory = false, obciazenia = false;
    std::string pozycje;
    for (const ZmianaDlugosci& z : zmiany) {
        const std::string nr = " nr " + std::to_string(z.nr);
        std::string p;
        switch (z.co) {
            case Co::podpora:
                podpory = true;
                p = "podpora" + nr + " (x = " + mm(z.a_przed) + ") usunięta";
                break;
            case Co::sila:
            case Co::moment:
                obciazenia = true;
                p = (z.co == Co::sila ? "siła" + nr + " przesunięta" : "moment" + nr + " przesunięty") +
                    " z a = " + mm(z.a_przed) + " na a = " + mm(z.a_po);
                break;
            case Co::obciazenie: {
                obciazenia = true;
                const bool a = z.a_po != z.a_przed, b = z.b_po != z.b_przed;
                p = "obciążenie ciągłe" + nr + " przesunięte z " +
                    (a && b ? "a = " + mm(z.a_przed) + ", b = " + mm(z.b_przed) + " na a = b = " + mm(z.b_po)
                     : a    ? "a = " + mm(z.a_przed) + " na a = " + mm(z.a_po)
                            : "b = " + mm(z.b_przed) + " na b = " + mm(z.b_po));
                // Moved wholly onto the end it has no length left.
                if (!(z.a_po < z.b_po)) p += " (nie obciąża już belki)";
                break;
            }
        }
        pozycje += "\n- " + p;
    }
    // The heading names supports, loads or both, depending on which kinds of change occur.
    const std::string co = podpory && obciazenia ? "podpory i obciążenia"
                           : podpory             ? "podpory"
                                                 : "obciążenia";
    return Komunikat{
        "Na belce o długości " + mm(L_m) + " nie mieszczą się wszystkie " + co + ":" + pozycje + ".",
        ui::vbExclamation, std::string(kTytulBelka)};
}

}  // namespace beam_multi
