// Belkac.cfg read back: every table the data window makes reads back whole and writes the same
// file again, and a slightly damaged file (a line inserted, doubled, swapped, a number changed, a
// byte put in or flipped) is either read as the table it plainly holds or refused, the line that
// gives it away named, never taken silently as another beam.
#include "app/beam_multi/belkac_cfg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/beam_multi/node_table.h"
#include "app/beam_single/beam_settings.h"
#include "app/core/numbers.h"

namespace beam_multi {
namespace {

// The beam of the report: 8 m, pinned ends, supports at 2.5 and 5.0 m, as the window writes it.
TablicaWezlow belka_8m_cfg() {
    TablicaWezlow t;
    t.Wezly_x[kSlotPrawy] = 8;
    EXPECT_FALSE(Dodaj_podpore(t, 2500).komunikat);
    EXPECT_FALSE(Dodaj_podpore(t, 5000).komunikat);
    return t;
}

std::vector<std::string> linie_cfg(const std::string& tekst) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t k = tekst.find("\r\n", i);
        out.push_back(tekst.substr(i, k - i));
        i = k + 2;
    }
    return out;
}

std::string plik_z_linii(const std::vector<std::string>& linie) {
    std::string out;
    for (const auto& l : linie) out += l + "\r\n";
    return out;
}

bool ta_sama_tablica(const TablicaWezlow& a, const TablicaWezlow& b) {
    return a.Wezly_rodzaj == b.Wezly_rodzaj && a.Wezly_x == b.Wezly_x;
}

TEST(BelkacCfgUszkodzony, TheFileOfTheReportAsTheWindowWritesIt) {
    EXPECT_EQ(Belkac_cfg(belka_8m_cfg()),
              " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
              " 4            2.500\r\n 4            5.000\r\n 0            8.000\r\n");
}

// An empty line, or one of blanks, anywhere: the six lines are read as they stand.
TEST(BelkacCfgUszkodzony, ABlankLineAnywhereIsSkipped) {
    const TablicaWezlow belka = belka_8m_cfg();
    const auto linie = linie_cfg(Belkac_cfg(belka));
    for (const char* pusta : {"", "   ", "\t "}) {
        for (std::size_t i = 0; i <= linie.size(); ++i) {
            auto l = linie;
            l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), pusta);
            const auto odczyt = czytaj_Belkac_cfg(plik_z_linii(l));
            ASSERT_TRUE(odczyt.whole()) << i << ": " << odczyt.why;
            EXPECT_TRUE(ta_sama_tablica(*odczyt.value, belka)) << i;
        }
    }
    // LF alone as the line end reads the same.
    std::string lf = Belkac_cfg(belka);
    for (std::size_t k; (k = lf.find('\r')) != std::string::npos;) lf.erase(k, 1);
    EXPECT_TRUE(ta_sama_tablica(*czytaj_Belkac_cfg(lf + "\n").value, belka));
}

// A doubled line makes seven lines: refused, whichever line it is.
TEST(BelkacCfgUszkodzony, ADoubledLineIsRefused) {
    const auto linie = linie_cfg(Belkac_cfg(belka_8m_cfg()));
    for (std::size_t i = 0; i < linie.size(); ++i) {
        auto l = linie;
        l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), linie[i]);
        const auto odczyt = czytaj_Belkac_cfg(plik_z_linii(l));
        EXPECT_FALSE(odczyt.value) << i;
        EXPECT_EQ(odczyt.why, "Plik Belkac.cfg powinien mieć 6 wierszy z danymi węzłów belki, a ma ich 7.");
    }
}

