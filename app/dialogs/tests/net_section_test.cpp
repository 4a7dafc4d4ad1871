// The net-section dialogs GW3, GW4 and GW2 driven through their windows.
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/section_types.h"
#include "app/dialogs/choice_row.h"
#include "app/dialogs/net_section_windows.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "support/testing/working_directory.h"
#include "ui/qt/picture_box.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;
using Texts = std::vector<std::string>;

class NetSection : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        qv.Rodzaj_sprawdzenia = 2;
        qv.Sily[0] = -100;
    }
    // Opens GW3, starts the pass and answers each wall with `wall` (the wall number, GW4).
    void holes(const char* kod, std::function<void(int, GW4&)> wall, std::function<void(GW3&)> after = {}) {
        qv.Typ_przekroju = kod;
        open<GW3>("GW3", [&](GW3& w) {
            w.GW4_shown = [&](GW4& g) {
                walls.push_back(qv.Nr_scianki);
                wall(qv.Nr_scianki, g);
            };
            click(w.cmdPoczatek);
            if (after) after(w);
            if (!w.unloaded()) click(w.cmdOK);
        });
    }
    std::array<float, 4> row(std::size_t r) const {
        return {qv.Oslabienie[r][0], qv.Oslabienie[r][1], qv.Oslabienie[r][2], qv.Oslabienie[r][3]};
    }
    std::vector<int> walls;
};

// The sums are kept as typed: made whole (halves to even) a 41.5 mm sum was kept as 42 and 40.5 as
// 40, and the net-section engine computed with those.
TEST_F(NetSection, ISectionWallsInTheirRowsAndSumsAsTyped) {
    std::vector<std::string> first_text;
    holes(
        "dipe",
        [&](int n, GW4& g) {
            first_text.push_back(text_of(g.Text1));
            if (n == 1) {
                EXPECT_TRUE(g.Text1->isHidden());  // nothing to type before a layout is chosen
                EXPECT_EQ(g.Label1->text(), QStringLiteral("Ścianka nr 1"));
                click(g.Command1[0]);
                EXPECT_TRUE(g.Text2->isHidden());
                type(g.Text1, "41.5");
            }
            if (n == 3) type(g.Text1, "40.5");
            if (n == 1) screenshot(g, "GW4.png");
            click(g.cmdOK);
        },
        [&](GW3& w) {
            // Holes taken as open unless the box is ticked.
            EXPECT_EQ(w.Label4[0]->text(), QStringLiteral("Suma średnic = 41.5 mm, niewypełn."));
            EXPECT_EQ(w.Label4[2]->text(), QStringLiteral("Suma średnic = 40.5 mm, niewypełn."));
            EXPECT_TRUE(w.Label2[5]->isHidden());
            EXPECT_FALSE(w.Label2[4]->isHidden());
            screenshot(w, "GW3.png");
        });
    EXPECT_EQ(walls, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(qv.Liczba_scianek, 5);
    // The second wall opens with what the first left: the same dialog serves the pass.
    EXPECT_EQ(first_text[1], "41.5");
    for (std::size_t r : {2u, 3u}) EXPECT_EQ(row(r), (std::array<float, 4>{41.5f, 0, 0, 0})) << r;
    for (std::size_t r : {4u, 5u, 6u}) EXPECT_EQ(row(r), (std::array<float, 4>{40.5f, 0, 0, 0})) << r;
}

TEST_F(NetSection, TwelveWallsOfTheIWithTwoTees) {
    qv.Oslabienie[14][0] = 7;  // a row the section does not use keeps its contents
    holes("krtw", [&](int n, GW4& g) {
        click(g.Command1[0]);
        type(g.Text1, std::to_string(n));
        click(g.cmdOK);
    });
    EXPECT_EQ(walls.size(), 12u);
    EXPECT_EQ(qv.Oslabienie[13][0], 12);
    EXPECT_EQ(qv.Oslabienie[2][0], 1);
    EXPECT_EQ(qv.Oslabienie[14][0], 7);
}

TEST_F(NetSection, StaggeredLayoutAndItsSummary) {
    holes(
        "cnor",
        [&](int n, GW4& g) {
            if (n == 1) {
                click(g.Command1[1]);
                EXPECT_FALSE(g.Text3->isHidden());
                EXPECT_EQ(g.Label2->text(), QStringLiteral("Suma średnic otworów w przekroju 1-1 [mm]"));
                type(g.Text1, "40");
                type(g.Text2, "120");
                type(g.Text3, "60");
            }
            if (n == 1) {
                EXPECT_FALSE(g.chkOtwyp->isChecked());
            }
            if (n == 2) g.chkOtwyp->setChecked(true);
            click(g.cmdOK);
        },
        [&](GW3& w) {
            EXPECT_EQ(w.Label3[0]->text(), QStringLiteral("U. przestaw."));
            EXPECT_EQ(w.Label4[0]->text(),
                      QStringLiteral("Suma D1= 40 mm, L2= 120 mm, Suma D2= 60 mm, niewypełn."));
            EXPECT_EQ(w.Label4[1]->text(),
                      QStringLiteral("Suma D1= 40 mm, L2= 120 mm, Suma D2= 60 mm, wypełn."));
            EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("Ścianka 2"));
        });
    EXPECT_EQ(row(2), (std::array<float, 4>{40, 120, 60, 0}));
    EXPECT_EQ(row(3), (std::array<float, 4>{40, 120, 60, 1}));
}

