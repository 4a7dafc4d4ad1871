#include "app/beam_multi/belkac_cfg.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "app/beam_multi/node_table.h"
#include "app/core/numbers.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace beam_multi {

namespace {

// Column where the position starts: the next print zone after the kind.
constexpr std::size_t kKolumnaPolozenia = 15;

struct Wiersz {
    Integer rodzaj;
    Single x;
};

std::optional<Wiersz> czytaj_wiersz(const std::string& linia) {
    std::istringstream in(linia);
    support::ItemReader czytnik(in);
    const auto rodzaj = czytnik.read_number();
    const auto x = czytnik.read_number();
    if (!rodzaj || !x || *rodzaj != std::floor(*rodzaj) || std::fabs(*rodzaj) > 100 || !std::isfinite(*x) ||
        std::fabs(*x) > 1e6)
        return std::nullopt;
    return Wiersz{static_cast<Integer>(*rodzaj), static_cast<Single>(*x)};
}

bool koniec(Integer r) { return r == kPrzegub || r == kUtwierdzenie || r == kWolny; }

}  // namespace

TablicaWezlow domyslna_tablica() { return TablicaWezlow{}; }

std::string Belkac_cfg(const TablicaWezlow& wezly) {
    std::ostringstream out;
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        const Integer r = wezly.Wezly_rodzaj[s];
        std::string linia = (r < 0 ? "" : " ") + std::to_string(r) + " ";
        linia.resize(std::max(linia.size(), kKolumnaPolozenia - 1), ' ');
        linia += core::Format_kropka(wezly.Wezly_x[s], "####0.000", support::Locale::point());
        support::write_line(out, linia);
    }
    return out.str();
}

TablicaWezlow czytaj_Belkac_cfg(std::string_view tekst, int* pominiete) {
    if (pominiete) *pominiete = 0;
    std::istringstream in{std::string(tekst)};
    const std::vector<std::string> linie = support::read_lines(in);
    if (linie.size() < kSlotPrawy) return domyslna_tablica();
    TablicaWezlow w;
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        const auto wiersz = czytaj_wiersz(linie[static_cast<std::size_t>(s - 1)]);
        if (!wiersz) return domyslna_tablica();
        w.Wezly_rodzaj[s] = wiersz->rodzaj;
        w.Wezly_x[s] = wiersz->x;
    }
    const Single L = w.L();
    if (!koniec(w.Koniec_lewy()) || !koniec(w.Koniec_prawy()) || !(L > 0)) return domyslna_tablica();
    w.Wezly_x[kSlotLewy] = 0;
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s) {
        if (w.Wezly_rodzaj[s] == kPusty) {
            w.Wezly_x[s] = 0;
            continue;
        }
        if (w.Wezly_rodzaj[s] != kPodpora || !(w.Wezly_x[s] > 0 && w.Wezly_x[s] < L))
            return domyslna_tablica();
    }
    Numeruj_podpory(w);
    // From the left: a support too close to the left end, to the support kept before it or to the
    // right end is left out.
    double poprzednia = 0;
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s) {
        if (w.Wezly_rodzaj[s] != kPodpora) continue;
        if (za_blisko(w.Wezly_x[s], poprzednia) || za_blisko(w.Wezly_x[s], L)) {
            w.Wezly_rodzaj[s] = kPusty;
            w.Wezly_x[s] = 0;
            if (pominiete) ++*pominiete;
            continue;
        }
        poprzednia = w.Wezly_x[s];
    }
    Numeruj_podpory(w);
    return w;
}

}  // namespace beam_multi
