// The data window's settings file, the span from the member's data, and the boxes' texts read back.
#include "app/beam_single/beam_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "beams.h"
#include "support/tests/temp_folder.h"
#include "ui/scripted_services.h"

namespace beam_single {
namespace {

using namespace beam_test;

TEST(BelkaCfg, RoundTripAndSoundDefaults) {
    auto d = belka(1, 2, 4500);
    EXPECT_EQ(tekst_Belka_cfg(d), "1\r\n2\r\n4500\r\n0\r\n");
    EXPECT_EQ(czytaj_Belka_cfg(tekst_Belka_cfg(d)), (UstawieniaBelki{1, 2}));
    EXPECT_EQ(czytaj_Belka_cfg("1 0 6000 0"), (UstawieniaBelki{1, 0}));
    // Missing, no number, no kind of its end: 0.
    EXPECT_EQ(czytaj_Belka_cfg(""), (UstawieniaBelki{0, 0}));
    EXPECT_EQ(czytaj_Belka_cfg("x\r\n2\r\n"), (UstawieniaBelki{0, 2}));
    EXPECT_EQ(czytaj_Belka_cfg("2\r\n3\r\n"), (UstawieniaBelki{0, 0}));
    EXPECT_EQ(czytaj_Belka_cfg("1\r\n1.5\r\n"), (UstawieniaBelki{1, 0}));
}

class DlugoscElementu : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name, std::ios::binary) << text;
    }
    std::optional<Single> dlugosc() {
        return dlugosc_z_danych_elementu(folder.path(), support::Locale::comma());
    }
    support::TempFolder folder;
};

TEST_F(DlugoscElementu, FromQvsysBelElseFromLineNineOfQvsysSlu) {
    EXPECT_EQ(dlugosc(), std::nullopt);  // before any check: an empty span box
    // qvsys.slu as the check run writes it under a comma locale: line 9 is μx, Lx, Lx again.
    std::string slu;
    for (int i = 1; i <= 8; ++i) slu += "0\r\n";
    slu += "1,00  4200,  4200,\r\n";
    write("qvsys.SLU", slu);
    EXPECT_EQ(dlugosc(), 4200);
    write("qvsys.bel", "0,0\r\n1\r\n");
    EXPECT_EQ(dlugosc(), 4200);  // lo below 1 mm
    write("qvsys.bel", "5500,0\r\n1\r\n");
    EXPECT_EQ(dlugosc(), 5500);
}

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
