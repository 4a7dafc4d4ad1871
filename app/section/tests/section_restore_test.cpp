// The restore of the kept section as data, over the catalogues of the build's program folder.
// Expected designations are the catalogue rows' own (EN 10365 HEA, HEC and HD, BS 4-1 UB, ASTM
// A6 channels, EN 10056-1 angles): the prefix and the last n characters of the row.
#include "app/section/section_restore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/core/katalog.h"
#include "app/core/section_types.h"
#include "app/section/force_text.h"
#include "support/tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using section::PlanOdtworzenia;
using Zrodlo = section::ObrazekOdtworzenia::Zrodlo;

// Fills a QV11 with a kept section and asks restore_plan how the window would show it, reading the
// catalogues of PROGRAM_DIR. Poczatki_rodzin must be loaded first.
class Odtworzenie : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test here, so no case runs on an empty family index.
        auto p = core::read_catalogue_index(fs::path(PROGRAM_DIR));
        ASSERT_TRUE(p) << "the program folder lacks Katalog.WAL";
        qv_.Poczatki_rodzin = *p;
    }
    // A kept section: the type code and slots 1, 2, ... as given.
    void kept_section(const char* kod, std::initializer_list<double> sloty) {
        qv_.Typ_przekroju = kod;
        int i = 1;
        for (double v : sloty) {
            // Whole values become integer slots and others real slots. {1, 4, 1, 1} gives
            // integers, while 3.4 or 0.8 give reals.
            const bool cala = v == std::trunc(v);
            qv_.Przekroj[static_cast<std::size_t>(i++)] =
                cala ? core::Slot::integer(static_cast<long>(v)) : core::Slot::real(v);
        }
    }
    // kept_section does not clear higher slots, so a slot set here stays across later kept_section
    // calls in the same test.
    void slot(int i, double v) { qv_.Przekroj[static_cast<std::size_t>(i)] = core::Slot::real(v); }
    PlanOdtworzenia plan_of(support::Locale locale = support::Locale::point()) {
        auto w = section::restore_plan(qv_, PROGRAM_DIR, locale);
        // On failure the failure text is printed and an empty plan is returned, so the test can go
        // on.
        EXPECT_TRUE(w) << (w ? "" : w.failure().text);
        return w ? w.value() : PlanOdtworzenia{};
    }
    // Returns an empty string if the restore succeeds. The folder argument lets a test point at a
    // folder without catalogues.
    std::string failure_text(const fs::path& folder = PROGRAM_DIR) {
        auto w = section::restore_plan(qv_, folder, support::Locale::point());
        EXPECT_FALSE(w);
        return w ? std::string() : w.failure().text;
    }
    // Searches by miejsce, not by index in pola, because pola is checked for size rather than
    // assumed to hold every place. "(none)" makes an absent box visible in the failure.
    std::string box_text(const PlanOdtworzenia& p, int miejsce) {
        for (const auto& f : p.pola)
            if (f.miejsce == miejsce) return f.tekst;
        return "(none)";
    }

    core::QV11 qv_;
};

// ---- Rolled sections ----

struct Walcowany {
    const char* nazwa;
    const char* kod;
    // Absolute record: the family start from Poczatki_rodzin plus the row within the family, as
    // the table writes it (12 + 3).
    double rekord;
    const char* etykieta;
    // Zero-based index into lista_profili, which equals the record less one less the family start:
    // 15 − 1 − 12 = 2 for HEC 140.
    int pozycja;
    const char* wpis;  // the entry at that position
    int pomoc;         // 0: no help context
    // Expected value of the plan's zebra flag. It is true for the I-section families in the table
    // and false for channels and angles.
    bool zebra;
};

class OdtworzenieWalcowanych : public Odtworzenie, public ::testing::WithParamInterface<Walcowany> {};