// Two lines swapped: two lines of the intermediate slots hold the same beam in another order
// (the supports are sorted on reading); any other pair puts an end into the middle or a support
// at an end, and is refused naming the line.
TEST(BelkacCfgUszkodzony, TwoLinesSwappedAreTheSameBeamOrRefused) {
    const TablicaWezlow belka = belka_8m_cfg();
    const auto linie = linie_cfg(Belkac_cfg(belka));
    for (std::size_t i = 0; i < linie.size(); ++i) {
        for (std::size_t j = i + 1; j < linie.size(); ++j) {
            auto l = linie;
            std::swap(l[i], l[j]);
            const auto odczyt = czytaj_Belkac_cfg(plik_z_linii(l));
            const bool srodkowe = i >= 1 && j <= 4;  // slots 2..5
            if (srodkowe) {
                ASSERT_TRUE(odczyt.whole()) << i << " " << j << ": " << odczyt.why;
                EXPECT_TRUE(ta_sama_tablica(*odczyt.value, belka)) << i << " " << j;
            } else {
                EXPECT_FALSE(odczyt.value) << i << " " << j;
                EXPECT_EQ(odczyt.why.rfind("Wiersz ", 0), 0u) << odczyt.why;
            }
        }
    }
}

struct Zmiana {
    const char* nazwa;
    int wiersz;            // 1..6
    const char* linia;     // the line put in its place
    const char* dlaczego;  // the message; nullptr: read whole
};

class BelkacCfgZmienionaLinia : public ::testing::TestWithParam<Zmiana> {};

