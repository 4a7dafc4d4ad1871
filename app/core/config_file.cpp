#include "app/core/config_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "app/core/numbers.h"
#include "app/core/print_form.h"
#include "app/core/section_types.h"
#include "support/codepage.h"
#include "support/file_names.h"
#include "support/item_reader.h"
#include "support/line_fields.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace core {

namespace {

// The fields of one line (support::LineFields, as the limits editor reads them too), with the
// values this file keeps in its own forms.
class PolaWiersza : public support::LineFields {
public:
    using support::LineFields::LineFields;

    // A value kept as a multiple (forces × 100): the number divided back, within single precision.
    std::optional<Single> scaled_single(double multiple) {
        const auto v = number_item();
        if (!v || std::fabs(*v / multiple) > std::numeric_limits<Single>::max()) return std::nullopt;
        return static_cast<Single>(*v / multiple);
    }
    // A whole number, rounded half to even as the platform's Integer conversion does.
    std::optional<Integer> whole_number() {
        const auto v = number_item();
        if (!v) return std::nullopt;
        const double r = std::nearbyint(*v);
        if (r < std::numeric_limits<Integer>::min() || r > std::numeric_limits<Integer>::max())
            return std::nullopt;
        return static_cast<Integer>(r);
    }
    // "True" -1, "False" 0, a number: nonzero -1; the field runs to a comma or the line end.
    std::optional<Integer> flag() {
        const std::string_view token = text_to_comma();
        if (support::iequals(token, "True")) return kTak;
        if (support::iequals(token, "False")) return kNie;
        const auto v = support::parse_number(token);
        if (!v) return std::nullopt;
        return *v != 0 ? kTak : kNie;
    }
};

// Line 42: the six fields fill the first six print zones (14 columns each), so the factors μx and
// μy written after them start in the seventh or later.
constexpr std::size_t kKolumnaWspolczynnikow = 6 * kSzerokoscStrefy;

// Forces (lines 46 to 48 and the torsional moment of line 59) are kept × 100, to the nearest
// thousandth of the value: the three decimals the force boxes show and the engines' files carry
// come back as typed (12.345 kN is kept as 1234.5, not
// 1235), a value of whole hundredths is written whole as before (-0.3 kN is -30), and a value read
// back and written again keeps its digits (never drifting to -31, -32 ...).
double hundredths(Single value) { return std::round(static_cast<double>(value) * 1000.0) / 10.0; }

std::string flag_text(Integer flag) { return flag != 0 ? "True" : "False"; }

// Line 58: the masks of the two-segment column window, each written with the decimals a value was
// typed with (support::mask_as_stored: -1250.25 kN stays -1250.25, not -1250.3; a whole length is
// still "4500."). A group blank inside a number ("12 345") would read back as two fields, so the
// blanks of the formatted value are left out.
constexpr std::array<std::string_view, 5> kMaskiSlupa = {"###0.0", "## ### ##0", "## ### ##0", "######0.",
                                                         "######0."};

std::string without_blanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Comment slot of a line in Opisy_cfg (0: the line keeps none there).
int comment_slot(int nr) {
    if (nr >= 10 && nr <= 30) return nr - 9;
    if (nr >= 42 && nr <= 44) return nr - 20;
    if (nr >= 53 && nr <= 57) return nr - 28;
    return 0;
}

// The comment of line nr (K is Konfiguracja or const Konfiguracja).
template <class K>
auto& comment_of(int nr, K& k) {
    if (nr >= 31 && nr <= 41) return k.Opisy_wymiarow[static_cast<std::size_t>(nr - 30)];
    return k.Opisy_cfg[static_cast<std::size_t>(comment_slot(nr))];
}

bool has_comment(int nr) { return (nr >= 10 && nr <= 44) || (nr >= 53 && nr <= 57); }

template <class T>
bool take(std::optional<T> v, T& target) {
    if (!v) return false;
    target = *v;
    return true;
}

// Fields of line nr into k (no comment), taken from `p`, which is left where the comment starts.
bool read_fields(int nr, std::string_view line, PolaWiersza& p, Konfiguracja& k) {
    const auto sz = [](int i) { return static_cast<std::size_t>(i); };
    if (nr >= 10 && nr <= 29) {
        const int n = nr - 9;
        const auto min = p.number_item();
        const auto max = p.single_value();
        if (!min || !max) return false;
        // Minima of limits 1 to 19 are kept in tenths of a mm.
        const double min_mm = n == 20 ? *min : *min / 10.0;
        if (std::fabs(min_mm) > std::numeric_limits<Single>::max()) return false;
        k.Wymiar_min[sz(n)] = static_cast<Single>(min_mm);
        k.Wymiar_max[sz(n)] = *max;
        return true;
    }
    if (nr >= 31 && nr <= 41) return take(p.single_value(), k.Wymiary[sz(nr - 30)]);
    if (nr >= 46 && nr <= 48) {
        const int first = nr == 46 ? 0 : nr == 47 ? 5 : 10;
        const int count = nr == 48 ? 2 : 5;
        for (int i = 0; i < count; ++i)
            if (!take(p.scaled_single(100.0), k.Sily[sz(first + i)])) return false;
        return true;
    }
    switch (nr) {
        case 1: {
            // A language without a text table would stop every start: such a line is unreadable.
            const auto jezyk = p.whole_number();
            return jezyk && *jezyk >= 0 && *jezyk <= 2 && take(jezyk, k.Jezyk_wynikow);
        }
        case 2:
            return take(p.whole_number(), k.Jezyk_tekstow);
        case 3:
            return take(p.whole_number(), k.Bez_konfiguracji);
        case 4:
            return take(p.flag(), k.Druk_kolorowy);
        case 5:
            return take(p.whole_number(), k.Margines);
        case 6:
            return take(p.whole_number(), k.Numer_strony);
        case 7:
            k.Tytul_projektu = std::string(line);
            return true;
        case 8:
            return take(p.whole_number(), k.Sztywnosc_wielog);
        case 9:
            return take(p.whole_number(), k.Sztywnosc_krzyz);
        case 30:
            return take(p.whole_number(), k.Napr_spawalnicze);
        case 42: {
            WyboczenieOstatnie& w = k.Wyboczenie_ost;
            if (!(take(p.single_value(), w.Lx_mm) && take(p.whole_number(), w.przycisk_x) &&
                  take(p.single_value(), w.Ly_mm) && take(p.whole_number(), w.przycisk_y) &&
                  take(p.single_value(), w.Lw_mm) && take(p.whole_number(), w.mi_w_x1000)))
                return false;
            // The factors μx and μy the dialog last took, after the six fields; a line without them
            // (the installation's, and every line written before they were kept) gives each axis its
            // case's own factor. They stand in the zones after the six fields' (from column 85): a
            // number inside those zones is one of the six split in two by a decimal comma or a group
            // blank (" 3000,5  1  2500,25 ..." read as Lx 3000, case 5, Ly 1 mm, μx 1000).
            // The factors are written in zones, blanks between them: a comma among them is a decimal
            // comma ("0,875" read as μx 0 and μy 875; ",875" after the sixth field as μx 875).
            const auto comma_in_zones = [&p] {
                return p.last_comma_column() && *p.last_comma_column() >= kKolumnaWspolczynnikow;
            };
            k.Mi_ost.reset();
            if (comma_in_zones()) return false;
            if (!p.number_next()) return true;
            if (p.next_column() < kKolumnaWspolczynnikow) return false;
            std::array<Single, 2> mi{};
            for (Single& m : mi)
                if (!take(p.single_value(), m) || comma_in_zones()) return false;
            k.Mi_ost = mi;
            return true;
        }
        case 43: {
            StezenieOstatnie& s = k.Stezenie_ost;
            return take(p.single_value(), s.dlugosc_mm) && take(p.single_value(), s.J_cm4) &&
                   take(p.whole_number(), s.podparcie);
        }
        case 44: {
            StezeniaGaleziOstatnie& g = k.Stezenia_galezi_ost;
            return take(p.single_value(), g.m1) && take(p.single_value(), g.m2) &&
                   take(p.single_value(), g.m3) && take(p.single_value(), g.m4) &&
                   take(p.whole_number(), g.m5);
        }
        case kWierszTypu: {
            // A code the table does not hold names no section (nothing else may name a file): the
            // line does not read. An empty line is no section.
            const std::string_view kod = support::trim_blanks(line.substr(0, line.find(',')));
            k.Typ_przekroju = code_from_file(kod);
            return kod.empty() || !k.Typ_przekroju.empty();
        }
        case 49:
            return take(p.whole_number(), k.Rodzaj_sprawdzenia);
        case 50:
            return take(p.flag(), k.Sila_na_srodnik);
        case 51:
            return take(p.whole_number(), k.Gatunek_stali) && take(p.single_value(), k.Stal_fd) &&
                   take(p.single_value(), k.Stal_Re) && take(p.single_value(), k.Stal_Rm);
        case 52:
            k.Nazwa_stali = std::string(line);
            return true;
        case 53:
            return take(p.whole_number(), k.Przypadek_stezenia);
        case 54:
            return take(p.whole_number(), k.Rodzaj_obciazenia);
        case 55:
            return take(p.whole_number(), k.Warunki_brzegowe);
        case 56:
            return take(p.whole_number(), k.Rodzaj_spawania);
        case 57: {
            SchematWybrany& s = k.Schemat_wybrany;
            return take(p.whole_number(), s.schemat) && take(p.whole_number(), s.stezenia_k1) &&
                   take(p.whole_number(), s.stezenia_k2);
        }
        case 58:
            for (Single& v : k.Dane_sl_2odc)
                if (!take(p.single_value(), v)) return false;
            return true;
        case 59:
            return take(p.scaled_single(100.0), k.Ms);
    }
    return false;
}

// Lines read whole or as one text, which have no fields to end.
bool text_line(int nr) { return nr == 7 || nr == kWierszTypu || nr == 52; }

}  // namespace