// Poczatki_rodzin of the shipped Katalog.WAL: 1 HEC 12, 3 UB 49, 7 HP 120, 8 HD 149, 9 ASTM
// channels 18, 10 ASTM angles 42, 11 DIN/EN angles 55.
const Walcowany kWalcowane[] = {
    {"FirstHEA", "dhea", 1, "Dwuteownik HEA", 0, "HEA 100", 2200, true},
    {"HEC140", "dhec", 12 + 3, "Dwuteownik HEC", 2, "HEC 140", 0, true},
    {"FirstHD", "dthd", 149 + 1, "Dwuteownik HD", 0, "HD260x54.1", 2460, true},
    {"IPE200", "dipe", 7, "Dwuteownik IPE", 6, "IPE200", 2300, true},
    // 19 characters of the row, as the restore lists this family (the menu takes 17 after "C").
    {"FirstAstmChannel", "cAST", 18 + 1, "Ceownik ASTM lub JIS", 0, "8            C4x5.4", 2600, false},
    {"FirstAstmAngle", "kroA", 42 + 1, "Kątownik równor. ASTM", 0, "L   51x51x6.4", 2400, false},
    {"FirstDinAngle", "kroB", 55 + 1, "Kątownik równor. DIN/EN", 0, "L   20x20x3", 2400, false},
    {"EqualAngle45", "krow", 3, "Kątownik równor. PN/DIN/EN", 2, "L   45x45x5", 2400, false},
};

TEST_P(OdtworzenieWalcowanych, ListsTheFamilyAndSelectsTheKeptProfile) {
    const Walcowany& c = GetParam();
    // Shape and family come from the type's own catalogue entry, so each case only gives the
    // record. The result is dereferenced unchecked, so every kod in the table must be a known
    // type.
    const core::KatalogTypu& k = core::find_section_type(c.kod)->katalog;  // shape and family number
    // The slots hold, in order: kind 1, shape, family and record.
    kept_section(c.kod, {1, static_cast<double>(k.ksztalt), static_cast<double>(k.rodzina), c.rekord});
    const PlanOdtworzenia p = plan_of();
    ASSERT_TRUE(p.etykieta_rodziny);
    EXPECT_EQ(*p.etykieta_rodziny, c.etykieta);
    ASSERT_EQ(p.pozycja_profilu, c.pozycja);
    // The entry is the catalogue row's prefix plus its last characters, spaced exactly as the file
    // holds them.
    EXPECT_EQ(p.lista_profili[static_cast<std::size_t>(c.pozycja)], c.wpis);
    EXPECT_EQ(p.pomoc.value_or(0), c.pomoc);
    EXPECT_EQ(p.zebra, c.zebra);
    // A rolled restore fills no dimension boxes, names no separate profile and leaves stale_rurowe
    // unset.
    EXPECT_TRUE(p.pola.empty());
    EXPECT_FALSE(p.nazwa_profilu);
    EXPECT_FALSE(p.stale_rurowe);
}

INSTANTIATE_TEST_SUITE_P(Cases, OdtworzenieWalcowanych, ::testing::ValuesIn(kWalcowane),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Odtworzenie, EqualAnglesAreListedWholeFromTheCombinedFile) {
    kept_section("krow", {1, 4, 1, 1});
    // krow lists the combined file: 42 + 13 + 18 = 73 entries. kroA, at record 43 (the first after
    // the 42 PN/DIN/EN rows), lists only its 13.
    EXPECT_EQ(plan_of().lista_profili.size(), 73u);  // 42 PN/DIN/EN, 13 ASTM and 18 DIN/EN angles
    kept_section("kroA", {1, 4, 1, 43});
    EXPECT_EQ(plan_of().lista_profili.size(), 13u);
}

// ---- Welded sections and tubes ----

TEST_F(Odtworzenie, TubeShowsItsDimensionsInMillimetres) {
    // Slot 3 holds 20, which keeps napr_spawalnicze on. D and t are kept in cm, so 20 and 0.8 show
    // as 200 and 8 mm.
    kept_section("rura", {2, 3, 20, 0.8});
    const PlanOdtworzenia p = plan_of();
    ASSERT_EQ(p.pola.size(), 2u);
    EXPECT_EQ(p.pola[0].podpis, "Średnica D[mm]");
    EXPECT_EQ(p.pola[0].tekst, "200");
    EXPECT_EQ(p.pola[1].podpis, "Grubość ścianki t[mm]");
    EXPECT_EQ(p.pola[1].tekst, "8");
    EXPECT_EQ(p.obrazek_typu.zrodlo, Zrodlo::Plik);
    EXPECT_EQ(p.obrazek_typu.plik, "QVrura.bmp");
    EXPECT_EQ(p.napr_spawalnicze, true);  // welded kind 3 (20 or less)
    EXPECT_TRUE(p.stale_rurowe);
    EXPECT_EQ(p.pomoc, 1100);
}

