#include "app/core/section_types.h"

namespace core {

namespace {

using R = RodzajPrzekroju;
constexpr std::array<std::string_view, 8> kBez{};

// A rolled code: no prefix, no labels, label count 1, no picture.
constexpr TypPrzekroju walc(std::string_view kod, Integer grupa, std::string_view plik = {}) {
    return {kod, R::Walcowany, grupa, plik, {}, 1, kBez, {}};
}

constexpr std::string_view kDwuGal = "2-gałęziowy z ";

constexpr std::array<TypPrzekroju, 64> kTypy{{
    // Rolled I-sections, group 7.
    walc("dnor", 7), walc("dnop", 7), walc("dipe", 7), walc("dheb", 7), walc("dhea", 7),
    walc("dhaa", 7), walc("dhem", 7), walc("dhlx", 7),
    walc("dhin", 7, "DHin.WAL"), walc("dhec", 7, "DHin.WAL"), walc("dwuw", 7, "DHin.WAL"),
    walc("dwbs", 7, "DHin.WAL"), walc("djis", 7, "DHin.WAL"), walc("dbs2", 7, "DHin.WAL"),
    walc("dipa", 7, "DHin.WAL"), walc("dthp", 7, "DHin.WAL"), walc("dthd", 7, "DHin.WAL"),
    // Rolled channels, group 3.
    walc("cnor", 3, "Cnor.WAL"), walc("cAST", 3, "Cnor.WAL"), walc("cnop", 3), walc("ceko", 3),
    walc("crow", 3),
    // Rolled tees, group 1.
    walc("tnor", 1), walc("tnop", 1), walc("tipe", 1), walc("theb", 1), walc("twys", 1),
    // Rolled angles, group 2.
    walc("krow", 2, "Krow.WAL"), walc("kroA", 2, "Krow.WAL"), walc("kroB", 2, "Krow.WAL"),
    walc("knro", 2),
    // Tubes and welded single-branch sections.
    {"dtss", R::Spawany, 7, {}, {}, 4, {"h =", "bf =", "tf =", "tw ="}, "QVdtss.bmp"},
    {"dtsn", R::Spawany, 7, {}, {}, 6, {"h =", "bf =", "tf =", "tw =", "bf2 =", "tf2 ="}, "QVdtsn.bmp"},
    {"rura", R::Spawany, 3, {}, {}, 2, {"D = ", "t = "}, "QVrura.bmp"},
    {"krz1", R::Spawany, 3, {}, {}, 2, {"h =", "t ="}, "QVkrz1.bmp"},
    {"rurp", R::Spawany, 3, {}, {}, 4, {"h =", "bf =", "tf =", "r ="}, "QVrurp.bmp"},
    {"teos", R::Spawany, 1, {}, {}, 4, {"h =", "bf =", "tf =", "tw ="}, "QVteos.bmp"},
    {"skrz", R::Spawany, 7, {}, {}, 5, {"h =", "bf =", "tf =", "b =", "tw ="}, "QVskrz.bmp"},
    {"sksc", R::Spawany, 7, {}, "Skrzynka z ", 2, kBez, {}},
    {"krtw", R::Spawany, 3, {}, {}, 2, kBez, {}},
    {"krts", R::Spawany, 3, {}, {}, 4, {"h =", "bf =", "tf =", "tw ="}, "QVkrts.bmp"},
    {"krt2", R::Spawany, 3, {}, {}, 8,
     {"h =", "bf =", "tf1 =", "tw1 =", "b =", "hf =", "tw2 =", "tf2 ="}, "QVkrt2.bmp"},
    {"krz2", R::Spawany, 3, {}, {}, 4, {"h =", "tw =", "b =", "tf ="}, "QVkrz2.bmp"},
    {"skcw", R::Spawany, 7, {}, "Rura z ceowników ", 3, {"b =", "bo =", "t ="}, "999"},
    {"skcz", R::Spawany, 7, {}, "Rura z ceowników ", 3, {"b =", "bo =", "t ="}, "999"},
    {"skdw", R::Spawany, 7, {}, "Rura z dwuteowników ", 3, {"b =", "bo =", "t ="}, "999"},
    {"cspw", R::Spawany, 3, {}, "Ceownik spawany", 4, {"h =", "bf =", "tf =", "tw ="}, "999"},
    // Multi-branch members.
    {"w3dt", R::Wielogaleziowy, 4, {}, "3-gałęziowy z ", 2, {"ax = ", "l1 = "}, "Gw0606.bmp"},
    {"w2dt", R::Wielogaleziowy, 4, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gw0707.bmp"},
    {"w3ds", R::Wielogaleziowy, 4, {}, "3-gałęziowy z dwuteown. spaw.", 6,
     {"h = ", "bf = ", "tf = ", "tw = ", "ax = ", "l1 = "}, "Gws33.bmp"},
    {"w2ds", R::Wielogaleziowy, 4, {}, "2-gałęziowy z dwuteown. spaw.", 6,
     {"h = ", "bf = ", "tf = ", "tw = ", "ax = ", "l1 = "}, "Gws22.bmp"},
    {"w2c1", R::Wielogaleziowy, 5, {}, kDwuGal, 2, {"ay = ", "l1 = "}, "Gw0808.bmp"},
    {"w2c2", R::Wielogaleziowy, 5, {}, kDwuGal, 2, {"ay = ", "l1 = "}, "Gw0505.bmp"},
    {"w4k1", R::ZKatownikow, 6, {}, "4-gałęziowy z ", 3, {"ax = ", "ay = ", "l1 = "}, "Gwk006.bmp"},
    {"wrur", R::Wielogaleziowy, 6, {}, "3-gałęziowy z rur ", 4, {"D = ", "t = ", "a = ", "l1 = "}, "999"},
    {"w2k7", R::ZKatownikow, 2, {}, kDwuGal, 1, {"l1 = "}, {}},
    {"w2k1", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk000.bmp"},
    {"w2k2", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk001.bmp"},
    {"w2k3", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk002.bmp"},
    {"w2k4", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk003.bmp"},
    {"w2k5", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk004.bmp"},
    {"w2k6", R::ZKatownikow, 2, {}, kDwuGal, 2, {"ax = ", "l1 = "}, "Gwk005.bmp"},
    {"w4ru", R::Wielogaleziowy, 6, {}, "4-gałęziowy z rur", 5,
     {"D = ", "t = ", "ax = ", "ay = ", "l1 = "}, "999"},
    {"w4kw", R::Wielogaleziowy, 6, {}, "4-gałęz. z rur kwadratowych", 6,
     {"b(h) = ", "t = ", "r = ", "ax = ", "ay = ", "l1 = "}, "999"},
}};

}  // namespace

std::span<const TypPrzekroju> typy_przekrojow() { return kTypy; }

const TypPrzekroju* znajdz_typ(std::string_view kod) {
    for (const TypPrzekroju& t : kTypy)
        if (t.kod == kod) return &t;
    return nullptr;
}

std::string kod_z_pliku(std::string_view kod) {
    return znajdz_typ(kod) ? std::string(kod) : std::string();
}

std::optional<std::string> plik_katalogu(std::string_view kod) {
    const TypPrzekroju* t = znajdz_typ(kod);
    if (!t || t->rodzaj != RodzajPrzekroju::Walcowany) return std::nullopt;
    if (!t->plik.empty()) return std::string(t->plik);
    return std::string(kod) + ".WAL";
}

std::optional<std::string> plik_obrazka_typu(std::string_view kod) {
    const TypPrzekroju* t = znajdz_typ(kod);
    // Only the plate sections and the round tube have a picture file of their own; the other
    // welded codes show an image of the window ("999") or none.
    const std::string plik = "QV" + std::string(kod) + ".bmp";
    if (!t || t->rodzaj != RodzajPrzekroju::Spawany || t->rysunek != plik) return std::nullopt;
    return plik;
}

std::optional<SilyGrupy> sily_grupy(int grupa) {
    //                                        N     Mx     My     Vx     Vy     P on the web
    static constexpr std::array<SilyGrupy, 7> kGrupy{{
        {true, true, false, false, true, false},   // 1 tees
        {true, false, false, false, false, false},  // 2 angles, two-angle members
        {true, true, true, true, true, false},      // 3 channels, tubes, crosses
        {true, true, true, false, true, false},     // 4 two- and three-branch I members
        {true, true, true, true, false, false},     // 5 two-channel members
        {true, true, true, false, false, false},    // 6 four-branch and tube members
        {true, true, true, true, true, true},       // 7 I-sections and boxes
    }};
    if (grupa < 1 || grupa > 7) return std::nullopt;
    return kGrupy[static_cast<std::size_t>(grupa - 1)];
}

}  // namespace core
