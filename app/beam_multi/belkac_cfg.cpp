#include "app/beam_multi/belkac_cfg.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/beam_multi/messages.h"
#include "app/beam_multi/node_table.h"
#include "app/core/numbers.h"
#include "support/item_reader.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_multi {

namespace {

// Column where the position starts: the next print zone after the kind.
constexpr std::size_t kKolumnaPolozenia = 15;

bool odstep(char c) { return c == ' ' || c == '\t'; }

bool pusty(std::string_view linia) {
    for (char c : linia)
        if (!odstep(c) && c != '\r') return false;
    return true;
}

// The items of a line: separated by blanks or by one comma with blanks around it.
std::vector<std::string_view> pozycje(std::string_view linia) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    const auto pomin_odstepy = [&] {
        while (i < linia.size() && (odstep(linia[i]) || linia[i] == '\r')) ++i;
    };
    pomin_odstepy();
    while (i < linia.size()) {
        const std::size_t poczatek = i;
        while (i < linia.size() && !odstep(linia[i]) && linia[i] != '\r' && linia[i] != ',') ++i;
        out.push_back(linia.substr(poczatek, i - poczatek));
        pomin_odstepy();
        if (i < linia.size() && linia[i] == ',') {
            ++i;
            pomin_odstepy();
        }
    }
    return out;
}

struct Wiersz {
    int nr = 0;  // line of the file, 1 = first
    Integer rodzaj = 0;
    Single x = 0;
    double x_pliku = 0;   // the position as the file gives it, before it is kept as a Single
    std::string x_tekst;  // and as the file writes it
};

// Kind and position of a line; nothing for any other content.
std::optional<Wiersz> czytaj_wiersz(std::string_view linia, int nr) {
    const auto p = pozycje(linia);
    if (p.size() != 2) return std::nullopt;
    const auto rodzaj = support::parse_number(p[0]);
    const auto x = support::parse_number(p[1]);
    if (!rodzaj || !x || *rodzaj != std::floor(*rodzaj) || std::fabs(*rodzaj) > 32767 || !std::isfinite(*x) ||
        std::fabs(*x) > std::numeric_limits<Single>::max())
        return std::nullopt;
    return Wiersz{nr, static_cast<Integer>(*rodzaj), static_cast<Single>(*x), *x, std::string(p[1])};
}

bool koniec(Integer r) { return r == kPrzegub || r == kUtwierdzenie || r == kWolny; }

std::string wiersz_pliku(const Wiersz& w) {
    return "Wiersz " + std::to_string(w.nr) + " pliku " + std::string(kPlikBelkac);
}

std::string zly_rodzaj(const Wiersz& w, std::string_view wezel) {
    return wiersz_pliku(w) + " podaje rodzaj węzła " + std::to_string(w.rodzaj) + ", niedozwolony dla " +
           std::string(wezel) + ".";
}

std::string nie_zero(const Wiersz& w, std::string_view czego) {
    return wiersz_pliku(w) + " podaje położenie " + std::string(czego) + " " + w.x_tekst +
           " m; powinno być 0.";
}

}  // namespace

TablicaWezlow domyslna_tablica() { return TablicaWezlow{}; }

std::string polozenie_w_pliku(Single x_m) {
    // Metres to the millimetre, then the decimals of a millimetre a kept value has.
    static const std::string maska = "####0.000" + std::string(support::kStoredDecimals, '#');
    return core::Format_kropka(x_m, maska, support::Locale::point());
}

Single kept_in_file(Single x_m) {
    const auto x = support::parse_number(polozenie_w_pliku(x_m));
    return x ? static_cast<Single>(*x) : x_m;
}

std::string Belkac_cfg(const TablicaWezlow& wezly) {
    std::ostringstream out;
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        const Integer r = wezly.Wezly_rodzaj[s];
        std::string linia = (r < 0 ? "" : " ") + std::to_string(r) + " ";
        linia.resize(std::max(linia.size(), kKolumnaPolozenia - 1), ' ');
        linia += polozenie_w_pliku(wezly.Wezly_x[s]);
        support::write_line(out, linia);
    }
    return out.str();
}

