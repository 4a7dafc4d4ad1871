// Kontrola_przekroju over plain inputs: the limit and proportion checks of each section type, the
// box a refusal names, the section parameters an accepted section gets, catalogue profiles from
// the list and the catalogue rows of the sections built of rolled profiles.
#include "app/section/section_validation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/section_types.h"
#include "app/section/tests/installation_limits.h"

namespace {

using section::KrokZeber;
using section::PolaPrzekroju;
using section::Przebieg;
using section::WynikKontroli;
using Stan = WynikKontroli::Stan;
using core::Slot;

const std::filesystem::path kKatalogi = std::filesystem::path(TEST_DATA_DIR) / "katalogi";

// The first profile of family 1 chosen in the picker, for the types whose profile it chooses.
void choose_profile(core::QV11& qv) {
    const core::TypPrzekroju* typ = core::find_section_type(qv.Typ_przekroju);
    if (!typ) return;
    for (core::Integer slot : {typ->profil.slot_rodziny, typ->profil.slot_rekordu})
        if (slot > 0) qv.Przekroj[static_cast<std::size_t>(slot)] = Slot::integer(1);
}

// The section `kod` of boxes 1, 2, ... as the acceptance validates it: the installation's limits,
// the picker's first profile, welding stresses ticked, battens or lacing.
WynikKontroli validated(const char* kod, const std::vector<const char*>& wymiary, bool przewiazki,
                        const support::Locale& locale) {
    core::QV11 qv;
    section_testing::installation_limits(qv);
    qv.Typ_przekroju = kod;
    choose_profile(qv);
    PolaPrzekroju pola;
    for (std::size_t i = 0; i < wymiary.size(); ++i) pola.wymiar[i + 1] = wymiary[i];
    pola.napr_spawalnicze = true;
    pola.przewiazki = przewiazki;
    return section::validate_section(qv, pola, locale, kKatalogi);
}

struct PrzypadekWalidacji {
    const char* nazwa;
    const char* kod;
    std::vector<const char*> pola;  // boxes 1, 2, ...
    Stan stan;
    int pole;  // box named by a refusal
    bool przewiazki = true;
};

class WalidacjaPrzekroju : public ::testing::TestWithParam<PrzypadekWalidacji> {};

TEST_P(WalidacjaPrzekroju, NamesTheBoxOfTheLastFailingCheck) {
    const PrzypadekWalidacji& p = GetParam();
    const WynikKontroli w = validated(p.kod, p.pola, p.przewiazki, support::Locale::point());
    EXPECT_EQ(w.stan, p.stan) << w.komunikat;
    EXPECT_EQ(w.pole, p.pole);
    if (p.stan == Stan::Odrzucony) {
        // The system's message, then the box's caption with the value typed and what it must be.
        const std::string naglowek =
            "Wymiar " + std::to_string(p.pole) + " przekracza dopuszczalny zakres\r\n";
        EXPECT_EQ(w.komunikat.substr(0, naglowek.size()), naglowek);
        const core::TypPrzekroju* typ = core::find_section_type(p.kod);
        ASSERT_NE(typ, nullptr);
        const std::string podpis(typ->pola[static_cast<std::size_t>(p.pole - 1)].podpis);
        EXPECT_EQ(w.komunikat.substr(naglowek.size(), podpis.size() + 3), podpis + " = ") << w.komunikat;
        EXPECT_EQ(w.komunikat.back(), '.');
        EXPECT_EQ(w.sygnaly, 0);
    }
}

const PrzypadekWalidacji kPrzypadki[] = {
    {"rura_w_granicach", "rura", {"200", "10"}, Stan::Przyjety, 0},
    // D = 6000 > 5000 names box 1, t = 40 > 30 then names box 2; D/t = 150 lies in [5, 200].
    {"rura_D_i_t_poza", "rura", {"6000", "40"}, Stan::Odrzucony, 2},
    // D = 6000 and t = 0.5 out of range, and D/t = 12000 > 200: box 1 again.
    {"rura_D_t_i_D_przez_t_poza", "rura", {"6000", "0.5"}, Stan::Odrzucony, 1},
    // D = t·min(20) = 10·5 = 50 and D = t·max(20) = 10·200 = 2000: both bounds pass.
    {"rura_D_przez_t_na_dolnej_granicy", "rura", {"50", "10"}, Stan::Przyjety, 0},
    {"rura_D_przez_t_na_gornej_granicy", "rura", {"2000", "10"}, Stan::Przyjety, 0},
    {"rura_D_przez_t_ponizej", "rura", {"49", "10"}, Stan::Odrzucony, 1},
    {"dtss_granice_wlacznie", "dtss", {"20", "1000", "4", "50"}, Stan::Przyjety, 0},
    {"dtss_tw_za_grube", "dtss", {"300", "200", "12", "51"}, Stan::Odrzucony, 4},
    // The bottom flange must be narrower than the top one: bf2 = bf names box 5.
    {"dtsn_bf2_rowne_bf", "dtsn", {"300", "200", "12", "8", "200", "12"}, Stan::Odrzucony, 5},
    {"dtsn_bf2_wezsze", "dtsn", {"300", "200", "12", "8", "150", "12"}, Stan::Przyjety, 0},
    // 2·tf = 120 > h = 100 names box 2 (not the tf box 3).
    {"teos_2tf_ponad_h", "teos", {"100", "200", "60", "10"}, Stan::Odrzucony, 2},
    {"teos_2tw_ponad_bf", "teos", {"300", "100", "10", "55"}, Stan::Odrzucony, 4},
    {"krz1_t_ponad_polowe_h", "krz1", {"80", "45"}, Stan::Odrzucony, 1},
    {"krz2_b_ponad_h", "krz2", {"300", "10", "400", "10"}, Stan::Odrzucony, 3},
    {"rurp_r_ponad_polowe_bf", "rurp", {"300", "60", "10", "31"}, Stan::Odrzucony, 4},
    // bf = 300 < b = 320 names box 3; (bf − b)/2 = −10 < tf names box 4 last.
    {"skrz_bf_wezsze_od_b", "skrz", {"500", "300", "10", "320", "10"}, Stan::Odrzucony, 4},
    {"krts_bf_ponad_polowe_h", "krts", {"400", "201", "10", "10"}, Stan::Odrzucony, 2},
    {"krt2_bf_ponad_b", "krt2", {"600", "400", "10", "10", "200", "10", "500", "10"}, Stan::Odrzucony, 7},
    {"cspw_h_za_niskie", "cspw", {"19", "100", "10", "10"}, Stan::Odrzucony, 1},
    // ax = 1.1·bf exactly: 1.1f·200 = 220.0000048 rounds to the float 220, which is not above ax.
    {"w2ds_ax_rowne_1_1_bf", "w2ds", {"300", "200", "12", "8", "220"}, Stan::Przyjety, 0},
    {"w3ds_ax_za_male", "w3ds", {"300", "200", "12", "8", "219"}, Stan::Odrzucony, 5},
    {"w4ru_ax_rowne_D", "w4ru", {"100", "5", "100", "150"}, Stan::Odrzucony, 3},
    {"w4kw_ay_rowne_b", "w4kw", {"100", "5", "5", "150", "100"}, Stan::Odrzucony, 5},
    {"wrur_a_za_male", "wrur", {"100", "5", "109"}, Stan::Odrzucony, 3},
    // Channels of record 1, UPN 50 (bf 38 mm): backs facing they touch at ay = 0, flanges facing at
    // ay = 2 · 38 = 76 over the backs; closer, they overlap.
    {"w2c1_plecami_styk", "w2c1", {"0"}, Stan::Przyjety, 0},
    {"w2c1_nachodza", "w2c1", {"-1"}, Stan::Odrzucony, 1},
    {"w2c2_palcami_styk", "w2c2", {"76"}, Stan::Przyjety, 0},
    {"w2c2_nachodza", "w2c2", {"75.9"}, Stan::Odrzucony, 1},
    {"w2c1_rozstaw_duzy", "w2c1", {"1e6"}, Stan::Przyjety, 0},
    {"kod_pusty", "", {}, Stan::Przyjety, 0},
    {"kod_nieznany", "xyzw", {}, Stan::Przyjety, 0},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, WalidacjaPrzekroju, ::testing::ValuesIn(kPrzypadki),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// What a refusal tells: the box by its caption, the value typed, and its range (the limits of the
// configuration) or the proportion it breaks, with the bound it comes to where it is one.
TEST(KomunikatWymiaru, NamesTheBoxAndItsRange) {
    struct Case {
        const char* kod;
        std::vector<const char*> pola;
        std::string komunikat;
    };
    const Case cases[] = {
        // Limit 3 (h of welded I-sections) [20, 5000].
        {"dtss",
         {"6000", "250", "16", "10"},
         "Wymiar 1 przekracza dopuszczalny zakres\r\nWysokość profilu h[mm] = 6 000: dopuszczalne są "
         "wartości od 20 "
         "do 5 000."},
        // The bottom flange must be narrower than the top one (and no narrower than limit 2's 10 mm).
        {"dtsn",
         {"500", "250", "16", "10", "250", "12"},
         "Wymiar 5 przekracza dopuszczalny zakres\r\nSzerokość półki dolnej bf2[mm] = 250: dopuszczalne są "
         "wartości od "
         "10 do mniej niż wymiar 2 (półka węższa od górnej)."},
        // D/t of limit 20 [5, 200]: with t = 2, D from 10 to 400.
        {"rura",
         {"500", "2"},
         "Wymiar 1 przekracza dopuszczalny zakres\r\nŚrednica D[mm] = 500: stosunek średnicy do grubości "
         "ścianki D/t "
         "musi leżeć od 5 do 200, przy tej grubości D od 10 do 400."},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        section_testing::installation_limits(qv);
        qv.Typ_przekroju = c.kod;
        PolaPrzekroju pola;
        for (std::size_t i = 0; i < c.pola.size(); ++i) pola.wymiar[i + 1] = c.pola[i];
        const WynikKontroli w = section::validate_section(qv, pola, support::Locale::point(), kKatalogi);
        EXPECT_EQ(w.komunikat, c.komunikat) << c.kod;
    }
}

// Each rule between boxes (box_rules.h) refused alone: the box it names and what it says, the factor
// of the branches' spacing written from its value in the locale's form. The channel of the
// built-up tubes is record 1, UPN 50 (bf 38 mm).
TEST(RegulyMiedzyPolami, NameTheirBoxAndSayTheRule) {
    struct Case {
        const char* nazwa;
        const char* kod;
        std::vector<const char*> pola;
        int pole;
        std::string regula;
        support::Locale locale = support::Locale::point();
    };
    const Case cases[] = {
        // tf = 40 > h / 2 = 30 names the b box (b = 50 lies between its limit's 20 and h).
        {"krz2_tf_ponad_polowe_h",
         "krz2",
         {"60", "10", "50", "40"},
         3,
         "wymiar 4 nie może przekraczać połowy wymiaru 1"},
        {"krz2_b_ponad_h",
         "krz2",
         {"300", "10", "400", "10"},
         3,
         "dopuszczalne są wartości od 20 do wymiaru 1"},
        // tw = 30 > b / 2 = 25 names the h box.
        {"krz2_tw_ponad_polowe_b",
         "krz2",
         {"300", "30", "50", "10"},
         1,
         "wymiar 2 nie może przekraczać połowy wymiaru 3"},
        {"krz1_t_ponad_polowe_h",
         "krz1",
         {"80", "45"},
         1,
         "wymiar 2 nie może przekraczać połowy tego wymiaru"},
        {"rurp_bf_ponad_h",
         "rurp",
         {"100", "200", "5", "5"},
         2,
         "dopuszczalne są wartości od 20 do wymiaru 1"},
        // t = 35 > bf / 2 = 30 (the radius then fails too, named before it).
        {"rurp_t_ponad_polowe_bf", "rurp", {"300", "60", "35", "5"}, 3, "nie więcej niż połowa wymiaru 2"},
        {"teos_2tf_ponad_h",
         "teos",
         {"100", "200", "60", "10"},
         2,
         "wymiar 3 nie może przekraczać połowy wymiaru 1"},
        {"teos_2tw_ponad_bf", "teos", {"300", "100", "10", "55"}, 4, "nie więcej niż połowa wymiaru 2"},
        // (b - bf) / 2 = 5 < t = 10.
        {"skrz_t_ponad_polowe_roznicy",
         "skrz",
         {"500", "300", "10", "290", "10"},
         4,
         "wymiar 3 nie może przekraczać połowy różnicy wymiarów 2 i 4"},
        {"krts_bf_ponad_polowe_h", "krts", {"400", "201", "10", "10"}, 2, "nie więcej niż połowa wymiaru 1"},
        {"krt2_bf_ponad_b",
         "krt2",
         {"600", "400", "10", "10", "200", "10", "500", "10"},
         7,
         "nie więcej niż wymiar 2"},
        {"krt2_hf_ponad_h",
         "krt2",
         {"600", "400", "10", "10", "700", "10", "300", "10"},
         5,
         "nie więcej niż wymiar 1"},
        // t = 35 > b / 2 = 30 (the radius then fails too, named before it).
        {"w4kw_t_ponad_polowe_b",
         "w4kw",
         {"60", "35", "5", "100", "100"},
         2,
         "nie więcej niż połowa wymiaru 1"},
        // 1.1 · 200 = 220 and 1.1 · 100 = 110.
        {"w2ds_ax_ponizej_1_1_bf", "w2ds", {"300", "200", "12", "8", "219"}, 5, "co najmniej 1.1 wymiaru 2"},
        {"w2ds_przecinek",
         "w2ds",
         {"300", "200", "12", "8", "219"},
         5,
         "co najmniej 1,1 wymiaru 2",
         support::Locale::comma()},
        {"wrur_a_ponizej_1_1_D", "wrur", {"100", "5", "109"}, 3, "co najmniej 1.1 wymiaru 1"},
        // b = 200 > bo + 10 t = 150; b = 100 < bo - 2 bf = 200 - 76 = 124.
        {"skcw_b_ponad_bo_i_10t",
         "skcw",
         {"100", "200", "5"},
         2,
         "nie więcej niż wymiar 1 i dziesięć grubości blachy (wymiar 3)"},
        {"skcw_b_ponizej_bo_bez_polek",
         "skcw",
         {"200", "100", "5"},
         2,
         "nie mniej niż wymiar 1 bez dwóch szerokości półek profilu"},
        // b = 50 < bo = 100; b = 300 > bo + 2 bf + 10 t = 100 + 76 + 50 = 226.
        {"skcz_b_ponizej_bo", "skcz", {"100", "50", "5"}, 2, "nie mniej niż wymiar 1"},
        {"skcz_b_ponad_bo_polki_i_10t",
         "skcz",
         {"100", "300", "5"},
         2,
         "nie więcej niż wymiar 1, dwie szerokości półek profilu i dziesięć grubości blachy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        const WynikKontroli w = validated(c.kod, c.pola, true, c.locale);
        EXPECT_EQ(w.stan, Stan::Odrzucony);
        EXPECT_EQ(w.pole, c.pole);
        const std::string koniec = ": " + c.regula + ".";
        ASSERT_GE(w.komunikat.size(), koniec.size()) << w.komunikat;
        EXPECT_EQ(w.komunikat.substr(w.komunikat.size() - koniec.size()), koniec) << w.komunikat;
    }
}

class KontrolaPrzekroju : public ::testing::Test {
protected:
    KontrolaPrzekroju() { section_testing::installation_limits(qv); }
    WynikKontroli validate(const char* kod, std::vector<const char*> wymiary, bool spawalnicze = true,
                           Przebieg przebieg = Przebieg::Akceptacja) {
        qv.Typ_przekroju = kod;
        for (std::size_t i = 0; i < wymiary.size(); ++i) pola.wymiar[i + 1] = wymiary[i];
        pola.napr_spawalnicze = spawalnicze;
        return section::validate_section(qv, pola, locale, program_dir, przebieg);
    }
    core::QV11 qv;
    PolaPrzekroju pola;
    support::Locale locale = support::Locale::point();
    std::filesystem::path program_dir = kKatalogi;
};

TEST_F(KontrolaPrzekroju, AcceptedTubeStoresCentimetresAndItsKind) {
    qv.Nazwa_profilu = "IPE 200";
    const WynikKontroli w = validate("rura", {"219.1", "6.3"}, false);
    ASSERT_TRUE(w.accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(23));  // 23 − W, W = 0 without welding stresses
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[3].value()), 21.91f);  // 219.1 mm
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[4].value()), 0.63f);
    EXPECT_EQ(qv.Przekroj[3].kind(), Slot::Kind::Real);
    EXPECT_EQ(qv.Nazwa_profilu, "");
    EXPECT_EQ(w.zebra, KrokZeber::Brak);
}

