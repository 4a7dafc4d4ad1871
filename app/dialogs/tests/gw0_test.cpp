// The branch-bracing dialog GW0 driven through its window.
#include "app/dialogs/gw0.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/branch_bracing.h"
#include "app/dialogs/choice_row.h"
#include "app/dialogs/tests/dialog_fixture.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class BranchBracing : public DialogTest {
protected:
    void open(std::function<void(GW0&)> act) { DialogTest::open<GW0>("GW0", std::move(act)); }
};

TEST_F(BranchBracing, BattenSpacingIsTheSmallerOfAxialAndClearPlus100) {
    struct Case {
        const char* prim;
        double l1;  // min(l1', l1'' + 100), l1'' = 400
    };
    qv.Typ_przekroju = "w2dt";
    qv.Rodzaj_stezen = kPrzewiazki;
    qv.Przekroj[13] = core::Slot::real(3.5);
    for (const Case& c : {Case{"450", 450}, Case{"600", 500}, Case{"500", 500}}) {
        SCOPED_TRACE(c.prim);
        open([&](GW0& w) {
            EXPECT_TRUE(w.cmdSkr[0]->isHidden());
            EXPECT_FALSE(w.Label7[0]->isHidden());
            type(w.Text1[0], "400");
            type(w.Text1[1], c.prim);
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Przekroj[11], core::Slot::integer(4));
        EXPECT_DOUBLE_EQ(qv.Przekroj[12].value(), c.l1);
        EXPECT_DOUBLE_EQ(qv.Przekroj[13].value(), 3.5);  // battens leave the lacing slots
        EXPECT_EQ(qv.Stezenia_galezi_ost.m1, 400);
    }
    open([&](GW0& w) {
        EXPECT_EQ(text_of(w.Text1[0]), "400");
        type(w.Text1[1], "400");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        click(w.cmdCancel);
    });
    EXPECT_EQ(services.message_texts(), std::vector<std::string>{"Popraw wymiary!!"});
    EXPECT_EQ(services.messages[0].caption, "Błąd...");
    EXPECT_EQ(qv.Rozstaw_l1prim, 400);
    EXPECT_EQ(qv.Anulowano, core::kTak);
}

// The axial spacing l1' proposed with battens: the remembered one while above the clear spacing,
// else l1" + 100 mm (the largest l1 = min(l1', l1" + 100) for that clear spacing), so that a plain
// OK goes through; none without a clear spacing.
TEST_F(BranchBracing, ProposesTheAxialSpacingOfBattens) {
    struct Case {
        core::Single bis, prim;
        const char* tekst;
    };
    qv.Typ_przekroju = "w2dt";
    qv.Rodzaj_stezen = kPrzewiazki;
    for (const Case c :
         {Case{1000, 0, "1 100"}, Case{400, 450, "450"}, Case{400, 400, "500"}, Case{0, 0, ""}}) {
        qv.Stezenia_galezi_ost.m1 = c.bis;
        qv.Stezenia_galezi_ost.m2 = c.prim;
        open([&](GW0& w) {
            EXPECT_EQ(text_of(w.Text1[1]), c.tekst) << c.bis << " " << c.prim;
            if (c.bis == 1000) click(w.cmdOK);
        });
    }
    // The shipped configuration remembers l1" = 1000 mm and no l1': OK as proposed gives l1 = 1100.
    EXPECT_DOUBLE_EQ(qv.Przekroj[12].value(), 1100);
    EXPECT_TRUE(services.messages.empty());
}

// Spacings and bar areas the engines would refuse: named with their range, the dialog stays.
TEST_F(BranchBracing, RefusesWhatTheEnginesRefuseNamingTheBox) {
    struct Case {
        int rodzaj;
        std::array<const char*, 2> pola;
        std::string komunikat;
    };
    qv.Typ_przekroju = "w2dt";
    const Case cases[] = {
        {kPrzewiazki,
         {"400", "2000000"},
         "Rozstaw osiowy l1' = 2 000 000 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {kPrzewiazki,
         {"-50", "400"},
         "Rozstaw w świetle l1\" = -50 mm: dopuszczalne są wartości od 0 do 1 000 000 mm."},
        {kSkratowanie, {"0", "5"}, "Rozstaw = 0 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {kSkratowanie,
         {"600", "0"},
         "Pole przekroju stężenia = 0 cm2: dopuszczalne są wartości większe od 0 do 10 000 cm2."},
        // A bar of 2 m2: no lacing has one.
        {kSkratowanie,
         {"600", "20 000"},
         "Pole przekroju stężenia = 20 000 cm2: dopuszczalne są wartości większe od 0 do 10 000 cm2."},
    };
    for (const Case& c : cases) {
        qv.Rodzaj_stezen = c.rodzaj;
        qv.Przekroj[12] = core::Slot::real(777);
        services.messages.clear();
        open([&](GW0& w) {
            type(w.Text1[0], c.pola[0]);
            type(w.Text1[1], c.pola[1]);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded()) << c.komunikat;
            click(w.cmdCancel);
        });
        EXPECT_EQ(services.message_texts(), std::vector<std::string>{c.komunikat});
        EXPECT_EQ(services.messages[0].caption, "Błąd...");
        EXPECT_DOUBLE_EQ(qv.Przekroj[12].value(), 777);
    }
}