core::UserFileReading<TablicaWezlow> czytaj_Belkac_cfg(std::string_view tekst) {
    const auto zadna = [](std::string why) {
        return core::UserFileReading<TablicaWezlow>{std::nullopt, std::move(why)};
    };
    std::istringstream in{std::string(tekst)};
    const std::vector<std::string> linie = support::read_lines(in);
    // The lines that hold something, with their numbers in the file.
    std::vector<std::pair<int, std::string_view>> pelne;
    for (std::size_t i = 0; i < linie.size(); ++i)
        if (!pusty(linie[i])) pelne.emplace_back(static_cast<int>(i + 1), linie[i]);
    if (pelne.size() != kSlotPrawy)
        return zadna("Plik " + std::string(kPlikBelkac) +
                     " powinien mieć 6 wierszy z danymi węzłów belki, a ma ich " +
                     std::to_string(pelne.size()) + ".");
    std::array<Wiersz, kSlotPrawy + 1> w{};
    for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
        const auto& [nr, linia] = pelne[static_cast<std::size_t>(s - 1)];
        const auto wiersz = czytaj_wiersz(linia, nr);
        if (!wiersz)
            return zadna("Wiersz " + std::to_string(nr) + " pliku " + std::string(kPlikBelkac) +
                         " nie podaje rodzaju i położenia węzła.");
        w[static_cast<std::size_t>(s)] = *wiersz;
    }
    const Wiersz& lewy = w[kSlotLewy];
    const Wiersz& prawy = w[kSlotPrawy];
    if (!koniec(lewy.rodzaj)) return zadna(zly_rodzaj(lewy, "lewego końca belki"));
    if (lewy.x != 0) return zadna(nie_zero(lewy, "lewego końca belki"));
    if (!koniec(prawy.rodzaj)) return zadna(zly_rodzaj(prawy, "prawego końca belki"));
    const Single L = kept_in_file(prawy.x);
    if (!(L > 0))
        return zadna(wiersz_pliku(prawy) + " podaje długość belki " + prawy.x_tekst +
                     " m; powinna być większa od 0.");
    // A length the window's box refuses is no table: under half a millimetre no beam; past
    // 3.4e35 m (kNajdluzszaBelka_m) the box would not take back the millimetres it shows.
    if (!dlugosc_do_przyjecia(na_mm(L)))
        return zadna(wiersz_pliku(prawy) + " podaje długość belki " + prawy.x_tekst +
                     " m; przyjmowane są długości od 0.0005 m do 3.4e35 m.");
    std::vector<Single> podpory;
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s) {
        const Wiersz& v = w[static_cast<std::size_t>(s)];
        if (v.rodzaj == kPusty) {
            if (v.x != 0) return zadna(nie_zero(v, "węzła bez podpory"));
        } else if (v.rodzaj != kPodpora) {
            return zadna(zly_rodzaj(v, "węzła pośredniego"));
        } else if (!(v.x_pliku > 0 && v.x_pliku < prawy.x_pliku)) {
            return zadna(wiersz_pliku(v) + " podaje podporę pośrednią w " + v.x_tekst +
                         " m, poza belką o długości " + prawy.x_tekst + " m.");
        } else {
            podpory.push_back(kept_in_file(v.x));
        }
    }
    // From the left: a support too close to the left end, to the support kept before it or to the
    // right end is left out. Positions as the table keeps them and the window compares them, so
    // that a table the window wrote reads whole; two the file would write on one place are as
    // close: the exit would write a table that no longer reads whole.
    std::sort(podpory.begin(), podpory.end());
    const auto obok = [](Single a, Single b) {
        return za_blisko(a, b) || polozenie_w_pliku(a) == polozenie_w_pliku(b);
    };
    std::vector<Single> zostaja;
    for (const Single x : podpory)
        if (!obok(x, zostaja.empty() ? 0.0f : zostaja.back()) && !obok(x, L)) zostaja.push_back(x);
    TablicaWezlow t;
    t.Wezly_rodzaj[kSlotLewy] = lewy.rodzaj;
    t.Wezly_rodzaj[kSlotPrawy] = prawy.rodzaj;
    t.Wezly_x[kSlotPrawy] = L;
    // The supports in the last slots in ascending order, the empty slots before them.
    int s = kOstatniaPodporaPosrednia + 1 - static_cast<int>(zostaja.size());
    for (const Single x : zostaja) {
        t.Wezly_rodzaj[s] = kPodpora;
        t.Wezly_x[s++] = x;
    }
    Numeruj_podpory(t);
    return {t, zostaja.size() < podpory.size() ? std::string(kPominietoPodpore) : std::string()};
}

}  // namespace beam_multi
