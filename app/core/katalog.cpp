#include "app/core/katalog.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "app/core/section_types.h"
#include "support/file_names.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIndeks = "Katalog.WAL";
constexpr std::string_view kDhin = "DHin.WAL";
constexpr std::string_view kKrow = "Krow.WAL";
constexpr std::string_view kCnor = "Cnor.WAL";
constexpr std::string_view kKnro = "knro.wal";

BladKatalogu brak_pliku(std::string_view nazwa) {
    return {"Nie można otworzyć pliku katalogu " + std::string(nazwa) + "."};
}

BladKatalogu plik_niepelny(std::string_view nazwa) {
    return {"Plik katalogu " + std::string(nazwa) +
            " jest niekompletny: brak wierszy, które wskazuje jego nagłówek lub Katalog.WAL."};
}

BladKatalogu zly_wiersz(std::string_view nazwa, int rekord) {
    return {"Plik katalogu " + std::string(nazwa) + " nie zawiera profilu nr " +
            std::to_string(rekord) + "."};
}

// Rows of a family: rows before it in its file and its own rows.
struct Zakres {
    int pierwszy = 0;
    int ile = 0;
};

// The rows of one family in a combined file (DHin.WAL, Cnor.WAL, Krow.WAL), as the type table
// gives them; `razem` is the file's total where a family runs to its end. nullopt for a code
// that is no family of `plik`.
std::optional<Zakres> zakres_w_pliku(std::string_view kod, std::string_view plik, const PoczatkiRodzin& p,
                                     int razem = 0) {
    const TypPrzekroju* t = find_section_type(kod);
    if (!t || t->katalog.plik != plik) return std::nullopt;
    const KatalogTypu& k = t->katalog;
    const int pierwszy = k.slot_poczatku > 0 ? p[static_cast<std::size_t>(k.slot_poczatku)] : 0;
    int ile = k.ile_wierszy;
    if (k.slot_konca > 0) ile = p[static_cast<std::size_t>(k.slot_konca)] - pierwszy;
    else if (ile == kDoKonca) ile = razem - pierwszy;
    return Zakres{pierwszy, ile};
}

// The designation a list shows: the prefix and the last n characters of the row's text.
std::string wpis(std::string_view prefix, std::string_view wiersz, int n) {
    if (n >= 0 && wiersz.size() > static_cast<std::size_t>(n)) wiersz.remove_prefix(wiersz.size() - n);
    return std::string(prefix) + std::string(wiersz);
}

// Reads line 2 and the family's rows, after the caller has read line 1.
WynikKatalogu<std::vector<std::string>> czytaj_rodzine(std::istream& in, std::string_view nazwa,
                                                       std::optional<Zakres> zakres,
                                                       std::string_view prefix, int n) {
    std::string wiersz;
    if (!support::read_line(in, wiersz)) return plik_niepelny(nazwa);
    std::vector<std::string> lista;
    if (!zakres || zakres->ile <= 0) return lista;
    for (int i = 0; i < zakres->pierwszy; ++i) {
        if (!support::read_line(in, wiersz)) return plik_niepelny(nazwa);
    }
    for (int i = 0; i < zakres->ile; ++i) {
        if (!support::read_line(in, wiersz)) return plik_niepelny(nazwa);
        const auto start = wiersz.find_first_not_of(' ');
        const std::string_view tekst =
            start == std::string::npos ? std::string_view{} : std::string_view(wiersz).substr(start);
        lista.push_back(wpis(prefix, tekst, n));
    }
    return lista;
}

std::optional<std::ifstream> otworz(const fs::path& program_dir, std::string_view nazwa) {
    std::ifstream in(support::resolve(program_dir, nazwa), std::ios::binary);
    if (!in) return std::nullopt;
    return in;
}

// Line 1 of a single-family file: a text item whose first three characters spell the count.
int liczba_z_naglowka(const std::string& linia) {
    const auto start = linia.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    return static_cast<int>(support::leading_number(std::string_view(linia).substr(start, 3)));
}

template <std::size_t N>
WynikKatalogu<std::array<Single, N>> wymiary(const fs::path& program_dir, std::string_view nazwa,
                                            int rekord, std::size_t skalowane) {
    auto in = otworz(program_dir, nazwa);
    if (!in) return brak_pliku(nazwa);
    const std::string znaleziony = support::resolve(program_dir, nazwa).filename().string();
    auto wiersz = czytaj_wiersz_katalogu(*in, znaleziony, rekord, static_cast<int>(N));
    if (!wiersz) return wiersz.failure();
    std::array<Single, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = i < skalowane ? wiersz.value()[i] * 10.0f : wiersz.value()[i];
    }
    return out;
}

}  // namespace

WynikKatalogu<PoczatkiRodzin> czytaj_katalog(std::istream& in) {
    support::ItemReader r(in);
    PoczatkiRodzin p{};
    bool ok = true;
    auto liczba = [&]() -> double {
        auto v = r.read_number();
        if (!v) ok = false;
        return v ? v.value() : 0.0;
    };
    auto tekst = [&] {
        if (!r.read_text()) ok = false;
    };
    // A family start is a 16-bit integer: a value is taken to the nearest whole number (a half
    // to the even one), and one beyond the 16-bit range is a damaged index, not a start.
    auto poczatek = [&]() -> Integer {
        const double v = std::nearbyint(liczba());
        if (!(v >= std::numeric_limits<Integer>::min() && v <= std::numeric_limits<Integer>::max())) {
            ok = false;
            return 0;
        }
        return static_cast<Integer>(v);
    };
    liczba();                                   // group 1
    liczba(), tekst();                          // group 2
    for (int k = 1; k <= 8; ++k) p[k] = poczatek();  // group 3
    liczba(), tekst();                          // group 4
    p[9] = poczatek();                          // group 5
    liczba(), tekst();                          // group 6
    p[10] = poczatek();                         // group 7
    p[11] = poczatek();
    if (!ok) {
        return BladKatalogu{"Plik " + std::string(kIndeks) +
                            " jest uszkodzony lub niekompletny: nie można odczytać początków "
                            "rodzin profili."};
    }
    return p;
}