TEST_F(KontrolaPrzekroju, RefusedSectionWritesNoSlotButTheEarlyKindNumber) {
    qv.Przekroj[2] = Slot::integer(99);
    qv.Przekroj[3] = Slot::integer(7);
    EXPECT_EQ(validate("dtss", {"300", "2000", "12", "8"}).pole, 2);
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(99));
    EXPECT_EQ(qv.Przekroj[3], Slot::integer(7));
    // krz2 writes its kind number 32 − W before it reads its boxes.
    EXPECT_EQ(validate("krz2", {"300", "10", "400", "10"}).stan, Stan::Odrzucony);
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(12));
    EXPECT_EQ(qv.Przekroj[3], Slot::integer(7));
}

TEST_F(KontrolaPrzekroju, WeldedGirderAndItsRibStep) {
    WynikKontroli w = validate("dtss", {"300", "200", "12", "8"});
    ASSERT_TRUE(w.accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(1));  // 21 − 20 with welding stresses
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[5].value()), 1.2f);
    EXPECT_EQ(w.zebra, KrokZeber::Odslon);
    w = validate("dtss", {"300", "200", "12", "8"}, true, Przebieg::Sprawdzenie);
    EXPECT_EQ(w.zebra, KrokZeber::Pokaz);
    // dtsn and teos always carry their numbers 22 and 26.
    EXPECT_TRUE(validate("dtsn", {"300", "200", "12", "8", "150", "12"}).accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(22));
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[8].value()), 1.2f);
}

