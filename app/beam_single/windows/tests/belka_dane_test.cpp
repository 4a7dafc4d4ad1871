// The data window Belka_dane with its load windows and its computation, offscreen: what it shows,
// what it opens, what it keeps for the next opening and when its print menus may print.
#include "app/beam_single/windows/belka_dane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <deque>

#include "app/beam_single/windows/belka_wyn.h"
#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/load_edit_windows.h"
#include "ui/qt/picture_box.h"
#include "window_fixture.h"

namespace beam_single {
namespace {

using namespace beam_windows_test;

class OknoDanych : public BeamWindowTest {
protected:
    OknoDanych() {
        // Each "Belka_P" the data window opens adds the next force of the queue.
        na_oknie("Belka_P", [this] {
            auto sily = force_list(belka.dane);
            Belka_P okno(*sily, ctx);
            okno.Form_Load();
            if (sily_.empty()) return okno.tlbBelka_ButtonClick(QStringLiteral("Anuluj"));
            type_into(okno.Text1, sily_.front().first);
            type_into(okno.Text2, sily_.front().second);
            sily_.pop_front();
            okno.cmdOK->click();
        });
        na_oknie("Belka_wyn", [this] { ++wyniki_; });
    }

    std::unique_ptr<Belka_dane> otworz() {
        auto okno = std::make_unique<Belka_dane>(qv, ctx, belka, [this] { ++odblokowania_; });
        okno->Form_Load();
        return okno;
    }

    void sila(const char* P, const char* a) { sily_.push_back({P, a}); }

