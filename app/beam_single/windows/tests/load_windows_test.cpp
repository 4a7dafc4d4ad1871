// The add and edit windows of the single-span loads, built as the data window opens them, typed
// into and pressed.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QWindow>

#include "app/beam_single/windows/load_add_windows.h"
#include "app/beam_single/windows/load_edit_windows.h"
#include "window_fixture.h"

namespace beam_single {
namespace {

using namespace beam_windows_test;

class OknaObciazen : public BeamWindowTest {
protected:
    OknaObciazen() { belka.dane.L_belki = 6000; }

    // A force added through its window with the given boxes.
    bool dodaj_sile(const char* P, const char* wsp, const char* a) {
        auto sily = force_list(belka.dane);
        Belka_P okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text1, P);
        type_into(okno.Text3, wsp);
        type_into(okno.Text2, a);
        okno.cmdOK->click();
        return okno.accepted();
    }
    bool dodaj_obciazenie(const char* qa, const char* qb, const char* a, const char* b, const char* wsp) {
        auto lista = distributed_load_list(belka.dane);
        Belka_q okno(*lista, ctx);
        okno.Form_Load();
        type_into(okno.Text1[0], qa);
        type_into(okno.Text1[1], qb);
        type_into(okno.Text2[0], a);
        type_into(okno.Text2[1], b);
        type_into(okno.Text3, wsp);
        okno.cmdOK->click();
        return okno.accepted();
    }
};

TEST_F(OknaObciazen, OkAtOnceAddsOneKilonewtonAtTheLeftEnd) {
    auto sily = force_list(belka.dane);
    Belka_P okno(*sily, ctx);
    okno.Form_Load();
    EXPECT_EQ(okno.Ile_sil->text(), QStringLiteral("Siła nr 1"));
    screenshot(okno, "Belka_P.png");
    okno.cmdOK->click();
    EXPECT_TRUE(okno.accepted());
    ASSERT_EQ(belka.dane.LiczbaP, 1);
    EXPECT_EQ(belka.dane.Sila_k[1], 1);
    EXPECT_EQ(belka.dane.Sila_a[1], 0);
    EXPECT_EQ(belka.dane.Sila_wsp[1], 1);
    EXPECT_EQ(belka.dane.Sila_d[1], 1);
    EXPECT_TRUE(services.messages.empty());
}

// The window proposes a load it accepts: 1 kN/m over the whole span, a = 0 and b at the span's
// end; OK at once adds it.
TEST_F(OknaObciazen, OkAtOnceInTheDistributedLoadWindowAddsALoadOverTheSpan) {
    auto lista = distributed_load_list(belka.dane);
    Belka_q okno(*lista, ctx);
    okno.Form_Load();
    screenshot(okno, "Belka_q.png");
    EXPECT_EQ(okno.Text2[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.Text2[1]->text(), QStringLiteral("6000"));
    okno.cmdOK->click();
    EXPECT_TRUE(okno.accepted());
    EXPECT_TRUE(services.messages.empty());
    ASSERT_EQ(belka.dane.Liczbaq, 1);
    EXPECT_EQ(belka.dane.Obc_a[1], 0);
    EXPECT_EQ(belka.dane.Obc_b[1], 6000);
    EXPECT_EQ(belka.dane.Obc_qa_k[1], 1);
    EXPECT_EQ(belka.dane.Obc_qb_k[1], 1);
    // A span of a fraction of a millimetre more proposes the whole millimetres on it.
    belka.dane.L_belki = 4500.5f;
    Belka_q drugie(*lista, ctx);
    drugie.Form_Load();
    EXPECT_EQ(drugie.Text2[1]->text(), QStringLiteral("4500"));
}

// The start not before the end: the message names the boxes by their labels, a and b.
TEST_F(OknaObciazen, AStartNotBeforeTheEndIsRefusedNamingTheBoxes) {
    EXPECT_FALSE(dodaj_obciazenie("1", "1", "3000", "3000", "1"));
    EXPECT_EQ(belka.dane.Liczbaq, 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "Źle podane położenie obciążenia (a musi być na lewo od b)");
    EXPECT_EQ(services.messages[0].caption, "UWAGA:");
    EXPECT_EQ(services.messages[0].style, ui::vbCritical);
}

TEST_F(OknaObciazen, FactorFivePassesForAForceNotForADistributedLoad) {
    EXPECT_TRUE(dodaj_sile("10", "5", "3000"));
    EXPECT_EQ(belka.dane.Sila_d[1], 50);
    EXPECT_FALSE(dodaj_obciazenie("1", "1", "0", "6000", "5"));
    EXPECT_EQ(services.message_texts().back(), "Współczynnik obciążenia poza przedziałem <0.1 .. 2.0>");
    EXPECT_FALSE(dodaj_obciazenie("2", "-1", "0", "6000", "1"));
    EXPECT_EQ(services.message_texts().back(), "Obciążenia qa i qb muszą mieć jednakowe zwroty");
    EXPECT_TRUE(dodaj_obciazenie("2", "0", "0", "6000", "1,2"));
    EXPECT_EQ(belka.dane.Liczbaq, 1);
    EXPECT_FLOAT_EQ(belka.dane.Obc_qa_d[1], 2.4f);  // 1.2 × 2
    // A force 1 mm beyond the span.
    EXPECT_FALSE(dodaj_sile("1", "1", "6001"));
    EXPECT_EQ(services.message_texts().back(), "Podane położenie siły jest poza belką!");
}

// An emptied position box is named as the add window names a position off the beam ("Podane
// położenie siły jest poza belką!"), and nothing is added: the load went to 0 mm without a word.
// The window stays open with the user's entries; a "0" typed there is a load at the left support.
TEST_F(OknaObciazen, AnEmptiedPositionBoxIsNamedAndNothingAdded) {
    auto sily = force_list(belka.dane);
    auto momenty = moment_list(belka.dane);
    auto obciazenia = distributed_load_list(belka.dane);
    Belka_P P(*sily, ctx);
    Belka_M M(*momenty, ctx);
    Belka_q q(*obciazenia, ctx);
    P.Form_Load();
    M.Form_Load();
    q.Form_Load();
    type_into(P.Text1, "10");
    type_into(P.Text2, "");
    P.cmdOK->click();
    type_into(P.Text2, " ");
    P.cmdOK->click();
    type_into(M.Text1, "5");
    type_into(M.Text2, "");
    M.cmdOK->click();
    type_into(q.Text2[0], "");
    q.cmdOK->click();
    type_into(q.Text2[0], "1000");
    type_into(q.Text2[1], "");
    q.cmdOK->click();
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{
                  "Położenie siły nie zostało podane!", "Położenie siły nie zostało podane!",
                  "Położenie momentu nie zostało podane!", "Początek obciążenia nie został podany!",
                  "Koniec obciążenia nie został podany!"}));
    for (const auto& m : services.messages) {
        EXPECT_EQ(m.caption, "UWAGA:");
        EXPECT_EQ(m.style, ui::vbCritical);
    }
    EXPECT_FALSE(P.accepted());
    EXPECT_FALSE(M.accepted());
    EXPECT_FALSE(q.accepted());
    EXPECT_EQ(belka.dane.LiczbaP, 0);
    EXPECT_EQ(belka.dane.LiczbaM, 0);
    EXPECT_EQ(belka.dane.Liczbaq, 0);
    EXPECT_EQ(P.Text1->text(), QStringLiteral("10"));
    // Corrected in the same windows: 0 mm is the left support, the distributed load 1000 .. 6000 mm.
    type_into(P.Text2, "0");
    P.cmdOK->click();
    type_into(M.Text2, "2500");
    M.cmdOK->click();
    type_into(q.Text2[1], "6000");
    q.cmdOK->click();
    EXPECT_TRUE(P.accepted());
    EXPECT_TRUE(M.accepted());
    EXPECT_TRUE(q.accepted());
    EXPECT_EQ(services.messages.size(), 5u);
    ASSERT_EQ(belka.dane.LiczbaP, 1);
    EXPECT_EQ(belka.dane.Sila_a[1], 0);
    EXPECT_EQ(belka.dane.Sila_k[1], 10);
    ASSERT_EQ(belka.dane.LiczbaM, 1);
    EXPECT_EQ(belka.dane.Moment_a[1], 2500);
    ASSERT_EQ(belka.dane.Liczbaq, 1);
    EXPECT_EQ(belka.dane.Obc_a[1], 1000);
    EXPECT_EQ(belka.dane.Obc_b[1], 6000);
}