TEST_F(KontrolaPrzekroju, CrossOfTwoTeesKeepsItsLastTwoDimensionsInSlots15And16) {
    ASSERT_TRUE(validate("krt2", {"600", "400", "12", "14", "200", "16", "300", "18"}).accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(11));
    const float cm[] = {0, 0, 0, 60, 30, 1.6f, 1.2f, 40, 20};  // h, bf, tf1, tw1, b, hf in slots 3..8
    for (int k = 3; k <= 8; ++k) EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[k].value()), cm[k]) << k;
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[15].value()), 1.4f);  // tw2
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[16].value()), 1.8f);  // tf2
}

TEST_F(KontrolaPrzekroju, TextThatIsNoNumberIsAnErrorForTheCallersTrap) {
    const WynikKontroli w = validate("dtss", {"300", "2x0", "12", "8"});
    EXPECT_EQ(w.stan, Stan::Blad);
    EXPECT_EQ(w.numer_bledu, 13);
    // The message names the box, by its number and caption, and what was typed.
    EXPECT_EQ(
        w.komunikat,
        "Podany ciąg znaków nie tworzy liczby\r\nW polu wymiaru 2 (Szerokość półki bf[mm]) wpisano „2x0”.");
    const WynikKontroli pusty = validate("rura", {"", "5"});
    EXPECT_EQ(pusty.numer_bledu, 13);
    EXPECT_EQ(pusty.komunikat,
              "Podany ciąg znaków nie tworzy liczby\r\nPole wymiaru 1 (Średnica D[mm]) jest puste.");
    const WynikKontroli duzy = validate("rura", {"200", "1e60"});  // beyond single precision
    EXPECT_EQ(duzy.numer_bledu, 13);
    EXPECT_EQ(
        duzy.komunikat,
        "Podany ciąg znaków nie tworzy liczby\r\nW polu wymiaru 2 (Grubość ścianki t[mm]) wpisano „1e60”.");
}

