#include "app/section/section_restore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string_view>

#include "app/core/section_types.h"
#include "app/section/section_choices.h"
#include "support/number_format.h"

namespace section {

namespace {

using std::string_view;
using L = Ladowacz;
using Zrodlo = ObrazekOdtworzenia::Zrodlo;

BladOdtworzenia blad(std::string text) { return BladOdtworzenia{std::move(text)}; }

std::string liczba_w_tekscie(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

double slot(const core::QV11& qv, int i) { return qv.Przekroj[static_cast<std::size_t>(i)].value(); }

// ---- Rolled sections ----

// A family's list as the restore builds it (the menu item's fields, without its name), the
// Poczatki_rodzin slot whose start is subtracted from the record number (0: none), the rib boxes
// and the help context (0: none).
struct Walcowany {
    PozycjaKatalogu lista;
    int start;
    bool zebra;
    int pomoc;
};

constexpr PozycjaKatalogu rodzina(string_view etykieta, string_view kod, Ladowacz l, string_view prefix, int n,
                                  int szerokosc) {
    return {{}, etykieta, kod, l, prefix, n, szerokosc, 0, false};
}

// The restore's own list parameters (several differ from those of the menu items).
constexpr Walcowany kWalcowane[] = {
    {rodzina("Dwuteownik normalny", "dnor", L::Wal, "", 4, 1100), 0, true, 2100},
    {rodzina("Dwuteownik pocieniony", "dnop", L::Wal, "", 5, 1100), 0, true, 2100},
    {rodzina("Dwuteownik IPE", "dipe", L::Wal, "IPE", 3, 1300), 0, true, 2300},
    {rodzina("Dwuteownik HEA", "dhea", L::Wal, "HEA", 4, 1550), 0, true, 2200},
    {rodzina("Dwuteownik HEB", "dheb", L::Wal, "HEB", 4, 1550), 0, true, 2000},
    {rodzina("Dwuteownik HEC", "dhec", L::Dhin, "HEC", 4, 1550), 1, true, 0},
    {rodzina("Dwuteownik HEAA", "dhaa", L::Wal, "HEAA", 4, 1550), 0, true, 2450},
    {rodzina("Dwuteownik HEM", "dhem", L::Wal, "HEM", 4, 1550), 0, true, 2475},
    {rodzina("Dwuteownik HL", "dhlx", L::Wal, "HL", 4, 1550), 0, true, 2200},
    {rodzina("Dwuteownik W (ASTM)", "dwuw", L::Dhin, "W", 16, 2250), 2, true, 2490},
    {rodzina("Dwut. BS(UB)", "dwbs", L::Dhin, "BS", 10, 2000), 3, true, 2490},
    {rodzina("Dwuteownik JIS", "djis", L::Dhin, "JIS", 12, 2000), 4, true, 2490},
    {rodzina("Dwut. BS(UC)", "dbs2", L::Dhin, "BS", 10, 2000), 5, true, 2490},
    {rodzina("Dwuteownik IPE AA", "dipa", L::Dhin, "IPE", 10, 2300), 6, true, 2300},
    {rodzina("Dwuteownik HE", "dhin", L::Dhin, " HE", 8, 1750), 0, true, 2450},
    {rodzina("Dwuteownik HP", "dthp", L::Dhin, "HP", 8, 1900), 7, true, 2460},
    {rodzina("Dwuteownik HD", "dthd", L::Dhin, "HD", 8, 1850), 8, true, 2460},
    // cnor and krow are listed from the file the code names: the whole file (all equal angles of
    // Krow.WAL); their own rows come first, so the kept row is found all the same.
    {rodzina("Ceownik normalny", "cnor", L::Wal, "", 4, 1100), 0, false, 2600},
    {rodzina("Ceownik pocieniony", "cnop", L::Wal, "", 5, 1100), 0, false, 2600},
    {rodzina("Ceownik ekonomiczny", "ceko", L::Wal, "[", 4, 1100), 0, false, 2700},
    {rodzina("Ceownik równoległościenny", "crow", L::Wal, "[", 7, 1500), 0, false, 2750},
    {rodzina("Ceownik ASTM lub JIS", "cAST", L::Cnor, "", 19, 2600), 9, false, 2600},
    {rodzina("Kątownik równor. PN/DIN/EN", "krow", L::Wal, "L", 10, 1700), 0, false, 2400},
    {rodzina("Kątownik równor. ASTM", "kroA", L::Krow, "L", 12, 1800), 10, false, 2400},
    {rodzina("Kątownik równor. DIN/EN", "kroB", L::Krow, "L", 10, 1800), 11, false, 2400},
    {rodzina("Kątownik nierównoramienny", "knro", L::Wal, "L", 10, 1700), 0, false, 2500},
    {rodzina("1/2 Dwuteownika normalnego", "tnor", L::Wal, "1/2", 4, 1300), 0, false, 2100},
    {rodzina("1/2 Dwuteownika pocienionego IP", "tnop", L::Wal, "1/2", 5, 1350), 0, false, 2100},
    {rodzina("1/2 Dwuteownika ekonomicznego IPE", "tipe", L::Wal, "1/2", 3, 1500), 0, false, 2300},
    {rodzina("1/2 Dwuteownika HEB", "theb", L::Wal, "1/2HEB", 4, 1700), 0, false, 2000},
    {rodzina("Walcowany teownik wysoki", "twys", L::Wal, "T", 10, 1700), 0, false, 2800},
};

const Walcowany* walcowany(string_view kod) {
    for (const Walcowany& w : kWalcowane)
        if (w.lista.kod == kod) return &w;
    return nullptr;
}

// The kept profile's designation in a family list: the list, and the entry at the record number
// less one and less the family's start.
struct ListaRodziny {
    std::vector<std::string> wpisy;
    int pozycja = -1;
};

support::Result<ListaRodziny, BladOdtworzenia> lista_z_profilem(const std::filesystem::path& program_dir,
                                                                 const core::PoczatkiRodzin& poczatki,
                                                                 const PozycjaKatalogu& rodzina, int start_slot,
                                                                 double rekord, string_view kod) {
    auto lista = lista_rodziny(program_dir, poczatki, rodzina);
    if (!lista) return blad(lista.failure().text);
    const int start = start_slot > 0 ? poczatki[static_cast<std::size_t>(start_slot)] : 0;
    const auto pozycja = pozycja_na_liscie(rekord, start, static_cast<int>(lista->size()));
    if (!pozycja) {
        return blad("Profil nr " + liczba_w_tekscie(rekord) + " zapisanego przekroju " + std::string(kod) +
                    " nie występuje w katalogu (lista rodziny " + std::string(rodzina.kod) + " ma " +
                    std::to_string(lista->size()) + " pozycji).");
    }
    return ListaRodziny{std::move(lista.value()), *pozycja};
}

// ---- Branch and member profile lists ----

// One row of a member list: the family's code, loader, prefix, n and start slot.
struct RodzinaCzlonu {
    PozycjaKatalogu lista;
    int start;
};

constexpr RodzinaCzlonu czlon(string_view kod, Ladowacz l, string_view prefix, int n, int start = 0) {
    return {rodzina({}, kod, l, prefix, n, 0), start};
}

enum class ListaProfilu {
    Brak,
    Ceowniki,          // sksc, skcw, skcz, w2c2
    CeownikiW2c1,      // ASTM/JIS channels with an empty prefix and n = 16
    Dwuteowniki,       // skdw, krtw, w2dt
    DwuteownikiW3dt,   // four rows of their own
    KatownikiSlot2,    // w2k1..w2k6: equal or unequal legs by the arrangement in slot 2
    KatownikiRowne,    // w4k1
    KatownikiSlot3,    // w2k7: 1 equal, 2 unequal legs
};

std::optional<RodzinaCzlonu> ceownik(ListaProfilu lista, double rodzina_nr, double rekord,
                                     const core::PoczatkiRodzin& p) {
    if (rodzina_nr == 1) {
        if (rekord <= p[9]) return czlon("cnor", L::Cnor, "[", 4);
        if (lista == ListaProfilu::CeownikiW2c1) return czlon("cAST", L::Cnor, "", 16, 9);
        return czlon("cAST", L::Cnor, "C", 17, 9);
    }
    if (rodzina_nr == 2) return czlon("cnop", L::Wal, "", 5);
    if (rodzina_nr == 3) return czlon("ceko", L::Wal, "[", 4);
    if (rodzina_nr == 4) return czlon("crow", L::Wal, "", 7);
    return std::nullopt;
}

std::optional<RodzinaCzlonu> dwuteownik(ListaProfilu lista, double rodzina_nr, double rekord,
                                        const core::PoczatkiRodzin& p) {
    const bool w3dt = lista == ListaProfilu::DwuteownikiW3dt;
    static constexpr RodzinaCzlonu kWlasne[] = {
        czlon("dnor", L::Wal, "", 4),      czlon("dnop", L::Wal, "", 4),     czlon("dipe", L::Wal, "IPE", 3),
        czlon("dheb", L::Wal, " HEB", 4),  czlon("dhea", L::Wal, " HEA", 4), czlon("dhaa", L::Wal, " HEAA", 4),
        czlon("dhem", L::Wal, " HEM", 4),  czlon("dhlx", L::Wal, " HL", 4),
    };
    for (int f = 1; f <= 8; ++f) {
        if (rodzina_nr != f) continue;
        RodzinaCzlonu r = kWlasne[f - 1];
        if (w3dt && f == 7) r.lista.n = 5;
        if (w3dt && f == 8) r.lista.n = 8;
        return r;
    }
    if (rodzina_nr != 9) return std::nullopt;
    // DHin.WAL: the first family whose bound the record number does not exceed.
    const RodzinaCzlonu kDhin[] = {
        czlon("dhin", L::Dhin, "HE ", 8),
        czlon("dhec", L::Dhin, "HEC ", 3, 1),
        czlon("dwuw", L::Dhin, "ASTM", 16, 2),
        czlon("dwbs", L::Dhin, w3dt ? "BS(r)" : "BS", 10, 3),
        czlon("djis", L::Dhin, "JIS ", 12, 4),
        czlon("dbs2", L::Dhin, w3dt ? "BS(s)" : "BS", 10, 5),
        czlon("dipa", L::Dhin, "IPE", 10, 6),
        czlon("dthp", L::Dhin, "HP", 7, 7),
    };
    for (int k = 1; k <= 8; ++k)
        if (rekord <= p[static_cast<std::size_t>(k)]) return kDhin[k - 1];
    return czlon("dthd", L::Dhin, "HD", 8, 8);
}

std::optional<RodzinaCzlonu> katownik(bool rownoramienny, double rekord, const core::PoczatkiRodzin& p) {
    if (!rownoramienny) return czlon("knro", L::Wal, "L", 10);
    if (rekord <= p[10]) return czlon("krow", L::Krow, "L", 10);
    if (rekord <= p[11]) return czlon("kroA", L::Krow, "L", 12, 10);
    return czlon("kroB", L::Krow, "L", 10, 11);
}

// w2k1..w2k6: the arrangements 13, 14, 19, 20 are of equal-leg angles, 15 to 18 and 21 to 24 of
// unequal-leg ones.
std::optional<bool> rownoramienne_wg_ukladu(double uklad) {
    for (double u : {13.0, 14.0, 19.0, 20.0})
        if (uklad == u) return true;
    for (double u : {15.0, 16.0, 17.0, 18.0, 21.0, 22.0, 23.0, 24.0})
        if (uklad == u) return false;
    return std::nullopt;
}

// ---- Welded sections, tubes and multi-branch members ----

struct PoleSlotu {
    int miejsce;
    string_view podpis;
    int slot;
    bool w_mm = false;  // a branch spacing kept in mm, shown as kept; otherwise cm shown in mm
};

struct Obraz {
    Zrodlo zrodlo = Zrodlo::Brak;
    string_view plik;  // empty with Zrodlo::Plik: "QV", the code and ".bmp"
    int indeks = 0;
};

inline constexpr int kBezStezen = 0;
inline constexpr int kZawszePrzewiazki = -1;  // w2k7: battens only
inline constexpr int kNigdyPrzewiazki = -2;   // wrur: lacing only

struct Odtwarzany {
    string_view kod;
    Obraz obraz;                 // Picture2
    std::span<const PoleSlotu> pola;
    int slot_napr = 0;           // slot that ticks "Naprężenia spawalnicze" (20 or less); 0: hidden
    bool zebra = false;
    bool fokus = false;
    int pomoc = 0;               // 0: none
    int przycisk = -1;           // a picture button in place of Picture2
    Obraz obraz_przycisku;
    int przewiazki = kBezStezen;  // slot-2 value of battens, or one of the two marks
    ListaProfilu lista = ListaProfilu::Brak;
    int slot_rodziny = 0;
    int slot_rekordu = 0;
};

constexpr Obraz kQV{Zrodlo::Plik, {}, 0};
constexpr Obraz plik(string_view nazwa) { return {Zrodlo::Plik, nazwa, 0}; }
constexpr Obraz wym(int k) { return {Zrodlo::imlWym, {}, k}; }
constexpr Obraz szare(int k) { return {Zrodlo::imlSzare, {}, k}; }

constexpr PoleSlotu kRura[] = {{0, "Średnica D[mm]", 3}, {1, "Grubość ścianki t[mm]", 4}};
constexpr PoleSlotu kDtss[] = {{0, "Wysokość profilu h[mm]", 3},
                               {1, "Szerokość półki bf[mm]", 4},
                               {2, "Grubość półki tf[mm]", 5},
                               {3, "Grubość środnika tw[mm]", 6}};
constexpr PoleSlotu kDtsn[] = {{0, "Wysokość profilu h[mm]", 3},        {1, "Szerokość półki górnej bf[mm]", 4},
                               {2, "Grubość półki górnej tf[mm]", 5},   {3, "Grubość środnika tw[mm]", 6},
                               {4, "Szerokość półki dolnej bf2[mm]", 7}, {5, "Grubość półki dolnej tf2[mm]", 8}};
constexpr PoleSlotu kKrz1[] = {{0, "Wysokość h [mm]", 3}, {1, "Grubość t [mm]", 4}};
constexpr PoleSlotu kKrz2[] = {{0, "Wysokość h [mm]", 3},
                               {1, "Grubość środnika tw [mm]", 4},
                               {2, "Szerokość b [mm]", 5},
                               {3, "Grubość blachy poziomej tf [mm]", 6}};
constexpr PoleSlotu kRurp[] = {{0, "Wysokość profilu h[mm]", 3},
                               {1, "Szerokość profilu bf[mm]", 4},
                               {2, "Grubość ścianek tf[mm]", 5},
                               {3, "Promień wewnętrzny r[mm]", 6}};
constexpr PoleSlotu kTeos[] = {{0, "Wysokość profilu h[mm]", 3},
                               {1, "Szerokość profilu bf[mm]", 4},
                               {2, "Grubość półki tf[mm]", 5},
                               {3, "Grubość środnika tw[mm]", 6}};
constexpr PoleSlotu kSkrz[] = {{0, "Wysokość profilu h[mm]", 3},
                               {1, "Szerokość półek bf[mm]", 4},
                               {2, "Grubość półek tf[mm]", 5},
                               {3, "Szerokość skrzynki b[mm]", 6},
                               {4, "Grubość środników tw[mm]", 7}};
constexpr PoleSlotu kCspw[] = {{0, "Wysokość h [mm]", 3},
                               {1, "Szerokość półek bf[mm]", 4},
                               {2, "Grubość półek tf[mm]", 5},
                               {3, "Grubość środnika tw[mm]", 6}};
constexpr PoleSlotu kKrts[] = {{0, "Wysokość przekroju h[mm]", 3},
                               {1, "Szerokość półek bf[mm]", 4},
                               {2, "Grubość półek tf[mm]", 5},
                               {3, "Grubość środników tw[mm]", 6}};
// The cross of two tees keeps its dimensions in an order of its own, two of them in slots 15, 16.
constexpr PoleSlotu kKrt2[] = {{0, "Wysokość przekroju h[mm]", 3},
                               {1, "Szerokość przekroju b[mm]", 7},
                               {2, "Grubość środnika pionowego tw1[mm]", 6},
                               {3, "Grubość środnika poziomego tw2[mm]", 15},
                               {4, "Szerokość półek pionowych hf [mm]", 8},
                               {5, "Grubość półek pionowych tf1 [mm]", 5},
                               {6, "Szerokość półek poziomych bf [mm]", 4},
                               {7, "Grubość półek poziomych tf2 [mm]", 16}};
constexpr PoleSlotu kSkcw[] = {{0, "Rozstaw ceowników bo [mm]", 5},
                               {1, "Szerokość blachy b[mm]", 6},
                               {2, "Grubość blachy t [mm]", 7}};
constexpr PoleSlotu kSkdw[] = {{0, "Rozstaw dwuteow.    bo [mm]", 5},
                               {1, "Szerokość blachy b[mm]", 6},
                               {2, "Grubość blachy t [mm]", 7}};

constexpr PoleSlotu kW2ds[] = {{0, "Wysokość przekroju h[mm]", 5},
                               {1, "Szerokość półki bf[mm]", 6},
                               {2, "Grubość półki tf[mm]", 7},
                               {3, "Grubość środnika tw[mm]", 8},
                               {4, "Rozstaw gałęzi ax[mm]", 9, true}};
constexpr PoleSlotu kW3ds[] = {{0, "Wysokość profilu h[mm]", 5},
                               {1, "Szerokość półki bf[mm]", 6},
                               {2, "Grubość półki tf[mm]", 7},
                               {3, "Grubość środnika tw[mm]", 8},
                               {4, "Rozstaw gałęzi ax[mm]", 9, true}};
constexpr PoleSlotu kAx[] = {{0, "Rozstaw gałęzi ax[mm]", 9, true}};
constexpr PoleSlotu kAy[] = {{0, "Rozstaw gałęzi ay[mm]", 10, true}};
constexpr PoleSlotu kAxAy[] = {{0, "Rozstaw gałęzi ax[mm]", 9, true}, {1, "Rozstaw gałęzi ay[mm]", 10, true}};
constexpr PoleSlotu kWrur[] = {{0, "Średnica zewn. rur D[mm]", 4},
                               {1, "Grubość t[mm]", 5},
                               {2, "Rozstaw osiowy rur a[mm]", 9, true}};
constexpr PoleSlotu kW4ru[] = {{0, "Średnica zewn. rur D[mm]", 4},
                               {1, "Grubość t[mm]", 5},
                               {2, "Rozstaw gałęzi ax[mm]", 9, true},
                               {3, "Rozstaw gałęzi ay[mm]", 10, true}};
constexpr PoleSlotu kW4kw[] = {{0, "Wymiar zewn. b [mm]", 4},
                               {1, "Grubość ścianek t [mm]", 6},
                               {2, "Promień wewnętrzny r[mm]", 7},
                               {3, "Rozstaw gałęzi ax[mm]", 9, true},
                               {4, "Rozstaw gałęzi ay[mm]", 10, true}};

using P = ListaProfilu;
constexpr Odtwarzany spawany(string_view kod, Obraz obraz, std::span<const PoleSlotu> pola, bool napr, bool zebra,
                             bool fokus, int pomoc) {
    return {kod, obraz, pola, napr ? 2 : 0, zebra, fokus, pomoc, -1, {}, kBezStezen, P::Brak, 0, 0};
}
// A section welded from a rolled profile: family in slot 3, record number in slot 4.
constexpr Odtwarzany z_walcowanego(string_view kod, Obraz obraz, std::span<const PoleSlotu> pola, int przycisk,
                                   Obraz obraz_przycisku, ListaProfilu lista, int pomoc) {
    return {kod, obraz, pola, 2, false, false, pomoc, przycisk, obraz_przycisku, kBezStezen, lista, 3, 4};
}
constexpr Odtwarzany wielogaleziowy(string_view kod, Obraz obraz, std::span<const PoleSlotu> pola, int slot_napr,
                                    bool fokus, int przewiazki, ListaProfilu lista, int slot_rodziny,
                                    int slot_rekordu, int pomoc) {
    return {kod,       obraz, pola, slot_napr, false, fokus, pomoc, -1, {}, przewiazki, lista, slot_rodziny,
            slot_rekordu};
}
constexpr Odtwarzany z_katownikow(string_view kod, string_view obraz, int przewiazki) {
    return wielogaleziowy(kod, plik(obraz), kAx, 0, false, przewiazki, P::KatownikiSlot2, 0, 3, 3300);
}

constexpr Odtwarzany kOdtwarzane[] = {
    // The round tube also brings the pipe steels (below).
    spawany("rura", kQV, kRura, true, false, false, 1100),
    spawany("dtss", kQV, kDtss, true, true, false, 1200),
    spawany("dtsn", kQV, kDtsn, false, true, false, 1000),
    spawany("krz1", kQV, kKrz1, false, false, false, 1300),
    spawany("krz2", kQV, kKrz2, true, false, false, 1300),
    spawany("rurp", kQV, kRurp, true, false, false, 1500),
    spawany("teos", kQV, kTeos, false, false, false, 0),
    spawany("skrz", kQV, kSkrz, true, true, false, 1600),
    spawany("cspw", wym(7), kCspw, true, false, false, 2760),
    spawany("krts", kQV, kKrts, true, false, true, 1400),
    spawany("krt2", kQV, kKrt2, true, false, true, 3100),
    z_walcowanego("skcw", wym(4), kSkcw, -1, {}, P::Ceowniki, 2900),
    z_walcowanego("skcz", wym(5), kSkcw, -1, {}, P::Ceowniki, 2900),
    z_walcowanego("skdw", wym(6), kSkdw, -1, {}, P::Dwuteowniki, 2900),
    z_walcowanego("sksc", {}, {}, 6, szare(7), P::Ceowniki, 2900),
    z_walcowanego("krtw", {}, {}, 7, szare(8), P::Dwuteowniki, 3100),

    wielogaleziowy("w2ds", plik("Gws22.bmp"), kW2ds, 4, false, 3, P::Brak, 0, 0, 1900),
    wielogaleziowy("w3ds", plik("Gws33.bmp"), kW3ds, 4, false, 1, P::Brak, 0, 0, 1900),
    wielogaleziowy("w2c2", plik("Gw0505.bmp"), kAy, 0, false, 7, P::Ceowniki, 3, 4, 3000),
    wielogaleziowy("w3dt", plik("Gw0606.bmp"), kAx, 0, false, 1, P::DwuteownikiW3dt, 4, 5, 3200),
    wielogaleziowy("w2dt", plik("Gw0707.bmp"), kAx, 0, false, 3, P::Dwuteowniki, 4, 5, 3200),
    wielogaleziowy("w2c1", plik("Gw0808.bmp"), kAy, 0, false, 5, P::CeownikiW2c1, 3, 4, 3000),
    z_katownikow("w2k1", "Gwk000.bmp", 13),
    z_katownikow("w2k2", "Gwk001.bmp", 15),
    z_katownikow("w2k3", "Gwk002.bmp", 17),
    z_katownikow("w2k4", "Gwk003.bmp", 19),
    z_katownikow("w2k5", "Gwk004.bmp", 21),
    z_katownikow("w2k6", "Gwk005.bmp", 23),
    {"w2k7", {}, {}, 0, false, false, 3300, 7, plik("Gwk07.bmp"), kZawszePrzewiazki, P::KatownikiSlot3, 3, 4},
    wielogaleziowy("w4k1", plik("Gwk006.bmp"), kAxAy, 0, true, 9, P::KatownikiRowne, 0, 3, 3300),
    wielogaleziowy("wrur", wym(2), kWrur, 3, true, kNigdyPrzewiazki, P::Brak, 0, 0, 1800),
    wielogaleziowy("w4ru", wym(3), kW4ru, 3, true, 25, P::Brak, 0, 0, 1800),
    wielogaleziowy("w4kw", wym(1), kW4kw, 3, true, 27, P::Brak, 0, 0, 1850),
};

const Odtwarzany* odtwarzany(string_view kod) {
    for (const Odtwarzany& o : kOdtwarzane)
        if (o.kod == kod) return &o;
    return nullptr;
}

bool ma_stale_rurowe(string_view kod) { return kod == "rura" || kod == "wrur" || kod == "w4ru"; }

ObrazekOdtworzenia obrazek(const Obraz& o, string_view kod) {
    ObrazekOdtworzenia w;
    w.zrodlo = o.zrodlo;
    w.indeks = o.indeks;
    if (o.zrodlo == Zrodlo::Plik) w.plik = o.plik.empty() ? "QV" + std::string(kod) + ".bmp" : std::string(o.plik);
    return w;
}

// The member-list row of a built-up section or multi-branch member.
std::optional<RodzinaCzlonu> rodzina_czlonu(const Odtwarzany& o, const core::QV11& qv) {
    const auto& p = qv.Poczatki_rodzin;
    const double rekord = slot(qv, o.slot_rekordu);
    switch (o.lista) {
        case P::Ceowniki:
        case P::CeownikiW2c1: return ceownik(o.lista, slot(qv, o.slot_rodziny), rekord, p);
        case P::Dwuteowniki:
        case P::DwuteownikiW3dt: return dwuteownik(o.lista, slot(qv, o.slot_rodziny), rekord, p);
        case P::KatownikiRowne: return katownik(true, rekord, p);
        case P::KatownikiSlot2: {
            const auto rowne = rownoramienne_wg_ukladu(slot(qv, 2));
            return rowne ? katownik(*rowne, rekord, p) : std::nullopt;
        }
        case P::KatownikiSlot3: {
            const double f = slot(qv, 3);
            if (f == 1 || f == 2) return katownik(f == 1, rekord, p);
            return std::nullopt;
        }
        case P::Brak: break;
    }
    return std::nullopt;
}

support::Result<std::string, BladOdtworzenia> nazwa_profilu(const Odtwarzany& o, const core::QV11& qv,
                                                            const std::filesystem::path& program_dir) {
    const auto r = rodzina_czlonu(o, qv);
    if (!r) {
        return blad("Zapisany przekrój " + std::string(o.kod) + " nie wskazuje znanej rodziny profili (" +
                    liczba_w_tekscie(slot(qv, o.lista == P::KatownikiSlot2 ? 2 : o.slot_rodziny)) + ").");
    }
    auto lista = lista_z_profilem(program_dir, qv.Poczatki_rodzin, r->lista, r->start, slot(qv, o.slot_rekordu),
                                  o.kod);
    if (!lista) return lista.failure();
    return lista->wpisy[static_cast<std::size_t>(lista->pozycja)];
}

std::optional<StezeniaOdtworzone> stezenia(const Odtwarzany& o, const core::QV11& qv) {
    if (o.przewiazki == kBezStezen) return std::nullopt;
    StezeniaOdtworzone s;
    if (o.przewiazki == kZawszePrzewiazki) {
        s.skratowanie_dostepne = false;
    } else if (o.przewiazki == kNigdyPrzewiazki) {
        s.przewiazki_dostepne = false;
        s.przewiazki = false;
    } else {
        s.przewiazki = slot(qv, 2) == o.przewiazki;
    }
    return s;
}

WynikOdtworzenia plan_walcowanego(const Walcowany& w, const core::QV11& qv, const std::filesystem::path& program_dir) {
    auto lista = lista_z_profilem(program_dir, qv.Poczatki_rodzin, w.lista, w.start, slot(qv, 4), w.lista.kod);
    if (!lista) return lista.failure();
    PlanOdtworzenia plan;
    plan.etykieta_rodziny = std::string(w.lista.etykieta);
    plan.lista_profili = std::move(lista.value().wpisy);
    plan.pozycja_profilu = lista->pozycja;
    plan.szerokosc_listy_twips = w.lista.szerokosc_twips;
    plan.zebra = w.zebra;
    if (w.pomoc > 0) plan.pomoc = w.pomoc;
    return plan;
}

WynikOdtworzenia plan_wymiarowego(const Odtwarzany& o, const core::QV11& qv, const std::filesystem::path& program_dir,
                                  const support::Locale& locale) {
    PlanOdtworzenia plan;
    plan.obrazek_typu = obrazek(o.obraz, o.kod);
    plan.przycisk = o.przycisk;
    plan.obrazek_przycisku = obrazek(o.obraz_przycisku, o.kod);
    for (const PoleSlotu& p : o.pola) {
        const double v = p.w_mm ? slot(qv, p.slot) : slot(qv, p.slot) * 10.0;
        plan.pola.push_back({p.miejsce, std::string(p.podpis), tekst_liczby(v, locale)});
    }
    plan.fokus_pola = o.fokus;
    if (o.slot_napr > 0) plan.napr_spawalnicze = slot(qv, o.slot_napr) <= 20;
    plan.zebra = o.zebra;
    plan.stezenia = stezenia(o, qv);
    if (o.lista != P::Brak) {
        auto nazwa = nazwa_profilu(o, qv, program_dir);
        if (!nazwa) return nazwa.failure();
        plan.nazwa_profilu = nazwa.value();
    }
    plan.stale_rurowe = ma_stale_rurowe(o.kod);
    if (o.pomoc > 0) plan.pomoc = o.pomoc;
    return plan;
}

// The section kind Przekroj slot 1 must hold for the code: 1 rolled, 2 welded or tube, 3 or
// above for multi-branch members (3.4 those of angles; a handed-over four-tube member may come
// as either).
bool rodzaj_pasuje(core::RodzajPrzekroju rodzaj, double przekroj_1) {
    switch (rodzaj) {
        case core::RodzajPrzekroju::Walcowany: return przekroj_1 == 1;
        case core::RodzajPrzekroju::Spawany: return przekroj_1 == 2;
        case core::RodzajPrzekroju::Wielogaleziowy:
        case core::RodzajPrzekroju::ZKatownikow: return przekroj_1 >= 3 && przekroj_1 < 4;
    }
    return false;
}

}  // namespace

std::string tekst_liczby(double value, const support::Locale& locale) {
    // Fifteen significant digits, so that 0.07 cm shows 0.7 mm and not 0.7000000000000001.
    const double rounded = std::strtod(liczba_w_tekscie(value).c_str(), nullptr);
    return support::format_mask(rounded == 0 ? 0.0 : rounded, "", locale);
}

std::optional<int> pozycja_na_liscie(double rekord, int start, int ile) {
    const double x = rekord - 1 - start;
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<core::Integer>::max()) return std::nullopt;
    const int pozycja = static_cast<int>(std::nearbyint(x));  // the default rounding: halves to even
    if (pozycja < 0 || pozycja >= ile) return std::nullopt;
    return pozycja;
}

int pozycja_gatunku(int gatunek, int ile_pozycji) {
    if (gatunek >= 0 && gatunek < ile_pozycji) return gatunek;
    return 1;
}

WynikOdtworzenia plan_odtworzenia(const core::QV11& qv, const std::filesystem::path& program_dir,
                                  const support::Locale& locale) {
    const std::string& kod = qv.Typ_przekroju;
    const core::TypPrzekroju* typ = core::znajdz_typ(kod);
    const Walcowany* w = walcowany(kod);
    const Odtwarzany* o = odtwarzany(kod);
    if (!typ || (!w && !o)) return PlanOdtworzenia{};
    if (!rodzaj_pasuje(typ->rodzaj, slot(qv, 1))) {
        return blad("Zapisany przekrój (plik qvsys.we2) nie należy do typu " + kod +
                    " zapisanego w pliku qvsys.cfg (rodzaj przekroju " + liczba_w_tekscie(slot(qv, 1)) + ").");
    }
    if (w) return plan_walcowanego(*w, qv, program_dir);
    return plan_wymiarowego(*o, qv, program_dir, locale);
}

}  // namespace section