TEST_F(Odtworzenie, DimensionsUseTheLocalesSeparator) {
    // A box shows the cm value times ten, with the locale's separator: 0.85 becomes 8,5 or 8.5.
    kept_section("rura", {2, 23, 20, 0.85});
    EXPECT_EQ(box_text(plan_of(support::Locale::comma()), 1), "8,5");
    EXPECT_EQ(box_text(plan_of(support::Locale::point()), 1), "8.5");
    EXPECT_EQ(plan_of().napr_spawalnicze, false);  // kind 23: without welding stresses
    slot(4, 0.07);                                 // 0.7 mm, not 0.7000000000000001
    EXPECT_EQ(box_text(plan_of(), 1), "0.7");
}

// A welded I handed over in mm (500, 250, 16, 10) is kept in cm as Singles (1.6f is
// 1.60000002384185791 widened): the boxes show what was handed over, never 16.0000002384186.
TEST_F(Odtworzenie, HandedOverDimensionsShowAsHandedOver) {
    kept_section("dtss", {2, 21, 50, 25, 1.6f, 1.0f});
    const char* pokazane[] = {"500", "250", "16", "10"};
    // Box k shows slot k + 3 times ten: 50, 25, 1.6 and 1.0 become 500, 250, 16 and 10.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(box_text(plan_of(), k), pokazane[k]) << k;
}

TEST_F(Odtworzenie, CrossOfTwoTeesTakesItsOwnSlotOrder) {
    kept_section("krt2", {2, 11, 40, 20, 1.6, 1.0, 30, 15});
    slot(15, 1.2);
    slot(16, 1.8);
    const PlanOdtworzenia p = plan_of();
    // Boxes map to slots 3, 7, 6, 15, 8, 5, 4 and 16, so 1.2 and 1.8 from slots 15 and 16 land in
    // boxes 3 and 7.
    const std::pair<int, const char*> oczekiwane[] = {{0, "400"}, {1, "300"}, {2, "10"},  {3, "12"},
                                                      {4, "150"}, {5, "16"},  {6, "200"}, {7, "18"}};
    for (const auto& [miejsce, tekst] : oczekiwane) EXPECT_EQ(box_text(p, miejsce), tekst) << miejsce;
    EXPECT_TRUE(p.fokus_pola);
    EXPECT_EQ(p.pomoc, 3100);
}

TEST_F(Odtworzenie, WeldingStressesAreHiddenForThreeTypes) {
    // Each code comes with type number 22, 24 or 26 in slot 3, and each restore leaves
    // napr_spawalnicze false.
    for (const auto& [kod, numer] : {std::pair{"dtsn", 22}, std::pair{"krz1", 24}, std::pair{"teos", 26}}) {
        kept_section(kod, {2, static_cast<double>(numer), 40, 20, 1, 1, 20, 1});
        EXPECT_FALSE(plan_of().napr_spawalnicze) << kod;
    }
    kept_section("teos", {2, 26, 40, 20, 1, 1});
    EXPECT_FALSE(plan_of().pomoc);  // the welded tee names no help context
    kept_section("dtss", {2, 1, 40, 20, 1, 1});
    EXPECT_TRUE(plan_of().zebra);
}

TEST_F(Odtworzenie, SectionWeldedFromChannelsNamesTheKeptChannel) {
    // Slot 4 is the channel's record, the second row after the ASTM/JIS family start of 18. The
    // name is that row as the list shows it.
    kept_section("sksc", {2, 8, 1, 18 + 2});  // the second ASTM/JIS channel
    const PlanOdtworzenia p = plan_of();
    EXPECT_EQ(p.nazwa_profilu, "C           C5x6.7");
    EXPECT_EQ(p.przycisk, 6);
    // The picture goes on button 6 from the grey image list, index 7, and no type picture is set.
    EXPECT_EQ(p.obrazek_przycisku.zrodlo, Zrodlo::imlSzare);
    EXPECT_EQ(p.obrazek_przycisku.indeks, 7);
    EXPECT_EQ(p.obrazek_typu.zrodlo, Zrodlo::Brak);
    EXPECT_TRUE(p.pola.empty());
}