TEST_F(KontrolaPrzekroju, DecimalCommaAndPointBothRead) {
    locale = support::Locale::comma();
    ASSERT_TRUE(validate("rura", {"219,1", "6.3"}).accepted());
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[3].value()), 21.91f);
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[4].value()), 0.63f);
}

TEST_F(KontrolaPrzekroju, MultiBranchMembersTakeTheBracingFromTheOptions) {
    pola.przewiazki = false;            // lacing
    qv.Przekroj[3] = Slot::integer(1);  // the picker's angle (w2k3) and channel family (w2c1)
    qv.Przekroj[4] = Slot::integer(1);  // the channel (w2c1)
    // The angle's row (L 50x30x4: its 50 mm legs inward meet at 100 mm) from the shipped catalogue.
    program_dir = std::filesystem::path(SOURCE_ROOT) / "data" / "catalogues";
    ASSERT_TRUE(validate("w2k3", {"150"}).accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(18));
    EXPECT_EQ(qv.Rodzaj_stezen, 1);
    EXPECT_EQ(qv.Przekroj[9], Slot::real(150));  // spacings stay in mm
    EXPECT_EQ(qv.Przekroj[10], Slot::integer(0));

    pola.przewiazki = true;
    ASSERT_TRUE(validate("w2c1", {"80"}).accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(5));
    EXPECT_EQ(qv.Rodzaj_stezen, 0);
    EXPECT_EQ(qv.Przekroj[9], Slot::integer(0));
    EXPECT_EQ(qv.Przekroj[10], Slot::real(80));

    ASSERT_TRUE(validate("w2ds", {"300", "200", "12", "8", "400"}, false).accepted());
    EXPECT_EQ(qv.Przekroj[3], Slot::real(0.1));    // welded branches
    EXPECT_EQ(qv.Przekroj[4], Slot::integer(21));  // 21 − W, W = 0
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[5].value()), 30.0f);
}