bool read_configuration_line(int nr, std::string_view line, Konfiguracja& k) {
    Konfiguracja proba = k;
    PolaWiersza p(line);
    if (!read_fields(nr, line, p, proba)) return false;
    // A number after the fields is a value the line does not hold: a hand edit with a decimal comma
    // or a group blank ("123456,7" on line 46 read as N 1234.56 and every later force shifted by one,
    // Vy lost; "1212,5kNm" on line 59 read as 12.12 kNm), and so is a second comma after the last
    // field, which the line written back would not hold. The line is damaged, not read in part.
    if (!text_line(nr) && !p.ends_after_fields()) return false;
    if (has_comment(nr)) comment_of(nr, proba) = p.comment();
    k = std::move(proba);
    return true;
}

std::string configuration_line(int nr, const Konfiguracja& k) {
    std::string line;
    const auto num = [&line](auto value) { append_in_print_zone(line, liczba_drukowana(value)); };
    const auto whole = [&line](auto value) {
        append_in_print_zone(line, liczba_drukowana(static_cast<double>(value)));
    };
    const auto sz = [](int i) { return static_cast<std::size_t>(i); };
    if (nr >= 10 && nr <= 29) {
        const int n = nr - 9;
        // Single arithmetic, so that a minimum of 1.4 is kept as 14.
        num(n == 20 ? k.Wymiar_min[sz(n)] : static_cast<Single>(k.Wymiar_min[sz(n)] * 10.0f));
        num(k.Wymiar_max[sz(n)]);
    } else if (nr >= 31 && nr <= 41) {
        num(k.Wymiary[sz(nr - 30)]);
    } else if (nr >= 46 && nr <= 48) {
        const int first = nr == 46 ? 0 : nr == 47 ? 5 : 10;
        const int count = nr == 48 ? 2 : 5;
        for (int i = 0; i < count; ++i) num(hundredths(k.Sily[sz(first + i)]));
    } else {
        switch (nr) {
            case 1:
                whole(k.Jezyk_wynikow);
                break;
            case 2:
                whole(k.Jezyk_tekstow);
                break;
            case 3:
                whole(k.Bez_konfiguracji);
                break;
            case 4:
                line = flag_text(k.Druk_kolorowy);
                break;
            case 5:
                whole(k.Margines);
                break;
            case 6:
                whole(k.Numer_strony);
                append_in_print_zone(line, "  Numer strony do druku");
                break;
            case 7:
                line = k.Tytul_projektu;
                break;
            case 8:
                whole(k.Sztywnosc_wielog);
                break;
            case 9:
                whole(k.Sztywnosc_krzyz);
                append_in_print_zone(line, " Sztywnosc krzyzakow");
                break;
            case 30:
                whole(k.Napr_spawalnicze);
                break;
            case 42: {
                const WyboczenieOstatnie& w = k.Wyboczenie_ost;
                num(w.Lx_mm), whole(w.przycisk_x), num(w.Ly_mm), whole(w.przycisk_y), num(w.Lw_mm),
                    whole(w.mi_w_x1000);
                // The factors as typed (0.875 kept as 0.875, not as the case's 1).
                if (k.Mi_ost) num((*k.Mi_ost)[0]), num((*k.Mi_ost)[1]);
                break;
            }
            case 43:
                // The brace's second moment as typed: its whole part alone came back as another
                // brace (1943.2 cm4 proposed as 1943).
                num(k.Stezenie_ost.dlugosc_mm), num(k.Stezenie_ost.J_cm4), whole(k.Stezenie_ost.podparcie);
                break;
            case 44: {
                const StezeniaGaleziOstatnie& g = k.Stezenia_galezi_ost;
                // The spacings and areas as typed (the dialog proposes them again).
                num(g.m1), num(g.m2), num(g.m3), num(g.m4), whole(g.m5);
                break;
            }
            case 45:
                line = k.Typ_przekroju;
                break;
            case 49:
                whole(k.Rodzaj_sprawdzenia);
                break;
            case 50:
                line = flag_text(k.Sila_na_srodnik);
                break;
            case 51:
                whole(k.Gatunek_stali), num(k.Stal_fd), num(k.Stal_Re), num(k.Stal_Rm);
                break;
            case 52:
                line = k.Nazwa_stali;
                break;
            case 53:
                whole(k.Przypadek_stezenia);
                break;
            case 54:
                whole(k.Rodzaj_obciazenia);
                break;
            case 55:
                whole(k.Warunki_brzegowe);
                break;
            case 56:
                whole(k.Rodzaj_spawania);
                break;
            case 57:
                whole(k.Schemat_wybrany.schemat), whole(k.Schemat_wybrany.stezenia_k1),
                    whole(k.Schemat_wybrany.stezenia_k2);
                break;
            case 58:
                for (std::size_t i = 0; i < kMaskiSlupa.size(); ++i)
                    append_in_print_zone(line, without_blanks(Format_kropka(
                                                   k.Dane_sl_2odc[i], support::mask_as_stored(kMaskiSlupa[i]),
                                                   support::Locale::point())));
                append_in_print_zone(line, "  Dla_sl_2odc");
                break;
            case 59:
                // The torsional moment as the forces beside it: its box shows three decimals, and a
                // 0.125 kNm kept as Int(Ms × 100 + 0.5) came back as 0.13.
                num(hundredths(k.Ms));
                append_in_print_zone(line, "Msx100");
                break;
        }
    }
    if (has_comment(nr) && !comment_of(nr, k).empty()) append_in_print_zone(line, comment_of(nr, k));
    return line;
}