TEST_F(OknaObciazen, CancelLeavesTheListAsItWas) {
    auto sily = force_list(belka.dane);
    Belka_P okno(*sily, ctx);
    okno.Form_Load();
    okno.tlbBelka_ButtonClick(QStringLiteral("Anuluj"));
    EXPECT_FALSE(okno.accepted());
    EXPECT_EQ(belka.dane.LiczbaP, 0);
}

TEST_F(OknaObciazen, DesignValuesWhileTyping) {
    auto sily = force_list(belka.dane);
    Belka_P P(*sily, ctx);
    type_into(P.Text3, "1,2");
    type_into(P.Text1, "10");  // 1.2 × 10 = 12.0
    EXPECT_EQ(P.Label1[1]->text(), QStringLiteral("Siła obliczeniowa P 12,0 kN"));

    auto momenty = moment_list(belka.dane);
    Belka_M M(*momenty, ctx);
    type_into(M.Text3, "1,5");
    type_into(M.Text1, "10");  // 1.5 × 10 = 15: no unit while typing, " kNm" after "Odswiez"
    EXPECT_EQ(M.Label5->text(), QStringLiteral("Moment obliczeniowy M 15,0"));
    M.tlbBelka_ButtonClick(QStringLiteral("Odswiez"));
    EXPECT_EQ(M.Label5->text(), QStringLiteral("Moment obliczeniowy M 15,0 kNm"));

    auto lista = distributed_load_list(belka.dane);
    Belka_q q(*lista, ctx);
    type_into(q.Text3, "1,1");
    type_into(q.Text1[1], "3");  // 1.1 × 3 = 3.30
    EXPECT_EQ(q.Label5[1]->text(), QStringLiteral("Obciążenie obliczeniowe q2 = 3,30 kN/m"));
    EXPECT_EQ(q.Label5[0]->text(), QStringLiteral("Obciążenie obliczeniowe q1 = 1,10 kN/m"));
}

