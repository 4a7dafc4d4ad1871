// The data window's work on the node table without the window: supports, ends, a new length
// and the settings file.
#include "app/beam_multi/node_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/beam_multi/belkac_cfg.h"
#include "beam_fixtures.h"
#include "support/text_lines.h"

namespace beam_multi {
namespace {

using namespace beam_multi::testing;

TablicaWezlow tablica(Single L, std::vector<Single> podpory, Integer lewy = kPrzegub,
                      Integer prawy = kPrzegub) {
    TablicaWezlow t;
    t.Wezly_rodzaj[kSlotLewy] = lewy;
    t.Wezly_rodzaj[kSlotPrawy] = prawy;
    t.Wezly_x[kSlotPrawy] = L;
    for (std::size_t i = 0; i < podpory.size(); ++i) {
        t.Wezly_rodzaj[kPierwszaPodporaPosrednia + i] = kPodpora;
        t.Wezly_x[kPierwszaPodporaPosrednia + i] = podpory[i];
    }
    Numeruj_podpory(t);
    return t;
}

std::vector<Single> podpory(const TablicaWezlow& t) {
    std::vector<Single> x;
    for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
        if (t.Wezly_rodzaj[s] == kPodpora) x.push_back(t.Wezly_x[s]);
    return x;
}

struct Dodanie {
    const char* nazwa;
    std::vector<Single> istniejace;  // [m], on a beam of 6 m
    Single x_mm;
    std::optional<std::string_view> komunikat;
};

class DodaniePodpory : public ::testing::TestWithParam<Dodanie> {};

TEST_P(DodaniePodpory, KeepsClearOfEndsAndSupports) {
    const Dodanie& d = GetParam();
    TablicaWezlow t = tablica(6, d.istniejace);
    const Odpowiedz o = Dodaj_podpore(t, d.x_mm);
    if (d.komunikat) {
        ASSERT_TRUE(o.komunikat.has_value());
        EXPECT_EQ(*o.komunikat, (Komunikat{std::string(*d.komunikat), ui::vbCritical, "UWAGA"}));
        EXPECT_FALSE(o.zmieniono);
        EXPECT_EQ(podpory(t), d.istniejace);
    } else {
        EXPECT_FALSE(o.komunikat.has_value());
        EXPECT_TRUE(o.zmieniono);
        EXPECT_EQ(podpory(t).size(), d.istniejace.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, DodaniePodpory,
                         ::testing::Values(
                             // 5.8 > 0.95 * 6.0: within 5 % of the right end; 5.6 is not.
                             Dodanie{"przy_prawym_koncu", {}, 5800, kPodporaZaBlisko},
                             Dodanie{"dosc_daleko_od_konca", {}, 5600, {}},
                             // Next to 2.05 m: 1.9475 < 2.0 < 2.1525 refused; 1.94 accepted.
                             Dodanie{"przy_innej_podporze", {2.05f}, 2000, kPodporaZaBlisko},
                             Dodanie{"obok_innej_podpory", {2.05f}, 1940, {}},
                             // At or before the left end an element would have no or negative length.
                             Dodanie{"na_lewym_koncu", {}, 0, kPodporaZaBlisko},
                             Dodanie{"przed_lewym_koncem", {}, -100, kPodporaPozaBelka},
                             Dodanie{"za_prawym_koncem", {}, 6001, kPodporaPozaBelka},
                             Dodanie{"blisko_lewego_konca", {}, 50, {}},
                             // Within 1 mm of the left end, or of a support near it where the 5 %
                             // band is narrower than that: no span between, refused.
                             Dodanie{"ulamek_mm_od_lewego_konca", {}, 0.004f, kPodporaZaBlisko},
                             Dodanie{"pod_mm_od_podpory", {0.01f}, 10.8f, kPodporaZaBlisko},
                             Dodanie{"mm_od_podpory", {0.01f}, 11.2f, {}}),
                         [](const ::testing::TestParamInfo<Dodanie>& info) {
                             return std::string(info.param.nazwa);
                         });

TEST(DodaniePodpory, NoRoomLeftChangesNothing) {
    TablicaWezlow t = tablica(10, {1, 3, 5, 7});
    const Odpowiedz o = Dodaj_podpore(t, 9000);
    EXPECT_FALSE(o.komunikat.has_value());
    EXPECT_FALSE(o.zmieniono);
    EXPECT_EQ(podpory(t), (std::vector<Single>{1, 3, 5, 7}));
}

TEST(NumeracjaPodpor, NumbersSupportsFromTheLeftSkippingFreeEnds) {
    TablicaWezlow t = tablica(10, {7, 2}, kWolny, kUtwierdzenie);
    const NumeracjaPodpor n = Numeruj_podpory(t);
    // Sorted: the two empty slots first, then 2 m and 7 m.
    EXPECT_EQ(t.Wezly_rodzaj,
              (std::array<Integer, 7>{0, kWolny, kPusty, kPusty, kPodpora, kPodpora, kUtwierdzenie}));
    EXPECT_EQ(n.Numery_podpor, (std::array<Integer, 7>{0, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(n.Liczba_podpor, 3);
    EXPECT_TRUE(mozna_dodac_podpore(n));
    EXPECT_FALSE(mozna_dodac_podpore(Numeruj_podpory(t = tablica(10, {1, 3, 5, 7}))));
}

struct Usuniecie {
    const char* nazwa;
    Integer lewy, prawy;
    Single nr;
    std::optional<std::string_view> komunikat;
    std::vector<Single> zostaja;  // of the supports at 2 and 4 m on a 6 m beam
};

class UsunieciePodpory : public ::testing::TestWithParam<Usuniecie> {};

TEST_P(UsunieciePodpory, RemovesTheNumberedSupportOnly) {
    const Usuniecie& u = GetParam();
    TablicaWezlow t = tablica(6, {2, 4}, u.lewy, u.prawy);
    const Odpowiedz o = Usun_podpore(t, u.nr);
    if (u.komunikat) {
        ASSERT_TRUE(o.komunikat.has_value());
        EXPECT_EQ(o.komunikat->tekst, *u.komunikat);
        EXPECT_EQ(o.komunikat->tytul, "UWAGA");
    } else {
        EXPECT_FALSE(o.komunikat.has_value());
    }
    EXPECT_EQ(podpory(t), u.zostaja);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, UsunieciePodpory,
    ::testing::Values(Usuniecie{"zero", kPrzegub, kPrzegub, 0, kNieMaPodpory, {2, 4}},
                      Usuniecie{"lewy_koniec", kPrzegub, kPrzegub, 1, kPodporaNaLewymKoncu, {2, 4}},
                      Usuniecie{"prawy_koniec", kPrzegub, kUtwierdzenie, 4, kPodporaNaPrawymKoncu, {2, 4}},
                      Usuniecie{"za_duzy", kPrzegub, kPrzegub, 5, kNieMaPodpory, {2, 4}},
                      Usuniecie{"ogromny", kPrzegub, kPrzegub, 1e30f, kNieMaPodpory, {2, 4}},
                      Usuniecie{"ujemny", kPrzegub, kPrzegub, -1, {}, {2, 4}},
                      Usuniecie{"druga", kPrzegub, kPrzegub, 2.7f, {}, {4}},
                      // With the left end free, number 1 is the first intermediate support.
                      Usuniecie{"pierwsza_przy_wolnym_koncu", kWolny, kPrzegub, 1, {}, {4}},
                      Usuniecie{"ostatnia_przy_wolnym_koncu", kPrzegub, kWolny, 3, {}, {2}}),
    [](const ::testing::TestParamInfo<Usuniecie>& info) { return std::string(info.param.nazwa); });

TEST(KonceBelki, CyclePinnedFixedFree) {
    TablicaWezlow t;
    std::vector<Integer> lewy, prawy;
    for (int i = 0; i < 3; ++i) {
        Zmien_lewy_koniec(t);
        Zmien_prawy_koniec(t);
        lewy.push_back(t.Koniec_lewy());
        prawy.push_back(t.Koniec_prawy());
    }
    EXPECT_EQ(lewy, (std::vector<Integer>{kUtwierdzenie, kWolny, kPrzegub}));
    EXPECT_EQ(prawy, lewy);
}

class NowaDlugosc : public ::testing::Test {
protected:
    void SetUp() override {
        b_.wezly = tablica(10, {3, 5, 7});
        b_.obciazenia = {{sila(5, 8)}, {moment(2, 4)}, {ciagle(1, 1, 2, 9)}};
    }
    BelkaCiagla b_;
};

TEST_F(NowaDlugosc, NotAboveZeroKeepsEverything) {
    const BelkaCiagla przed = b_;
    for (Single L_mm : {0.f, -500.f}) {
        const Odpowiedz o = Nowa_dlugosc(b_, L_mm);
        ASSERT_TRUE(o.komunikat.has_value());
        EXPECT_EQ(*o.komunikat, (Komunikat{"Podaj długość belki!", ui::vbCritical, "Belka"}));
        EXPECT_EQ(b_.wezly.Wezly_x, przed.wezly.Wezly_x);
        EXPECT_EQ(b_.wezly.Wezly_rodzaj, przed.wezly.Wezly_rodzaj);
        EXPECT_EQ(b_.obciazenia.Silac[0].a, 8);
    }
}

TEST_F(NowaDlugosc, ShorterBeamDropsSupportsFromItsEndAndPullsLoadsOn) {
    const Odpowiedz o = Nowa_dlugosc(b_, 5000);
    EXPECT_FALSE(o.komunikat.has_value());
    EXPECT_EQ(b_.wezly.L(), 5);
    EXPECT_EQ(podpory(b_.wezly), (std::vector<Single>{3}));  // 5 m would stand on the end itself
    EXPECT_EQ(b_.obciazenia.Silac[0].a, 5);
    EXPECT_EQ(b_.obciazenia.Momentc[0].a, 4);
    EXPECT_EQ(b_.obciazenia.Obcc[0].a, 2);
    EXPECT_EQ(b_.obciazenia.Obcc[0].b, 5);
}

// What a new length removed and moved, said support by support and load by load, as the single
// span says what a shorter span drops; the beam of 10 m with supports 2, 3 and 4 at 3, 5 and 7 m,
// a force at 8 m, a moment at 4 m and a distributed load from 2 to 9 m.
struct Zmiany {
    const char* nazwa;
    Single L_mm;
    bool bez_obciazen;
    support::Locale locale;
    std::optional<std::string> komunikat;
};

class NowaDlugoscMowi : public NowaDlugosc, public ::testing::WithParamInterface<Zmiany> {};

TEST_P(NowaDlugoscMowi, WhatDidNotFitTheNewLength) {
    const Zmiany& z = GetParam();
    if (z.bez_obciazen) b_.obciazenia = {};
    const OdpowiedzDlugosci o = Nowa_dlugosc(b_, z.L_mm);
    ASSERT_FALSE(o.komunikat);
    const auto k = describe_length_change(o.zmiany, b_.wezly.L(), z.locale);
    if (!z.komunikat) {
        EXPECT_FALSE(k) << k->tekst;
        return;
    }
    ASSERT_TRUE(k);
    EXPECT_EQ(k->tekst, *z.komunikat);
    EXPECT_EQ(k->tytul, "Belka");
    EXPECT_EQ(k->styl, ui::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, NowaDlugoscMowi,
    ::testing::Values(
        // 5 m: the support at 5 m would stand on the end itself.
        Zmiany{"podpory_i_obciazenia", 5000, false, support::Locale::comma(),
               "Na belce o długości 5 000 mm nie mieszczą się wszystkie podpory i obciążenia:\n"
               "- podpora nr 3 (x = 5 000 mm) usunięta\n"
               "- podpora nr 4 (x = 7 000 mm) usunięta\n"
               "- siła nr 1 przesunięta z a = 8 000 mm na a = 5 000 mm\n"
               "- obciążenie ciągłe nr 1 przesunięte z b = 9 000 mm na b = 5 000 mm."},
        Zmiany{"tylko_obciazenie", 8500, false, support::Locale::point(),
               "Na belce o długości 8 500 mm nie mieszczą się wszystkie obciążenia:\n"
               "- obciążenie ciągłe nr 1 przesunięte z b = 9 000 mm na b = 8 500 mm."},
        Zmiany{"tylko_podpora", 6000, true, support::Locale::point(),
               "Na belce o długości 6 000 mm nie mieszczą się wszystkie podpory:\n"
               "- podpora nr 4 (x = 7 000 mm) usunięta."},
        // Past every load but the moment's: the distributed load moved wholly onto the end.
        Zmiany{"obciazenie_na_koncu", 1500.5f, false, support::Locale::comma(),
               "Na belce o długości 1 500,5 mm nie mieszczą się wszystkie podpory i obciążenia:\n"
               "- podpora nr 2 (x = 3 000 mm) usunięta\n"
               "- podpora nr 3 (x = 5 000 mm) usunięta\n"
               "- podpora nr 4 (x = 7 000 mm) usunięta\n"
               "- siła nr 1 przesunięta z a = 8 000 mm na a = 1 500,5 mm\n"
               "- moment nr 1 przesunięty z a = 4 000 mm na a = 1 500,5 mm\n"
               "- obciążenie ciągłe nr 1 przesunięte z a = 2 000 mm, b = 9 000 mm na a = b = 1 500,5 mm "
               "(nie obciąża już belki)."},
        Zmiany{"wszystko_miesci_sie", 9500, false, support::Locale::point(), std::nullopt},
        Zmiany{"dluzsza", 12000, false, support::Locale::point(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A load kept past the beam (from a longer beam before the window read a shorter Belkac.cfg): the
// length kept, read again from its box by every button, moves nothing; the computation names it.
TEST_F(NowaDlugosc, TheSameLengthKeepsALoadPastIt) {
    b_.obciazenia.Silac.push_back(sila(1, 12));
    const OdpowiedzDlugosci o = Nowa_dlugosc(b_, 10000);
    EXPECT_FALSE(o.komunikat);
    EXPECT_FALSE(o.zmieniono);
    EXPECT_TRUE(o.zmiany.empty());
    EXPECT_EQ(b_.obciazenia.Silac[1].a, 12);
    EXPECT_EQ(podpory(b_.wezly), (std::vector<Single>{3, 5, 7}));
}

TEST_F(NowaDlugosc, ASupportWithinAMillimetreOfTheNewEndGoes) {
    EXPECT_FALSE(Nowa_dlugosc(b_, 7000.5f).komunikat.has_value());
    EXPECT_EQ(podpory(b_.wezly), (std::vector<Single>{3, 5}));
}

// A support a few micrometres from an end or from another support: the file's three decimals
// cannot keep it apart, and the element between would be a clamp, no span. It is left out and
// counted; the rest of the table stays as the file has it.
TEST(BelkacCfg, ASupportWithinAMillimetreIsLeftOutTheRestKept) {
    const struct {
        const char* tekst;
        std::vector<Single> podpory;
        int pominiete;
    } przypadki[] = {
        {" 1 0\n 4 0.000004\n 4 3\n-1 0\n-1 0\n 2 6\n", {3}, 1},                // at the left end
        {" 0 0\n 4 5.999996\n-1 0\n-1 0\n-1 0\n 0 6\n", {}, 1},                 // at the right end
        {" 0 0\n 4 3\n 4 3.000004\n 4 4\n-1 0\n 0 6\n", {3, 4}, 1},             // at another support
        {" 0 0\n 4 0.001\n 4 5.999\n-1 0\n-1 0\n 0 6\n", {0.001f, 5.999f}, 0},  // 1 mm is enough
    };
    for (const auto& p : przypadki) {
        const auto odczyt = czytaj_Belkac_cfg(p.tekst);
        ASSERT_TRUE(odczyt.value) << p.tekst;
        const TablicaWezlow& t = *odczyt.value;
        EXPECT_EQ(podpory(t), p.podpory) << p.tekst;
        EXPECT_EQ(odczyt.why, p.pominiete > 0 ? std::string(kPominietoPodpore) : std::string()) << p.tekst;
        EXPECT_EQ(t.L(), 6) << p.tekst;
    }
    // The ends stay as the file has them.
    const TablicaWezlow t = *czytaj_Belkac_cfg(przypadki[0].tekst).value;
    EXPECT_EQ(t.Koniec_lewy(), kUtwierdzenie);
    EXPECT_EQ(t.Koniec_prawy(), kWolny);
}

TEST(BelkacCfg, LinesAsAPrintStatementWritesThem) {
    TablicaWezlow t = tablica(12.5f, {4}, kUtwierdzenie, kWolny);
    std::istringstream in(Belkac_cfg(t));
    const std::vector<std::string> linie = support::read_lines(in);
    ASSERT_EQ(linie.size(), 6u);
    // The kind, blanks to column 15, the position.
    const std::string do_kolumny_15(11, ' ');
    EXPECT_EQ(linie[0], " 1 " + do_kolumny_15 + "0.000");
    EXPECT_EQ(linie[1], "-1 " + do_kolumny_15 + "0.000");
    EXPECT_EQ(linie[4], " 4 " + do_kolumny_15 + "4.000");
    EXPECT_EQ(linie[5].substr(0, 3), " 2 ");
    EXPECT_EQ(linie[5].substr(14), "12.500");
    EXPECT_NE(Belkac_cfg(t).find("0.000\r\n-1 "), std::string::npos);  // CR LF line ends
    const auto odczyt = czytaj_Belkac_cfg(Belkac_cfg(t));
    ASSERT_TRUE(odczyt.whole());
    const TablicaWezlow& z_pliku = *odczyt.value;
    EXPECT_EQ(z_pliku.Wezly_rodzaj, t.Wezly_rodzaj);
    EXPECT_EQ(z_pliku.Wezly_x, t.Wezly_x);
}

TEST(BelkacCfg, ReadsCommasAndSortsSupports) {
    const auto odczyt = czytaj_Belkac_cfg("0,0\n4, 5.5\n-1 0\n4 2.25\n-1,0\n0 8\n");
    ASSERT_TRUE(odczyt.whole());
    const TablicaWezlow& t = *odczyt.value;
    EXPECT_EQ(podpory(t), (std::vector<Single>{2.25f, 5.5f}));
    EXPECT_EQ(t.L(), 8);
}

// The table the window takes without a usable file; which files are no table, and what the user
// is told of each, is in belkac_cfg_test.cpp.
TEST(BelkacCfg, UnusableFileGivesNoTableTheDefaultIsPinnedEndsAndSixMetres) {
    const TablicaWezlow domyslna = domyslna_tablica();
    EXPECT_EQ(domyslna.Wezly_rodzaj, (std::array<Integer, 7>{0, 0, -1, -1, -1, -1, 0}));
    EXPECT_EQ(domyslna.L(), 6);
    for (const char* tekst : {"", " 0 0\r\n-1 0\r\n",                     // missing, short
                              " 0 0\n-1 0\n-1 0\n-1 0\n-1 0\n 0 abc\n",   // no number
                              " 0 0\n-1 0\n-1 0\n-1 0\n-1 0\n 0 0\n",     // length 0
                              " 0 0\n 4 9\n-1 0\n-1 0\n-1 0\n 0 6\n",     // support past the end
                              " 3 0\n-1 0\n-1 0\n-1 0\n-1 0\n 0 6\n",     // no such end
                              " 0 0\n 1 2\n-1 0\n-1 0\n-1 0\n 0 6\n"}) {  // an end in the middle
        const auto odczyt = czytaj_Belkac_cfg(tekst);
        EXPECT_FALSE(odczyt.value) << tekst;
        EXPECT_NE(odczyt.why.find("Belkac.cfg"), std::string::npos) << odczyt.why;
    }
}

}  // namespace
}  // namespace beam_multi