const Konfiguracja& factory_configuration() {
    static const Konfiguracja k = [] {
        Konfiguracja f;
        for (int nr = 1; nr <= kWierszeKonfiguracji; ++nr)
            read_configuration_line(nr, factory_lines()[static_cast<std::size_t>(nr - 1)], f);
        return f;
    }();
    return k;
}

bool OdczytKonfiguracji::type_read() const {
    return std::find(wiersze_fabryczne.begin(), wiersze_fabryczne.end(), kWierszTypu) ==
           wiersze_fabryczne.end();
}

namespace {

std::string whole_text(Integer v) { return std::to_string(v); }

// The settings of the configuration window outside their ranges, reset to the value the window
// would show and write: the margin to the nearest end of the slider, a page number to 1, the two
// stiffness options to 2 (the branches' and the tee's stiffness included), welding to mechanised.
std::vector<UstawieniePozaZakresem> reset_out_of_range(Konfiguracja& k) {
    std::vector<UstawieniePozaZakresem> zmienione;
    if (k.Margines < kMarginesMin_mm || k.Margines > kMarginesMax_mm) {
        const Integer nowy = k.Margines < kMarginesMin_mm ? kMarginesMin_mm : kMarginesMax_mm;
        zmienione.push_back({5, "lewy margines " + whole_text(k.Margines) + " mm leży poza zakresem od " +
                                    whole_text(kMarginesMin_mm) + " do " + whole_text(kMarginesMax_mm) +
                                    " mm; przyjęto " + whole_text(nowy) + " mm"});
        k.Margines = nowy;
    }
    // A stored 0 is taken as it stands: the printout starts at page 1.
    if (k.Numer_strony < 0 || k.Numer_strony > kNumerStronyMax) {
        zmienione.push_back({6, "numer pierwszej drukowanej strony " + whole_text(k.Numer_strony) +
                                    " leży poza zakresem od 1 do " + whole_text(kNumerStronyMax) +
                                    "; przyjęto 1"});
        k.Numer_strony = 1;
    }
    const auto stiffness = [&](int wiersz, Integer& v, const char* czego) {
        if (v == 1 || v == 2) return;
        zmienione.push_back({wiersz, std::string("sztywność ") + czego + " " + whole_text(v) +
                                         " nie jest ani 1, ani 2; przyjęto 2"});
        v = 2;
    };
    stiffness(8, k.Sztywnosc_wielog, "elementów wielogałęziowych");
    stiffness(9, k.Sztywnosc_krzyz, "krzyżaków z dwuteówek");
    if (k.Rodzaj_spawania != 0 && k.Rodzaj_spawania != 1) {
        zmienione.push_back(
            {56, "rodzaj spawania " + whole_text(k.Rodzaj_spawania) +
                     " nie jest ani 0 (ręczne), ani 1 (mechaniczne); przyjęto 1 (mechaniczne)"});
        k.Rodzaj_spawania = 1;
    }
    return zmienione;
}

}  // namespace

