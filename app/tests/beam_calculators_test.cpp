// The beam calculators reached from the main window's "&Mini Statyka" menu in the whole program:
// the windows registered by name open modal over the calculator's state, which outlives them.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/beam_multi/belkac_cfg.h"
#include "app/beam_multi/windows/belkac_dane.h"
#include "app/beam_multi/windows/belkappc.h"
#include "app/beam_single/windows/belka_dane.h"
#include "app/beam_single/windows/belka_wyn.h"
#include "app/beam_single/windows/load_edit_windows.h"
#include "app/report/gz4.h"
#include "app/section/qv1.h"
#include "app/tests/program_session.h"
#include "ui/qt/tests/qt_app.h"

namespace {

using app_testing::Sesja;

class MiniStatyka : public app_testing::ProgramFolder {
protected:
    // Runs `w_oknie` in the modal window that the next event loop shows.
    template <class Okno>
    static void w_oknie_modalnym(std::function<void(Okno&)> w_oknie) {
        ui::testing::when_idle([w_oknie] {
            auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            w_oknie(*okno);
        });
    }

    // The length the continuous beam's data window shows, opened from the main window's menu and
    // left at once by its exit.
    static QString dlugosc_belki_ciaglej(Sesja& s) {
        QString dlugosc;
        w_oknie_modalnym<beam_multi::Belkac_dane>([&dlugosc](beam_multi::Belkac_dane& okno) {
            dlugosc = okno.Text1->text();
            okno.cmdExit->click();
        });
        s.okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
        return dlugosc;
    }
};

TEST_F(MiniStatyka, TheSingleSpanDataWindowOpensFromTheMainWindowAndKeepsItsSupports) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    w_oknie_modalnym<beam_single::Belka_dane>([](beam_single::Belka_dane& okno) {
        okno.cmdLewaP->click();
        okno.Text1->setText(QStringLiteral("4 500"));
        okno.Text1_LostFocus();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelka1"))->trigger();
    EXPECT_EQ(s->services.modal_windows, std::vector<std::string>{"Belka_dane"});
    EXPECT_EQ(file_bytes("Belka.cfg"), "1\r\n0\r\n4500\r\n0\r\n");
    EXPECT_EQ(s->okna.belka.dane.Podpora_lewa, 1);
}

// A member check without lateral-torsional buckling through the real engines, then the single-span
// calculator from the report's "&Mini statyka": the buckling engine left lines 1 to 10 of qvsys.bel
// blank and fiLx 1.000 on line 11, which the window once took for a span of 1 mm, removing every
// load. The span is Lx of qvsys.slu, the loads entered before the check are there, and the beam
// computes by hand.
class MiniStatykaPoSprawdzeniu : public MiniStatyka {
protected:
    MiniStatykaPoSprawdzeniu() {
        programy_ = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex", "Sendal", "Zelmor"};
    }

    // The program started with the buckling lengths Lx 4 500 mm and Ly 3 000 mm kept by the
    // configuration (QV8A proposes them) and the single-span calculator's span of 6 000 mm.
    std::unique_ptr<Sesja> start_with_kept_lengths() {
        config_line(3, "1");
        kept_buckling_lengths("4500", "3000", "3000", "1000");
        write_file("Belka.cfg", "0\r\n0\r\n6000\r\n0\r\n");
        return start_session();
    }

    // HEB 200 of St3S under N = -600 kN checked as a member through the real engines, every dialog
    // of the check by its OK, the proposals kept.
    void member_checked(Sesja& s) {
        heb200_member_in_compression(s);
        QTimer klikacz;
        QObject::connect(&klikacz, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* ok = w->findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
        });
        klikacz.start(10);
        s.okna.QV1->cmdDalej->click();
        klikacz.stop();
    }

    // The single-span calculator from the report's "&Mini statyka", its results window, once
    // shown over the data window, left by its OK.
    void single_span_from_the_report(Sesja& s) {
        QTimer zamykacz;
        QObject::connect(&zamykacz, &QTimer::timeout, [] {
            if (auto* wyniki = qobject_cast<beam_single::Belka_wyn*>(QApplication::activeModalWidget()))
                wyniki->cmdOK_Click();
        });
        zamykacz.start(10);
        s.okna.GZ4->mnuBelka2->trigger();
        zamykacz.stop();
    }
};

TEST_F(MiniStatykaPoSprawdzeniu, AfterAMemberCheckWithoutLateralTorsionalBucklingTheSpanIsLx) {
    auto s = start_with_kept_lengths();
    ASSERT_TRUE(s->uruchomiony);
    // A force of 10 kN at 3 000 mm, entered in the calculator before the check.
    beam_single::BeamData& d = s->okna.belka.dane;
    d.LiczbaP = 1;
    d.Sila_k[1] = d.Sila_d[1] = 10, d.Sila_wsp[1] = 1, d.Sila_a[1] = 3000;

    // HEB 200 of St3S under N = -600 kN: a member in compression, no lateral-torsional buckling.
    member_checked(*s);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_NE(s->okna.GZ4, nullptr);
    const std::vector<std::string> bel = file_lines("qvsys.bel");
    ASSERT_GE(bel.size(), 11u);
    EXPECT_EQ(bel[0], "");
    const std::string linia_11 = bel[10].substr(std::min(bel[10].find_first_not_of(' '), bel[10].size()));
    EXPECT_EQ(linia_11.rfind("1.000", 0), 0u) << bel[10];

    QString rozpietosc;
    when_shown<beam_single::Belka_dane>([&rozpietosc](beam_single::Belka_dane& dane) {
        rozpietosc = dane.Text1->text();
        dane.cmdOblicz->click();
        dane.cmdExit->click();
    });
    single_span_from_the_report(*s);
    EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    EXPECT_EQ(rozpietosc, QStringLiteral("4 500"));
    EXPECT_EQ(d.L_belki, 4500);
    EXPECT_EQ(d.LiczbaP, 1);
    ASSERT_TRUE(s->okna.belka.wynik);
    // Simply supported, 4.5 m, P = 10 kN at 3 m: RA = 10 · 1.5 / 4.5 = 3.3333 kN, RB = 6.6667 kN,
    // M under the force RA · 3 = 10 kNm (a sample stands at 3 m: 3 / 4.5 · 750 = 500).
    EXPECT_NEAR(s->okna.belka.wynik->Reakcje_k.RA, 3.3333, 1e-3);
    EXPECT_NEAR(s->okna.belka.wynik->Reakcje_k.RB, 6.6667, 1e-3);
    EXPECT_NEAR(s->okna.belka.wynik->Ekstrema_k[0], 10, 1e-3);
}

// The same check, the loads entered on a span of 6 000 mm: the report's beam opens at Lx, 4 500 mm,
// and its third force, 7.75 kN at 5 250 mm, stands off it. The force's edit window refuses an OK
// that keeps it and lets the user out: "Wróć" leaves the list as it was (the computation then names
// the force), and the force set to 0, as the window says to remove one, goes where it stands.
TEST_F(MiniStatykaPoSprawdzeniu, AForceOffTheMembersLengthIsLeftAsItWasOrRemoved) {
    auto s = start_with_kept_lengths();
    ASSERT_TRUE(s->uruchomiony);
    beam_single::BeamData& d = s->okna.belka.dane;
    d.LiczbaP = 3;
    const std::array<std::pair<float, float>, 4> sily{{{0, 0}, {10, 1200}, {20, 2400}, {7.75f, 5250}}};
    for (std::size_t i = 1; i <= 3; ++i)
        d.Sila_k[i] = d.Sila_d[i] = sily[i].first, d.Sila_wsp[i] = 1, d.Sila_a[i] = sily[i].second;

    member_checked(*s);
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_NE(s->okna.GZ4, nullptr);

    // The force edit window that opens next, as `krok` uses it.
    const auto w_edycji = [](std::function<void(beam_single::Belka_edytP&)> krok) {
        ui::testing::when_idle([krok] {
            auto* e = qobject_cast<beam_single::Belka_edytP*>(QApplication::activeModalWidget());
            ASSERT_NE(e, nullptr);
            krok(*e);
        });
    };
    std::vector<std::string> po_wyjsciu, po_obliczeniu;
    int sil_po_wyjsciu = 0;
    bool wyniki_po_wyjsciu = true, usunieta = false;
    when_shown<beam_single::Belka_dane>([&](beam_single::Belka_dane& dane) {
        w_edycji([](beam_single::Belka_edytP& e) {
            e.cmdOK->click();  // refused: the force off the span
            e.Text1[0]->setText(QStringLiteral("99"));
            e.tlbToolbar1->findChild<QAction*>(QStringLiteral("Wroc"))->trigger();
        });
        dane.cmdEdytP->click();
        po_wyjsciu = s->services.message_texts();
        sil_po_wyjsciu = d.LiczbaP;
        dane.cmdOblicz->click();
        po_obliczeniu = s->services.message_texts();
        wyniki_po_wyjsciu = s->okna.belka.wynik.has_value();
        w_edycji([&usunieta](beam_single::Belka_edytP& e) {
            e.Text1[2]->setText(QStringLiteral("0"));
            e.cmdOK->click();
            usunieta = e.accepted();
        });
        dane.cmdEdytP->click();
        dane.cmdOblicz->click();
        dane.cmdExit->click();
    });
    single_span_from_the_report(*s);

    EXPECT_EQ(po_wyjsciu, std::vector<std::string>{"Siła 3 stoi poza belką."});
    EXPECT_EQ(sil_po_wyjsciu, 3);
    EXPECT_EQ(po_obliczeniu,
              (std::vector<std::string>{"Siła 3 stoi poza belką.", "Siła 3 stoi poza belką."}));
    EXPECT_FALSE(wyniki_po_wyjsciu);
    EXPECT_TRUE(usunieta);
    EXPECT_EQ(s->services.messages.size(), 2u);
    EXPECT_EQ(d.L_belki, 4500);
    ASSERT_EQ(d.LiczbaP, 2);
    EXPECT_EQ(d.Sila_k[1], 10);
    EXPECT_EQ(d.Sila_k[2], 20);
    ASSERT_TRUE(s->okna.belka.wynik);
    // Simply supported, 4.5 m, 10 kN at 1.2 m and 20 kN at 2.4 m: RA = (10 · 3.3 + 20 · 2.1) / 4.5
    // = 16.6667 kN, RB = 30 - RA = 13.3333 kN, M under the second force RA · 2.4 - 10 · 1.2 = 28 kNm
    // (samples every 4.5 m / 750 = 6 mm stand under both forces).
    EXPECT_NEAR(s->okna.belka.wynik->Reakcje_k.RA, 16.6667, 1e-3);
    EXPECT_NEAR(s->okna.belka.wynik->Reakcje_k.RB, 13.3333, 1e-3);
    EXPECT_NEAR(s->okna.belka.wynik->Ekstrema_k[0], 28.0, 1e-3);
}

// The continuous beam's window from its menu: its exit writes the node table, the right end now
// fixed (kind 1) at 6 m.
TEST_F(MiniStatyka, TheContinuousBeamDataWindowOpensFromTheMainWindow) {
    config_line(3, "1");
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    w_oknie_modalnym<beam_multi::Belkac_dane>([](beam_multi::Belkac_dane& okno) {
        okno.cmdPrawaP->click();
        okno.cmdExit->click();
    });
    s->okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
    EXPECT_EQ(s->services.modal_windows, std::vector<std::string>{"Belkac_dane"});
    const std::string cfg = file_bytes("Belkac.cfg");
    EXPECT_NE(cfg.find("\r\n 1            6.000\r\n"), std::string::npos) << cfg;
    EXPECT_EQ(s->okna.belkac.belka.wezly.Koniec_prawy(), beam_multi::kUtwierdzenie);
}

// A length of 10 750.5 mm and a support typed at 4 500.5 mm in the support dialog come back as such
// after a restart of the program, not as 10 751 and 4 501: Belkac.cfg keeps them as typed.
TEST_F(MiniStatyka, TheContinuousBeamComesBackAfterARestartAsTyped) {
    config_line(3, "1");
    {
        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        w_oknie_modalnym<beam_multi::Belkac_dane>([](beam_multi::Belkac_dane& okno) {
            okno.Text1->setText(QStringLiteral("10 750.5"));
            okno.Text1_LostFocus();
            w_oknie_modalnym<beam_multi::Belkappc>([](beam_multi::Belkappc& dialog) {
                dialog.Text1->setText(QStringLiteral("4500.5"));
                dialog.cmdOK->click();
            });
            okno.cmdDodajpp->click();
            okno.cmdExit->click();
        });
        s->okna.QV1->menu_item(QStringLiteral("mnuBelkaW"))->trigger();
        EXPECT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    }
    const std::vector<std::string> plik = file_lines("Belkac.cfg");
    ASSERT_EQ(plik.size(), 6u);
    EXPECT_EQ(plik[4], " 4            4.5005");
    EXPECT_EQ(plik[5], " 0            10.7505");

    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    EXPECT_EQ(dlugosc_belki_ciaglej(*s), QStringLiteral("10 750.5"));
    const beam_multi::TablicaWezlow& t = s->okna.belkac.belka.wezly;
    EXPECT_EQ(t.Wezly_rodzaj[beam_multi::kOstatniaPodporaPosrednia], beam_multi::kPodpora);
    EXPECT_EQ(t.Wezly_x[beam_multi::kOstatniaPodporaPosrednia], 4.5005f);
    EXPECT_EQ(t.L(), 10.7505f);
    EXPECT_EQ(file_lines("Belkac.cfg"), plik);
}

// The report's case from the menu "Belka wieloprzęsłowa": an 8 m beam with supports at 2.5 and 5.0 m
// kept in Belkac.cfg. With an empty line inserted it opens as that beam without a word; with its
// last line doubled it opens with the default beam and says so, and the exit keeps the user's file
// as Belkac.cfg.bak before writing the table shown.
TEST_F(MiniStatyka, TheContinuousBeamOfADamagedBelkacCfgIsNamedAndKept) {
    config_line(3, "1");
    const std::string belka =
        " 0            0.000\r\n-1            0.000\r\n-1            0.000\r\n 4            2.500\r\n"
        " 4            5.000\r\n 0            8.000\r\n";
    write_file("Belkac.cfg", " 0            0.000\r\n\r\n" + belka.substr(21));
    auto s = start_session();
    ASSERT_TRUE(s->uruchomiony);
    EXPECT_EQ(dlugosc_belki_ciaglej(*s), QStringLiteral("8 000"));
    EXPECT_TRUE(s->services.messages.empty());
    EXPECT_EQ(file_bytes("Belkac.cfg"), belka);

    const std::string podwojona = belka + " 0            8.000\r\n";
    write_file("Belkac.cfg", podwojona);
    EXPECT_EQ(dlugosc_belki_ciaglej(*s), QStringLiteral("6 000"));
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_NE(s->services.messages[0].text.find("Belkac.cfg.bak"), std::string::npos);
    EXPECT_EQ(file_bytes("Belkac.cfg.bak"), podwojona);
    EXPECT_EQ(file_bytes("Belkac.cfg"), beam_multi::Belkac_cfg(beam_multi::domyslna_tablica()));
}

}  // namespace