// Every label of a window shows its whole text (wrapped where the label wraps) and covers no other
// control of the window.
void expect_labels_clear(QWidget& okno) {
    const QList<QWidget*> kontrolki = okno.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* k : kontrolki) {
        auto* l = qobject_cast<QLabel*>(k);
        if (!l || !l->isVisibleTo(&okno)) continue;
        SCOPED_TRACE(okno.objectName().toStdString() + " " + l->objectName().toStdString());
        const int flagi = Qt::AlignLeft | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect tekst = QFontMetrics(l->font()).boundingRect(
            QRect(0, 0, l->wordWrap() ? l->width() : 2000, 2000), flagi, l->text());
        EXPECT_LE(tekst.width(), l->width()) << l->text().toStdString();
        EXPECT_LE(tekst.height(), l->height()) << l->text().toStdString();
        for (QWidget* inna : kontrolki) {
            if (inna == l || !inna->isVisibleTo(&okno)) continue;
            EXPECT_FALSE(l->geometry().intersects(inna->geometry())) << inna->objectName().toStdString();
        }
    }
}

// The add windows of both calculators (the continuous beam's force window has a line more).
TEST_F(OknaObciazen, TheAddWindowsLabelsShowWholeAndCoverNothing) {
    constexpr WariantOkienObciazen kCiagla{.przyrostek = "c", .opis_odleglosci = true};
    for (const WariantOkienObciazen* wariant : {&kOknaJednoprzeslowe, &kCiagla}) {
        auto sily = force_list(belka.dane);
        auto momenty = moment_list(belka.dane);
        auto lista = distributed_load_list(belka.dane);
        Belka_P P(*sily, ctx, *wariant);
        Belka_M M(*momenty, ctx, *wariant);
        Belka_q q(*lista, ctx, *wariant);
        P.Form_Load();
        M.Form_Load();
        q.Form_Load();
        for (QWidget* okno :
             {static_cast<QWidget*>(&P), static_cast<QWidget*>(&M), static_cast<QWidget*>(&q)})
            expect_labels_clear(*okno);
    }
}

// ---- Edit windows ----

class EdycjaObciazen : public OknaObciazen {
protected:
    EdycjaObciazen() {
        dodaj_sile("10", "1,2", "1000");
        dodaj_sile("20", "1,3", "2000");
        dodaj_sile("30", "1,4", "3000");
    }

    // Row `wiersz` of the force edit window set to 0, as the window says to remove a force, and OK:
    // whether the window took it.
    bool force_set_to_zero(std::size_t wiersz) {
        auto sily = force_list(belka.dane);
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text1[wiersz], "0");
        okno.cmdOK->click();
        return okno.accepted();
    }
};