TEST_F(KontrolaPrzekroju, ThreeTubeMemberKeepsTheLacingItsMenuSet) {
    qv.Przekroj[2] = Slot::integer(11);
    qv.Rodzaj_stezen = 1;
    pola.przewiazki = true;
    ASSERT_TRUE(validate("wrur", {"100", "5", "200"}).accepted());
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(11));
    EXPECT_EQ(qv.Rodzaj_stezen, 1);
    EXPECT_EQ(qv.Przekroj[3], Slot::integer(3));  // 23 − W
    EXPECT_EQ(qv.Przekroj[9], Slot::real(200));
}

// ---- Catalogue profiles ----

TEST(KontrolaWejscia, EmptyListTextOfARolledSectionIsRefusedWithTwoBeeps) {
    core::QV11 qv;
    qv.Typ_przekroju = "dheb";
    qv.Przekroj[1] = Slot::integer(1);
    WynikKontroli w = section::validate_entry(qv, "");
    EXPECT_EQ(w.stan, Stan::Odrzucony);
    EXPECT_EQ(w.komunikat, "Musisz wybrać profil!");
    EXPECT_EQ(w.sygnaly, 2);
    EXPECT_TRUE(section::validate_entry(qv, " HEB 100").accepted());
    qv.Typ_przekroju = "dtss";
    qv.Przekroj[1] = Slot::integer(2);
    EXPECT_TRUE(section::validate_entry(qv, "").accepted());
}

