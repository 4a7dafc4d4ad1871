#include "app/section/section_choices.h"

#include <array>
#include <cstdio>

#include "app/core/section_types.h"

namespace section {

namespace {

using std::string_view;

// ---- Dimension boxes by type code ----

constexpr PoleWymiaru kDtss[] = {{0, "Wysokość profilu h[mm]", 1},
                                 {1, "Szerokość półki bf[mm]", 2},
                                 {2, "Grubość półki tf[mm]", 3},
                                 {3, "Grubość środnika tw[mm]", 4}};
constexpr PoleWymiaru kDtsn[] = {{0, "Wysokość profilu h[mm]", 1},        {1, "Szerokość półki górnej bf[mm]", 2},
                                 {2, "Grubość półki górnej tf[mm]", 3},   {3, "Grubość środnika tw[mm]", 4},
                                 {4, "Szerokość półki dolnej bf2[mm]", 5}, {5, "Grubość półki dolnej tf2[mm]", 6}};
constexpr PoleWymiaru kKrz1[] = {{0, "Wysokość h [mm]", 1}, {1, "Grubość t [mm]", 3}};
constexpr PoleWymiaru kRurp[] = {{0, "Wysokość profilu h[mm]", 1},
                                 {1, "Szerokość profilu bf[mm]", 2},
                                 {2, "Grubość ścianek tf[mm]", 3},
                                 {3, "Promień wewnętrzny r[mm]", 7}};
// The tee takes its height from slot 2 and its flange width from slot 1.
constexpr PoleWymiaru kTeos[] = {{0, "Wysokość profilu h[mm]", 2},
                                 {1, "Szerokość półki bf[mm]", 1},
                                 {2, "Grubość półki tf[mm]", 3},
                                 {3, "Grubość środnika tw[mm]", 4}};
constexpr PoleWymiaru kSkrz[] = {{0, "Wysokość profilu h[mm]", 1},
                                 {1, "Szerokość półek bf[mm]", 2},
                                 {2, "Grubość półek tf[mm]", 3},
                                 {3, "Szerokość skrzynki b[mm]", 5},
                                 {4, "Grubość środników tw[mm]", 4}};
constexpr PoleWymiaru kKrts[] = {{0, "Wysokość przekroju h[mm]", 1},
                                 {1, "Szerokość półek bf[mm]", 2},
                                 {2, "Grubość półek tf[mm]", 3},
                                 {3, "Grubość środników tw[mm]", 4}};
constexpr PoleWymiaru kKrz2[] = {{0, "Wysokość h [mm]", 1},
                                 {1, "Grubość środnika tw [mm]", 3},
                                 {2, "Szerokość b [mm]", 2},
                                 {3, "Grubość blachy poziomej tf [mm]", 4}};
constexpr PoleWymiaru kKrt2[] = {{0, "Wysokość przekroju h[mm]", 1},
                                 {1, "Szerokość przekroju b[mm]", 5},
                                 {2, "Grubość środnika pionowego tw1[mm]", 4},
                                 {3, "Grubość środnika poziomego tw2[mm]", 11},
                                 {4, "Szerokość półek pionowych hf [mm]", 10},
                                 {5, "Grubość półek pionowych tf1 [mm]", 3},
                                 {6, "Szerokość półek poziomych bf [mm]", 2},
                                 {7, "Grubość półek poziomych tf2 [mm]", 6}};
constexpr PoleWymiaru kSkcw[] = {{0, "Rozstaw ceowników bo[mm]", 8},
                                 {1, "Szerokość blachy b[mm]", 2},
                                 {2, "Grubość blachy t[mm]", 3}};
constexpr PoleWymiaru kSkdw[] = {{0, "Rozstaw dwuteow.    bo[mm]", 8},
                                 {1, "Szerokość blachy b[mm]", 2},
                                 {2, "Grubość blachy t[mm]", 3}};
constexpr PoleWymiaru kCspw[] = {{0, "Wysokość h [mm]", 1},
                                 {1, "Szerokość półek bf[mm]", 2},
                                 {2, "Grubość półek tf[mm]", 3},
                                 {3, "Grubość środnika tw[mm]", 4}};
constexpr PoleWymiaru kWxds[] = {{0, "Wysokość profilu h[mm]", 1},
                                 {1, "Szerokość półki bf[mm]", 2},
                                 {2, "Grubość półki tf[mm]", 3},
                                 {3, "Grubość środnika tw[mm]", 4},
                                 {4, "Rozstaw gałęzi ax[mm]", 8}};
constexpr PoleWymiaru kAx[] = {{0, "Rozstaw gałęzi ax[mm]", 8}};
constexpr PoleWymiaru kAy[] = {{0, "Rozstaw gałęzi ay[mm]", 8}};
constexpr PoleWymiaru kW4k1[] = {{0, "Rozstaw gałęzi ax[mm]", 8}, {1, "Rozstaw gałęzi ay[mm]", 9}};
constexpr PoleWymiaru kRura[] = {{0, "Średnica D[mm]", 1}, {1, "Grubość ścianki t[mm]", 4}};
constexpr PoleWymiaru kWrur[] = {{0, "Średnica zewn. rur D[mm]", 1},
                                 {1, "Grubość t[mm]", 4},
                                 {2, "Rozstaw osiowy rur a[mm]", 8}};
constexpr PoleWymiaru kW4ru[] = {{0, "Średnica zewn. rur D[mm]", 1},
                                 {1, "Grubość ścianki t[mm]", 4},
                                 {2, "Rozstaw osiowy rur ax[mm]", 8},
                                 {3, "Rozstaw osiowy rur ay[mm]", 9}};
// The two branch spacings of the square-tube member keep what their boxes held.
constexpr PoleWymiaru kW4kw[] = {{0, "Wymiar zewn. rury b [mm]", 1},
                                 {1, "Grubość ścianek t [mm]", 4},
                                 {2, "Promień wewnętrzny r [mm]", 8},
                                 {3, "Rozstaw gałęzi ax[mm]", 0},
                                 {4, "Rozstaw gałęzi ay[mm]", 0}};

struct PolaTypu {
    string_view kod;
    std::span<const PoleWymiaru> pola;
};
const PolaTypu kPolaTypow[] = {
    {"dtss", kDtss}, {"dtsn", kDtsn}, {"krz1", kKrz1}, {"rurp", kRurp}, {"teos", kTeos}, {"skrz", kSkrz},
    {"krts", kKrts}, {"krz2", kKrz2}, {"krt2", kKrt2}, {"skcw", kSkcw}, {"skcz", kSkcw}, {"skdw", kSkdw},
    {"cspw", kCspw}, {"w2ds", kWxds}, {"w3ds", kWxds}, {"w2c2", kAy},   {"w2c1", kAy},   {"w3dt", kAx},
    {"w2dt", kAx},   {"w2k1", kAx},   {"w2k2", kAx},   {"w2k3", kAx},   {"w2k4", kAx},   {"w2k5", kAx},
    {"w2k6", kAx},   {"w4k1", kW4k1}, {"rura", kRura}, {"wrur", kWrur}, {"w4ru", kW4ru}, {"w4kw", kW4kw},
};

// ---- Catalogue items ----

using L = Ladowacz;
constexpr PozycjaKatalogu kKatalog[] = {
    {"mnuDwutnorm", "Dwuteownik normalny", "dnor", L::Wal, "", 4, 1100, 1, false},
    {"mnuDwutpoc", "Dwuteownik pocieniony", "dnop", L::Wal, "", 5, 1100, 2, false},
    {"mnuDwutipe", "Dwuteownik IPE", "dipe", L::Wal, "IPE", 3, 1300, 3, false},
    {"mnuIPEAA", "Dwuteownik IPE AA", "dipa", L::Dhin, "IPE", 10, 2300, 9, false},
    {"mnuHEA", "Dwuteownik HEA", "dhea", L::Wal, " HEA", 4, 1550, 5, false},
    {"mnuHEAA", "Dwuteownik HEAA", "dhaa", L::Wal, " HEAA", 4, 1550, 6, false},
    {"mnuHEB", "Dwuteownik HEB", "dheb", L::Wal, " HEB", 4, 1550, 4, false},
    {"mnuHEC", "Dwuteownik HEC", "dhec", L::Dhin, " HEC", 4, 1550, 9, false},
    {"mnuHEM", "Dwuteownik HEM", "dhem", L::Wal, " HEM", 4, 1550, 7, false},
    {"mnuHL", "Dwuteownik HL", "dhlx", L::Wal, " HL", 8, 1750, 8, false},
    {"mnuBS", "Dwut. BS-UB", "dwbs", L::Dhin, "BS", 10, 2000, 9, false},
    {"mnuBS2", "Dwut. BS-UC", "dbs2", L::Dhin, "BS", 10, 2000, 9, false},
    {"mnuJIS", "Dwuteownik JIS", "djis", L::Dhin, "JIS", 12, 2000, 9, false},
    {"mnudwuw", "Dwuteownik W (ASTM)", "dwuw", L::Dhin, "", 16, 2250, 9, false},
    {"mnuHP", "Dwuteownik HP", "dthp", L::Dhin, "HP", 8, 1900, 9, false},
    {"mnuHD", "Dwuteownik HD", "dthd", L::Dhin, "HD", 8, 1850, 9, false},
    {"mnuHEin", "Dwuteownik HE", "dhin", L::Dhin, " HE", 8, 1750, 9, false},
    {"mnuCeoNorm", "Ceownik normalny", "cnor", L::Cnor, "", 4, 1100, 1, false},
    {"mnuCeoPoc", "Ceownik pocieniony", "cnop", L::Wal, "", 5, 1100, 2, false},
    {"mnuCeoEkon", "Ceownik ekonomiczny", "ceko", L::Wal, "[", 4, 1100, 3, false},
    {"mnuCrow", "Ceownik równoległościenny", "crow", L::Wal, "", 7, 1400, 4, false},
    {"mnuC_ASTM", "Ceownik ASTM/JIS", "cAST", L::Cnor, "C", 17, 2600, 1, false},
    {"mnuTeoInor", "1/2 Dwuteownika normalnego", "tnor", L::Wal, "1/2 ", 4, 1300, 1, true},
    {"mnuTeoIP", "1/2 Dwuteownika pocienionego IP", "tnop", L::Wal, "1/2 ", 5, 1350, 2, true},
    {"mnuTeoIPE", "1/2 Dwuteownika ekonomicznego IPE", "tipe", L::Wal, "1/2 IPE", 3, 1500, 3, true},
    {"mnuTeoHEB", "1/2 Dwuteownika HEB", "theb", L::Wal, "1/2HEB ", 4, 1700, 4, true},
    {"mnuTeowys", "Walcowany teownik wysoki", "twys", L::Wal, "T ", 10, 1700, 6, true},
    // The label of the first angle family ends in a lone closing parenthesis, as the program shows it.
    {"mnuKrowPN", "Kątownik równoram. PN/DIN/EN)", "krow", L::Krow, "L", 10, 1700, 1, true},
    {"mnuKrowASTM", "Kątownik równoram. ASTM", "kroA", L::Krow, "L", 12, 1800, 1, true},
    {"mnuKrowDINEU", "Kątownik równoram. DIN/EN", "kroB", L::Krow, "L", 10, 1700, 1, true},
    {"mnuKnroPN", "Kątownik nierównoram. PN(EN)", "knro", L::Wal, "L", 10, 1700, 2, true},
};

// ---- Buttons ----

constexpr TypSpawany kSpawane[] = {
    {"dtss", true, 0, false, 1200, Wybierak::Brak},  {"dtsn", true, 0, false, 1000, Wybierak::Brak},
    {"krz1", false, 0, false, 1300, Wybierak::Brak}, {"rurp", false, 0, false, 1500, Wybierak::Brak},
    {"teos", false, 0, false, 1600, Wybierak::Brak}, {"skrz", true, 0, false, 1700, Wybierak::Brak},
    {"sksc", false, 0, true, 2900, Wybierak::Ceowniki},
    {"krtw", false, 0, true, 3100, Wybierak::Dwuteowniki},
    {"krts", false, 0, false, 1300, Wybierak::Brak}, {"krz2", false, 0, false, 1300, Wybierak::Brak},
    {"krt2", false, 0, false, 1400, Wybierak::Brak},
    {"skcw", false, 4, false, 2900, Wybierak::Ceowniki},
    {"skcz", false, 5, false, 2900, Wybierak::Ceowniki},
    {"skdw", false, 6, false, 2900, Wybierak::Dwuteowniki},
    {"cspw", false, 7, false, 2760, Wybierak::Brak},
};

struct PrzyciskWielogaleziowy {
    int przycisk;
    TypWielogaleziowy typ;
};
const PrzyciskWielogaleziowy kWielogaleziowe[] = {
    {1, {"w2ds", "Gws22.bmp", 1900, Wybierak::Brak}},
    {2, {"w3ds", "Gws33.bmp", 1900, Wybierak::Brak}},
    {5, {"w2c2", "Gw0505.bmp", 3000, Wybierak::Ceowniki}},
    {6, {"w3dt", "Gw0606.bmp", 3200, Wybierak::Dwuteowniki}},
    {7, {"w2dt", "Gw0707.bmp", 3200, Wybierak::Dwuteowniki}},
    {8, {"w2c1", "Gw0808.bmp", 3000, Wybierak::Ceowniki}},
};

constexpr TypZKatownikow kZKatownikow[] = {
    {"w2k1", true, false}, {"w2k2", false, true}, {"w2k3", false, true}, {"w2k4", true, false},
    {"w2k5", false, true}, {"w2k6", false, true}, {"w4k1", true, false}, {"w2k7", true, true},
};

std::string numerowany(const char* format, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

}  // namespace

std::span<const PoleWymiaru> pola_wymiarow(std::string_view kod) {
    for (const PolaTypu& p : kPolaTypow)
        if (p.kod == kod) return p.pola;
    return {};
}

std::span<const PozycjaKatalogu> pozycje_katalogu() { return kKatalog; }

core::WynikKatalogu<std::vector<std::string>> lista_rodziny(const std::filesystem::path& program_dir,
                                                            const core::PoczatkiRodzin& poczatki,
                                                            const PozycjaKatalogu& p) {
    switch (p.ladowacz) {
        case Ladowacz::Dhin: return core::lista_dhin(program_dir, poczatki, p.kod, p.prefix, p.n);
        case Ladowacz::Cnor: return core::lista_cnor(program_dir, poczatki, p.kod, p.prefix, p.n);
        case Ladowacz::Krow: return core::lista_krow(program_dir, poczatki, p.kod, p.prefix, p.n);
        case Ladowacz::Wal: break;
    }
    return core::lista_wal(program_dir, p.kod, p.prefix, p.n);
}

std::string_view etykieta_wybieraka(Wybierak w) {
    switch (w) {
        case Wybierak::Ceowniki: return "Wybierz typ ceowników";
        case Wybierak::Dwuteowniki: return "Wybierz typ dwuteowników";
        case Wybierak::Katowniki: return "Wybierz typ kątowników";
        case Wybierak::Brak: break;
    }
    return {};
}

std::string_view menu_wybieraka(Wybierak w) {
    switch (w) {
        case Wybierak::Ceowniki: return "mnuCeow";
        case Wybierak::Dwuteowniki: return "mnuDwut";
        case Wybierak::Katowniki: return "mnuKato";
        case Wybierak::Brak: break;
    }
    return {};
}

const TypSpawany* typ_spawany(int przycisk) {
    if (przycisk < 0 || przycisk >= static_cast<int>(std::size(kSpawane))) return nullptr;
    return &kSpawane[przycisk];
}

const TypWielogaleziowy* typ_wielogaleziowy(int przycisk) {
    for (const PrzyciskWielogaleziowy& p : kWielogaleziowe)
        if (p.przycisk == przycisk) return &p.typ;
    return nullptr;
}

const TypZKatownikow* typ_z_katownikow(int przycisk) {
    if (przycisk < 0 || przycisk >= static_cast<int>(std::size(kZKatownikow))) return nullptr;
    return &kZKatownikow[przycisk];
}

std::string obrazek_gw(int przycisk) { return numerowany("Gw%02d.bmp", przycisk); }
std::string obrazek_gw_typu(int przycisk) {
    const std::string dwie = numerowany("%02d", przycisk);
    return "Gw" + dwie + dwie + ".bmp";
}
std::string obrazek_gwk(int przycisk) { return numerowany("Gwk%02d.bmp", przycisk); }
std::string obrazek_gwk_typu(int przycisk) { return numerowany("Gwk%03d.bmp", przycisk); }
std::string obrazek_imlSzare(int k) { return numerowany("imlSzare%02d.bmp", k); }
std::string obrazek_imlWym(int k) { return numerowany("imlWym%02d.bmp", k); }

bool otwory_dozwolone(std::string_view kod) {
    if (kod == "rura" || kod == "skcw" || kod == "skcz" || kod == "skdw") return false;
    const core::TypPrzekroju* typ = core::znajdz_typ(kod);
    return !typ || (typ->rodzaj != core::RodzajPrzekroju::Wielogaleziowy &&
                    typ->rodzaj != core::RodzajPrzekroju::ZKatownikow);
}

bool mimosrod_dozwolony(std::string_view kod) {
    if (kod == "dtss" || kod == "teos") return true;
    const core::TypPrzekroju* typ = core::znajdz_typ(kod);
    return typ && typ->rodzaj == core::RodzajPrzekroju::Walcowany;
}

}  // namespace section
