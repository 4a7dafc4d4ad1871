// The data window's settings file, the span from the member's data, and the boxes' texts read back.
#include "app/beam_single/beam_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

#include "beams.h"
#include "exchange/lateral_buckling_file.h"
#include "support/tests/temp_folder.h"
#include "ui/scripted_services.h"

namespace beam_single {
namespace {

using namespace beam_test;

TEST(BelkaCfg, RoundTripAndUnusableFiles) {
    auto d = belka(1, 2, 4500);
    EXPECT_EQ(tekst_Belka_cfg(d), "1\r\n2\r\n4500\r\n0\r\n");
    EXPECT_EQ(czytaj_Belka_cfg(tekst_Belka_cfg(d)).value, (UstawieniaBelki{1, 2}));
    EXPECT_TRUE(czytaj_Belka_cfg("1 0 6000 0").whole());
    EXPECT_EQ(czytaj_Belka_cfg("1 0 6000 0").value, (UstawieniaBelki{1, 0}));
    // Short, no number, no kind of its end: no setting (the window takes 0 and 0).
    for (const char* tekst : {"", "x\r\n2\r\n", "2\r\n3\r\n", "1\r\n1.5\r\n"}) {
        const auto odczyt = czytaj_Belka_cfg(tekst);
        EXPECT_FALSE(odczyt.value) << tekst;
        EXPECT_NE(odczyt.why.find("Belka.cfg"), std::string::npos) << odczyt.why;
    }
}

// What the window writes for every pair of supports and spans it may hold (from the member's
// data or typed: with a fraction, 0 without member data, negative, under half a millimetre, the
// largest and the smallest a Single holds) reads back whole as the same supports: the span, which
// the window takes from the member's data, is read as any number, so no span the box holds makes
// the exit write what the next opening refuses.
TEST(BelkaCfg, EverythingTheWindowWritesReadsBackWhole) {
    for (Integer lewa = 0; lewa <= 1; ++lewa)
        for (Integer prawa = 0; prawa <= 2; ++prawa)
            for (const Single L : {4500.0f, 4500.5f, 0.0f, 0.001f, 0.0004f, -7.25f, 123456.7f, 1e20f,
                                   std::numeric_limits<Single>::max(), std::numeric_limits<Single>::lowest(),
                                   std::numeric_limits<Single>::denorm_min()}) {
                const std::string plik = tekst_Belka_cfg(belka(lewa, prawa, L));
                const auto odczyt = czytaj_Belka_cfg(plik);
                ASSERT_TRUE(odczyt.whole()) << odczyt.why << "\n" << plik;
                EXPECT_EQ(*odczyt.value, (UstawieniaBelki{lewa, prawa}));
            }
}

// The file of a fixed-roller beam of 4.5 m damaged as the report found them: a blank line is
// skipped, a decimal comma in the span is a span; a doubled or swapped line, a support ten times
// too large or ".5", a NUL byte, a flipped bit that leaves no whole support, 1e309 are refused,
// naming the file and the line. A span ten times too large is read: the window does not use it.
TEST(BelkaCfg, DamagedFilesAreRefusedOrReadAsTheyPlainlyStand) {
    const struct {
        const char* tekst;
        const char* dlaczego;  // nullptr: read whole as supports 1 and 0
    } przypadki[] = {
        {"1\r\n0\r\n4500\r\n0\r\n", nullptr},
        {"1\r\n\r\n0\r\n4500\r\n0\r\n", nullptr},
        {"\r\n1\r\n0\r\n  \r\n4500\r\n0\r\n\r\n", nullptr},
        {"1\r\n0\r\n4500,5\r\n0\r\n", nullptr},
        {"1\r\n0\r\n45000\r\n0\r\n", nullptr},
        {"1\r\n0\r\n.5\r\n0\r\n", nullptr},
        {"1\r\n1\r\n0\r\n4500\r\n0\r\n",
         "Plik Belka.cfg powinien zawierać 4 wartości (lewa podpora, prawa podpora, rozpiętość, 0), a "
         "zawiera "
         "ich 5."},
        {"1\r\n0\r\n4500\r\n0\r\n0\r\n",
         "Plik Belka.cfg powinien zawierać 4 wartości (lewa podpora, prawa podpora, rozpiętość, 0), a "
         "zawiera "
         "ich 5."},
        {"0\r\n1\r\n4500\r\n0\r\n", nullptr},  // swapped into another sound pair: no file tells
        {"1\r\n4500\r\n0\r\n0\r\n",
         "Wiersz 2 pliku Belka.cfg podaje prawą podporę 4500; dozwolone są 0 (podpora przesuwna), 1 "
         "(utwierdzenie) i 2 (wolny koniec)."},
        {"1\r\n0\r\n0\r\n4500\r\n", "Wiersz 4 pliku Belka.cfg podaje 4500 w miejscu końcowego 0."},
        {"10\r\n0\r\n4500\r\n0\r\n",
         "Wiersz 1 pliku Belka.cfg podaje lewą podporę 10; dozwolone są 0 (przegub) i 1 (utwierdzenie)."},
        {".5\r\n0\r\n4500\r\n0\r\n",
         "Wiersz 1 pliku Belka.cfg podaje lewą podporę .5; dozwolone są 0 (przegub) i 1 (utwierdzenie)."},
        {"1\r\n0\r\n1e309\r\n0\r\n", "Wiersz 3 pliku Belka.cfg nie zawiera liczby."},
        {"1\r\n0\r\n4500\r\n1e309\r\n", "Wiersz 4 pliku Belka.cfg nie zawiera liczby."},
        {"1\r\n2\r\n4500\r\n0\r\n", nullptr},  // '0' (0x30) flipped to '2' (0x32): no file tells
        {"1\r\n4\r\n4500\r\n0\r\n",
         "Wiersz 2 pliku Belka.cfg podaje prawą podporę 4; dozwolone są 0 (podpora przesuwna), 1 "
         "(utwierdzenie) i 2 (wolny koniec)."},
        {"1\r\np\r\n4500\r\n0\r\n", "Wiersz 2 pliku Belka.cfg nie zawiera liczby."},
    };
    for (const auto& p : przypadki) {
        const auto odczyt = czytaj_Belka_cfg(p.tekst);
        if (p.dlaczego) {
            EXPECT_FALSE(odczyt.value) << p.tekst;
            EXPECT_EQ(odczyt.why, p.dlaczego);
        } else {
            EXPECT_TRUE(odczyt.whole()) << p.tekst << ": " << odczyt.why;
        }
    }
}

// A NUL byte put in anywhere, or in the place of any byte: refused, never read as supports.
TEST(BelkaCfg, ANulByteAnywhereIsRefused) {
    const std::string plik = tekst_Belka_cfg(belka(1, 2, 4500));
    for (std::size_t i = 0; i <= plik.size(); ++i) {
        std::string wstawiony = plik;
        wstawiony.insert(i, 1, '\0');
        EXPECT_FALSE(czytaj_Belka_cfg(wstawiony).value) << "put in at " << i;
        if (i == plik.size()) continue;
        std::string zamiast = plik;
        zamiast[i] = '\0';
        EXPECT_FALSE(czytaj_Belka_cfg(zamiast).value) << "in place of byte " << i;
    }
}

// Every single bit of the file flipped: what reads is either the same supports or supports in
// which a digit became another digit, which no file can tell from sound ones.
TEST(BelkaCfg, AFlippedBitIsRefusedUnlessOnlyADigitChanged) {
    const std::string plik = tekst_Belka_cfg(belka(1, 2, 4500));
    const auto cyfra = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < plik.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string zmieniony = plik;
            zmieniony[i] = static_cast<char>(static_cast<unsigned char>(plik[i]) ^ (1u << bit));
            const auto odczyt = czytaj_Belka_cfg(zmieniony);
            if (!odczyt.value || *odczyt.value == UstawieniaBelki{1, 2}) continue;
            EXPECT_TRUE(cyfra(plik[i]) && cyfra(zmieniony[i])) << "byte " << i << " bit " << bit;
        }
    }
}