TEST_P(BelkacCfgZmienionaLinia, RefusedNamingTheLineOrReadAsItStands) {
    const Zmiana& z = GetParam();
    auto l = linie_cfg(Belkac_cfg(belka_8m_cfg()));
    l[static_cast<std::size_t>(z.wiersz - 1)] = z.linia;
    const auto odczyt = czytaj_Belkac_cfg(plik_z_linii(l));
    if (z.dlaczego) {
        EXPECT_FALSE(odczyt.value);
        EXPECT_EQ(odczyt.why, z.dlaczego);
    } else {
        EXPECT_TRUE(odczyt.whole()) << odczyt.why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BelkacCfgZmienionaLinia,
    ::testing::Values(
        // A position ten times too large: a support past the end is refused; a length ten times
        // too large is an 80 m beam, which no file can tell from a real one.
        Zmiana{
            "support_x10", 4, " 4            25.000",
            "Wiersz 4 pliku Belkac.cfg podaje podporę pośrednią w 25.000 m, poza belką o długości 8.000 m."},
        Zmiana{
            "second_support_x10", 5, " 4            50.000",
            "Wiersz 5 pliku Belkac.cfg podaje podporę pośrednią w 50.000 m, poza belką o długości 8.000 m."},
        Zmiana{"length_x10", 6, " 0            80.000", nullptr},
        // ".5" for a whole line, a kind, or a position: a line of one value and a kind that is no
        // whole number are refused; ".5" as a position is the number 0.5 where a position may be.
        Zmiana{"line_is_point_5", 4, ".5", "Wiersz 4 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        Zmiana{"kind_is_point_5", 1, ".5            0.000",
               "Wiersz 1 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        Zmiana{"support_at_point_5", 4, " 4            .5", nullptr},
        Zmiana{"left_end_at_point_5", 1, " 0            .5",
               "Wiersz 1 pliku Belkac.cfg podaje położenie lewego końca belki .5 m; powinno być 0."},
        Zmiana{"empty_slot_at_point_5", 2, "-1            .5",
               "Wiersz 2 pliku Belkac.cfg podaje położenie węzła bez podpory .5 m; powinno być 0."},
        Zmiana{"length_point_5", 6, " 0            .5",
               "Wiersz 4 pliku Belkac.cfg podaje podporę pośrednią w 2.500 m, poza belką o długości .5 m."},
        // Numbers no Single holds.
        Zmiana{"length_1e309", 6, " 0            1e309",
               "Wiersz 6 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        Zmiana{"length_1e39", 6, " 0            1e39",
               "Wiersz 6 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        Zmiana{"kind_1e309", 4, "1e309            2.500",
               "Wiersz 4 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        // A decimal comma splits the position into two values.
        Zmiana{"decimal_comma", 4, " 4            2,5",
               "Wiersz 4 pliku Belkac.cfg nie podaje rodzaju i położenia węzła."},
        Zmiana{"comma_between", 4, "4, 2.5", nullptr},
        // Kinds no slot of theirs may have.
        Zmiana{"support_kind_5", 4, " 5            2.500",
               "Wiersz 4 pliku Belkac.cfg podaje rodzaj węzła 5, niedozwolony dla węzła pośredniego."},
        Zmiana{"left_end_kind_4", 1, " 4            0.000",
               "Wiersz 1 pliku Belkac.cfg podaje rodzaj węzła 4, niedozwolony dla lewego końca belki."},
        Zmiana{"right_end_kind_minus_1", 6, "-1            8.000",
               "Wiersz 6 pliku Belkac.cfg podaje rodzaj węzła -1, niedozwolony dla prawego końca belki."},
        Zmiana{"length_0", 6, " 0            0.000",
               "Wiersz 6 pliku Belkac.cfg podaje długość belki 0.000 m; powinna być większa od 0."},
        // Lengths the window's box refuses: under half a millimetre the exit would write "0.000";
        // past 3.4e35 m no Single holds the millimetres the box shows.
        Zmiana{"length_0_0004", 6, " 0            0.0004",
               "Wiersz 6 pliku Belkac.cfg podaje długość belki 0.0004 m; przyjmowane są długości od 0.0005 m "
               "do 3.4e35 m."},
        Zmiana{
            "length_1e36", 6, " 0            1e36",
            "Wiersz 6 pliku Belkac.cfg podaje długość belki 1e36 m; przyjmowane są długości od 0.0005 m do "
            "3.4e35 m."},
        Zmiana{
            "length_0_0005", 6, " 0            0.0005",
            "Wiersz 4 pliku Belkac.cfg podaje podporę pośrednią w 2.500 m, poza belką o długości 0.0005 m."},
        Zmiana{"length_3e35", 6, " 0            3e35", nullptr},
        // Within a part in ten million of the largest Single's millimetres: the box would show a
        // number past a Single and refuse it at every change.
        Zmiana{"length_3_4028234e35", 6, " 0            3.4028234e35",
               "Wiersz 6 pliku Belkac.cfg podaje długość belki 3.4028234e35 m; przyjmowane są długości od "
               "0.0005 m do 3.4e35 m."},
        Zmiana{"length_3_4e35", 6, " 0            3.4e35", nullptr}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A NUL byte put in anywhere, or in the place of any byte: refused, never read as a beam.
TEST(BelkacCfgUszkodzony, ANulByteAnywhereIsRefused) {
    const std::string plik = Belkac_cfg(belka_8m_cfg());
    for (std::size_t i = 0; i <= plik.size(); ++i) {
        std::string wstawiony = plik;
        wstawiony.insert(i, 1, '\0');
        EXPECT_FALSE(czytaj_Belkac_cfg(wstawiony).value) << "put in at " << i;
        if (i == plik.size()) continue;
        std::string zamiast = plik;
        zamiast[i] = '\0';
        EXPECT_FALSE(czytaj_Belkac_cfg(zamiast).value) << "in place of byte " << i;
    }
}

// Every single bit of the file flipped: what reads is either the same beam (a blank that became
// a tab or a leading zero, a CR that became a tab) or one in which a digit became another digit,
// which no file can tell from a sound one; everything else is refused.
TEST(BelkacCfgUszkodzony, AFlippedBitIsRefusedUnlessOnlyADigitChanged) {
    const TablicaWezlow belka = belka_8m_cfg();
    const std::string plik = Belkac_cfg(belka);
    const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
    int odrzucone = 0;
    for (std::size_t i = 0; i < plik.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string zmieniony = plik;
            zmieniony[i] = static_cast<char>(static_cast<unsigned char>(plik[i]) ^ (1u << bit));
            const auto odczyt = czytaj_Belkac_cfg(zmieniony);
            if (!odczyt.value) {
                ++odrzucone;
                EXPECT_NE(odczyt.why.find("Belkac.cfg"), std::string::npos);
                continue;
            }
            if (ta_sama_tablica(*odczyt.value, belka)) continue;
            EXPECT_TRUE(cyfra(plik[i]) && cyfra(zmieniony[i]))
                << "byte " << i << " ('" << plik[i] << "') bit " << bit << ": " << zmieniony;
        }
    }
    // The flips refused are most of them: each byte has eight, few of which give a digit.
    EXPECT_GT(odrzucone, static_cast<int>(plik.size()) * 6);
}

// Tables as the data window makes them: a length typed in mm (whole and with fractions, from
// 1 m to 1000 km), ends of every kind, supports added at typed positions (some about 1 mm from
// another node), the beam shortened afterwards (sometimes to about 1 mm past a support). Each file the window
// writes reads back whole, as the same table to the file's millimetre, and writes the same file again.
TEST(BelkacCfgZapis, EveryTableTheWindowMakesReadsBackWholeAndWritesTheSameFile) {
    std::uint64_t stan = 12345;
    const auto losowa = [&stan](double od, double do_) {
        stan = stan * 6364136223846793005ull + 1442695040888963407ull;
        return od + (do_ - od) * static_cast<double>(stan >> 11) / 9007199254740992.0;
    };
    // A length in mm as typed: a few digits, sometimes a fraction.
    const auto wpisana = [&](double od, double do_) {
        const double x = losowa(od, do_);
        const double miejsca = std::floor(losowa(0, 4));  // 0..3 decimals
        const double skala = std::pow(10.0, miejsca);
        return static_cast<Single>(std::round(x * skala) / skala);
    };
    int podpor = 0;
    for (int n = 0; n < 20000; ++n) {
        BelkaCiagla b;
        const Single L_mm = wpisana(1000, std::pow(10.0, losowa(3, 9)));
        ASSERT_TRUE(Nowa_dlugosc(b, L_mm).zmieniono);
        for (int k = static_cast<int>(losowa(0, 3)); k > 0; --k) Zmien_lewy_koniec(b.wezly);
        for (int k = static_cast<int>(losowa(0, 3)); k > 0; --k) Zmien_prawy_koniec(b.wezly);
        // About 1 mm from a node already there: where the file's millimetre may join them.
        const auto obok_wezla = [&] {
            std::vector<Single> x;
            for (int s = kSlotLewy; s <= kSlotPrawy; ++s)
                if (b.wezly.Wezly_rodzaj[s] != kPusty) x.push_back(na_mm(b.wezly.Wezly_x[s]));
            const Single p = x[static_cast<std::size_t>(losowa(0, static_cast<double>(x.size())))];
            return p + static_cast<Single>(losowa(0, 1) < 0.5 ? -1 : 1) * wpisana(0.95, 1.05);
        };
        for (int k = static_cast<int>(losowa(0, 7)); k > 0; --k) {
            // Anywhere on the beam, near its left end where the 5 % band is narrow, or next to a node.
            const double los = losowa(0, 1);
            const Single x_mm = los < 0.3 ? wpisana(0, 30) : los < 0.6 ? obok_wezla() : wpisana(0, L_mm);
            Dodaj_podpore(b.wezly, x_mm);
        }
        if (losowa(0, 1) < 0.2) Nowa_dlugosc(b, wpisana(1000, L_mm));
        if (losowa(0, 1) < 0.2) Nowa_dlugosc(b, obok_wezla());
        const TablicaWezlow& t = b.wezly;
        const std::string plik = Belkac_cfg(t);
        const auto odczyt = czytaj_Belkac_cfg(plik);
        ASSERT_TRUE(odczyt.whole()) << odczyt.why << "\n" << plik;
        EXPECT_EQ(Belkac_cfg(*odczyt.value), plik);
        EXPECT_EQ(odczyt.value->Wezly_rodzaj, t.Wezly_rodzaj) << plik;
        for (int s = kSlotLewy; s <= kSlotPrawy; ++s) {
            const double x = t.Wezly_x[s];
            EXPECT_NEAR(odczyt.value->Wezly_x[s], x, 0.0005 + std::fabs(x) * 2.5e-7) << plik;
            podpor += t.Wezly_rodzaj[s] == kPodpora;
        }
    }
    EXPECT_GT(podpor, 20000);  // the tables do hold supports
    // The longest length the box keeps, and the shortest the file keeps: read back whole.
    for (const Single L_mm : {na_mm(kNajdluzszaBelka_m), 0.5f, 0.6f}) {
        BelkaCiagla b;
        ASSERT_TRUE(Nowa_dlugosc(b, L_mm).zmieniono) << L_mm;
        const auto odczyt = czytaj_Belkac_cfg(Belkac_cfg(b.wezly));
        ASSERT_TRUE(odczyt.whole()) << odczyt.why;
        EXPECT_EQ(Belkac_cfg(*odczyt.value), Belkac_cfg(b.wezly));
        EXPECT_NEAR(odczyt.value->L(), b.wezly.L(), 0.0005 + b.wezly.L() * 2.5e-7);
    }
    // Below half a millimetre the file would keep no length; past the longest, up to the largest
    // Single (which the box shows as a number past a Single): refused as an empty box is.
    for (const Single L_mm : {0.4f, std::nextafter(na_mm(kNajdluzszaBelka_m), 1e38f) * 1.0000001f,
                              std::numeric_limits<Single>::max()}) {
        BelkaCiagla b;
        const Odpowiedz o = Nowa_dlugosc(b, L_mm);
        EXPECT_FALSE(o.zmieniono) << L_mm;
        ASSERT_TRUE(o.komunikat) << L_mm;
        EXPECT_EQ(o.komunikat->tekst, kPodajDlugosc);
        EXPECT_EQ(b.wezly.L(), 6);
    }
}

// Lengths of a file about the ends of what the box takes: about the longest, up to a part in
// ten million below the millimetres of the largest Single (3.4028234e35 m, what a user met), and
// about half a millimetre. Each is read as the box would take it: refused with the line named, or
// read whole with a length whose shown text the box takes back, at every change after.
TEST(BelkacCfgZapis, ALengthIsReadOnlyWhereTheBoxTakesWhatItShows) {
    const auto plik = [](const std::string& L) {
        return " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
               "-1            0.000\r\n 0            " +
               L + "\r\n";
    };
    std::vector<std::string> dlugosci;
    // Singles in metres, written with the nine digits that keep them: 16 each side of the longest,
    // and every one within a part in ten million below the largest whose millimetres are a Single.
    const auto dodaj = [&dlugosci](float L) {
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.9g", static_cast<double>(L));
        dlugosci.emplace_back(tekst);
    };
    float L = kNajdluzszaBelka_m;
    for (int k = 0; k < 16; ++k) L = std::nextafter(L, 0.0f);
    for (int k = 0; k < 33; ++k, L = std::nextafter(L, 1e36f)) dodaj(L);
    const float najwieksza_m = std::numeric_limits<Single>::max() / 1000.0f;
    for (L = std::nextafter(najwieksza_m * 1.0001f, 0.0f); L > najwieksza_m * (1 - 1e-7f);
         L = std::nextafter(L, 0.0f))
        dodaj(L);
    for (const char* t : {"3.4028234e35", "3.4e35", "340000000000000000000000000000000000.000",
                          "3.4000006e35", "0.0004", "0.00049", "0.0005", "0.00051", "0.0006"})
        dlugosci.emplace_back(t);
    int czytane = 0, odrzucone = 0;
    for (const std::string& L : dlugosci) {
        SCOPED_TRACE(L);
        const auto odczyt = czytaj_Belkac_cfg(plik(L));
        if (!odczyt.value) {
            ++odrzucone;
            EXPECT_EQ(odczyt.why, "Wiersz 6 pliku Belkac.cfg podaje długość belki " + L +
                                      " m; przyjmowane są długości od 0.0005 m do 3.4e35 m.");
            continue;
        }
        ++czytane;
        ASSERT_TRUE(odczyt.whole()) << odczyt.why;
        // The box shows the length read and takes its text back, again and again.
        BelkaCiagla b;
        b.wezly = *odczyt.value;
        for (int zmiana = 0; zmiana < 3; ++zmiana) {
            const std::string pokazana =
                beam_single::tekst_rozpietosci(na_mm(b.wezly.L()), support::Locale::point());
            const core::OdczytLiczby wpisana = core::read_box_number(pokazana, support::Locale::point());
            ASSERT_EQ(wpisana.stan, core::Odczyt::Liczba) << pokazana;
            const Odpowiedz o = Nowa_dlugosc(b, wpisana.wartosc);
            EXPECT_FALSE(o.komunikat) << pokazana;
        }
        EXPECT_NEAR(b.wezly.L(), odczyt.value->L(), 0.0005 + odczyt.value->L() * 2e-7);
        // And the exit writes it as a file the next opening reads whole.
        EXPECT_TRUE(czytaj_Belkac_cfg(Belkac_cfg(b.wezly)).whole()) << Belkac_cfg(b.wezly);
    }
    // Both sides are met, about either end.
    EXPECT_GT(czytane, 5);
    EXPECT_GT(odrzucone, 5);
    // The lengths the refusal names as its ends.
    EXPECT_TRUE(czytaj_Belkac_cfg(plik("3.4e35")).value);
    EXPECT_TRUE(czytaj_Belkac_cfg(plik("0.0005")).value);
    EXPECT_FALSE(czytaj_Belkac_cfg(plik("3.4028234e35")).value);
    EXPECT_FALSE(czytaj_Belkac_cfg(plik("3.4000006e35")).value);
}

// Files as a user or another program may write them: positions with up to seven decimals, a
// length from under a millimetre to a kilometre, supports anywhere, some about a millimetre from
// another node or from an end. Whatever is read (whole, or with a support left out) the exit
// writes as a file that reads back whole as the same table: nothing the window takes from a file
// becomes, once written, a file the next opening refuses.
TEST(BelkacCfgZapis, WhatIsReadFromAnyFileIsWrittenSoThatItReadsBackWhole) {
    std::uint64_t stan = 987654321;
    const auto losowa = [&stan](double od, double do_) {
        stan = stan * 6364136223846793005ull + 1442695040888963407ull;
        return od + (do_ - od) * static_cast<double>(stan >> 11) / 9007199254740992.0;
    };
    // A position as a file may write it: three decimals, as the window writes it, or up to seven.
    const auto w_pliku = [&](double x) {
        char tekst[64];
        std::snprintf(tekst, sizeof tekst, "%.*f", losowa(0, 1) < 0.3 ? 3 : static_cast<int>(losowa(0, 8)),
                      x);
        return std::string(tekst);
    };
    int czytane = 0, pominiete = 0;
    for (int n = 0; n < 2000; ++n) {
        const double L = std::pow(10.0, losowa(-3.5, 3));
        std::vector<double> wezly{0.0, L};
        std::vector<std::string> linie(6);
        linie[0] = " 0            0.000";
        for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s) {
            if (losowa(0, 1) < 0.3) {
                linie[static_cast<std::size_t>(s - 1)] = "-1            0.000";
                continue;
            }
            // Anywhere on the beam, just past a half millimetre (where the file's rounding turns),
            // or near a node already there: by up to 1.2 mm, or by just under a millimetre, where
            // the file's millimetre may join two positions.
            const double obok = wezly[static_cast<std::size_t>(losowa(0, static_cast<double>(wezly.size())))];
            const double los = losowa(0, 1);
            const double znak = losowa(0, 1) < 0.5 ? -1 : 1;
            const double x = los < 0.3   ? obok + znak * losowa(0.00099, 0.001)
                             : los < 0.5 ? obok + losowa(-0.0012, 0.0012)
                             : los < 0.7 ? (std::floor(losowa(0, L) * 1000) + losowa(0.5, 0.51)) / 1000
                                         : losowa(0, L);
            wezly.push_back(x);
            linie[static_cast<std::size_t>(s - 1)] = " 4            " + w_pliku(x);
        }
        linie[5] = " 0            " + w_pliku(L);
        const std::string plik = plik_z_linii(linie);
        const auto odczyt = czytaj_Belkac_cfg(plik);
        if (!odczyt.value) continue;
        ++czytane;
        pominiete += !odczyt.whole();
        const std::string zapis = Belkac_cfg(*odczyt.value);
        const auto ponownie = czytaj_Belkac_cfg(zapis);
        ASSERT_TRUE(ponownie.whole()) << ponownie.why << "\n" << plik << "written as\n" << zapis;
        EXPECT_EQ(Belkac_cfg(*ponownie.value), zapis);
    }
    // The files do hold tables, read whole and in part.
    EXPECT_GT(czytane, 300);
    EXPECT_GT(pominiete, 100);
}

// Positions typed with fractions of a millimetre are written as typed, up to the three decimals of
// a millimetre a kept value has (4 500.5 mm as 4.5005 m, not 4.501), and read back as the very
// Singles the window kept; a file of an earlier version, to the millimetre, reads as it did.
TEST(BelkacCfgZapis, PositionsAreWrittenAsTyped) {
    const struct {
        const char* nazwa;
        Single L_mm;
        std::vector<Single> podpory_mm;
        const char* plik;
    } przypadki[] = {
        {"half_millimetres",
         10750.5f,
         {4500.5f},
         " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
         " 4            4.5005\r\n 0            10.7505\r\n"},
        {"three_decimals",
         8000.125f,
         {1234.567f, 2000},
         " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            1.234567\r\n"
         " 4            2.000\r\n 0            8.000125\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        BelkaCiagla b;
        ASSERT_TRUE(Nowa_dlugosc(b, p.L_mm).zmieniono);
        for (const Single x : p.podpory_mm) ASSERT_TRUE(Dodaj_podpore(b.wezly, x).zmieniono);
        EXPECT_EQ(Belkac_cfg(b.wezly), p.plik);
        const auto odczyt = czytaj_Belkac_cfg(p.plik);
        ASSERT_TRUE(odczyt.whole()) << odczyt.why;
        EXPECT_TRUE(ta_sama_tablica(*odczyt.value, b.wezly));
        // The box shows the length as typed.
        EXPECT_EQ(beam_single::tekst_rozpietosci(na_mm(odczyt.value->L()), support::Locale::point()),
                  beam_single::tekst_rozpietosci(p.L_mm, support::Locale::point()));
    }
    // The file of the report as an earlier version wrote it reads as the same beam.
    const auto odczyt = czytaj_Belkac_cfg(
        " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            2.500\r\n"
        " 4            5.000\r\n 0            8.000\r\n");
    ASSERT_TRUE(odczyt.whole());
    EXPECT_TRUE(ta_sama_tablica(*odczyt.value, belka_8m_cfg()));
}

// Positions a hand or another program wrote with more decimals are read as the file keeps them
// (to a thousandth of a millimetre), and two supports read so are kept apart by 1 mm as the window
// keeps them: 2.5001 and 3.4999 mm are 2.5 and 3.5 mm, both kept; 2.5 and 3.4 mm are too close,
// the second is left out and said.
TEST(BelkacCfgZapis, PositionsWithMoreDecimalsAreReadAsTheFileKeepsThem) {
    const struct {
        const char* druga;  // the second support [m]
        std::vector<Single> podpory;
        bool pominieta;
    } przypadki[] = {
        {"0.0034999", {0.0025f, 0.0035f}, false},
        {"0.0034", {0.0025f}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.druga);
        const std::string plik =
            " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n"
            " 4            0.0025001\r\n 4            " +
            std::string(p.druga) + "\r\n 0            1.000\r\n";
        const auto odczyt = czytaj_Belkac_cfg(plik);
        ASSERT_TRUE(odczyt.value);
        EXPECT_EQ(odczyt.why, p.pominieta ? std::string(kPominietoPodpore) : std::string());
        std::vector<Single> podpory;
        for (int s = kPierwszaPodporaPosrednia; s <= kOstatniaPodporaPosrednia; ++s)
            if (odczyt.value->Wezly_rodzaj[s] == kPodpora) podpory.push_back(odczyt.value->Wezly_x[s]);
        EXPECT_EQ(podpory, p.podpory);
        // What the exit writes of it reads whole, as the same table.
        const auto ponownie = czytaj_Belkac_cfg(Belkac_cfg(*odczyt.value));
        ASSERT_TRUE(ponownie.whole()) << ponownie.why;
        EXPECT_TRUE(ta_sama_tablica(*ponownie.value, *odczyt.value));
    }
}

}  // namespace
}  // namespace beam_multi