// No section type chosen (a start with no section to restore, or a code no type has): refused
// before anything is written, whatever the slots and the list hold.
TEST(KontrolaWejscia, NoSectionTypeChosenIsRefused) {
    for (const char* kod : {"", "xyz"}) {
        SCOPED_TRACE(kod);
        core::QV11 qv;
        qv.Typ_przekroju = kod;
        for (const int rodzaj : {0, 1, 2}) {
            qv.Przekroj[1] = Slot::integer(rodzaj);
            const WynikKontroli w = section::validate_entry(qv, " HEB 100");
            EXPECT_EQ(w.stan, Stan::Odrzucony);
            EXPECT_EQ(w.komunikat, "Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)");
            EXPECT_EQ(w.sygnaly, 0);
        }
    }
}

// The slots a family item of the menus leaves for HP: kind 1, I-section, family 9 (DHin.WAL).
void hp_family(core::QV11& qv) {
    qv.Przekroj[1] = Slot::integer(1);
    qv.Przekroj[2] = Slot::integer(1);
    qv.Przekroj[3] = Slot::integer(9);
}

TEST_F(KontrolaPrzekroju, ProfileTakenFromTheList) {
    hp_family(qv);
    qv.Poczatki_rodzin[7] = 20;
    pola.lista = {"HP 200x43", "HP 200x53", "HP 220x57"};
    pola.tekst_listy = pola.lista[1];
    pola.wybrana = 1;
    const WynikKontroli w = validate("dthp", {});
    ASSERT_TRUE(w.accepted());
    EXPECT_EQ(qv.Przekroj[4], Slot::integer(22));  // position 1 + 1 + start 20
    EXPECT_EQ(qv.Nazwa_profilu, "HP 200x53");
    EXPECT_EQ(qv.Profil_wybrany, core::kTak);
    EXPECT_EQ(w.zebra, KrokZeber::Odslon);
}