// What the buckling engine leaves in qvsys.bel after a member check: without lateral-torsional
// buckling ten blank lines, then fiLx and fiLy (1.000 each) and the line of l1 not computed; with
// it the record, lo first.
std::string bel_silnika(std::optional<double> lo_mm) {
    exchange::LateralBucklingResults w;
    if (lo_mm) {
        w.head = exchange::LateralBucklingResults::Head::record;
        w.record.lo_mm = *lo_mm;
        w.record.l1_mm = *lo_mm;
        w.fiLx = 0.719;
    }
    return exchange::write_lateral_buckling_results(w).bytes();
}

// qvsys.slu as the check run writes it under a comma locale (line 9: μx, Lx, Lx again), and as the
// buckling engine rewrites it (line 9: μx and the Lx it used).
std::string slu(const std::string& linia_9) {
    std::string tekst;
    for (int i = 1; i <= 8; ++i) tekst += "0\r\n";
    return tekst + linia_9 + "\r\n";
}

struct DaneElementu {
    const char* nazwa;
    std::optional<std::string> bel, slu;
    std::optional<Single> L_mm;  // the span the window opens with
};

class DlugoscElementu : public ::testing::TestWithParam<DaneElementu> {};

TEST_P(DlugoscElementu, FromLineOneOfQvsysBelElseFromLineNineOfQvsysSlu) {
    const DaneElementu& d = GetParam();
    support::TempFolder folder;
    if (d.bel) std::ofstream(folder.path() / "qvsys.bel", std::ios::binary) << *d.bel;
    if (d.slu) std::ofstream(folder.path() / "qvsys.SLU", std::ios::binary) << *d.slu;
    EXPECT_EQ(dlugosc_z_danych_elementu(folder.path()), d.L_mm);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DlugoscElementu,
    ::testing::Values(
        DaneElementu{"before_any_check", {}, {}, {}},  // an empty span box
        DaneElementu{"slu_of_the_check_run", {}, slu("1,00  4200,  4200,"), 4200},
        DaneElementu{"slu_of_the_buckling_engine", {}, slu("   1.000   4200.0"), 4200},
        DaneElementu{"lo_0", "0,0\r\n1\r\n", slu("1,00  4200,  4200,"), 4200},
        DaneElementu{"lo_negative", "-5500,0\r\n1\r\n", slu("1,00  4200,  4200,"), 4200},
        DaneElementu{"lo_no_number", "abc\r\n1\r\n", slu("1,00  4200,  4200,"), 4200},
        DaneElementu{"lo_of_the_wizard", "5500,0\r\n1\r\n", slu("1,00  4200,  4200,"), 5500},
        DaneElementu{"lo_with_decimals", "3125,5\r\n1\r\n", slu("1,00  4200,  4200,"), 3125.5f},
        // Lines 1 to 10 blank, line 11 fiLx 1.000: the factor was taken for a span of 1 mm.
        DaneElementu{"no_lateral_torsional_buckling", bel_silnika({}), slu("   1.000   4200.0"), 4200},
        DaneElementu{"lateral_torsional_buckling", bel_silnika(6000), slu("   1.000   4200.0"), 6000},
        // A length no Single holds is no span.
        DaneElementu{"lo_past_a_single", "1e39\r\n", slu("1,00  4200,  4200,"), 4200}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PolaBelki, AFilledBoxReadsBackAsTheNumberItShows) {
    ui::ScriptedServices services;
    core::Context ctx{".", services, support::Locale::comma()};
    EXPECT_EQ(tekst_rozpietosci(6000, ctx.locale), "6 000");
    EXPECT_EQ(liczba_z_pola(tekst_rozpietosci(6000, ctx.locale), ctx), 6000);
    EXPECT_EQ(tekst_Jx(8356, ctx.locale), "8 356");  // no bare separator after a whole number
    EXPECT_EQ(tekst_Jx(8356.5f, ctx.locale), "8 356,5");
    EXPECT_EQ(liczba_z_pola(tekst_Jx(8356, ctx.locale), ctx), 8356);
    EXPECT_EQ(tekst_Jx(0, ctx.locale), "10 000");
    EXPECT_EQ(liczba_z_pola("12 345,5", ctx), 12345.5f);
    EXPECT_EQ(liczba_z_pola(" ", ctx), 0);
    EXPECT_TRUE(services.messages.empty());
    // A text that is no number still gets the warning and 0.
    EXPECT_EQ(liczba_z_pola("6 000 mm", ctx), 0);
    EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
}  // namespace beam_single
