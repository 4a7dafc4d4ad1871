// GL3's OK up to the file, without its window: the refusals, the limits of the girder's
// dimensions (overlapping walls refused), and the record qvsys.reb is written from.
#include "app/pickers/girder_record.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/core/exchange_files.h"
#include "exchange/girder_files.h"

namespace {

using pickers::PolaRygla;

// The exact messages girder_record is expected to return: the range refusal and the number-parse
// refusal.
constexpr const char* kZaDuzo = "Wymiary przekraczają dopuszczalny zakres";
constexpr const char* kNieLiczba = "Podany ciąg znaków nie tworzy liczby";

// A girder with the given code and its kind in Dane_rygla(1): 2 welded, 1 rolled, 3 multi-branch,
// 0 nothing chosen. The title and the number message are set because the refusals take their
// caption and text from them.
core::QV11 girder(const char* kod, float rodzaj = 2) {
    core::QV11 qv;
    qv.Tytul_programu = "Kastrel 2007";
    qv.Blad_liczby = kNieLiczba;
    qv.Kod_rygla = kod;
    qv.Dane_rygla[1] = rodzaj;
    return qv;
}

// Fills the text boxes from the first, in list order; the rest keep PolaRygla's defaults.
PolaRygla boxes(std::initializer_list<const char*> teksty) {
    PolaRygla p;
    std::size_t k = 0;
    for (const char* t : teksty) p.teksty[k++] = t;
    return p;
}

struct Wymiary {
    const char* nazwa;
    const char* kod;
    std::initializer_list<const char*> pola;
    const char* komunikat;  // nullptr: accepted
};

TEST(GranicePrzekrojuRygla, LimitsAndProportions) {
    // Most limits are tested in pairs, once at the value accepted and once just past it, so a
    // comparison that changes between strict and inclusive shows up here.
    const Wymiary przypadki[] = {
        {"pipe D below", "rura", {"19.9", "2"}, kZaDuzo},
        {"pipe t below", "rura", {"200", "1.9"}, kZaDuzo},
        {"pipe at its largest", "rura", {"2000", "30"}, nullptr},
        {"pipe D 20 t 10: a solid bar", "rura", {"20", "10"}, nullptr},
        // Accepted by the ranges alone; its wall overlaps itself and the engine gives
        // Ix = π(2⁴ − (2 − 6)⁴)/64 = −11.8 cm⁴: refused.
        {"pipe D 20 t 30", "rura", {"20", "30"}, kZaDuzo},
        {"box b + 2tw = bf", "skrz", {"300", "300", "12", "280", "10"}, kZaDuzo},
        {"box b + 2tw 0.1 mm less", "skrz", {"300", "300", "12", "279.9", "10"}, nullptr},
        {"box flanges overlap", "skrz", {"50", "300", "30", "250", "10"}, kZaDuzo},
        {"cross of tees bf = h", "krts", {"500", "500", "12", "5"}, nullptr},
        {"cross of tees bf > h", "krts", {"500", "500.1", "12", "5"}, kZaDuzo},
        {"I flanges touch", "dtss", {"60", "200", "30", "9"}, nullptr},
        {"I flanges overlap", "dtss", {"59.9", "200", "30", "9"}, kZaDuzo},
        {"I above its height range", "dtss", {"2500.1", "200", "15", "9"}, kZaDuzo},
        {"unequal flanges overlap", "dtsn", {"40", "200", "30", "9", "200", "10.1"}, kZaDuzo},
        {"unequal flanges fill h", "dtsn", {"40", "200", "30", "9", "200", "10"}, nullptr},
        {"tee flange above h", "teos", {"15", "300", "15.5", "9"}, kZaDuzo},
        {"tee flange the whole h", "teos", {"15", "300", "15", "9"}, nullptr},
        {"corners overlap in bf", "rurp", {"300", "30", "6", "10"}, kZaDuzo},
        {"corners meet", "rurp", {"300", "32", "6", "10"}, nullptr},
        {"corners overlap in h", "rurp", {"31", "200", "6", "10"}, kZaDuzo},
        {"plate cross at its limits", "krz1", {"15", "30"}, nullptr},
        {"plate cross too high", "krz1", {"600.5", "8"}, kZaDuzo},
        {"comma as separator", "rura", {"200,5", "8"}, nullptr},
        {"empty box", "rura", {"", "8"}, kNieLiczba},
        {"two separators", "rura", {"200", "8.0.1"}, kNieLiczba},
        {"beyond a single", "rura", {"1e39", "8"}, "Inny błąd"},
    };
    for (const Wymiary& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        core::QV11 qv = girder(p.kod);
        // A nonzero sentinel, checked below to prove that a refusal leaves qv's slots unchanged.
        qv.Dane_rygla[5] = 7;  // what a refusal must leave
        const auto wynik = pickers::girder_record(qv, boxes(p.pola), support::Locale::point());
        if (!p.komunikat) {
            // The failure text is printed only when an expected acceptance is refused.
            EXPECT_TRUE(wynik) << wynik.failure().tekst;
            continue;
        }
        ASSERT_FALSE(wynik);
        EXPECT_EQ(wynik.failure().tekst, p.komunikat);
        EXPECT_EQ(wynik.failure().styl, ui::vbExclamation);
        // The number messages carry the default caption, the others the program title.
        const bool liczba = std::string(p.komunikat) == kNieLiczba || std::string(p.komunikat) == "Inny błąd";
        EXPECT_EQ(wynik.failure().podpis, liczba ? ui::kDefaultCaption : "Kastrel 2007");
        EXPECT_EQ(qv.Dane_rygla[5], 7);
    }
}

struct Odmowa {
    const char* nazwa;
    const char* kod;
    float rodzaj;
    float slot4;
    int pozycja;
    const char* komunikat;
};

TEST(RekordRygla, RefusalsBeforeTheDimensions) {
    const Odmowa przypadki[] = {
        {"nothing chosen", "dheb", 0, 0, 3, "Musisz wskazać typ przekroju\n\r(użyj menu Przekrój)"},
        {"rolled without an entry", "dheb", 1, 0, -1, "Musisz wybrać profil!"},
        {"box of channels without GZ5C's profile", "sksc", 2, 0, -1, "Musisz wybrać profil!"},
        {"cross of I-sections without GZ5C's profile", "krtw", 2, 0, -1, "Musisz wybrać profil!"},
    };
    for (const Odmowa& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        core::QV11 qv = girder(p.kod, p.rodzaj);
        // Slot 4 at 0 means GZ5C left no profile for the box and cross codes.
        qv.Dane_rygla[4] = p.slot4;
        // Default, empty boxes: these refusals must come before the dimensions are parsed, or an
        // empty box would give the number message instead.
        PolaRygla pola;
        // -1 means that no list entry is chosen for the rolled kind.
        pola.pozycja_listy = p.pozycja;
        const auto wynik = pickers::girder_record(qv, pola, support::Locale::point());
        ASSERT_FALSE(wynik);
        EXPECT_EQ(wynik.failure().tekst, p.komunikat);
        EXPECT_EQ(wynik.failure().podpis, "Kastrel 2007");
    }
    // A multi-branch girder keeps the code it had; the engine cannot compute it: refused.
    core::QV11 qv = girder("dtss", 3);
    // A dtss girder with welded kind 2 and these same boxes would pass, so the refusal here comes
    // from kind 3.
    const auto wynik = pickers::girder_record(qv, boxes({"300", "200", "15", "9"}), support::Locale::point());
    ASSERT_FALSE(wynik);
    // Matched by a fragment; the full text is printed on failure.
    EXPECT_NE(wynik.failure().tekst.find("wielogałęziowy"), std::string::npos) << wynik.failure().tekst;
}

std::string reb_text(const core::QV11& qv, const support::Locale& locale) {
    std::ostringstream out;
    core::zapisz_reb(out, qv, locale);
    return out.str();
}

// The nine lines of qvsys.reb for a record, as the picker writes them.
std::vector<std::string> reb_lines(const core::QV11& qv, const support::Locale& locale) {
    // Splits on CR LF; any text after the last CR LF is not a line and leaves od short of the
    // size, which fails the check below.
    const std::string tekst = reb_text(qv, locale);
    std::vector<std::string> linie;
    std::size_t od = 0;
    for (std::size_t k = tekst.find("\r\n"); k != std::string::npos; k = tekst.find("\r\n", od)) {
        linie.push_back(tekst.substr(od, k - od));
        od = k + 2;
    }
    EXPECT_EQ(od, tekst.size()) << "every line ends in CR LF";
    return linie;
}

// The first blank-separated item of a line, as the engine takes it.
std::string item(const std::string& linia) { return linia.substr(0, linia.find(' ')); }

TEST(PlikRygla, PipeWrittenInCentimetresInTheLocalesSeparator) {
    core::QV11 qv = girder("rura");
    const auto d = pickers::girder_record(qv, boxes({"200", "8"}), support::Locale::comma());
    ASSERT_TRUE(d);
    // girder_record returns the slots rather than storing them; the test copies them into qv so
    // that zapisz_reb writes them.
    qv.Dane_rygla = *d;
    const auto przecinek = reb_lines(qv, support::Locale::comma());
    ASSERT_EQ(przecinek.size(), 9u);
    EXPECT_EQ(przecinek[0], "1   na chama pisane");
    // Lines two and three start with the kind (Dane_rygla(1), 2) and the section number
    // (Dane_rygla(2), 23 for a pipe).
    EXPECT_EQ(item(przecinek[1]), "2");
    EXPECT_EQ(item(przecinek[2]), "23");
    EXPECT_EQ(przecinek[1].substr(przecinek[1].size() - 6), "LWSKw1");
    // Whole centimetres keep the separator with no decimals under that format, so 200 mm is
    // written as "20,".
    EXPECT_EQ(item(przecinek[3]), "20,");  // 200 mm = 20 cm, "#####0.##"
    EXPECT_EQ(item(przecinek[4]), "0,8");  // 8 mm
    // Slots 5 to 8 are unused by a pipe and are written as zero.
    for (int k = 5; k < 9; ++k) EXPECT_EQ(przecinek[static_cast<std::size_t>(k)], "0,") << k;
    const auto kropka = reb_lines(qv, support::Locale::point());
    EXPECT_EQ(item(kropka[4]), "0.8");
    // Read back through the record, as the engine reads it.
    const exchange::GirderFile g = exchange::read_girder_file(reb_text(qv, support::Locale::comma()));
    EXPECT_DOUBLE_EQ(g.slot(3).real.value, 20);
    EXPECT_NEAR(g.slot(4).real.value, 0.8, 1e-6);
}

TEST(PlikRygla, UnequalFlangesDefaultsOnLinesFourToNine) {
    core::QV11 qv = girder("dtsn");
    const auto d =
        pickers::girder_record(qv, boxes({"300", "200", "15", "9", "200", "20"}), support::Locale::point());
    ASSERT_TRUE(d);
    qv.Dane_rygla = *d;
    const auto linie = reb_lines(qv, support::Locale::point());
    // The six millimetre boxes divided by ten, in box order, on lines four to nine.
    const std::vector<std::string> oczekiwane{"30.", "20.", "1.5", "0.9", "20.", "2."};  // cm
    for (std::size_t k = 0; k < oczekiwane.size(); ++k) EXPECT_EQ(item(linie[k + 3]), oczekiwane[k]) << k;
    // The third line holds Dane_rygla(2), which is 22 for unequal flanges.
    EXPECT_EQ(item(linie[2]), "22");
}

TEST(PlikRygla, RolledFirstEntryIsRecordOne) {
    core::QV11 qv = girder("dipe", 1);
    qv.Dane_rygla[2] = 1;
    qv.Dane_rygla[3] = 3;
    PolaRygla pola;
    pola.pozycja_listy = 0;
    // List position 0 must come out as record 1 on the fifth line.
    const auto d = pickers::girder_record(qv, pola, support::Locale::comma());
    ASSERT_TRUE(d);
    qv.Dane_rygla = *d;
    const auto linie = reb_lines(qv, support::Locale::comma());
    EXPECT_EQ(item(linie[1]), "1");
    EXPECT_EQ(item(linie[2]), "1");
    EXPECT_EQ(item(linie[3]), "3");
    EXPECT_EQ(item(linie[4]), "1");  // whole numbers: no separator
    EXPECT_EQ(linie[5], "0,");
}

}  // namespace