// The profile is the entry the list's text names, blanks and letter case aside, the entry the
// list shows as chosen first: a typed name counts as the entry it spells, and a text that names no
// entry is refused whatever entry or record an earlier choice left (record 23, "HP 220x57", kept).
TEST_F(KontrolaPrzekroju, TheProfileIsTheEntryTheListTextNames) {
    struct Case {
        const char* name;
        const char* tekst;
        int wybrana;
        long rekord;  // 0: refused
        const char* nazwa;
    };
    const Case cases[] = {
        {"ChosenEntry", "HP 200x53", 1, 22, "HP 200x53"},
        {"RestoredEntryShownNotChosen", "HP 220x57", -1, 23, "HP 220x57"},
        {"TypedWithoutTheBlank", "HP220x57", -1, 23, "HP 220x57"},
        {"TypedInOtherCaseWithMoreBlanks", " hp  200X43 ", -1, 21, "HP 200x43"},
        {"TypedOverAnotherChoice", "HP 200x43", 2, 21, "HP 200x43"},
        {"NameOfNoEntryAfterAChoice", "HP 220", 2, 0, ""},
        {"NameOfNoEntry", "HP 999", -1, 0, ""},
        {"BlanksAlone", "   ", -1, 0, ""},
    };
    hp_family(qv);
    qv.Poczatki_rodzin[7] = 20;
    pola.lista = {"HP 200x43", "HP 200x53", "HP 220x57"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qv.Profil_wybrany = core::kTak;
        qv.Przekroj[4] = Slot::integer(23);
        qv.Nazwa_profilu.clear();
        pola.tekst_listy = c.tekst;
        pola.wybrana = c.wybrana;
        const WynikKontroli w = validate("dthp", {});
        if (c.rekord == 0) {
            EXPECT_EQ(w.komunikat, "Musisz wybrać profil!");
            EXPECT_EQ(qv.Przekroj[4], Slot::integer(23));
            EXPECT_EQ(w.pozycja_listy, -1);
        } else {
            ASSERT_TRUE(w.accepted());
            EXPECT_EQ(qv.Przekroj[4], Slot::integer(c.rekord));  // position + 1 + start 20
            EXPECT_EQ(w.pozycja_listy, c.rekord - 21);
        }
        EXPECT_EQ(qv.Nazwa_profilu, c.nazwa);
    }
}

// "&Przekrój" clears slots 1 to 14 and keeps the type code; a code left from an earlier choice
// must not send its profile with the slots of another menu (the engines open the catalogue by
// slots 2 and 3).
TEST_F(KontrolaPrzekroju, RolledCodeWhoseFamilyTheSlotsDoNotNameIsRefused) {
    pola.lista = {"HP 200x43", "HP 200x53"};
    pola.tekst_listy = pola.lista[0];
    pola.wybrana = 0;
    qv.Przekroj[4] = Slot::integer(5);
    struct PrzypadekWalidacji {
        const char* nazwa;
        double s1, s2, s3;
    };
    for (const PrzypadekWalidacji& p : {PrzypadekWalidacji{"welded menu opened", 2, 0, 0},
                                        PrzypadekWalidacji{"no family item chosen", 1, 1, 0},
                                        PrzypadekWalidacji{"channel shape", 1, 2, 9}}) {
        qv.Przekroj[1] = Slot::integer(static_cast<long>(p.s1));
        qv.Przekroj[2] = Slot::integer(static_cast<long>(p.s2));
        qv.Przekroj[3] = Slot::integer(static_cast<long>(p.s3));
        const WynikKontroli w = validate("dthp", {});
        EXPECT_EQ(w.komunikat, "Musisz wybrać profil!") << p.nazwa;
        EXPECT_EQ(qv.Przekroj[4], Slot::integer(5)) << p.nazwa;
    }
    // HEB is family 4 and HEA family 5 of the I-sections; channels of Cnor.WAL are family 1.
    pola.lista = {" HEB 100"};
    pola.tekst_listy = pola.lista[0];
    qv.Przekroj[1] = Slot::integer(1);
    qv.Przekroj[2] = Slot::integer(1);
    qv.Przekroj[3] = Slot::integer(4);
    EXPECT_TRUE(validate("dheb", {}).accepted());
    EXPECT_FALSE(validate("dhea", {}).accepted());
    qv.Przekroj[2] = Slot::integer(2);
    qv.Przekroj[3] = Slot::integer(1);
    EXPECT_TRUE(validate("cAST", {}).accepted());
}

TEST_F(KontrolaPrzekroju, NoProfileChosenIsRefusedWithoutABeep) {
    pola.lista = {" HEB 100"};
    pola.tekst_listy = "HEB";
    const WynikKontroli w = validate("dheb", {});
    EXPECT_EQ(w.stan, Stan::Odrzucony);
    EXPECT_EQ(w.komunikat, "Musisz wybrać profil!");
    EXPECT_EQ(w.sygnaly, 0);
}

// ---- Sections of rolled profiles and plates ----