TEST_F(Odtworzenie, CrossOfRolledTeesNamesTheKeptUniversalBeam) {
    // 49 + 1 is the first row after the UB start of 49, so the kept beam is named BS178x102x19 on
    // button 7.
    kept_section("krtw", {2, 9, 9, 49 + 1});
    const PlanOdtworzenia p = plan_of();
    EXPECT_EQ(p.nazwa_profilu, "BS178x102x19");
    EXPECT_EQ(p.przycisk, 7);
    EXPECT_EQ(p.pomoc, 3100);
}

// ---- Multi-branch members ----

TEST_F(Odtworzenie, AngleMembersChooseTheBracingAndTheAngleFamily) {
    struct Przypadek {
        const char* kod;
        double uklad;
        bool przewiazki;
        const char* katownik;
    };
    const Przypadek przypadki[] = {
        {"w2k4", 19, true, "L   45x45x5"},   // battens, equal legs
        {"w2k4", 20, false, "L   45x45x5"},  // lacing, equal legs
        {"w2k2", 16, false, "L   50x30x5"},  // unequal legs
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(std::string(c.kod) + " " + std::to_string(c.uklad));
        // Slot 2 is the arrangement (19 battens, 20 lacing, 16 unequal legs) and slot 3 the angle
        // row. Row 3 is L 45x45x5 and row 2 is L 50x30x5.
        kept_section(c.kod, {3.4, c.uklad, c.kod == std::string("w2k2") ? 2.0 : 3.0});
        // Slot 9 is the branch spacing. Unlike the cm dimensions, it is shown without scaling.
        slot(9, 300);
        const PlanOdtworzenia p = plan_of();
        ASSERT_TRUE(p.stezenia);
        EXPECT_EQ(p.stezenia->przewiazki, c.przewiazki);
        EXPECT_TRUE(p.stezenia->przewiazki_dostepne && p.stezenia->skratowanie_dostepne);
        EXPECT_EQ(p.nazwa_profilu, c.katownik);
        EXPECT_EQ(box_text(p, 0), "300");  // the branch spacing as kept, in mm
        EXPECT_EQ(p.pomoc, 3300);
    }
    kept_section("w2k4", {3.4, 19, 3});
    // Arrangement 19 with angle row 3 picks the type picture Gwk003.bmp.
    EXPECT_EQ(plan_of().obrazek_typu.plik, "Gwk003.bmp");
}

TEST_F(Odtworzenie, TwoAngleMemberWithBattensOnly) {
    // Arrangement 12 gives battens with lacing unavailable, and the picture goes on button 7
    // instead of the type picture.
    kept_section("w2k7", {3.4, 12, 1, 1});
    const PlanOdtworzenia p = plan_of();
    ASSERT_TRUE(p.stezenia);
    EXPECT_TRUE(p.stezenia->przewiazki);
    EXPECT_FALSE(p.stezenia->skratowanie_dostepne);
    EXPECT_EQ(p.nazwa_profilu, "L   40x40x4");
    EXPECT_EQ(p.przycisk, 7);
    EXPECT_EQ(p.obrazek_przycisku.plik, "Gwk07.bmp");
    EXPECT_TRUE(p.pola.empty());
}

TEST_F(Odtworzenie, ThreeBranchMemberOfHPSections) {
    // Record 120 + 1 is the first row after the HP start of 120, named as the branch picker lists
    // it.
    kept_section("w3dt", {3, 1, 1, 9, 120 + 1});
    slot(9, 450);
    const PlanOdtworzenia p = plan_of();
    EXPECT_EQ(p.nazwa_profilu, "HP  200x43");  // as the branch picker GZ5B lists it
    EXPECT_EQ(box_text(p, 0), "450");
    EXPECT_EQ(p.stezenia->przewiazki, true);  // arrangement 1: battens
}

