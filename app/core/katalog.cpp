#include "app/core/katalog.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

#include "app/core/section_types.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace core {
std::string family_file(std::string_view kod) {
    const std::string nazwa = std::string(kod) + ".WAL";
    if (const auto plik = catalogue_file(kod); plik && support::iequals(*plik, nazwa)) return *plik;
    return nazwa;
}

std::string catalogue_missing_text(std::string_view nazwa) {
    return "Nie można otworzyć pliku katalogu " + std::string(nazwa) + ": nie ma go w folderze programu.";
}

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIndeks = "Katalog.WAL";
constexpr std::string_view kDhin = "DHin.WAL";
constexpr std::string_view kKrow = "Krow.WAL";
constexpr std::string_view kCnor = "Cnor.WAL";
constexpr std::string_view kKnro = "KNRO.WAL";

BladKatalogu file_missing(std::string_view nazwa) { return {catalogue_missing_text(nazwa)}; }

BladKatalogu file_incomplete(std::string_view nazwa) {
    return {"Plik katalogu " + std::string(nazwa) +
            " jest niekompletny: brak wierszy, które wskazuje jego nagłówek lub Katalog.WAL."};
}

BladKatalogu bad_row(std::string_view nazwa, int rekord) {
    return {"Plik katalogu " + std::string(nazwa) + " nie zawiera profilu nr " + std::to_string(rekord) +
            "."};
}

// Rows of a family: rows before it in its file and its own rows.
struct Zakres {
    int pierwszy = 0;
    int ile = 0;
};

// The rows of one family in a combined file (DHin.WAL, Cnor.WAL, Krow.WAL), as the type table
// gives them; `razem` is the file's total where a family runs to its end. nullopt for a code
// that is no family of `plik`.
std::optional<Zakres> rows_in_file(std::string_view kod, std::string_view plik, const PoczatkiRodzin& p,
                                   int razem = 0) {
    const TypPrzekroju* t = find_section_type(kod);
    if (!t || t->katalog.plik != plik) return std::nullopt;
    const KatalogTypu& k = t->katalog;
    const int pierwszy = k.slot_poczatku > 0 ? p[static_cast<std::size_t>(k.slot_poczatku)] : 0;
    int ile = k.ile_wierszy;
    if (k.slot_konca > 0)
        ile = p[static_cast<std::size_t>(k.slot_konca)] - pierwszy;
    else if (ile == kDoKonca)
        ile = razem - pierwszy;
    return Zakres{pierwszy, ile};
}

// The designation a list shows: the prefix and the last n characters of the row's text.
std::string list_entry(std::string_view prefix, std::string_view wiersz, int n) {
    if (n >= 0 && wiersz.size() > static_cast<std::size_t>(n)) wiersz.remove_prefix(wiersz.size() - n);
    return std::string(prefix) + std::string(wiersz);
}

// Reads line 2 and the family's rows, after the caller has read line 1.
WynikKatalogu<std::vector<std::string>> read_family(std::istream& in, std::string_view nazwa,
                                                    std::optional<Zakres> zakres, std::string_view prefix,
                                                    int n) {
    std::string wiersz;
    if (!support::read_line(in, wiersz)) return file_incomplete(nazwa);
    std::vector<std::string> lista;
    if (!zakres || zakres->ile <= 0) return lista;
    for (int i = 0; i < zakres->pierwszy; ++i) {
        if (!support::read_line(in, wiersz)) return file_incomplete(nazwa);
    }
    for (int i = 0; i < zakres->ile; ++i) {
        if (!support::read_line(in, wiersz)) return file_incomplete(nazwa);
        const auto start = wiersz.find_first_not_of(' ');
        const std::string_view tekst =
            start == std::string::npos ? std::string_view{} : std::string_view(wiersz).substr(start);
        lista.push_back(list_entry(prefix, tekst, n));
    }
    return lista;
}

// A catalogue file read whole by the one reader, with its name as the folder spells it (as the
// installation does where it is missing): every message names the file the user finds there.
struct PlikKatalogu {
    std::string nazwa;
    std::istringstream in;
};

// `missing` words a file that is not there, any other failure is named with its reason.
WynikKatalogu<PlikKatalogu> open_file(const fs::path& program_dir, std::string_view nazwa,
                                      const BladKatalogu& missing) {
    const fs::path plik = support::resolve(program_dir, nazwa);
    std::string na_dysku = plik.filename().string();
    auto bytes = support::bytes_or_failure(support::read_input_file(plik), na_dysku, missing.text);
    if (!bytes) return BladKatalogu{bytes.failure().text};
    return PlikKatalogu{std::move(na_dysku), std::istringstream(std::move(bytes.value()))};
}

// A row count as a header writes it. A count no file of rows can reach ("1e400", "nan", 1e12) is
// held to a bound past any file the reader takes, so that reading runs into the file's end and
// names it incomplete; a cast of such a number to int would be undefined.
int row_count(std::string_view tekst) {
    constexpr double kWiecejNizWierszy = 1e8;
    const double n = support::leading_number(tekst);
    if (!(n > 0)) return 0;
    return static_cast<int>(std::min(n, kWiecejNizWierszy));
}

// Line 1 of a single-family file: a text item whose first three characters spell the count.
int count_from_header(const std::string& linia) {
    const auto start = linia.find_first_not_of(' ');
    if (start == std::string::npos) return 0;
    return row_count(std::string_view(linia).substr(start, 3));
}