TEST_F(BranchBracing, FourAnglesSymmetricLacingByPatternAndTick) {
    struct Case {
        int pattern;
        bool tick;
        int code;
    };
    qv.Typ_przekroju = "w4k1";
    qv.Rodzaj_stezen = kSkratowanie;
    for (const Case& c : {Case{1, true, 5}, Case{1, false, 2}, Case{0, true, 1}, Case{2, true, 3}}) {
        SCOPED_TRACE(std::to_string(c.pattern) + (c.tick ? " ticked" : ""));
        open([&](GW0& w) {
            EXPECT_FALSE(w.Text1[2]->isHidden());
            EXPECT_EQ(w.Label2->text(), QStringLiteral("Pole przekroju stężenia w pł. X"));
            click(w.cmdSkr[static_cast<std::size_t>(c.pattern)]);
            EXPECT_FALSE(w.chkStezenia->isHidden());
            EXPECT_EQ(w.chkStezenia->isEnabled(), c.pattern == 1);
            if (w.chkStezenia->isEnabled()) w.chkStezenia->setChecked(c.tick);
            type(w.Text1[0], "800");
            type(w.Text1[1], "6.5");
            type(w.Text1[2], "4.2");
            click(w.cmdOK);
            if (c.pattern == 1 && c.tick) screenshot(w, "GW0.png");
        });
        EXPECT_EQ(qv.Przekroj[11].value(), c.code);
        EXPECT_DOUBLE_EQ(qv.Przekroj[12].value(), 800);
        EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[14].value()), 4.2f);
        EXPECT_EQ(qv.Stezenia_galezi_ost.m5, c.pattern);
        EXPECT_FLOAT_EQ(qv.Stezenia_galezi_ost.m3, 6.5f);  // as typed
    }
}