WynikKatalogu<PoczatkiRodzin> czytaj_katalog(const fs::path& program_dir) {
    auto in = otworz(program_dir, kIndeks);
    if (!in) return BladKatalogu{"Nie można otworzyć pliku " + std::string(kIndeks) + "."};
    return czytaj_katalog(*in);
}

WynikKatalogu<std::vector<std::string>> lista_wal(const fs::path& program_dir, std::string_view kod,
                                                  std::string_view prefix, int n) {
    const std::string nazwa =
        support::resolve(program_dir, std::string(kod) + ".WAL").filename().string();
    auto in = otworz(program_dir, nazwa);
    if (!in) return brak_pliku(nazwa);
    std::string linia;
    if (!support::read_line(*in, linia)) return plik_niepelny(nazwa);
    return czytaj_rodzine(*in, nazwa, Zakres{0, liczba_z_naglowka(linia)}, prefix, n);
}

WynikKatalogu<std::vector<std::string>> lista_dhin(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki,
                                                   std::string_view kod, std::string_view prefix,
                                                   int n) {
    auto in = otworz(program_dir, kDhin);
    if (!in) return brak_pliku(kDhin);
    std::string linia;
    if (!support::read_line(*in, linia)) return plik_niepelny(kDhin);
    return czytaj_rodzine(*in, kDhin, zakres_w_pliku(kod, kDhin, poczatki), prefix, n);
}

WynikKatalogu<std::vector<std::string>> lista_cnor(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki,
                                                   std::string_view kod, std::string_view prefix,
                                                   int n) {
    auto in = otworz(program_dir, kCnor);
    if (!in) return brak_pliku(kCnor);
    std::string linia;
    if (!support::read_line(*in, linia)) return plik_niepelny(kCnor);
    return czytaj_rodzine(*in, kCnor, zakres_w_pliku(kod, kCnor, poczatki), prefix, n);
}

WynikKatalogu<std::vector<std::string>> lista_krow(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki,
                                                   std::string_view kod, std::string_view prefix,
                                                   int n) {
    auto in = otworz(program_dir, kKrow);
    if (!in) return brak_pliku(kKrow);
    std::string linia;
    if (!support::read_line(*in, linia)) return plik_niepelny(kKrow);
    // Line 1: the total number of rows of the three families, then a text.
    const auto start = linia.find_first_not_of(' ');
    const int razem = start == std::string::npos
                          ? 0
                          : static_cast<int>(support::leading_number(
                                std::string_view(linia).substr(start, linia.find(' ', start) - start)));
    return czytaj_rodzine(*in, kKrow, zakres_w_pliku(kod, kKrow, poczatki, razem), prefix, n);
}

SkutekListy skutek_listy(Integer wybor_rygla, double przekroj_1) {
    SkutekListy s;
    if (wybor_rygla == 1) {
        s.ustaw_kod_rygla = true;
    } else if (wybor_rygla == 0) {
        s.ustaw_typ_przekroju = przekroj_1 < 3;
        s.oproznij_listy_QV1_GZ5A = true;
    }
    return s;
}

WynikKatalogu<std::vector<Single>> czytaj_wiersz_katalogu(std::istream& in, std::string_view nazwa,
                                                         int rekord, int ile_liczb) {
    if (rekord < 1) return zly_wiersz(nazwa, rekord);
    std::string linia;
    for (int i = 0; i < rekord + 1; ++i) {  // two header lines, then rekord - 1 rows
        if (!support::read_line(in, linia)) return zly_wiersz(nazwa, rekord);
    }
    std::string wiersz;
    if (!support::read_line(in, wiersz)) return zly_wiersz(nazwa, rekord);
    std::istringstream w(wiersz);
    support::ItemReader r(w);
    std::vector<Single> out;
    for (int i = 0; i < ile_liczb; ++i) {
        const bool w_wierszu = r.line() == 1 && !r.at_end();
        auto v = r.read_number();
        if (!w_wierszu || !v) {
            return BladKatalogu{"Plik katalogu " + std::string(nazwa) + ": wiersz profilu nr " +
                                std::to_string(rekord) + " ma za mało liczb."};
        }
        out.push_back(static_cast<Single>(v.value()));
    }
    return out;
}

WynikKatalogu<Wymiary6> wymiary_wal(const fs::path& program_dir, std::string_view typ_przekroju,
                                    int rekord) {
    return wymiary<6>(program_dir, std::string(typ_przekroju) + ".WAL", rekord, 6);
}

WynikKatalogu<Wymiary6> wymiary_dhin(const fs::path& program_dir, int rekord) {
    return wymiary<6>(program_dir, kDhin, rekord, 6);
}

WynikKatalogu<Wymiary6> wymiary_krow(const fs::path& program_dir, int rekord) {
    return wymiary<6>(program_dir, kKrow, rekord, 6);
}

WynikKatalogu<Wymiary7> wymiary_knro(const fs::path& program_dir, int rekord) {
    return wymiary<7>(program_dir, kKnro, rekord, 6);
}

}  // namespace core