template <std::size_t N>
WynikKatalogu<std::array<Single, N>> row_dimensions(const fs::path& program_dir, std::string_view nazwa,
                                                    int rekord, std::size_t skalowane) {
    auto plik = open_file(program_dir, nazwa, file_missing(nazwa));
    if (!plik) return plik.failure();
    auto wiersz = read_catalogue_row(plik.value().in, plik->nazwa, rekord, static_cast<int>(N));
    if (!wiersz) return wiersz.failure();
    std::array<Single, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = i < skalowane ? wiersz.value()[i] * 10.0f : wiersz.value()[i];
    }
    return out;
}

}  // namespace

WynikKatalogu<PoczatkiRodzin> read_catalogue_index(std::istream& in) {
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
    liczba();                                        // group 1
    liczba(), tekst();                               // group 2
    for (int k = 1; k <= 8; ++k) p[k] = poczatek();  // group 3
    liczba(), tekst();                               // group 4
    p[9] = poczatek();                               // group 5
    liczba(), tekst();                               // group 6
    p[10] = poczatek();                              // group 7
    p[11] = poczatek();
    if (!ok) {
        return BladKatalogu{"Plik " + std::string(kIndeks) +
                            " jest uszkodzony lub niekompletny: nie można odczytać początków "
                            "rodzin profili."};
    }
    return p;
}

WynikKatalogu<PoczatkiRodzin> read_catalogue_index(const fs::path& program_dir) {
    auto plik = open_file(program_dir, kIndeks, {"Nie można otworzyć pliku " + std::string(kIndeks) + "."});
    if (!plik) return plik.failure();
    return read_catalogue_index(plik.value().in);
}

WynikKatalogu<std::vector<std::string>> Lista_wal(const fs::path& program_dir, std::string_view kod,
                                                  std::string_view prefix, int n) {
    const std::string nazwa = family_file(kod);
    auto plik = open_file(program_dir, nazwa, file_missing(nazwa));
    if (!plik) return plik.failure();
    std::string linia;
    if (!support::read_line(plik.value().in, linia)) return file_incomplete(plik->nazwa);
    return read_family(plik.value().in, plik->nazwa, Zakres{0, count_from_header(linia)}, prefix, n);
}

WynikKatalogu<std::vector<std::string>> Lista_dhin(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n) {
    auto plik = open_file(program_dir, kDhin, file_missing(kDhin));
    if (!plik) return plik.failure();
    std::string linia;
    if (!support::read_line(plik.value().in, linia)) return file_incomplete(plik->nazwa);
    return read_family(plik.value().in, plik->nazwa, rows_in_file(kod, kDhin, poczatki), prefix, n);
}

WynikKatalogu<std::vector<std::string>> Lista_cnor(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n) {
    auto plik = open_file(program_dir, kCnor, file_missing(kCnor));
    if (!plik) return plik.failure();
    std::string linia;
    if (!support::read_line(plik.value().in, linia)) return file_incomplete(plik->nazwa);
    return read_family(plik.value().in, plik->nazwa, rows_in_file(kod, kCnor, poczatki), prefix, n);
}

WynikKatalogu<std::vector<std::string>> Lista_krow(const fs::path& program_dir,
                                                   const PoczatkiRodzin& poczatki, std::string_view kod,
                                                   std::string_view prefix, int n) {
    auto plik = open_file(program_dir, kKrow, file_missing(kKrow));
    if (!plik) return plik.failure();
    std::string linia;
    if (!support::read_line(plik.value().in, linia)) return file_incomplete(plik->nazwa);
    // Line 1: the total number of rows of the three families, then a text.
    const auto start = linia.find_first_not_of(' ');
    const int razem = start == std::string::npos
                          ? 0
                          : row_count(std::string_view(linia).substr(start, linia.find(' ', start) - start));
    return read_family(plik.value().in, plik->nazwa, rows_in_file(kod, kKrow, poczatki, razem), prefix, n);
}

SkutekListy list_side_effects(Integer wybor_rygla, double przekroj_1) {
    SkutekListy s;
    if (wybor_rygla == 1) {
        s.ustaw_kod_rygla = true;
    } else if (wybor_rygla == 0) {
        s.ustaw_typ_przekroju = przekroj_1 < 3;
        s.oproznij_listy_QV1_GZ5A = true;
    }
    return s;
}

WynikKatalogu<std::vector<Single>> read_catalogue_row(std::istream& in, std::string_view nazwa, int rekord,
                                                      int ile_liczb) {
    if (rekord < 1) return bad_row(nazwa, rekord);
    std::string linia;
    for (int i = 0; i < rekord + 1; ++i) {  // two header lines, then rekord - 1 rows
        if (!support::read_line(in, linia)) return bad_row(nazwa, rekord);
    }
    std::string wiersz;
    if (!support::read_line(in, wiersz)) return bad_row(nazwa, rekord);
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

WynikKatalogu<Wymiary6> Wymiary_wal(const fs::path& program_dir, std::string_view typ_przekroju, int rekord) {
    return row_dimensions<6>(program_dir, family_file(typ_przekroju), rekord, 6);
}

WynikKatalogu<Wymiary6> Wymiary_dhin(const fs::path& program_dir, int rekord) {
    return row_dimensions<6>(program_dir, kDhin, rekord, 6);
}

WynikKatalogu<Wymiary6> Wymiary_krow(const fs::path& program_dir, int rekord) {
    return row_dimensions<6>(program_dir, kKrow, rekord, 6);
}

WynikKatalogu<Wymiary7> Wymiary_knro(const fs::path& program_dir, int rekord) {
    return row_dimensions<7>(program_dir, kKnro, rekord, 6);
}

}  // namespace core