// Each box proposes again what was typed into it, decimals and all, and an OK that takes the
// proposal as it stands gives the engines what was typed: an area of 3.08 cm2 came back as "3"
// (the mask "####"), a spacing of 412.5 mm as "412".
TEST_F(BranchBracing, EveryBoxProposesWhatWasTyped) {
    struct Case {
        const char* nazwa;
        const char* kod;
        int rodzaj;
        std::array<const char*, 3> wpisane;  // Text1(0), (1), (2); nullptr: hidden
        std::array<double, 3> sloty;         // Przekroj(12), (13), (14) after each OK
    };
    const Case cases[] = {
        // l1 = min(l1', l1" + 100) = min(487.25, 512.5); battens leave slot 13 and 14.
        {"Battens", "w2dt", kPrzewiazki, {"412.5", "487.25", nullptr}, {487.25, 7, 8}},
        {"LacingOfTwoBranches", "w2dt", kSkratowanie, {"360.5", "3.08", nullptr}, {360.5, 3.08, 0}},
        {"LacingInTwoPlanes", "w4k1", kSkratowanie, {"1 250.5", "3.6", "2.75"}, {1250.5, 3.6, 2.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        qv.Typ_przekroju = c.kod;
        qv.Rodzaj_stezen = c.rodzaj;
        qv.Przekroj[13] = core::Slot::real(7);
        qv.Przekroj[14] = core::Slot::real(8);
        for (const bool jak_zaproponowano : {false, true}) {
            open([&](GW0& w) {
                for (std::size_t i = 0; i < 3; ++i) {
                    ASSERT_EQ(w.Text1[i]->isHidden(), c.wpisane[i] == nullptr) << i;
                    if (!c.wpisane[i]) continue;
                    if (jak_zaproponowano)
                        EXPECT_EQ(text_of(w.Text1[i]), c.wpisane[i]) << i;
                    else
                        type(w.Text1[i], c.wpisane[i]);
                }
                click(w.cmdOK);
                EXPECT_TRUE(w.unloaded());
            });
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(static_cast<float>(qv.Przekroj[12 + k].value()),
                                static_cast<float>(c.sloty[k]))
                    << "slot " << 12 + k;
        }
    }
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
}

TEST_F(BranchBracing, TwoBranchLacingHasNoPlaneY) {
    qv.Typ_przekroju = "w2dt";
    qv.Rodzaj_stezen = kSkratowanie;
    qv.Stezenia_galezi_ost.m5 = 2;  // X remembered from an earlier opening
    qv.Przekroj[14] = core::Slot::real(9);
    open([&](GW0& w) {
        EXPECT_TRUE(w.Text1[2]->isHidden());
        EXPECT_TRUE(w.chkStezenia->isHidden());
        EXPECT_TRUE(w.row->framed(2));
        type(w.Text1[0], "700");
        type(w.Text1[1], "5");
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Przekroj[11].value(), 3);
    EXPECT_EQ(qv.Przekroj[14].value(), 0);
    EXPECT_EQ(qv.Anulowano, 0);
}

// A shown box that holds no number: Blad_liczby naming the box as its caption names it (a plane-Y
// area left empty said only that a text was no number); a number beyond a Single: its range. The
// dialog stays open and the bracing slots keep what they held.
TEST_F(BranchBracing, AValueThatIsNoNumberIsRefused) {
    struct Case {
        const char* nazwa;
        const char* kod;
        int rodzaj;
        std::array<const char*, 3> pola;  // Text1(0), (1), (2)
        std::string komunikat;
    };
    const std::string liczba = "Podany ciąg znaków nie tworzy liczby\r\n";
    const Case cases[] = {
        {"ClearSpacing",
         "w2dt",
         kPrzewiazki,
         {"4o0", "450", ""},
         liczba + "W polu rozstawu w świetle l1\" wpisano „4o0”."},
        {"AxialSpacing",
         "w2dt",
         kPrzewiazki,
         {"400", "", ""},
         liczba + "Pole rozstawu osiowego l1' jest puste."},
        {"LacingSpacing",
         "w2dt",
         kSkratowanie,
         {"7 00x", "5", ""},
         liczba + "W polu rozstawu wpisano „7 00x”."},
        {"BarArea",
         "w2dt",
         kSkratowanie,
         {"700", "5,,5", ""},
         liczba + "W polu pola przekroju stężenia wpisano „5,,5”."},
        {"BarAreaPlaneX",
         "w4k1",
         kSkratowanie,
         {"800", "", "6.5"},
         liczba + "Pole pola przekroju stężenia w pł. X jest puste."},
        {"BarAreaPlaneY",
         "w4k1",
         kSkratowanie,
         {"800", "6.5", "cztery"},
         liczba + "W polu pola przekroju stężenia w pł. Y wpisano „cztery”."},
        {"BarAreaPlaneYEmpty",
         "w4k1",
         kSkratowanie,
         {"800", "6.5", ""},
         liczba + "Pole pola przekroju stężenia w pł. Y jest puste."},
        {"SpacingBeyondASingle",
         "w2dt",
         kSkratowanie,
         {"1e40", "5", ""},
         "Rozstaw = 1e40 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        services.messages.clear();
        qv.Typ_przekroju = c.kod;
        qv.Rodzaj_stezen = c.rodzaj;
        qv.Przekroj[11] = core::Slot::integer(1);
        qv.Przekroj[12] = core::Slot::real(333);
        open([&](GW0& w) {
            for (std::size_t i = 0; i < 3; ++i) type(w.Text1[i], c.pola[i]);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            click(w.cmdCancel);
        });
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.komunikat);
        EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
        EXPECT_EQ(qv.Przekroj[11], core::Slot::integer(1));
        EXPECT_DOUBLE_EQ(qv.Przekroj[12].value(), 333);
        EXPECT_EQ(qv.Anulowano, core::kTak);
    }
}

}  // namespace
}  // namespace dialogs
