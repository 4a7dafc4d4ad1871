// What the section properties window prints and reads back, over plain shared state: the
// property lines by section type, the weight, the help topics, the typed torsion modulus and the
// welded channel's warning.
#include "app/section/qv4_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/section_types.h"
#include "app/section/section_validation.h"

namespace {

using core::Slot;
using section::WierszQV4;

// IPE 300 as Ferrad reads it back (EN 10365: A 53.81 cm2, Ix 8356 cm4, Iy 603.8 cm4, Wx 557.1 cm3,
// Wy 80.5 cm3; IT 19.92 cm4, tf 10.7 mm): WT = IT / tmax = 19.92 / 1.07 = 18.62 cm3.
core::QV11 ipe300() {
    // Przekroj[1] = 1 is the kind the weight test below captions with no added text. The other
    // fields are in cm units, except tmax, which is in mm, as the printed lines show.
    core::QV11 qv;
    qv.Przekroj[1] = Slot::integer(1);
    qv.Typ_przekroju = "dipe";
    qv.Nazwa_profilu = "IPE300";
    qv.Tmax_przekroju = 10.7f;
    qv.A_przekroju = 53.81f;
    qv.Jx_przekroju = 8356.f;
    qv.Jy_przekroju = 603.8f;
    qv.Wx_przekroju = 557.1f;
    qv.Wy_przekroju = 80.5f;
    // WT is set directly because property_lines only formats it. The value follows the derivation
    // above, with tmax taken as 1.07 cm rather than 10.7 mm.
    qv.WT_przekroju = 18.62f;
    return qv;
}

// Lines that continue a heading (Jy, Wy, WT) carry a different first member from lines that start
// one. The test pins those exact values.
TEST(WierszeWlasciwosci, RolledISectionShowsEverythingWithTheNumberFormatter) {
    const std::vector<WierszQV4> oczekiwane = {
        {2700, "IPE300"},
        {2700, "Max. grubość ścianki tmax = 10.7 mm"},
        {2700, "Pole przekroju A = 53.8 cm2"},         // 50 to 500: "####.0"
        {2700, "Moment bezwładności Jx = 8 356 cm4"},  // above 500: "#### ##0"
        {4600, "Jy = 604 cm4"},
        {2700, "Wskaźnik wytrzymałości Wx = 557 cm3"},
        {4850, "Wy = 80.5 cm3"},
        {2700, "Wskaźnik wytrzymałości na skręcanie:"},
        {4850, "WT = 18.62 cm3"},  // below 50: "###.00"
    };
    // The masks are chosen by magnitude. 603.8 is above 500 and prints as 604, 557.1 prints as
    // 557, and 80.5 falls between 50 and 500, so it keeps its one decimal.
    EXPECT_EQ(section::property_lines(ipe300(), support::Locale::point()), oczekiwane);
    // For this rolled section, torsion_modulus_editable gives false. The w2k7 case below gives
    // true.
    EXPECT_FALSE(section::torsion_modulus_editable(ipe300()));
}

// Only the decimal separator changes. The masks still pick the same digits: 10.7 becomes 10,7.
TEST(WierszeWlasciwosci, CommaLocaleWritesCommas) {
    const auto w = section::property_lines(ipe300(), support::Locale::comma());
    EXPECT_EQ(w[1].tekst, "Max. grubość ścianki tmax = 10,7 mm");
    EXPECT_EQ(w[2].tekst, "Pole przekroju A = 53,8 cm2");
}

TEST(WierszeWlasciwosci, AngleShowsPrincipalMomentsWithoutModuli) {
    // Starting from IPE 300 and changing only the code and name isolates what knro alters. Jx and
    // Jy gain primes and the Wx and Wy lines drop, so 9 lines become 7.
    core::QV11 qv = ipe300();
    qv.Typ_przekroju = "knro";
    qv.Nazwa_profilu = "L 100x50x8";
    qv.Jx_przekroju = 154.6f;
    // 11.125 has three decimals, so the expected "11.125" shows that Jy' passes through none of
    // the masks above.
    qv.Jy_przekroju = 11.125f;
    const auto w = section::property_lines(qv, support::Locale::point());
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(w[3], (WierszQV4{2700, "Moment bezwładności Jx' = 154.6 cm4"}));
    EXPECT_EQ(w[4], (WierszQV4{4600, "Jy' = 11.125 cm4"}));  // no mask: the number as held
    EXPECT_EQ(w[5].tekst, "Wskaźnik wytrzymałości na skręcanie:");
}

TEST(WierszeWlasciwosci, TwoAnglesInACrossShowOnlyJxAndTheEditableTorsionModulus) {
    core::QV11 qv = ipe300();
    // Slot 3.4 is the kind that the weight test below names MultiBranchOfAngles. An empty name
    // still yields an empty first line, so 5 lines remain: name, tmax, A, Jx' and the torsion
    // heading.
    qv.Przekroj[1] = Slot::real(3.4);
    qv.Typ_przekroju = "w2k7";
    qv.Nazwa_profilu.clear();
    const auto w = section::property_lines(qv, support::Locale::point());
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[0].tekst, "");
    EXPECT_EQ(w[3].tekst, "Moment bezwładności Jx' = 8 356 cm4");
    EXPECT_EQ(w[4].tekst, "Wskaźnik wytrzymałości na skręcanie:");  // WT in the box, not printed
    // Here torsion_modulus_editable gives true, and property_lines prints only the torsion
    // heading, without a WT line.
    EXPECT_TRUE(section::torsion_modulus_editable(qv));
}