TEST_F(EdycjaObciazen, RowsFilledAndBeyondTheListHidden) {
    auto sily = force_list(belka.dane);
    Belka_edytP okno(*sily, ctx);
    okno.Form_Load();
    ASSERT_EQ(okno.Text1.size(), 10u);
    EXPECT_EQ(okno.Text1[1]->text(), QStringLiteral("20,0"));
    EXPECT_EQ(okno.Text3[1]->text(), QStringLiteral("1,300"));
    EXPECT_EQ(okno.Label6[1]->text(), QStringLiteral("26,0"));
    EXPECT_EQ(okno.Text2[1]->text(), QStringLiteral("2000"));
    EXPECT_FALSE(okno.Text1[2]->isHidden());
    EXPECT_TRUE(okno.Text1[3]->isHidden());
    EXPECT_TRUE(okno.Label2[3]->isHidden());
    screenshot(okno, "Belka_edytP.png");
    EXPECT_TRUE(okno.Label1->text().endsWith(QStringLiteral(" Aby usunąć siłę przypisz jej wartość zero.")));
}

TEST_F(EdycjaObciazen, TheSecondOfThreeForcesSetToZeroLeavesTheFirstAndTheThird) {
    EXPECT_TRUE(force_set_to_zero(1));
    ASSERT_EQ(belka.dane.LiczbaP, 2);
    EXPECT_EQ(belka.dane.Sila_k[1], 10);
    EXPECT_EQ(belka.dane.Sila_k[2], 30);
    EXPECT_EQ(belka.dane.Sila_a[2], 3000);
}

TEST_F(EdycjaObciazen, RowMessagesNameTheRow) {
    auto sily = force_list(belka.dane);
    {
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text2[2], "7000");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
    }
    {
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text3[0], "2,5");
        okno.cmdOK->click();
    }
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{"Siła 3 stoi poza belką.",
                                        "Współczynnik obciążenia 1 poza zakresem <0.1 .. 2.0>."}));
    EXPECT_EQ(belka.dane.LiczbaP, 3);
}

// A position box emptied: the load stays where it was and the window names the box, as it names a
// position off the beam (the force went to 0 mm without a word before). A row removed by its 0 is
// taken off whatever its position box holds.
TEST_F(EdycjaObciazen, AnEmptiedPositionBoxIsNamedAndTheLoadStays) {
    ASSERT_TRUE(dodaj_obciazenie("5", "5", "1000", "3000", "1"));
    const BeamData przed = belka.dane;
    auto sily = force_list(belka.dane);
    auto momenty = moment_list(belka.dane);
    auto obciazenia = distributed_load_list(belka.dane);
    {
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text2[1], "");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
        type_into(okno.Text2[1], " ");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
    }
    {
        Belka_edytq okno(*obciazenia, ctx);
        okno.Form_Load();
        type_into(okno.Text2[0], "");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
        type_into(okno.Text2[0], "1000");
        type_into(okno.Text4[0], "");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
    }
    EXPECT_EQ(services.message_texts(),
              (std::vector<std::string>{
                  "Położenie siły 2 nie zostało podane.", "Położenie siły 2 nie zostało podane.",
                  "Początek obciążenia 1 nie został podany.", "Koniec obciążenia 1 nie został podany."}));
    for (const auto& m : services.messages) {
        EXPECT_EQ(m.caption, "UWAGA:");
    }
    EXPECT_EQ(belka.dane.Sila_a, przed.Sila_a);
    EXPECT_EQ(belka.dane.Obc_a, przed.Obc_a);
    EXPECT_EQ(belka.dane.Obc_b, przed.Obc_b);
    // The moment window names its own load.
    belka.dane.LiczbaM = 1;
    belka.dane.Moment_k[1] = 5;
    belka.dane.Moment_wsp[1] = 1;
    belka.dane.Moment_a[1] = 2000;
    services.messages.clear();
    {
        Belka_edytM okno(*momenty, ctx);
        okno.Form_Load();
        type_into(okno.Text2[0], "");
        okno.cmdOK->click();
        EXPECT_FALSE(okno.accepted());
    }
    EXPECT_EQ(services.message_texts(), std::vector<std::string>{"Położenie momentu 1 nie zostało podane."});
    EXPECT_EQ(belka.dane.Moment_a[1], 2000);
    // Removed by its 0, with its position box empty.
    {
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text1[1], "0");
        type_into(okno.Text2[1], "");
        okno.cmdOK->click();
        EXPECT_TRUE(okno.accepted());
    }
    ASSERT_EQ(belka.dane.LiczbaP, 2);
    EXPECT_EQ(belka.dane.Sila_a[2], 3000);
}