// In pure tension the fill of the holes changes nothing: the box is disabled and keeps its state.
TEST_F(NetSection, PureTensionKeepsTheFilledBoxAsItIs) {
    qv.Sily[0] = 300;
    holes("tnor", [&](int, GW4& g) {
        EXPECT_FALSE(g.chkOtwyp->isEnabled());
        EXPECT_FALSE(g.chkOtwyp->isChecked());
        click(g.Command1[0]);
        type(g.Text1, "13");
        click(g.cmdOK);
    });
    EXPECT_EQ(row(2), (std::array<float, 4>{13, 0, 0, 0}));
}

// OK refused while a box holds no number or a value lies outside its range: the sum of the diameters
// up to what the table keeps (its nearest whole number, halves to even, in 16 bits), L2 and D2 up to
// 1 km, a number beyond single precision in any of them as typed; the message, the wall's row
// untouched, the dialog open; the wall is then given a number and the pass goes on. An accepted sum
// is kept as typed.
TEST_F(NetSection, GW4RefusesWhatIsNoNumberOrBeyond16Bits) {
    struct Case {
        const char* nazwa;
        int uklad;  // 0 rectangular, 1 staggered
        const char *D, *L2, *D2;
        const char* komunikat;  // nullptr: accepted
        float zapisane;         // column 0 when accepted
    };
    const std::string liczba = qv.Blad_liczby;
    const Case cases[] = {
        {"SumNoNumber", 0, "4x", "", "", liczba.c_str(), 0},
        {"SumEmpty", 0, "", "", "", liczba.c_str(), 0},
        {"L2NoNumber", 1, "40", "12 0x", "60", liczba.c_str(), 0},
        {"D2NoNumber", 1, "40", "120", "6O", liczba.c_str(), 0},
        // Made 32768, which the table cannot keep.
        {"SumAbove16Bits", 0, "32767.5", "", "",
         "Suma średnic otworów = 32 767.5 mm: dopuszczalne są wartości od 0 do 32 767 mm.", 0},
        {"SumBelow16Bits", 0, "-32769", "", "",
         "Suma średnic otworów = -32 769 mm: dopuszczalne są wartości od 0 do 32 767 mm.", 0},
        {"SumBeyondASingle", 0, "1e40", "", "",
         "Suma średnic otworów = 1e40 mm: dopuszczalne są wartości od 0 do 32 767 mm.", 0},
        {"L2BeyondASingle", 1, "40", "-1e39", "60",
         "Rozstaw L2 = -1e39 mm: dopuszczalne są wartości od 0 do 1 000 000 mm.", 0},
        {"D2BeyondASingle", 1, "40", "120", "1E+39",
         "Suma średnic D2 = 1E+39 mm: dopuszczalne są wartości od 0 do 1 000 000 mm.", 0},
        {"D2BeyondTheEngine", 1, "40", "120", "2000000",
         "Suma średnic D2 = 2 000 000 mm: dopuszczalne są wartości od 0 do 1 000 000 mm.", 0},
        {"SumAtTheTop", 0, "32767.4", "", "", nullptr, 32767.4f},
    };
    ASSERT_FALSE(liczba.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        services.messages.clear();
        walls.clear();
        qv.Oslabienie[2] = {7, 7, 7, 7};
        holes("krow", [&](int n, GW4& g) {
            click(g.Command1[static_cast<std::size_t>(c.uklad)]);
            if (n == 1) {
                type(g.Text1, c.D);
                type(g.Text2, c.L2);
                type(g.Text3, c.D2);
                click(g.cmdOK);
                if (!c.komunikat) return;
                EXPECT_FALSE(g.summary());
                EXPECT_EQ(row(2), (std::array<float, 4>{7, 7, 7, 7}));
                ASSERT_EQ(services.messages.size(), 1u);
                EXPECT_EQ(services.messages[0].text, c.komunikat);
                EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
            }
            type(g.Text1, "10");
            type(g.Text2, "0");
            type(g.Text3, "0");
            click(g.cmdOK);
        });
        EXPECT_EQ(walls, (std::vector<int>{1, 2}));
        EXPECT_EQ(row(2)[0], c.komunikat ? 10 : c.zapisane);
        if (!c.komunikat) {
            EXPECT_TRUE(services.messages.empty());
        }
    }
}