TEST_F(KontrolaPrzekroju, ChannelTubeReadsTheChannelRow) {
    qv.Przekroj[3] = Slot::integer(1);  // cnor
    qv.Przekroj[4] = Slot::integer(4);  // UPN 100: h 100, bf 50 mm, e 15.507 mm
    qv.Nazwa_profilu = "C100";
    // bo 200, b 250, t 10: b ≤ bo + 10t = 300; bo − 2bf = 100 ≤ b; 2bf = 100 < bo.
    const WynikKontroli w = validate("skcw", {"200", "250", "10"});
    ASSERT_TRUE(w.accepted()) << w.komunikat;
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(13));  // 33 − 20
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[5].value()), 20.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[7].value()), 1.0f);
    EXPECT_FLOAT_EQ(qv.Wym_b, 50.0f);     // flange width in mm
    EXPECT_FLOAT_EQ(qv.Wym_h, 10.0f);     // the rest of the row as the file holds it, cm
    EXPECT_FLOAT_EQ(qv.Wym_r1, 1.5507f);  // thirteenth number of the channel row
    EXPECT_EQ(qv.Nazwa_profilu, "C100");
    EXPECT_EQ(w.zebra, KrokZeber::Brak);

    // bo 90: 2·bf = 100 ≥ bo names box 1.
    EXPECT_EQ(validate("skcw", {"90", "120", "10"}).pole, 1);
    // In the check run the ribs are asked for; the channel's name stays for the caption and the
    // report.
    const WynikKontroli run = validate("skcw", {"200", "250", "10"}, true, Przebieg::Sprawdzenie);
    EXPECT_EQ(run.zebra, KrokZeber::Pokaz);
    EXPECT_EQ(qv.Nazwa_profilu, "C100");
}

TEST_F(KontrolaPrzekroju, SecondChannelTubeNamesBox2ForEveryFinding) {
    qv.Przekroj[3] = Slot::integer(1);
    qv.Przekroj[4] = Slot::integer(4);
    EXPECT_EQ(validate("skcz", {"200", "250", "60"}).pole, 2);  // plate thickness 60 > 50
    // b 400 > bo 200 + 2·50 + 10·10 = 400? no; 401 is.
    EXPECT_TRUE(validate("skcz", {"200", "400", "10"}).accepted());
    EXPECT_EQ(validate("skcz", {"200", "401", "10"}).pole, 2);
}

TEST_F(KontrolaPrzekroju, TubeOfTwoISectionsKeepsItsDimensionsAndAsksForRibs) {
    qv.Przekroj[3] = Slot::integer(4);  // dheb
    qv.Przekroj[4] = Slot::integer(2);  // HEB 120, bf 120 mm
    qv.Nazwa_profilu = " HEB 120";
    // bo 300, b 400, t 10: b ≤ bo + bf + 10t = 520 and bo − bf = 180 ≤ b.
    const WynikKontroli w = validate("skdw", {"300", "400", "10"});
    ASSERT_TRUE(w.accepted()) << w.komunikat;
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(15));
    EXPECT_EQ(qv.Nazwa_profilu, " HEB 120");  // kept: the caption and the report name it
    EXPECT_FLOAT_EQ(qv.Wymiary[8], 300);
    EXPECT_FLOAT_EQ(qv.Wymiary[2], 400);
    EXPECT_FLOAT_EQ(qv.Wymiary[3], 10);
    EXPECT_FLOAT_EQ(qv.Wym_b, 120);
    EXPECT_EQ(w.zebra, KrokZeber::Pokaz);
    EXPECT_EQ(validate("skdw", {"300", "521", "10"}).pole, 3);
}

TEST_F(KontrolaPrzekroju, MissingCatalogueRowIsAnErrorNamingTheFile) {
    qv.Przekroj[3] = Slot::integer(4);
    qv.Przekroj[4] = Slot::integer(7);  // the fixture holds three HEB rows
    const WynikKontroli w = validate("skdw", {"300", "400", "10"});
    EXPECT_EQ(w.stan, Stan::Blad);
    EXPECT_NE(w.komunikat.find("DHEB.WAL"), std::string::npos) << w.komunikat;
    EXPECT_EQ(qv.Przekroj[2], Slot::integer(15));  // the kind number was written first

    qv.Przekroj[3] = Slot::integer(3);  // dipe: no such file in the fixture
    qv.Przekroj[4] = Slot::integer(1);
    const WynikKontroli brak = validate("skdw", {"300", "400", "10"});
    EXPECT_EQ(brak.stan, Stan::Blad);
    EXPECT_NE(brak.komunikat.find("DIPE.WAL"), std::string::npos) << brak.komunikat;
}

}  // namespace