// The ways out of a load window without a change: the toolbar's "Wróć" of an edit window, the add
// window's "Anuluj", Escape and the close box (Alt+F4 asks for the same). An edit window whose
// force stands off a span made shorter since refuses its OK; none of these may hold the user in it.
enum class WyjscieZOkna { Wroc, Anuluj, Escape, Zamkniecie };

void leave_load_window(OknoObciazenia& okno, QToolBar* pasek, WyjscieZOkna jak) {
    okno.show();
    switch (jak) {
        case WyjscieZOkna::Wroc:
        case WyjscieZOkna::Anuluj: {
            // The toolbar's button as the user presses it.
            const QString klucz =
                jak == WyjscieZOkna::Wroc ? QStringLiteral("Wroc") : QStringLiteral("Anuluj");
            for (QAction* a : pasek->actions())
                if (a->objectName() == klucz) a->trigger();
            break;
        }
        case WyjscieZOkna::Escape: {
            // Pressed in a box: the box passes it on to its window.
            QLineEdit* pole = okno.findChild<QLineEdit*>();
            QKeyEvent nacisniecie(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(pole, &nacisniecie);
            break;
        }
        case WyjscieZOkna::Zamkniecie:
            okno.windowHandle()->close();
            break;
    }
}

TEST_F(EdycjaObciazen, AWindowThatRefusesItsOkCanBeLeftWithTheListAsItWas) {
    belka.dane.L_belki = 4500;  // the third force, at 3000 mm, now at 5250
    belka.dane.Sila_a[3] = 5250;
    const BeamData przed = belka.dane;
    for (WyjscieZOkna jak : {WyjscieZOkna::Wroc, WyjscieZOkna::Escape, WyjscieZOkna::Zamkniecie}) {
        SCOPED_TRACE(static_cast<int>(jak));
        services.messages.clear();
        auto sily = force_list(belka.dane);
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        okno.cmdOK->click();
        EXPECT_EQ(services.message_texts(), std::vector<std::string>{"Siła 3 stoi poza belką."});
        type_into(okno.Text1[0], "99");  // typed, then left
        leave_load_window(okno, okno.tlbToolbar1, jak);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_FALSE(okno.accepted());
        EXPECT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(belka.dane.LiczbaP, 3);
        EXPECT_EQ(belka.dane.Sila_k, przed.Sila_k);
        EXPECT_EQ(belka.dane.Sila_a, przed.Sila_a);
    }
    // Set to 0, as the window says to remove a force, it goes wherever it stands.
    services.messages.clear();
    EXPECT_TRUE(force_set_to_zero(2));
    EXPECT_TRUE(services.messages.empty()) << services.message_texts().front();
    ASSERT_EQ(belka.dane.LiczbaP, 2);
    EXPECT_EQ(belka.dane.Sila_k[2], 20);
}

TEST_F(OknaObciazen, EscapeAndTheCloseBoxOfAnAddWindowAreItsCancel) {
    for (WyjscieZOkna jak : {WyjscieZOkna::Anuluj, WyjscieZOkna::Escape, WyjscieZOkna::Zamkniecie}) {
        SCOPED_TRACE(static_cast<int>(jak));
        auto sily = force_list(belka.dane);
        Belka_P okno(*sily, ctx);
        okno.Form_Load();
        type_into(okno.Text1, "12");
        leave_load_window(okno, okno.tlbBelka, jak);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_FALSE(okno.accepted());
        EXPECT_EQ(belka.dane.LiczbaP, 0);
    }
}

TEST_F(EdycjaObciazen, RefreshShowsTheDesignValuesAsTyped) {
    auto sily = force_list(belka.dane);
    Belka_edytP okno(*sily, ctx);
    okno.Form_Load();
    type_into(okno.Text1[0], "10");
    type_into(okno.Text3[0], "1,5");
    okno.tlbToolbar1_ButtonClick(QStringLiteral("Odswiez"));
    EXPECT_EQ(okno.Label6[0]->text(), QStringLiteral("15,0"));  // 1.5 × 10
    EXPECT_EQ(belka.dane.Sila_wsp[1], 1.2f);                    // nothing stored
}

// The edit windows propose each load as it was typed, decimals included, so that OK without a
// change keeps the loads (a force at 1250.5 mm was proposed at 1251 and moved there).
TEST_F(OknaObciazen, TheEditWindowsKeepTheLoadsAsTyped) {
    ASSERT_TRUE(dodaj_sile("12,125", "1,35", "1250,5"));
    ASSERT_TRUE(dodaj_obciazenie("12,75", "8,125", "250,5", "5750,25", "1,1"));
    const BeamData przed = belka.dane;
    {
        auto sily = force_list(belka.dane);
        Belka_edytP okno(*sily, ctx);
        okno.Form_Load();
        EXPECT_EQ(okno.Text1[0]->text(), QStringLiteral("12,125"));
        EXPECT_EQ(okno.Text3[0]->text(), QStringLiteral("1,350"));
        EXPECT_EQ(okno.Text2[0]->text(), QStringLiteral("1250,5"));
        okno.cmdOK->click();
        EXPECT_TRUE(okno.accepted());
    }
    {
        auto lista = distributed_load_list(belka.dane);
        Belka_edytq okno(*lista, ctx);
        okno.Form_Load();
        EXPECT_EQ(okno.Text1[0]->text(), QStringLiteral("12,75"));
        EXPECT_EQ(okno.Text3[0]->text(), QStringLiteral("8,125"));
        EXPECT_EQ(okno.Text2[0]->text(), QStringLiteral("250,5"));
        EXPECT_EQ(okno.Text4[0]->text(), QStringLiteral("5750,25"));
        EXPECT_EQ(okno.Text5[0]->text(), QStringLiteral("1,100"));
        okno.cmdOK->click();
        EXPECT_TRUE(okno.accepted());
    }
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(belka.dane.Sila_k[1], 12.125f);
    EXPECT_EQ(belka.dane.Sila_a[1], 1250.5f);
    EXPECT_EQ(belka.dane.Sila_a, przed.Sila_a);
    EXPECT_EQ(belka.dane.Obc_qa_k[1], 12.75f);
    EXPECT_EQ(belka.dane.Obc_qb_k[1], 8.125f);
    EXPECT_EQ(belka.dane.Obc_a[1], 250.5f);
    EXPECT_EQ(belka.dane.Obc_b[1], 5750.25f);
}

// A reversed distributed load would act upward; one of no length would divide 0 by 0.
TEST_F(OknaObciazen, TheDistributedLoadEditWindowRefusesAReversedLoad) {
    ASSERT_TRUE(dodaj_obciazenie("5", "5", "1000", "3000", "1"));
    ASSERT_TRUE(dodaj_obciazenie("2", "4", "0", "6000", "1"));
    auto lista = distributed_load_list(belka.dane);
    Belka_edytq okno(*lista, ctx);
    okno.Form_Load();
    EXPECT_EQ(okno.Height, 480 * 2 + 2895);
    // The instruction names the intensities as the columns do.
    EXPECT_TRUE(okno.Label1->text().endsWith(QStringLiteral("Aby usunąć obc. podaj qa = qb = 0.")));
    screenshot(okno, "Belka_edytq.png");
    EXPECT_TRUE(okno.Text1[2]->isHidden());
    type_into(okno.Text2[1], "4000");
    type_into(okno.Text4[1], "2000");
    okno.cmdOK->click();
    EXPECT_FALSE(okno.accepted());
    EXPECT_EQ(services.message_texts().back(),
              "Obciążenie nr 2: Źle podane położenie obciążenia (a musi być na lewo od b)");
    // Removing it (both intensities 0) passes whatever its positions.
    type_into(okno.Text1[1], "0");
    type_into(okno.Text3[1], "0");
    okno.cmdOK->click();
    EXPECT_TRUE(okno.accepted());
    EXPECT_EQ(belka.dane.Liczbaq, 1);
}

TEST_F(OknaObciazen, TheForceAndMomentEditWindowsKeepTheirDesignedSize) {
    auto sily = force_list(belka.dane);
    auto momenty = moment_list(belka.dane);
    Belka_edytP P(*sily, ctx);
    Belka_edytM M(*momenty, ctx);
    EXPECT_EQ(P.Height, 360 * 10 + 2415);
    EXPECT_EQ(M.Height, 480 * 10 + 2955);
    EXPECT_EQ(M.windowTitle(), QStringLiteral("Edycja lub usuwanie momentów"));
    screenshot(M, "Belka_edytM.png");
    auto momenty_M = moment_list(belka.dane);
    Belka_M dodanie(*momenty_M, ctx);
    dodanie.Form_Load();
    screenshot(dodanie, "Belka_M.png");
}

}  // namespace
}  // namespace beam_single