TEST(PodpisCiezaru, WeightAndWhatItLeavesOut) {
    struct Przypadek {
        const char* nazwa;
        double rodzaj;
        float A;
        support::Locale locale;
        const char* podpis;
    };
    // Weight is A × 0.785 kG/m with one decimal. The suffix depends on the kind in Przekroj[1]:
    // none for 1, one text for 2, and a longer one shared by 3 and 3.4.
    const Przypadek przypadki[] = {
        // 20 × 0.785 = 15.70
        {"Rolled", 1, 20.f, support::Locale::point(), "Ciężar 15.7 kG/m"},
        {"RolledComma", 1, 20.f, support::Locale::comma(), "Ciężar 15,7 kG/m"},
        // 126.8 × 0.785 = 99.54
        {"Welded", 2, 126.8f, support::Locale::point(), "Ciężar 99.5 kG/m (bez uwzgl. spoin)"},
        // 53.81 × 0.785 = 42.24
        {"MultiBranch", 3, 53.81f, support::Locale::point(),
         "Ciężar 42.2 kG/m (bez uwzgl. spoin i przewiązek)"},
        {"MultiBranchOfAngles", 3.4, 53.81f, support::Locale::point(),
         "Ciężar 42.2 kG/m (bez uwzgl. spoin i przewiązek)"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        core::QV11 qv;
        // Only Przekroj[1] and A are set, so every case differs from a default QV11 in just these
        // two fields.
        qv.Przekroj[1] = Slot::real(p.rodzaj);
        qv.A_przekroju = p.A;
        EXPECT_EQ(section::weight_caption(qv, p.locale), p.podpis);
    }
}

TEST(PomocWlasciwosci, TopicsByTypeCode) {
    const std::pair<const char*, int> przypadki[] = {
        {"dtsn", 1000}, {"rura", 1100}, {"dtss", 1200}, {"krz2", 1300}, {"krt2", 1400}, {"rurp", 1500},
        {"teos", 1600}, {"skrz", 1700}, {"w4ru", 1800}, {"w4kw", 1850}, {"w3ds", 1900}, {"theb", 2000},
        {"tnop", 2100}, {"dhea", 2200}, {"tipe", 2300}, {"krow", 2400}, {"dhin", 2450}, {"dthd", 2460},
        {"dhem", 2475}, {"djis", 2490}, {"knro", 2500}, {"cnop", 2600}, {"ceko", 2700}, {"crow", 2750},
        {"cspw", 2760}, {"twys", 2800}, {"skdw", 2900}, {"w2c2", 3000}, {"krtw", 3100}, {"w3dt", 3200},
        {"w2k7", 3300}, {"w4k1", 3300}, {"cAST", 600},  {"kroA", 600},  {"kroB", 600},  {"", 600},
    };
    // Codes without their own topic fall to 600, including the empty code and cAST, kroA and kroB.
    // w2k7 and w4k1 share 3300.
    for (const auto& [kod, pomoc] : przypadki) EXPECT_EQ(core::properties_help(kod), pomoc) << kod;
}

TEST(CzytajWT, WhatTheBoxMayHold) {
    struct Przypadek {
        const char* nazwa;
        const char* tekst;
        support::Locale locale;
        bool ok;
        float wartosc;
        std::string_view komunikat;
    };
    // komunikat is empty on success. On failure it says which rule failed: kNieLiczba for text
    // that is no number, kWTNieDodatni for zero or negative values.
    const Przypadek przypadki[] = {
        {"AsFormattedBelow50", "18.62", support::Locale::point(), true, 18.62f, {}},
        {"AsFormattedComma", "18,62", support::Locale::comma(), true, 18.62f, {}},
        {"PointInCommaLocale", "18.62", support::Locale::comma(), true, 18.62f, {}},
        {"GroupBlankAbove500", "1 234", support::Locale::point(), true, 1234.f, {}},
        {"TwoGroupBlanks", "1 000 001", support::Locale::point(), true, 1000001.f, {}},
        {"BlanksAround", "  250.5 ", support::Locale::point(), true, 250.5f, {}},
        {"Letters", "12a", support::Locale::point(), false, 0, section::kNieLiczba},
        {"Empty", "", support::Locale::point(), false, 0, section::kNieLiczba},
        {"BlankBeforeSeparator", "12 .5", support::Locale::point(), false, 0, section::kNieLiczba},
        {"Zero", "0", support::Locale::point(), false, 0, section::kWTNieDodatni},
        {"Negative", "-5", support::Locale::point(), false, 0, section::kWTNieDodatni},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Reading accepts either separator whatever the locale, blanks between digit groups and
        // blanks at either end. It rejects a blank before the separator.
        const section::OdczytWT wt = section::read_torsion_modulus(p.tekst, p.locale);
        EXPECT_EQ(wt.ok, p.ok);
        // wartosc is checked only on success; the failing rows' value column is not compared.
        if (p.ok) {
            EXPECT_FLOAT_EQ(wt.wartosc, p.wartosc);
        }
        EXPECT_EQ(wt.komunikat, p.komunikat);
    }
}

TEST(PolkiZaDlugie, OnlyAWeldedChannelStifferAboutY) {
    core::QV11 qv;
    qv.Typ_przekroju = "cspw";
    qv.Jx_przekroju = 100;
    qv.Jy_przekroju = 100.5f;
    // Only cspw warns, and only when Jy strictly exceeds Jx. 100.5 > 100 warns, equal values do
    // not, and dtss with Jy 200 does not.
    EXPECT_TRUE(section::flanges_too_long(qv));
    qv.Jy_przekroju = 100;
    EXPECT_FALSE(section::flanges_too_long(qv));  // equal: no warning
    qv.Jy_przekroju = 200;
    qv.Typ_przekroju = "dtss";
    EXPECT_FALSE(section::flanges_too_long(qv));
}

}  // namespace