TEST_F(NetSection, CorrectionOfOneWallThenClose) {
    bool open_after_correction = false;
    holes(
        "krow",
        [&](int n, GW4& g) {
            click(g.Command1[0]);
            type(g.Text1, n == 2 && walls.size() > 2 ? "26" : "13");
            click(g.cmdOK);
        },
        [&](GW3& w) {
            EXPECT_TRUE(w.cmdKorekta->isEnabled());
            click(w.cmdKorekta);
            EXPECT_FALSE(w.chkKor[1]->isHidden());
            EXPECT_TRUE(w.chkKor[2]->isHidden());
            w.chkKor[1]->setChecked(true);
            click(w.cmdOK);
            open_after_correction = !w.unloaded();
            EXPECT_FALSE(w.chkKor[1]->isChecked());
        });
    EXPECT_TRUE(open_after_correction);
    EXPECT_EQ(walls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(qv.Oslabienie[3][0], 26);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

TEST_F(NetSection, RefusedSectionEndsTheRun) {
    qv.Typ_przekroju = "w2dt";
    qv.Oslabienie[2][0] = 9;
    open<GW3>("GW3", {});
    EXPECT_EQ(services.message_texts(),
              Texts{"Dla tego przekroju funkcja osłabienia otworami jest nieczynna"});
    EXPECT_EQ(services.messages[0].caption, "Przepraszamy");
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(qv.Oslabienie[2][0], 9);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

// A section the section engine computed: GW4 refuses a row of holes that leaves no material in its
// wall, as it is typed, naming the wall and the sum it must stay below, and keeps the dialog open;
// a row a real member has goes through. U 40x20x4 (CNOP.WAL record 1: h 40, bf 20, tw 4, tf 5.5 mm):
// its web, wall 2, is 40 - 2 * 5.5 = 29 mm wide between the flanges, a flange 20 - 4 = 16 mm.
class NetSectionOfAComputedSection : public NetSection {
protected:
    std::vector<std::string> programs() const override { return {"Ferrad"}; }
    void SetUp() override {
        NetSection::SetUp();
        qv.Typ_przekroju = "cnop";
        qv.Grupa_przekroju = core::section_group("cnop");
        qv.Przekroj = {};
        qv.Przekroj[1] = core::Slot::integer(1);
        qv.Przekroj[2] = core::Slot::integer(2);
        qv.Przekroj[3] = core::Slot::integer(2);
        qv.Przekroj[4] = core::Slot::integer(1);
        qv.Sztywnosc_wielog = qv.Sztywnosc_krzyz = 1;
        ASSERT_FALSE(core::Zapisz_web(qv, ctx));
        ASSERT_TRUE(core::Uruchom_silnik("Ferrad", ctx));
        ASSERT_EQ(lines("qvsys.kom").at(0), "0");
    }
    // The engine runs in the program folder; leave it before it is removed.
    support::testing::KeepWorkingDirectory keep_;
};

TEST_F(NetSectionOfAComputedSection, ARowWiderThanItsWallIsRefusedAsItIsTyped) {
    struct Case {
        const char* nazwa;
        int sciana, uklad;  // the wall; 0 rectangular, 1 staggered layout
        const char *D, *L2, *D2;
        const char* komunikat;
    };
    const Case cases[] = {
        {"SumTwiceTheWeb", 2, 0, "60", "", "",
         "Suma średnic otworów 60 mm nie zostawia materiału w ściance nr 2: musi być mniejsza od 29 mm."},
        {"SumAtTheWeb", 2, 0, "29", "", "",
         "Suma średnic otworów 29 mm nie zostawia materiału w ściance nr 2: musi być mniejsza od 29 mm."},
        // As typed, not made whole: 29.4 was stored and refused as 29 (and 28.6 too, below).
        {"SumJustPastTheWeb", 2, 0, "29.4", "", "",
         "Suma średnic otworów 29.4 mm nie zostawia materiału w ściance nr 2: musi być mniejsza od 29 "
         "mm."},
        {"SumAtTheFlange", 1, 1, "16", "40", "10",
         "Suma średnic otworów 16 mm nie zostawia materiału w ściance nr 1: musi być mniejsza od 16 mm."},
        // The zig-zag line 2-2 of 20 mm through holes of 20 mm in all.
        {"ZigZagLineAllHoles", 1, 1, "9", "20", "20",
         "Suma średnic otworów w przekroju 2-2 20 mm nie zostawia materiału w ściance nr 1: musi być "
         "mniejsza od 20 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazwa);
        services.messages.clear();
        walls.clear();
        qv.Oslabienie[static_cast<std::size_t>(c.sciana) + 1] = {7, 7, 7, 7};
        holes("cnop", [&](int n, GW4& g) {
            if (n == c.sciana) {
                click(g.Command1[static_cast<std::size_t>(c.uklad)]);
                type(g.Text1, c.D);
                type(g.Text2, c.L2);
                type(g.Text3, c.D2);
                click(g.cmdOK);
                EXPECT_EQ(row(static_cast<std::size_t>(c.sciana) + 1), (std::array<float, 4>{7, 7, 7, 7}));
                ASSERT_EQ(services.messages.size(), 1u);
                EXPECT_EQ(services.messages[0].text, c.komunikat);
                EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
            }
            // What a real member has: a hole of 11 mm in the flange, of 13 mm in the web, on a
            // zig-zag line of 40 mm through 22 mm of holes.
            click(g.Command1[1]);
            type(g.Text1, n == 2 ? "13" : "11");
            type(g.Text2, "40");
            type(g.Text3, "22");
            click(g.cmdOK);
            EXPECT_TRUE(g.summary());
        });
        EXPECT_EQ(walls, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(row(3), (std::array<float, 4>{13, 40, 22, 0}));
    }
}

// Sums and paths typed with decimals are kept and summed up as typed: a web hole sum of 28.6 mm,
// which leaves 0.4 mm of the 29 mm web, was made 29 and refused; a staggered flange row of 11.5 mm
// on a line of 40.5 mm through 22.5 mm of holes was summed up as 12, 41 and 23 mm.
TEST_F(NetSectionOfAComputedSection, RowsWithDecimalsAreKeptAsTyped) {
    holes(
        "cnop",
        [&](int n, GW4& g) {
            click(g.Command1[n == 2 ? 0 : 1]);
            type(g.Text1, n == 2 ? "28.6" : "11.5");
            type(g.Text2, "40.5");
            type(g.Text3, "22.5");
            click(g.cmdOK);
            EXPECT_TRUE(g.summary());
        },
        [&](GW3& w) {
            EXPECT_EQ(w.Label4[0]->text(),
                      QStringLiteral("Suma D1= 11.5 mm, L2= 40.5 mm, Suma D2= 22.5 mm, niewypełn."));
            EXPECT_EQ(w.Label4[1]->text(), QStringLiteral("Suma średnic = 28.6 mm, niewypełn."));
        });
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(row(2), (std::array<float, 4>{11.5f, 40.5f, 22.5f, 0}));
    EXPECT_EQ(row(3), (std::array<float, 4>{28.6f, 0, 0, 0}));
}

// A box of two C 200 back to back 100 mm apart with plates 240 x 10 (skcz; Cnor record 9: h 200,
// bf 75, tw 8.5, tf 11.5, r 11.5 mm, A 32.185 cm2): the section engine lays each plate's wall
// 2 * 240 - (100 + 17 + 23) = 340 mm long, crossed by the webs' lines 100 mm apart. A plate's rows
// are bounded by the plate's own 240 mm, where the net-section engine refuses them, the webs' by
// h - 2 tf = 177 mm; the plate's row net area t (b - S) + dA holds past that: dA = (2 * 32.185 +
// 2 * 24 - 48 - 2 * 15.4 * 0.85 - 4 * 0.5 * 1.15) / 8 = 4.48625 cm2, over 10 mm 44.86 mm.
TEST_F(NetSectionOfAComputedSection, ThePlatesOfABoxBoundTheirRows) {
    qv.Typ_przekroju = "skcz";
    qv.Grupa_przekroju = core::section_group("skcz");
    qv.Przekroj = {};
    qv.Przekroj[1] = core::Slot::integer(2);
    qv.Przekroj[2] = core::Slot::integer(14);
    qv.Przekroj[3] = core::Slot::integer(1);
    qv.Przekroj[4] = core::Slot::integer(9);
    qv.Przekroj[5] = core::Slot::real(10);
    qv.Przekroj[6] = core::Slot::real(24);
    qv.Przekroj[7] = core::Slot::real(1);
    ASSERT_FALSE(core::Zapisz_web(qv, ctx));
    ASSERT_TRUE(core::Uruchom_silnik("Ferrad", ctx));
    ASSERT_EQ(lines("qvsys.kom").at(0), "0");
    const auto sciany =
        section_walls_for_holes(file("qvsys.web"), file("qvsys.POP"), file("qvsys.TOS"), file("qvsys.par"));
    ASSERT_EQ(sciany.size(), 8u);
    for (std::size_t k : {0u, 3u}) {
        EXPECT_NEAR(sciany[k].clear_mm, 240, 0.01);
        EXPECT_NEAR(sciany[k].b_mm, 240, 0.01);
        EXPECT_NEAR(sciany[k].allowance_mm, 44.86, 0.01);
    }
    for (std::size_t k : {1u, 2u}) EXPECT_NEAR(sciany[k].clear_mm, 177, 0.01);
    // Without the section file the plates are not known: none, and the engine judges the rows.
    EXPECT_TRUE(section_walls_for_holes(std::nullopt, file("qvsys.POP"), file("qvsys.TOS"), file("qvsys.par"))
                    .empty());
}

// ---- GW2 ----

class EccentricConnection : public NetSection {
protected:
    void SetUp() override {
        NetSection::SetUp();
        qv.Rodzaj_sprawdzenia = 3;
        qv.Oslabienie[1][0] = 1;
    }
    QImage image(const std::string& name) const {
        return QImage(QString::fromStdString((folder_.path() / name).string()));
    }
};

TEST_F(EccentricConnection, ChannelWeldedByItsWeb) {
    qv.Typ_przekroju = "cnor";
    open<GW2>("GW2", [&](GW2& w) {
        EXPECT_EQ(w.Command3[1]->text(), QStringLiteral("Środnik"));
        click(w.cmdOK);  // no kind chosen: stays open
        EXPECT_FALSE(w.unloaded());
        click(w.Command3[1]);
        click(w.optTyppolacz[0]);
        screenshot(w, "GW2.png");
        click(w.cmdOK);
    });
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(qv.Oslabienie[2][3], 1);
    EXPECT_EQ(qv.Oslabienie[3][3], 1);
    const QImage saved = image("qvrys2.bmp");
    const QImage web = image("imlGW2_mimosr_zamoc02.bmp");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), web.convertToFormat(QImage::Format_RGB32));
}

// The bolt holes' sum as typed, in the table and in qvsys.pos (22.5 mm went to the engine as 22).
TEST_F(EccentricConnection, ISectionWithBoltsFillsRowFour) {
    struct Case {
        int option;
        float kind;
    };
    for (const Case& c : {Case{1, 2}, Case{2, 3}}) {
        SCOPED_TRACE(c.option);
        qv.Typ_przekroju = "dipe";
        qv.Oslabienie[2][3] = 1;  // left from another section
        bool caption_hidden = false;
        open<GW2>("GW2", [&](GW2& w) {
            EXPECT_TRUE(w.Picture1[1]->isHidden());
            w.GW4_shown = [&](GW4& g) {
                caption_hidden = g.Label1->isHidden();
                click(g.Command1[0]);
                type(g.Text1, "22.5");
                click(g.cmdOK);
            };
            click(w.optTyppolacz[static_cast<std::size_t>(c.option)]);
            click(w.cmdOK);
        });
        EXPECT_TRUE(caption_hidden);
        EXPECT_EQ(qv.Oslabienie[2][3], 0);
        EXPECT_EQ(qv.Oslabienie[3][3], c.kind);
        EXPECT_EQ(row(4), (std::array<float, 4>{22.5f, 0, 0, 0}));  // open holes unless ticked
        ASSERT_FALSE(core::Zapisz_pos(qv, ctx));
        EXPECT_EQ(lines("qvsys.pos").at(2).substr(0, 1), std::to_string(static_cast<int>(c.kind)));
        EXPECT_EQ(lines("qvsys.pos").at(3), "0   22.5   0   0");
    }
}

// The bolt holes' sum through GW2 is refused as on a wall of GW3: a number beyond single precision
// by its range, as typed; the row stays as it was until a sum is given.
TEST_F(EccentricConnection, BoltHolesBeyondSinglePrecisionAreRefusedByTheirRange) {
    qv.Typ_przekroju = "dipe";
    qv.Oslabienie[4] = {7, 7, 7, 7};
    open<GW2>("GW2", [&](GW2& w) {
        w.GW4_shown = [&](GW4& g) {
            click(g.Command1[0]);
            type(g.Text1, "-1e39");
            click(g.cmdOK);
            EXPECT_FALSE(g.summary());
            EXPECT_EQ(row(4), (std::array<float, 4>{7, 7, 7, 7}));
            type(g.Text1, "22");
            click(g.cmdOK);
        };
        click(w.optTyppolacz[1]);
        click(w.cmdOK);
    });
    EXPECT_EQ(services.message_texts(),
              std::vector<std::string>{
                  "Suma średnic otworów = -1e39 mm: dopuszczalne są wartości od 0 do 32 767 mm."});
    EXPECT_EQ(row(4), (std::array<float, 4>{22, 0, 0, 0}));
}

TEST_F(EccentricConnection, UnequalAngleOnOneBolt) {
    // Without a click on a leg the fresh table connects part 0, the engine's first wall: the
    // longer leg, whose sketch is kept.
    qv.Typ_przekroju = "knro";
    std::array<QString, 2> pictures;
    open<GW2>("GW2", [&](GW2& w) {
        EXPECT_EQ(w.Command3[0]->text(), QStringLiteral("P. węższa"));
        w.GW4_shown = [&](GW4& g) {
            pictures = {g.Picture1[0]->property("picture").toString(),
                        g.Picture1[1]->property("picture").toString()};
            click(g.Command1[0]);
            type(g.Text1, "17");
            click(g.cmdOK);
        };
        click(w.optTyppolacz[2]);
        click(w.cmdOK);
    });
    EXPECT_EQ(pictures, (std::array<QString, 2>{QStringLiteral("Qvwz11.bmp"), QStringLiteral("Qvwz21.bmp")}));
    EXPECT_EQ(qv.Oslabienie[2][3], 0);
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        image("qvrys2.bmp")
            .save(QString::fromStdString((std::filesystem::path(dir) / "qvrys2.png").string()));
    EXPECT_EQ(image("qvrys2.bmp").convertToFormat(QImage::Format_RGB32),
              image("imlGW2_mimosr_zamoc05.bmp").convertToFormat(QImage::Format_RGB32));

    // "P. węższa" is the engine's second wall.
    open<GW2>("GW2", [&](GW2& w) {
        w.GW4_shown = [&](GW4& g) { click(g.cmdOK); };
        click(w.Command3[0]);
        click(w.optTyppolacz[0]);
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Oslabienie[2][3], 1);
    EXPECT_EQ(image("qvrys2.bmp").convertToFormat(QImage::Format_RGB32),
              image("imlGW2_mimosr_zamoc06.bmp").convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace dialogs