    std::deque<std::pair<const char*, const char*>> sily_;
    int wyniki_ = 0;
    int odblokowania_ = 0;
};

TEST_F(OknoDanych, WithoutSettingsOrMemberDataSupportsArePinnedAndTheSpanBoxEmpty) {
    auto okno = otworz();
    EXPECT_EQ(belka.dane.Podpora_lewa, 0);
    EXPECT_EQ(belka.dane.Podpora_prawa, 0);
    EXPECT_EQ(okno->Text1->text(), QString());
    EXPECT_EQ(okno->Text2->text(), QStringLiteral("8 356"));  // no bare separator
    EXPECT_TRUE(okno->Option1->isChecked());
    EXPECT_FALSE(okno->mnuDrukuj->isEnabled());
    EXPECT_FALSE(okno->mnuZapiszEMF->isEnabled());
    EXPECT_FALSE(okno->mnuSchow->isEnabled());
    EXPECT_FALSE(okno->cmdEdytP->isEnabled());
    // An empty span: the force is refused before its window, the moment's window opens.
    okno->cmdDodajP->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Podaj długość belki!");
    EXPECT_EQ(services.messages[0].caption, "Belka");
    EXPECT_TRUE(services.modal_windows.empty());
    okno->cmdDodajM->click();
    EXPECT_EQ(services.modal_windows, std::vector<std::string>{"Belka_M"});
}

TEST_F(OknoDanych, TheSpanComesFromTheMembersDataAndReadsBackAsItShows) {
    folder.write("qvsys.bel", "6000  lo\r\n");
    auto okno = otworz();
    EXPECT_EQ(okno->Text1->text(), QStringLiteral("6 000"));
    EXPECT_EQ(belka.dane.L_belki, 6000);
    sila("12", "3000");
    okno->cmdDodajP->click();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(belka.dane.L_belki, 6000);
    EXPECT_EQ(belka.dane.LiczbaP, 1);
}

// Each support symbol clears the one before it in the cycle: three presses draw the roller again
// on exactly the picture it started from.
TEST_F(OknoDanych, ThreePressesOfTheRightSupportGiveTheRollerAgain) {
    auto okno = otworz();
    const QImage roller = okno->Picture1->image();
    okno->cmdPrawaP->click();
    EXPECT_EQ(belka.dane.Podpora_prawa, 1);
    const QImage clamp = okno->Picture1->image();
    EXPECT_NE(clamp, roller);
    okno->cmdPrawaP->click();
    EXPECT_EQ(belka.dane.Podpora_prawa, 2);
    // The free end: neither the clamp block nor the roller is left.
    const QImage free_end = okno->Picture1->image();
    EXPECT_NE(free_end, clamp);
    const QPoint clamp_px(ui::twips_to_pixels(6120 + 50), ui::twips_to_pixels(3360 + 150));
    EXPECT_EQ(free_end.pixelColor(clamp_px), QColor(Qt::white));
    okno->cmdPrawaP->click();
    EXPECT_EQ(belka.dane.Podpora_prawa, 0);
    EXPECT_EQ(okno->Picture1->image(), roller);
    screenshot(*okno, "Belka_dane_empty.png");
}

TEST_F(OknoDanych, ReopeningKeepsTheLoadsAndTheSupportsOfBelkaCfg) {
    folder.write("qvsys.bel", "6000\r\n");
    {
        auto okno = otworz();
        okno->cmdLewaP->click();
        okno->cmdPrawaP->click();
        sila("10", "1000");
        sila("15", "4000");
        okno->cmdDodajP->click();
        okno->cmdDodajP->click();
        okno->cmdExit->click();
    }
    EXPECT_EQ(folder.bytes("Belka.cfg"), "1\r\n1\r\n6000\r\n0\r\n");
    belka.dane.Podpora_lewa = belka.dane.Podpora_prawa = 0;
    auto okno = otworz();
    EXPECT_EQ(belka.dane.Podpora_lewa, 1);
    EXPECT_EQ(belka.dane.Podpora_prawa, 1);
    EXPECT_EQ(belka.dane.LiczbaP, 2);
    EXPECT_TRUE(okno->cmdEdytP->isEnabled());
    EXPECT_FALSE(okno->cmdEdytM->isEnabled());
}

// A damaged Belka.cfg (a line doubled): named with the fault and what is taken instead, its bytes
// kept beside it; the exit writes the supports shown, the copy stays. With an empty line inserted
// the file is read as it plainly stands, without a word.
TEST_F(OknoDanych, ADamagedBelkaCfgIsNamedKeptAndTheDefaultTaken) {
    folder.write("qvsys.bel", "6000\r\n");
    const std::string plik = "1\r\n1\r\n0\r\n6000\r\n0\r\n";
    folder.write("Belka.cfg", plik);
    {
        auto okno = otworz();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(
            services.messages[0].text,
            "Plik Belka.cfg powinien zawierać 4 wartości (lewa podpora, prawa podpora, rozpiętość, 0), a "
            "zawiera ich 5.\r\nUszkodzony plik zachowano jako Belka.cfg.bak.\r\nPrzyjęto belkę swobodnie "
            "podpartą (przegub z lewej, podpora przesuwna z prawej); podpory zostaną zapisane w pliku "
            "Belka.cfg przy wyjściu z okna.");
        EXPECT_EQ(services.messages[0].caption, "UWAGA");
        EXPECT_EQ(belka.dane.Podpora_lewa, 0);
        EXPECT_EQ(belka.dane.Podpora_prawa, 0);
        EXPECT_EQ(folder.bytes("Belka.cfg"), plik);
        EXPECT_EQ(folder.bytes("Belka.cfg.bak"), plik);
        okno->cmdExit->click();
    }
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(folder.bytes("Belka.cfg"), "0\r\n0\r\n6000\r\n0\r\n");
    EXPECT_EQ(folder.bytes("Belka.cfg.bak"), plik);

    folder.write("Belka.cfg", "1\r\n\r\n2\r\n6000\r\n0\r\n");
    otworz();
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(belka.dane.Podpora_lewa, 1);
    EXPECT_EQ(belka.dane.Podpora_prawa, 2);
}

// Spans typed in a decimal-comma and a decimal-point locale, every pair of supports, loads of
// every kind: each exit writes a file the next opening reads without a word as the same supports.
TEST_F(OknoDanych, EverySupportPairComesBackFromBelkaCfg) {
    folder.write("qvsys.bel", "6000\r\n");
    for (const auto& [locale, rozpietosc] :
         {std::pair{support::Locale::comma(), "4 500,5"}, std::pair{support::Locale::point(), "4500.5"}}) {
        ctx.locale = locale;
        for (int lewa = 0; lewa <= 1; ++lewa)
            for (int prawa = 0; prawa <= 2; ++prawa) {
                SCOPED_TRACE(std::string(rozpietosc) + " " + std::to_string(lewa) + std::to_string(prawa));
                {
                    auto okno = otworz();
                    type_into(okno->Text1, rozpietosc);
                    okno->Text1_LostFocus();
                    while (belka.dane.Podpora_lewa != lewa) okno->cmdLewaP->click();
                    while (belka.dane.Podpora_prawa != prawa) okno->cmdPrawaP->click();
                    if (belka.dane.LiczbaP == 0) {
                        sila("10", "1000");
                        okno->cmdDodajP->click();
                        BeamData& d = belka.dane;
                        d.LiczbaM = 1, d.Moment_k[1] = 5, d.Moment_wsp[1] = 1.2f, d.Moment_d[1] = 6,
                        d.Moment_a[1] = 2000;
                        d.Liczbaq = 1, d.Obc_a[1] = 0, d.Obc_b[1] = 4500, d.Obc_qa_k[1] = d.Obc_qb_k[1] = 2,
                        d.Obc_wsp[1] = 1.1f, d.Obc_qa_d[1] = d.Obc_qb_d[1] = 2.2f;
                    }
                    okno->cmdExit->click();
                }
                EXPECT_EQ(folder.bytes("Belka.cfg"),
                          std::to_string(lewa) + "\r\n" + std::to_string(prawa) + "\r\n4500.5\r\n0\r\n");
                belka.dane.Podpora_lewa = belka.dane.Podpora_prawa = 0;
                otworz();
                EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
                EXPECT_EQ(belka.dane.Podpora_lewa, lewa);
                EXPECT_EQ(belka.dane.Podpora_prawa, prawa);
                EXPECT_EQ(belka.dane.LiczbaP, 1);
            }
    }
    EXPECT_FALSE(folder.exists("Belka.cfg.bak"));
}

// Reopened for members shorter than the loads entered on 6 m: the loads stay as they were, without
// a word, and the computation names the first load off the span as the edit windows do; the span
// set back to 6 m computes. A span typed shorter still drops or cuts what does not fit, with a word.
struct KrotszyElement {
    const char* nazwa;
    const char* bel;  // qvsys.bel of the next member
    const char* odmowa;
    const char* tytul;
};

class PonownieOtwarte : public OknoDanych, public ::testing::WithParamInterface<KrotszyElement> {};

TEST_P(PonownieOtwarte, TheLoadsAreKeptAndALoadOffTheSpanIsNamed) {
    const KrotszyElement& e = GetParam();
    folder.write("qvsys.bel", "6000\r\n");
    otworz()->cmdExit->click();
    BeamData& d = belka.dane;
    // q = 10 kN/m over 0 .. 6 000 mm, a force of 20 kN at 5 500 mm, a moment of 5 kNm at 3 000 mm.
    d.Liczbaq = 1;
    d.Obc_a[1] = 0, d.Obc_b[1] = 6000, d.Obc_qa_k[1] = d.Obc_qb_k[1] = 10, d.Obc_wsp[1] = 1;
    d.Obc_qa_d[1] = d.Obc_qb_d[1] = 10;
    d.LiczbaP = 1;
    d.Sila_k[1] = d.Sila_d[1] = 20, d.Sila_wsp[1] = 1, d.Sila_a[1] = 5500;
    d.LiczbaM = 1;
    d.Moment_k[1] = d.Moment_d[1] = 5, d.Moment_wsp[1] = 1, d.Moment_a[1] = 3000;
    const BeamData przed = d;

    folder.write("qvsys.bel", e.bel);
    auto okno = otworz();
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
    EXPECT_EQ(d.Sila_a, przed.Sila_a);
    EXPECT_EQ(d.Moment_a, przed.Moment_a);
    EXPECT_EQ(d.Obc_b, przed.Obc_b);
    EXPECT_EQ(d.LiczbaP + d.LiczbaM + d.Liczbaq, 3);
    EXPECT_TRUE(okno->cmdEdytP->isEnabled());
    okno->cmdOblicz->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, e.odmowa);
    EXPECT_EQ(services.messages[0].caption, e.tytul);
    EXPECT_EQ(wyniki_, 0);