OdczytKonfiguracji read_configuration(std::istream& in) {
    OdczytKonfiguracji odczyt{factory_configuration(), {}, std::nullopt, {}};
    std::string line;
    int nr = 1;
    for (; nr <= kWierszeKonfiguracji && support::read_line(in, line); ++nr) {
        const std::string text = support::external_text_to_utf8(line);
        if (read_configuration_line(nr, text, odczyt.k)) continue;
        if (nr == kWierszTypu) {
            odczyt.nieznany_typ =
                std::string(support::trim_blanks(std::string_view(text).substr(0, text.find(','))));
            odczyt.k.Typ_przekroju.clear();
        } else {
            odczyt.wiersze_fabryczne.push_back(nr);
        }
    }
    for (; nr <= kWierszeKonfiguracji; ++nr) odczyt.wiersze_fabryczne.push_back(nr);
    odczyt.poza_zakresem = reset_out_of_range(odczyt.k);
    return odczyt;
}

void write_configuration(std::ostream& out, const Konfiguracja& k) {
    for (int nr = 1; nr <= kWierszeKonfiguracji; ++nr) {
        const std::string line = configuration_line(nr, k);
        const std::string cp1250 = support::encode_codepage(line, support::Codepage::cp1250);
        // A line with a character the code page has no byte for (a title typed in another script)
        // stays in UTF-8, which the reader takes as it is, rather than lose the character to "?".
        const bool whole = support::decode_codepage(cp1250, support::Codepage::cp1250) == line;
        support::write_line(out, whole ? cp1250 : line);
    }
}

}  // namespace core
