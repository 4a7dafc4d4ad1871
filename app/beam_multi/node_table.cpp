#include "app/beam_multi/node_table.h"

#include <cmath>
#include <utility>

#include "app/beam_multi/belkac_cfg.h"

namespace beam_multi {

namespace {

bool podpora_na_koncu(Integer rodzaj) { return rodzaj == kPrzegub || rodzaj == kUtwierdzenie; }

Komunikat uwaga(std::string_view tekst) {
    return {std::string(tekst), ui::vbCritical, std::string(kTytulUwaga)};
}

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
    const Single t = z_mm(x_mm);
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        if (wezly.Wezly_rodzaj[s] == kPusty) continue;
        const Single p = wezly.Wezly_x[s];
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
    return {};
}

Odpowiedz Usun_podpore(TablicaWezlow& wezly, Single wartosc) {
    // Int() of the typed value, kept wide: a huge number is simply no support.
    const double nr = std::floor(double(wartosc));
    const NumeracjaPodpor n = Numeruj_podpory(wezly);
    if (nr == 0) return {uwaga(kNieMaPodpory)};
    if (nr == 1 && podpora_na_koncu(wezly.Koniec_lewy())) return {uwaga(kPodporaNaLewymKoncu)};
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
    // Less than half a millimetre the settings file would keep as no length. The upper limit is
    // kept in metres, as the table keeps the length, so that a length read from the file and one
    // typed meet the same limit whichever way their Single was rounded.
    return L_mm > 0 && std::isfinite(L_mm) && polozenie_w_pliku(z_mm(L_mm)) != polozenie_w_pliku(0) &&
           z_mm(L_mm) <= kNajdluzszaBelka_m;
}

Odpowiedz Nowa_dlugosc(BelkaCiagla& belka, Single L_mm) {
    if (!dlugosc_do_przyjecia(L_mm))
        return {Komunikat{std::string(kPodajDlugosc), ui::vbCritical, std::string(kTytulBelka)}};
    TablicaWezlow& wezly = belka.wezly;
    const Single L = z_mm(L_mm);
    wezly.Wezly_x[kSlotPrawy] = L;
    // A support on the new end itself, or just before it, would leave an element of no length.
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (wezly.Wezly_rodzaj[s] == kPodpora &&
            (wezly.Wezly_x[s] >= L || za_blisko(wezly.Wezly_x[s], L) ||
             polozenie_w_pliku(wezly.Wezly_x[s]) == polozenie_w_pliku(L)))
            oproznij(wezly, s);
    Numeruj_podpory(wezly);
    const auto na_belce = [L](Single& x) {
        if (x > L) x = L;
    };
    for (auto& p : belka.obciazenia.Silac) na_belce(p.a);
    for (auto& m : belka.obciazenia.Momentc) na_belce(m.a);
    for (auto& q : belka.obciazenia.Obcc) {
        na_belce(q.a);
        na_belce(q.b);
    }
    return {std::nullopt, true};
}

}  // namespace beam_multi