TEST_F(Odtworzenie, TubeMembers) {
    // Slots 4 and 5 are D and t in cm, so 11.4 and 0.5 show as 114 and 5. Slot 9, 600, is the
    // spacing in the third box.
    kept_section("wrur", {3, 11, 21, 11.4, 0.5});
    slot(9, 600);
    PlanOdtworzenia p = plan_of();
    ASSERT_TRUE(p.stezenia);
    EXPECT_FALSE(p.stezenia->przewiazki_dostepne);
    EXPECT_FALSE(p.stezenia->przewiazki);  // lacing only
    EXPECT_EQ(p.napr_spawalnicze, false);  // slot 3 = 21
    EXPECT_TRUE(p.stale_rurowe);
    EXPECT_EQ(box_text(p, 0), "114");
    EXPECT_EQ(box_text(p, 1), "5");
    EXPECT_EQ(box_text(p, 2), "600");
    EXPECT_TRUE(p.fokus_pola);

    // w4kw fills five boxes, with slot 10 in the last one, and unlike wrur leaves stale_rurowe
    // unset.
    kept_section("w4kw", {3, 27, 1, 10, 0, 0.5, 0.5});
    slot(9, 500);
    slot(10, 400);
    p = plan_of();
    EXPECT_TRUE(p.stezenia->przewiazki && p.stezenia->przewiazki_dostepne &&
                p.stezenia->skratowanie_dostepne);
    EXPECT_FALSE(p.stale_rurowe);
    EXPECT_EQ(p.pola.size(), 5u);
    EXPECT_EQ(box_text(p, 4), "400");
    EXPECT_EQ(p.pomoc, 1850);
}

TEST_F(Odtworzenie, WeldedTwoBranchMemberBracingBySlot2) {
    // For w2ds, slot 2 decides the bracing: 3 gives battens and 4 does not. w3ds with the same 3
    // gives none.
    kept_section("w2ds", {3, 3, 0, 1, 40, 20, 1.6, 1.0});
    EXPECT_TRUE(plan_of().stezenia->przewiazki);
    kept_section("w2ds", {3, 4, 0, 1, 40, 20, 1.6, 1.0});
    EXPECT_FALSE(plan_of().stezenia->przewiazki);
    kept_section("w3ds", {3, 3, 0, 1, 40, 20, 1.6, 1.0});
    EXPECT_FALSE(plan_of().stezenia->przewiazki);  // w3ds: battens only with arrangement 1
}

// ---- Nothing to restore, and restores that fail ----

TEST_F(Odtworzenie, NoSectionShowsNothing) {
    // An empty code, an unknown code and the upper-case DHEA each give an empty plan rather than a
    // failure. Since dhea restores, codes are matched case-sensitively.
    for (const char* kod : {"", "xxxx", "DHEA"}) {
        kept_section(kod, {1, 1, 5, 1});
        const PlanOdtworzenia p = plan_of();
        EXPECT_FALSE(p.etykieta_rodziny || p.nazwa_profilu || p.stezenia || p.pomoc || p.stale_rurowe) << kod;
        EXPECT_TRUE(p.pola.empty()) << kod;
    }
}

TEST_F(Odtworzenie, RecordOutsideTheFamilyFails) {
    // Records 0 and 25 fall outside HEA's rows 1 to 24, and 200 lies outside the channel family.
    // The failure names the record.
    kept_section("dhea", {1, 1, 5, 0});
    EXPECT_NE(failure_text().find("Profil nr 0"), std::string::npos);
    kept_section("dhea", {1, 1, 5, 25});  // 24 HEA sections
    EXPECT_NE(failure_text().find("Profil nr 25"), std::string::npos);
    kept_section("sksc", {2, 8, 1, 200});
    EXPECT_NE(failure_text().find("Profil nr 200"), std::string::npos);
}

TEST_F(Odtworzenie, MissingCatalogueFailsNamingIt) {
    // An empty temporary folder lacks the catalogue. The failure names it in upper case although
    // the code is dhea.
    support::TempFolder pusty;
    kept_section("dhea", {1, 1, 5, 1});
    EXPECT_NE(failure_text(pusty.path()).find("DHEA.WAL"),
              std::string::npos);  // as the installation spells it
}

TEST_F(Odtworzenie, KeptSectionOfAnotherKindFails) {
    // Kind 1 under the tube code fails with a text naming qvsys.we2, and kind 2 under dipe fails
    // as well.
    kept_section("rura", {1, 1, 3, 7});
    EXPECT_NE(failure_text().find("qvsys.we2"), std::string::npos);
    kept_section("dipe", {2, 3, 20, 0.8});
    EXPECT_FALSE(section::restore_plan(qv_, PROGRAM_DIR, support::Locale::point()));
}