    // The span set back: simply supported, 6 m.
    type_into(okno->Text1, "6 000");
    okno->Text1_LostFocus();
    okno->cmdOblicz->click();
    EXPECT_EQ(services.messages.size(), 1u);
    ASSERT_EQ(wyniki_, 1);
    ASSERT_TRUE(belka.wynik);
    // By hand, moments about B: RA·6 = 10·6·3 + 20·0.5 - 5 = 185, RA = 30.8333 kN;
    // RB = 60 + 20 - RA = 49.1667 kN.
    EXPECT_NEAR(belka.wynik->Reakcje_k.RA, 30.8333, 1e-3);
    EXPECT_NEAR(belka.wynik->Reakcje_k.RB, 49.1667, 1e-3);
    EXPECT_EQ(d.LiczbaP + d.LiczbaM + d.Liczbaq, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PonownieOtwarte,
    ::testing::Values(
        // 5 500 mm: the force stands on the span, the load's end does not.
        KrotszyElement{"ending_past_the_span", "5500\r\n", "Koniec obciążenia 1 jest poza belką.", "UWAGA:"},
        KrotszyElement{"force_past_the_span", "5000\r\n", "Siła 1 stoi poza belką.", "UWAGA:"},
        // Every load past it: the forces are named first.
        KrotszyElement{"all_past_the_span", "2000\r\n", "Siła 1 stoi poza belką.", "UWAGA:"},
        // After a check without lateral-torsional buckling: lines 1 to 10 blank, fiLx on line 11; the
        // span comes from qvsys.slu, which this folder lacks: the span box stays empty.
        KrotszyElement{"no_span", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n1.000  1.000  fiLx     fiLy\r\n",
                       "Podaj długość belki!", "Belka"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A span typed shorter: the force at 4 000 mm goes and the load is cut, with their word.
TEST_F(OknoDanych, ASpanTypedShorterFitsTheLoadsWithAWord) {
    folder.write("qvsys.bel", "5000\r\n");
    auto okno = otworz();
    BeamData& d = belka.dane;
    d.Liczbaq = 1;
    d.Obc_a[1] = 0, d.Obc_b[1] = 5000, d.Obc_qa_k[1] = d.Obc_qb_k[1] = 10, d.Obc_wsp[1] = 1;
    d.Obc_qa_d[1] = d.Obc_qb_d[1] = 10;
    sila("10", "4000");
    okno->cmdDodajP->click();
    type_into(okno->Text1, "3 000");
    okno->Text1_LostFocus();
    EXPECT_EQ(d.LiczbaP, 0);
    EXPECT_EQ(d.Obc_b[1], 3000);
    EXPECT_FALSE(okno->cmdEdytP->isEnabled());
    EXPECT_EQ(services.message_texts(),
              std::vector<std::string>{
                  "Na belce o rozpiętości 3 000 mm nie mieszczą się wszystkie obciążenia:\n"
                  "- siła nr 1 (a = 4 000 mm) usunięta\n"
                  "- obciążenie ciągłe nr 1 przycięte z b = 5 000 mm do b = 3 000 mm (qb = 10,0 kN/m)."});
}

// F5: no eleventh force; an edit that removes one frees its slot.
TEST_F(OknoDanych, TheAddButtonIsOffWhileItsListIsFull) {
    folder.write("qvsys.bel", "6000\r\n");
    auto okno = otworz();
    for (int i = 0; i < 10; ++i) sila("1", "100");
    for (int i = 0; i < 10; ++i) okno->cmdDodajP->click();
    EXPECT_EQ(belka.dane.LiczbaP, 10);
    EXPECT_FALSE(okno->cmdDodajP->isEnabled());
    EXPECT_TRUE(okno->cmdDodajM->isEnabled());
    na_oknie("Belka_edytP", [this] {
        auto sily = force_list(belka.dane);
        Belka_edytP edycja(*sily, ctx);
        edycja.Form_Load();
        type_into(edycja.Text1[4], "0");
        edycja.cmdOK->click();
    });
    okno->cmdEdytP->click();
    EXPECT_EQ(belka.dane.LiczbaP, 9);
    EXPECT_TRUE(okno->cmdDodajP->isEnabled());
}

// F7: the print menus print the last computation only while the data shown are its data.
TEST_F(OknoDanych, PrintMenusFollowTheLastCompletedComputation) {
    folder.write("qvsys.bel", "6000\r\n");
    auto okno = otworz();
    sila("20", "3000");
    okno->cmdDodajP->click();
    okno->cmdOblicz->click();
    EXPECT_EQ(wyniki_, 1);
    EXPECT_TRUE(folder.exists("belka1.bmp"));
    EXPECT_TRUE(folder.exists("belka2.bmp"));
    EXPECT_TRUE(okno->mnuDrukuj->isEnabled());
    EXPECT_TRUE(okno->mnuZapiszEMF->isEnabled());

    okno->cmdLewaP->click();  // a support changed
    EXPECT_FALSE(okno->mnuDrukuj->isEnabled());
    okno->cmdLewaP->click();
    okno->cmdOblicz->click();
    EXPECT_TRUE(okno->mnuDrukuj->isEnabled());

    type_into(okno->Text1, "5000");  // the span changed
    okno->Text1_LostFocus();
    EXPECT_FALSE(okno->mnuDrukuj->isEnabled());
    EXPECT_EQ(belka.dane.L_belki, 5000);
    okno->cmdOblicz->click();
    EXPECT_TRUE(okno->mnuDrukuj->isEnabled());

    // Leaving the box unchanged keeps them.
    okno->Text1_LostFocus();
    EXPECT_TRUE(okno->mnuDrukuj->isEnabled());

    // A computation that does not complete.
    okno->cmdPrawaP->click();
    okno->cmdPrawaP->click();  // pinned and free: refused
    okno->cmdOblicz->click();
    EXPECT_EQ(services.message_texts().back(), "Nieprawidłowe poparcie");
    EXPECT_FALSE(okno->mnuDrukuj->isEnabled());
    EXPECT_EQ(wyniki_, 3);
}

TEST_F(OknoDanych, PinnedAndFixedSavesTheSketchThenRefuses) {
    folder.write("qvsys.bel", "6000\r\n");
    auto okno = otworz();
    okno->cmdPrawaP->click();
    okno->cmdOblicz->click();
    EXPECT_TRUE(folder.exists("belka1.bmp"));
    EXPECT_FALSE(folder.exists("belka2.bmp"));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Jeszcze nie umiem 1/11");
    EXPECT_EQ(services.messages[0].caption, "Statyka belki");
    EXPECT_EQ(wyniki_, 0);
}

TEST_F(OknoDanych, NoLoadsDividesByZeroAndOpensNoResults) {
    folder.write("qvsys.bel", "6000\r\n");
    auto okno = otworz();
    okno->cmdOblicz->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Wystąpiło dzielenie przez zero - sprawdź dane");
    EXPECT_EQ(services.messages[0].caption, "Kastrel 2007");
    EXPECT_EQ(services.messages[0].style, ui::vbExclamation);
    EXPECT_EQ(wyniki_, 0);
    EXPECT_EQ(odblokowania_, 0);  // a division by zero leaves the main window as it is
    EXPECT_FALSE(okno->mnuDrukuj->isEnabled());
}

TEST_F(OknoDanych, AnEmptySpanStopsTheComputationBeforeAnyPicture) {
    auto okno = otworz();
    okno->cmdOblicz->click();
    EXPECT_EQ(services.message_texts(), std::vector<std::string>{"Podaj długość belki!"});
    EXPECT_FALSE(folder.exists("belka1.bmp"));
}

// A span of 0 with loads in the lists (positions undefined on the sketch) draws every load at the
// left end.
TEST_F(OknoDanych, ASpanOfZeroNeverBreaksTheSketch) {
    belka.dane.LiczbaP = 1;
    belka.dane.Sila_k[1] = 5;
    belka.dane.Sila_a[1] = 2000;
    belka.dane.Liczbaq = 1;
    belka.dane.Obc_a[1] = 0;
    belka.dane.Obc_b[1] = 3000;
    belka.dane.Obc_qa_k[1] = belka.dane.Obc_qb_k[1] = 1;
    auto okno = otworz();
    EXPECT_EQ(belka.dane.L_belki, 0);
    type_into(okno->Text1, "0");
    okno->Text1_LostFocus();
    EXPECT_FALSE(okno->Picture1->image().isNull());
}

}  // namespace
}  // namespace beam_single
