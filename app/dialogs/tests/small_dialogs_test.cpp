// QV2, QV7, GN0, GL5 and GM8 driven through their windows.
#include "app/dialogs/small_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/core/exchange_files.h"
#include "app/core/steel_grades.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "app/dialogs/user_steel.h"
#include "exchange/forces_file.h"
#include "exchange/section_property_files.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class SmallDialogs : public DialogTest {
protected:
    const ui::ShownMessage& only_message() const {
        EXPECT_EQ(services.messages.size(), 1u);
        return services.messages.back();
    }
    // GM8's boxes typed and its OK clicked.
    void answer_GM8(GM8& w, const char* nazwa, const char* fd, const char* Re, const char* Rm) {
        type(w.Text1, nazwa);
        type(w.Text2[0], fd);
        type(w.Text2[1], Re);
        type(w.Text2[2], Rm);
        click(w.cmdOK);
    }
};

// ---- QV2 ----

TEST_F(SmallDialogs, QV2AsksBendingAfterCompressionStartingFromTheFirstAnswer) {
    qv.Wybor_stat_dla = 0;
    open<QV2>("QV2", [&](QV2& w) {
        EXPECT_TRUE(w.Option1[0]->isChecked());  // "Krytyczna" when nothing was chosen
        click(w.Option1[1]);
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Wybor_stat_N, 2);
    qv.Wybor_stat_dla = 1;
    open<QV2>("QV2", [&](QV2& w) {
        EXPECT_TRUE(w.Option1[1]->isChecked());
        click(w.Option1[0]);
        click(w.cmdOK);
    });
    EXPECT_EQ(qv.Wybor_stat_N, 2);
    EXPECT_EQ(qv.Wybor_stat_M, 1);
    EXPECT_EQ(services.beeps, 2);
    EXPECT_EQ(closed, (std::vector<bool>{true, true}));
}

// ---- QV7 ----

TEST_F(SmallDialogs, QV7StoresThePointForce) {
    qv.Typ_przekroju = "dtss";
    qv.Sily[5] = 1250;
    qv.Sily[6] = 1;
    qv.Sily[7] = 0;
    open<QV7>("QV7", [&](QV7& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Siła skupiona"));
        EXPECT_EQ(text_of(w.Text1[0]), "1 250");
        EXPECT_TRUE(w.Option1[0]->isChecked());
        type(w.Text1[0], "100,5");
        type(w.Text1[1], "150");
        click(w.Option1[1]);
        click(w.cmdOK);
    });
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FLOAT_EQ(qv.Sily[5], 100.5f);
    EXPECT_FLOAT_EQ(qv.Sily[6], 0);
    EXPECT_FLOAT_EQ(qv.Sily[7], 150);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

// P and Co are proposed with the decimals stored, so that an OK keeping the proposal keeps the
// force (a proposal "81" of 80.5 kN, or "80" of 80.4 kN, was taken by the next run's OK); what
// was typed is stored and reaches the engines' force file as typed; a whole number shows as its
// mask "## ##0" shows it, group blank included.
TEST_F(SmallDialogs, QV7ProposesAndKeepsTheDecimalsOfTheForce) {
    struct Case {
        const char* name;
        support::Locale locale;
        core::Single stored_P, stored_Co;
        const char *shown_P, *shown_Co;  // the proposal
        const char *typed_P, *typed_Co;  // nullptr: the proposal kept
        core::Single P, Co;              // as typed or proposed
        const char *siw_P, *siw_Co;      // qvsys.siw lines 6 and 8
        const char *again_P, *again_Co;  // the proposal of the next opening
    };
    const Case cases[] = {
        {"ProposalKept", support::Locale::point(), 80.5f, 100.4f, "80.5", "100.4", nullptr, nullptr, 80.5f,
         100.4f, "80.5", "100.4", "80.5", "100.4"},
        {"ProposalKeptComma", support::Locale::comma(), 80.4f, 150.25f, "80,4", "150,25", nullptr, nullptr,
         80.4f, 150.25f, "80,4", "150,25", "80,4", "150,25"},
        {"TypedDecimals", support::Locale::point(), 80, 100, "80", "100", "80.4", "100", 80.4f, 100, "80.4",
         "100.0", "80.4", "100"},
        {"SmallForceTyped", support::Locale::comma(), 0, 0, "0", "0", "2,4", "50,5", 2.4f, 50.5f, "2,4",
         "50,5", "2,4", "50,5"},
        {"WholeAsToday", support::Locale::point(), 80, 100, "80", "100", nullptr, nullptr, 80, 100, "80.0",
         "100.0", "80", "100"},
        {"LargeWholeWithItsGroupBlank", support::Locale::point(), 12345, 1250, "12 345", "1 250", nullptr,
         nullptr, 12345, 1250, "12345.0", "1250.0", "12 345", "1 250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.locale = c.locale;
        qv.Sila_na_srodnik = core::kTak;
        qv.Sily[5] = c.stored_P;
        qv.Sily[6] = 0;
        qv.Sily[7] = c.stored_Co;
        open<QV7>("QV7", [&](QV7& w) {
            EXPECT_EQ(text_of(w.Text1[0]), c.shown_P);
            EXPECT_EQ(text_of(w.Text1[1]), c.shown_Co);
            if (c.typed_P) type(w.Text1[0], c.typed_P);
            if (c.typed_Co) type(w.Text1[1], c.typed_Co);
            click(w.cmdOK);
        });
        EXPECT_TRUE(services.messages.empty());
        EXPECT_EQ(qv.Sily[5], c.P);
        EXPECT_EQ(qv.Sily[7], c.Co);
        ASSERT_FALSE(core::Zapisz_siw(qv, ctx).has_value());
        const std::vector<std::string> siw = lines("qvsys.siw");
        ASSERT_GE(siw.size(), 8u);
        EXPECT_EQ(siw[5], c.siw_P);
        EXPECT_EQ(siw[7], c.siw_Co);
        open<QV7>("QV7", [&](QV7& w) {
            EXPECT_EQ(text_of(w.Text1[0]), c.again_P);
            EXPECT_EQ(text_of(w.Text1[1]), c.again_Co);
            click(w.cmdOK);
        });
        EXPECT_EQ(qv.Sily[5], c.P);
        EXPECT_EQ(qv.Sily[7], c.Co);
    }
}

// A force never given is offered as moving (the smaller resistance of the web); one given as
// stationary is offered as it was given.
TEST_F(SmallDialogs, QV7OffersAForceNeverGivenAsMoving) {
    struct Case {
        const char* name;
        core::Single P, ruchoma;
        bool offered_moving;
    };
    for (const Case& c : {Case{"NeverGiven", 0, 0, true}, Case{"GivenStationary", 80, 0, false},
                          Case{"GivenMoving", 80, 1, true}}) {
        SCOPED_TRACE(c.name);
        qv.Sily[5] = c.P;
        qv.Sily[6] = c.ruchoma;
        open<QV7>("QV7", [&](QV7& w) {
            EXPECT_EQ(w.Option1[0]->isChecked(), c.offered_moving);
            EXPECT_EQ(w.Option1[1]->isChecked(), !c.offered_moving);
            type(w.Text1[0], "80");
            type(w.Text1[1], "150");
            click(w.cmdOK);
        });
        EXPECT_TRUE(services.messages.empty()) << services.messages.front().text;
        EXPECT_FLOAT_EQ(qv.Sily[6], c.offered_moving ? 1 : 0);
    }
}

TEST_F(SmallDialogs, QV7AsksTheWholeForceOfTwoWebsFirst) {
    for (const char* kod : {"skrz", "sksc"}) {
        services.messages.clear();
        qv.Typ_przekroju = kod;
        bool message_before = false;
        open<QV7>("QV7", [&](QV7&) { message_before = services.messages.size() == 1; });
        EXPECT_TRUE(message_before) << kod;
        EXPECT_EQ(only_message().text, "Podaj siłę P dla całego przekroju (na dwa środniki)");
        EXPECT_EQ(only_message().caption, "Kastrel 2007");
    }
}

// A loaded length over which the web has no resistance (Co 0 or below; the check stopped with
// "NIEOKRESLONA WARTOSC Prc W PIRVEX.EXE!") is refused naming the box and the range, the dialog
// stays open and the length stored is kept; the shortest length the engines take a resistance
// from then goes through to the engines' force file.
TEST_F(SmallDialogs, QV7RefusesALoadedLengthOfNoResistance) {
    qv.Sila_na_srodnik = core::kTak;
    qv.Sily[5] = 50;
    qv.Sily[7] = 150;
    struct Case {
        support::Locale locale;
        const char* Co;
        const char* komunikat;
    };
    const Case cases[] = {
        {support::Locale::point(), "0",
         "Długość obciążonego odcinka Co = 0 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        {support::Locale::comma(), "0,0",
         "Długość obciążonego odcinka Co = 0 mm: dopuszczalne są wartości od 0,1 do 1 000 000 mm."},
        {support::Locale::point(), "-20",
         "Długość obciążonego odcinka Co = -20 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Co);
        services.messages.clear();
        closed.clear();
        ctx.locale = c.locale;
        open<QV7>("QV7", [&](QV7& w) {
            type(w.Text1[1], c.Co);
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            if (!w.unloaded()) click(w.cmdCancel);
        });
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(only_message().text, c.komunikat);
        EXPECT_EQ(only_message().style, ui::vbExclamation);
        EXPECT_EQ(qv.Sily[7], 150);
    }
    ctx.locale = support::Locale::point();
    services.messages.clear();
    qv.Sila_na_srodnik = core::kTak;
    open<QV7>("QV7", [&](QV7& w) {
        type(w.Text1[1], "0.1");
        click(w.cmdOK);
    });
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(qv.Sily[7], 0.1f);
    ASSERT_FALSE(core::Zapisz_siw(qv, ctx).has_value());
    EXPECT_EQ(exchange::read_forces_file(file("qvsys.siw")).Co_mm.value, 0.1);  // written as typed
}

// A refusal keeps nothing of what was typed: after a refused box and "Anuluj" the next opening
// proposes the force the last check used (P = 80 kN over 100 mm, stationary), not the P typed
// beside a refused Co (it proposed 99). The refusal is titled with the program's name.
TEST_F(SmallDialogs, QV7KeepsNothingOfARefusedAnswer) {
    struct Case {
        const char* name;
        const char *P, *Co;
        const char* komunikat;
    };
    const Case cases[] = {
        {"LengthOfNoResistance", "99", "0",
         "Długość obciążonego odcinka Co = 0 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
        // A box that holds no number is named as its range refusal names it.
        {"LengthNoNumber", "99", "sto",
         "Podany ciąg znaków nie tworzy liczby\r\nW polu długości obciążonego odcinka Co wpisano „sto”."},
        {"ForceBeyondAnyStructure", "2000000", "120",
         "Wielkość siły P = 2 000 000 kN: dopuszczalne są wartości od -1 000 000 do 1 000 000 kN."},
        {"ForceNoNumber", "dużo", "120",
         "Podany ciąg znaków nie tworzy liczby\r\nW polu wielkości siły P wpisano „dużo”."},
        {"ForceEmpty", "", "120",
         "Podany ciąg znaków nie tworzy liczby\r\nPole wielkości siły P jest puste."},
        // Beyond single precision, and so beyond the range: said as such, not as "Inny błąd".
        {"ForceBeyondASingle", "1e40", "120",
         "Wielkość siły P = 1e40 kN: dopuszczalne są wartości od -1 000 000 do 1 000 000 kN."},
        {"LengthBeyondASingle", "99", "-1E+39",
         "Długość obciążonego odcinka Co = -1E+39 mm: dopuszczalne są wartości od 0.1 do 1 000 000 mm."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        closed.clear();
        qv.Sila_na_srodnik = core::kTak;
        qv.Sily[5] = 80;
        qv.Sily[6] = 0;
        qv.Sily[7] = 100;
        open<QV7>("QV7", [&](QV7& w) {
            type(w.Text1[0], c.P);
            type(w.Text1[1], c.Co);
            click(w.Option1[0]);  // "Ruchoma"
            click(w.cmdOK);
            EXPECT_FALSE(w.unloaded());
            if (!w.unloaded()) click(w.cmdCancel);
        });
        EXPECT_EQ(only_message().text, c.komunikat);
        EXPECT_EQ(only_message().caption, "Kastrel 2007");
        EXPECT_EQ(qv.Sily[5], 80);
        EXPECT_EQ(qv.Sily[6], 0);
        EXPECT_EQ(qv.Sily[7], 100);
        qv.Sila_na_srodnik = core::kTak;
        open<QV7>("QV7", [&](QV7& w) {
            EXPECT_EQ(text_of(w.Text1[0]), "80");
            EXPECT_EQ(text_of(w.Text1[1]), "100");
            EXPECT_TRUE(w.Option1[1]->isChecked());  // "Stacjonarna" as the last check took it
            click(w.cmdCancel);
        });
    }
}

TEST_F(SmallDialogs, QV7NoNumberAndCancel) {
    qv.Sila_na_srodnik = core::kTak;
    qv.Sily[5] = 50;
    open<QV7>("QV7", [&](QV7& w) {
        type(w.Text1[1], "sto");
        click(w.cmdOK);
        EXPECT_FALSE(w.unloaded());
        click(w.cmdCancel);
    });
    EXPECT_EQ(
        only_message().text,
        "Podany ciąg znaków nie tworzy liczby\r\nW polu długości obciążonego odcinka Co wpisano „sto”.");
    EXPECT_EQ(only_message().style, ui::vbExclamation);
    // Cancel: the run stops and the web carries no point force (the check run unticks the box).
    EXPECT_EQ(qv.Anulowano, core::kTak);
    EXPECT_EQ(qv.Sila_na_srodnik, 0);
    EXPECT_EQ(closed, std::vector<bool>{true});
}

// ---- GN0 ----

TEST_F(SmallDialogs, GN0KeepsItsCodeAndQvsysSiwCarriesIt) {
    struct Case {
        const char* name;
        int option;
        core::Single Sily8;
        int siw_line9;  // 1 tensioned, 2 compressed
    };
    for (const Case& c : {Case{"rozciąganej", 0, 1, 1}, Case{"ściskanej", 1, 2, 2}}) {
        SCOPED_TRACE(c.name);
        qv.Sily[8] = 0;  // never asked: the compression side is offered
        open<GN0>("GN0", [&](GN0& w) {
            EXPECT_TRUE(w.Option1[1]->isChecked());
            EXPECT_FALSE(w.Option1[0]->isChecked());
            EXPECT_EQ(w.Option1[static_cast<std::size_t>(c.option)]->text().toStdString(), c.name);
            click(w.Option1[static_cast<std::size_t>(c.option)]);
            click(w.cmdOK);
        });
        EXPECT_FLOAT_EQ(qv.Sily[8], c.Sily8);
        ASSERT_FALSE(core::Zapisz_siw(qv, ctx).has_value());
        EXPECT_EQ(exchange::read_forces_file(file("qvsys.siw")).side.value, c.siw_line9);
        // Asked again, it shows the code it stored.
        open<GN0>("GN0", [&](GN0& w) {
            EXPECT_TRUE(w.Option1[static_cast<std::size_t>(c.option)]->isChecked());
            click(w.cmdOK);
        });
        EXPECT_FLOAT_EQ(qv.Sily[8], c.Sily8);
    }
}

TEST_F(SmallDialogs, GN0WithAnUnknownCodeChoosesNothingAndKeepsIt) {
    qv.Sily[8] = 7;
    open<GN0>("GN0", [&](GN0& w) {
        EXPECT_FALSE(w.Option1[0]->isChecked());
        EXPECT_FALSE(w.Option1[1]->isChecked());
        click(w.cmdOK);
    });
    EXPECT_FLOAT_EQ(qv.Sily[8], 7);
}

// ---- GL5 ----

// qvsys.par of a channel with bf = 6.5 cm and e1 = 2.0 cm (the other values not computed).
std::string channel_par() {
    exchange::ParRecord r;
    r.title = "Wlasnosci przekroju";
    r.properties.bf = 6.5;
    r.e1 = 2.0;
    return exchange::write_par(r).bytes();
}

TEST_F(SmallDialogs, GL5LimitsAndTheEccentricityAsTheEnginesUseIt) {
    folder_.write("qvsys.par", channel_par());
    struct Case {
        const char* e;
        std::string message;  // empty: accepted
        core::Single Sily9;
    };
    // e_min = −e1 = −20 mm, e_max = bf − e1 = 65 − 20 = 45 mm; Sily(9) = e + e1. Outside the limits
    // the dialog's words, then the box, the value as typed and the limits; a number beyond single
    // precision lies outside them too.
    const std::string minimalna = "Mimośród przekracza wartość minimalną\r\nMimośród e siły Vy = ";
    const std::string maksymalna = "Mimośród przekracza wartość maksymalną\r\nMimośród e siły Vy = ";
    const std::string granice = " mm: dopuszczalne są wartości od -20 do 45 mm.";
    const Case cases[] = {{"-20", "", 0},
                          {"-21", minimalna + "-21" + granice, 0},
                          {"45", "", 65},
                          {"45.1", maksymalna + "45.1" + granice, 0},
                          {"10,5", "", 30.5f},
                          {"1e40", maksymalna + "1e40" + granice, 0},
                          {"-1E+39", minimalna + "-1E+39" + granice, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        services.messages.clear();
        closed.clear();
        qv.Sily[9] = 0;
        qv.Mimosrod_Vy = 12.25f;  // the last one accepted
        open<GL5>("GL5", [&](GL5& w) {
            EXPECT_EQ(w.Label3[0]->text(), QStringLiteral("e min = -20.0 mm"));
            EXPECT_EQ(w.Label3[1]->text(), QStringLiteral("e max = 45.0 mm"));
            type(w.Text1, c.e);
            click(w.cmdOK);
        });
        EXPECT_FLOAT_EQ(qv.Sily[9], c.Sily9);
        // A refused eccentricity is not kept for the next opening.
        EXPECT_FLOAT_EQ(qv.Mimosrod_Vy, !c.message.empty() ? 12.25f : c.Sily9 - 20);
        if (!c.message.empty()) {
            EXPECT_EQ(only_message().text, c.message);
            EXPECT_EQ(only_message().caption, "Mimośród siły Vy");
            EXPECT_EQ(only_message().style, ui::vbOKOnly);
            EXPECT_EQ(closed, std::vector<bool>{false});
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(closed, std::vector<bool>{true});
        }
    }
}

// The remembered eccentricity within the limits, with the decimals it was typed with (12.25 mm was
// proposed as 12.3, which an OK then kept).
TEST_F(SmallDialogs, GL5BringsTheRememberedEccentricityIntoTheLimits) {
    folder_.write("qvsys.par", channel_par());
    for (const auto& [remembered, shown] :
         {std::pair{-50.0f, "-20.0"}, std::pair{100.0f, "45.0"}, std::pair{12.25f, "12.25"},
          std::pair{0.0f, "0.0"}, std::pair{-0.5f, "-0.5"}}) {
        qv.Mimosrod_Vy = remembered;
        std::string box;
        open<GL5>("GL5", [&](GL5& w) { box = text_of(w.Text1); });
        EXPECT_EQ(box, shown);
    }
}

TEST_F(SmallDialogs, GL5WithoutTheChannelsValuesSaysSoAndEndsTheRun) {
    exchange::ParRecord no_e1;
    no_e1.properties.bf = 6.5;  // e1 not computed: not a channel's file
    for (const std::optional<std::string>& par :
         {std::optional<std::string>{}, std::optional(std::string("x")),
          std::optional(exchange::write_par(no_e1).bytes())}) {
        services.messages.clear();
        closed.clear();
        folder_.remove("qvsys.par");
        if (par) folder_.write("qvsys.par", *par);
        qv.Anulowano = 0;
        qv.Sily[9] = 7;
        open<GL5>("GL5", {});
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_NE(services.messages[0].text.find("qvsys.par"), std::string::npos)
            << services.messages[0].text;
        EXPECT_EQ(qv.Anulowano, core::kTak);
        EXPECT_FLOAT_EQ(qv.Sily[9], 7);
        EXPECT_EQ(closed, std::vector<bool>{true});
    }
}

// ---- GM8 ----

TEST_F(SmallDialogs, GM8RequiresFdBelowReBelowRm) {
    struct Case {
        const char *fd, *Re, *Rm;
        const char* message;
    };
    const Case cases[] = {{"235", "235", "360", "Nie jest spełniony warunek fd<Re<Rm"},
                          {"215", "235", "235", "Nie jest spełniony warunek fd<Re<Rm"},
                          {"0", "235", "360", "Wytrzymałość obliczeniowa fd musi być większa od zera!"},
                          {"215", "", "360", "Podany ciąg znaków nie tworzy liczby"},
                          {"215", "235", "360", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fd) + "/" + c.Re + "/" + c.Rm);
        services.messages.clear();
        closed.clear();
        qv.Anulowano = core::kTak;
        open<GM8>("GM8", [&](GM8& w) { answer_GM8(w, "S235 własna", c.fd, c.Re, c.Rm); });
        EXPECT_EQ(qv.Stal_wlasna, core::kTak);
        if (c.message) {
            EXPECT_EQ(only_message().text, c.message);
            EXPECT_EQ(closed, std::vector<bool>{false});
            EXPECT_EQ(qv.Anulowano, core::kTak);
        } else {
            EXPECT_TRUE(services.messages.empty());
            EXPECT_EQ(closed, std::vector<bool>{true});
            EXPECT_EQ(qv.Anulowano, 0);
            EXPECT_EQ(qv.Nazwa_stali_uzytk, "S235 własna");
            EXPECT_FLOAT_EQ(qv.Stal_fd, 215);
            EXPECT_FLOAT_EQ(qv.Stal_Re, 235);
            EXPECT_FLOAT_EQ(qv.Stal_Rm, 360);
        }
    }
}

// A refusal keeps nothing of what was typed: after a refused box and "Anuluj" the next opening
// proposes the steel the last check used (205 / 225 / 340 MPa), not the strengths typed beside the
// refused one (it proposed 250 / 235 / 360 after fd > Re).
TEST_F(SmallDialogs, GM8KeepsNothingOfARefusedAnswer) {
    struct Case {
        const char* name;
        const char *fd, *Re, *Rm;
        const char* komunikat;
    };
    const Case cases[] = {
        {"FdAboveRe", "250", "235", "360", "Nie jest spełniony warunek fd<Re<Rm"},
        {"FdZero", "0", "235", "360", "Wytrzymałość obliczeniowa fd musi być większa od zera!"},
        {"RmNoNumber", "215", "235", "dużo", "Podany ciąg znaków nie tworzy liczby"},
        {"RmBeyondAnySteel", "215", "235", "20000",
         "Rm = 20 000 MPa: dopuszczalne są wartości od 1 do 10 000 MPa."},
        // A number beyond single precision lies beyond the range as well: as typed, not "Inny błąd".
        {"RmBeyondASingle", "215", "235", "1e40",
         "Rm = 1e40 MPa: dopuszczalne są wartości od 1 do 10 000 MPa."},
        {"FdBeyondASingle", "-1e39", "235", "360",
         "fd = -1e39 MPa: dopuszczalne są wartości od 1 do 10 000 MPa."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        closed.clear();
        qv.Anulowano = 0;
        qv.Nazwa_stali_uzytk = "S235 ostatnia";
        qv.Stal_fd = 205;
        qv.Stal_Re = 225;
        qv.Stal_Rm = 340;
        open<GM8>("GM8", [&](GM8& w) {
            answer_GM8(w, "S355 nowa", c.fd, c.Re, c.Rm);
            EXPECT_FALSE(w.unloaded());
            if (!w.unloaded()) click(w.cmdCancel);
        });
        EXPECT_EQ(only_message().text, c.komunikat);
        EXPECT_EQ(qv.Anulowano, core::kTak);
        EXPECT_EQ(qv.Nazwa_stali_uzytk, "S235 ostatnia");
        EXPECT_EQ(qv.Stal_fd, 205);
        EXPECT_EQ(qv.Stal_Re, 225);
        EXPECT_EQ(qv.Stal_Rm, 340);
        open<GM8>("GM8", [&](GM8& w) {
            EXPECT_EQ(text_of(w.Text1), "S235 ostatnia");
            EXPECT_EQ(text_of(w.Text2[0]), "205");
            EXPECT_EQ(text_of(w.Text2[1]), "225");
            EXPECT_EQ(text_of(w.Text2[2]), "340");
            click(w.cmdCancel);
        });
    }
}

TEST_F(SmallDialogs, GM8OpenedForASteelBeyondItsThicknessShowsThePreparedTexts) {
    qv.Gatunek_stali = 1;
    qv.Stal_fd = 215;
    qv.Nazwa_stali_uzytk = "moja";
    core::PolaGM8 shown;
    script<GM8>("GM8", [&](GM8& w) {
        shown = {w.Text1->text().toStdString(), text_of(w.Text2[0]), text_of(w.Text2[1]),
                 text_of(w.Text2[2])};
        type(w.Text2[0], "190");
        type(w.Text2[1], "205");
        type(w.Text2[2], "340");
        click(w.cmdOK);
    });
    EXPECT_EQ(core::Pytaj_o_stal(qv, ctx, 120), core::PrzyciskiQV1::Bez_zmian);
    // The grade's name; the strengths of the earlier run cleared, shown empty.
    EXPECT_EQ(shown, (core::PolaGM8{"St3SX,St3SY,St3S,St3V,St3W", "", "", ""}));
    EXPECT_EQ(qv.GM8_pola, core::PolaGM8{});  // taken by the load
    EXPECT_FLOAT_EQ(qv.Stal_fd, 190);
    EXPECT_EQ(qv.Anulowano, 0);
    // Opened again without prepared texts, it shows the state's values as they are.
    open<GM8>("GM8", [&](GM8& w) {
        EXPECT_EQ(text_of(w.Text2[0]), "190");
        click(w.cmdCancel);
    });
    EXPECT_EQ(qv.Anulowano, core::kTak);
}

// The focus as GM8 opens: in the name box for the user's own steel, in Re for the pipe steel of a
// net-section check (its name and fd given, its Re and Rm to fill).
TEST_F(SmallDialogs, GM8PutsTheFocusWhereTheUserStarts) {
    struct Case {
        const char* nazwa;
        core::FokusGM8 fokus;
        std::size_t pole;  // 0 the name box, else Text2(pole - 1)
    };
    for (const Case& c :
         {Case{"UserSteel", core::FokusGM8::Nazwa, 0}, Case{"PipeSteelR", core::FokusGM8::Re, 2}}) {
        SCOPED_TRACE(c.nazwa);
        qv.Stal_fd = 165;
        qv.Stal_Re = qv.Stal_Rm = 0;
        QWidget* fokus = nullptr;
        QWidget* oczekiwany = nullptr;
        script<GM8>("GM8", [&](GM8& w) {
            fokus = w.focusWidget();
            oczekiwany = c.pole == 0 ? static_cast<QWidget*>(w.Text1) : w.Text2[c.pole - 1];
            click(w.cmdCancel);
        });
        core::show_GM8(qv, ctx, "R", c.fokus);
        ASSERT_NE(oczekiwany, nullptr);
        EXPECT_EQ(fokus, oczekiwany);
    }
}

}  // namespace
}  // namespace dialogs