// Slots of another type of the same kind are not shown under the code: an angle's record is no
// IPE (record 3 of both: L 45x45x5 and IPE 120), a tube's dimensions are no welded I's.
TEST_F(Odtworzenie, KeptSectionOfAnotherTypeOfTheKindFails) {
    // Shape 4 with family 1 is the angle family, so under dipe the text names the type and the
    // shape and family found.
    kept_section("dipe", {1, 4, 1, 3});
    std::string tekst = failure_text();
    EXPECT_NE(tekst.find("nie należy do typu dipe"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("(kształt 4, rodzina 1)"), std::string::npos) << tekst;
    kept_section("dtss", {2, 23, 20, 0.8});
    tekst = failure_text();
    EXPECT_NE(tekst.find("(numer typu 23)"), std::string::npos) << tekst;
}

TEST_F(Odtworzenie, UnknownFamilyFails) {
    // skcw with family 7 and w2k1 with arrangement 30 match no family, and both failures mention
    // rodziny.
    kept_section("skcw", {2, 13, 7, 1});
    EXPECT_NE(failure_text().find("rodziny"), std::string::npos);
    kept_section("w2k1", {3.4, 30, 1});  // an arrangement of no angle member
    EXPECT_NE(failure_text().find("rodziny"), std::string::npos);
}

// ---- Positions and texts ----

TEST(PozycjaNaLiscie, RecordLessOneLessTheStartRoundedHalvesToEven) {
    // list_position(record, start, count) gives record − 1 − start rounded half to even when it
    // lies in [0, count): 15 − 1 − 12 = 2. Otherwise it gives nothing.
    EXPECT_EQ(section::list_position(1, 0, 5), 0);
    EXPECT_EQ(section::list_position(15, 12, 5), 2);
    EXPECT_EQ(section::list_position(2.5, 0, 5), 2);  // 1.5 rounds to 2
    EXPECT_EQ(section::list_position(3.5, 0, 5), 2);  // 2.5 rounds to 2
    EXPECT_EQ(section::list_position(5, 0, 5), 4);
    EXPECT_FALSE(section::list_position(6, 0, 5));
    EXPECT_FALSE(section::list_position(0, 0, 5));
    EXPECT_FALSE(section::list_position(NAN, 0, 5));
    EXPECT_FALSE(section::list_position(1e12, 0, 5));
}

// steel_list_position(grade, length) keeps grades 0 to length − 1 and falls back to 1 otherwise.
// 12 fits 15 but not 11, and 15 in 15 falls back.
TEST(PozycjaGatunku, AGradeTheListLacksFallsBackToGrade1) {
    EXPECT_EQ(section::steel_list_position(12, 15), 12);  // R35 with a tube
    EXPECT_EQ(section::steel_list_position(12, 11), 1);   // R35 kept with an I-section
    EXPECT_EQ(section::steel_list_position(10, 11), 10);  // the user's own steel
    EXPECT_EQ(section::steel_list_position(0, 11), 0);
    EXPECT_EQ(section::steel_list_position(15, 15), 1);
    EXPECT_EQ(section::steel_list_position(-1, 11), 1);
}

// force_text keeps at most three decimals and at least one: 0.0444 gives 0.044 and 0 gives 0.0.
// moment_text matches for the inputs shown.
TEST(TekstSily, KeepsHundredthsAndThousandths) {
    const support::Locale kropka = support::Locale::point();
    EXPECT_EQ(section::force_text(0.04f, kropka), "0.04");
    EXPECT_EQ(section::force_text(0.0f, kropka), "0.0");
    EXPECT_EQ(section::force_text(-125.5f, kropka), "-125.5");
    EXPECT_EQ(section::force_text(12.345f, kropka), "12.345");
    EXPECT_EQ(section::force_text(0.0444f, kropka), "0.044");
    EXPECT_EQ(section::force_text(-0.04f, support::Locale::comma()), "-0,04");
    EXPECT_EQ(section::moment_text(2.35f, kropka), "2.35");
    EXPECT_EQ(section::moment_text(0.0f, kropka), "0.0");
}

}  // namespace
