// The profile pickers GZ5A, GZ5B and GZ5C as the program opens them: the main window's picture
// buttons and the girder picker GL3 call show_modal, the real picker loads for its opener, and
// the test does what a user does in it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string_view>
#include <utility>

#include "app/pickers/tests/picker_fixture.h"
#include "app/section/section_restore.h"
#include "ui/qt/twips.h"

namespace {

using core::Slot;
using picker_testing::choose;
using picker_testing::pick;
using picker_testing::Wybieraki;

// Where the main window opens a picker: the menus of the section kind and the picture button.
struct Otwarcie {
    std::initializer_list<const char*> menu;
    int przycisk;
};
const Otwarcie kW2dt{{"mnuPrzekroj", "mnuWielog", "mnuwxdt"}, 7};
const Otwarcie kW2c1{{"mnuPrzekroj", "mnuWielog", "mnuw2cx"}, 8};
const Otwarcie kW2k1{{"mnuPrzekroj", "mnuWielog", "mnukato"}, 0};
const Otwarcie kW2k2{{"mnuPrzekroj", "mnuWielog", "mnukato"}, 1};
const Otwarcie kW2k7{{"mnuPrzekroj", "mnuWielog", "mnukato"}, 7};
const Otwarcie kSkcz{{"mnuPrzekroj", "mnuSpawany"}, 12};
const Otwarcie kSkdw{{"mnuPrzekroj", "mnuSpawany"}, 13};

class GZ5Okno : public Wybieraki {
protected:
    void open_from_main(const Otwarcie& o) {
        choose_in_main(o.menu);
        click_main_button(o.przycisk);
    }
    // Line `wiersz` + 2 of a catalogue of the program folder: the row a record number names.
    std::string catalogue_row(const char* plik, int wiersz) {
        const auto linie = folder_.lines(plik);
        return wiersz + 1 < static_cast<int>(linie.size()) ? linie[static_cast<std::size_t>(wiersz + 1)] : "";
    }
    int start(int slot) const { return qv_.Poczatki_rodzin[static_cast<std::size_t>(slot)]; }
    double slot(int k) const { return qv_.Przekroj[static_cast<std::size_t>(k)].value(); }
};

// A pick: the items chosen in the picker (its menus open first), the entry, and what it leaves.
struct Wybor {
    const char* nazwa;
    const Otwarcie* otwarcie;
    const char* okno;
    std::initializer_list<const char*> pozycje;
    int pozycja;
    const char* kod;                // Typ_przekroju after OK
    std::array<double, 3> sloty;    // Przekroj(3), (4), (5) after OK; -1: the row, -2: unchanged
    int start_slot;                 // Poczatki_rodzin slot added to the row, 0 none
    const char* plik;               // the catalogue the row is read from
    const char* przedrostek_listy;  // the entry's prefix
    const char* podpis;             // QV1.Label4 before the entry
};

TEST_F(GZ5Okno, OneTableOfPicksFromTheMainWindow) {
    const Wybor przypadki[] = {
        {"HEC",
         &kW2dt,
         "GZ5B",
         {"mnuDwut", "mnudhec"},
         2,
         "w2dt",
         {1, 9, -1},
         1,
         "DHin.WAL",
         "HEC",
         "2-gałęziowy z "},
        {"HEC then HEA",
         &kW2dt,
         "GZ5B",
         {"mnuDwut", "mnudhec", "mnuDwut", "mnudhea"},
         2,
         "w2dt",
         {1, 5, -1},
         0,
         "DHEA.WAL",
         " HEA",
         "2-gałęziowy z "},
        {"HEAA",
         &kW2dt,
         "GZ5B",
         {"mnuDwut", "mnuHEAA"},
         4,
         "w2dt",
         {1, 6, -1},
         0,
         "DHAA.WAL",
         " HEAA",
         "2-gałęziowy z "},
        {"thin channels",
         &kW2c1,
         "GZ5B",
         {"mnuCeow", "mnucnop"},
         1,
         "w2c1",
         {2, -1, -2},
         0,
         "CNOP.WAL",
         "",
         "2-gałęziowy z "},
        {"equal ASTM angles",
         &kW2k7,
         "GZ5B",
         {"mnuKato", "mnuKrowASTM"},
         3,
         "w2k7",
         {1, -1, -2},
         10,
         "Krow.WAL",
         "L",
         "2-gałęziowy z "},
        {"DIN/EN angles",
         &kW2k1,
         "GZ5B",
         {"mnuKato", "mnuKrowDINEU"},
         5,
         "w2k1",
         {-1, -2, -2},
         11,
         "Krow.WAL",
         "L",
         "2-gałęziowy z "},
        {"channel tube",
         &kSkcz,
         "GZ5A",
         {"mnuCeow", "mnucnor"},
         6,
         "skcz",
         {1, -1, -2},
         0,
         "Cnor.WAL",
         "",
         "Rura z ceowników "},
        {"BS tube",
         &kSkdw,
         "GZ5A",
         {"mnuDwut", "mnuBS"},
         2,
         "skdw",
         {9, -1, -2},
         3,
         "DHin.WAL",
         "BS",
         "Rura z dwuteowników "},
    };
    for (const Wybor& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        services_.modal_windows.clear();
        std::string wpis;
        std::array<double, 3> przed{};  // what the picker found
        script([&](pickers::GZ5& w) {
            przed = {slot(3), slot(4), slot(5)};
            EXPECT_EQ(w.objectName().toStdString(), p.okno);
            choose(w, p.pozycje);
            pick(w.cmbProfil, p.pozycja);
            wpis = w.cmbProfil->currentText().toStdString();
            w.cmdOK->click();
            EXPECT_FALSE(w.isVisible());
        });
        open_from_main(*p.otwarcie);
        EXPECT_EQ(services_.modal_windows, std::vector<std::string>{p.okno});
        const int wiersz = p.pozycja + 1 + (p.start_slot > 0 ? start(p.start_slot) : 0);
        EXPECT_EQ(qv_.Typ_przekroju, p.kod);
        for (int k = 3; k <= 5; ++k) {
            const auto i = static_cast<std::size_t>(k - 3);
            const double oczekiwany = p.sloty[i] == -1 ? wiersz : p.sloty[i] == -2 ? przed[i] : p.sloty[i];
            EXPECT_EQ(slot(k), oczekiwany) << "slot " << k;
        }
        // The row the record number names is the profile the list showed.
        const std::string_view nazwa =
            std::string_view(wpis).substr(std::string_view(p.przedrostek_listy).size());
        EXPECT_TRUE(std::string_view(catalogue_row(p.plik, wiersz)).ends_with(nazwa))
            << catalogue_row(p.plik, wiersz) << " / " << wpis;
        EXPECT_EQ(qv_.Nazwa_profilu, wpis);
        // The list's leading blank (" HEA 140") is not doubled after the prefix's.
        EXPECT_EQ(okno_->Label4->text().toStdString(), p.podpis + wpis.substr(wpis.find_first_not_of(' ')));
        EXPECT_FALSE(okno_->Label4->isHidden());
        EXPECT_EQ(qv_.Wybor_rygla, 0);
        EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
    }
}

TEST_F(GZ5Okno, RestoredMemberNamesTheProfileThePickerShowed) {
    std::string wpis;
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuDwut", "mnuHEAA"});
        pick(w.cmbProfil, 7);
        wpis = w.cmbProfil->currentText().toStdString();
        w.cmdOK->click();
    });
    open_from_main(kW2dt);
    ASSERT_FALSE(wpis.empty());
    const auto plan = section::restore_plan(qv_, folder_.path(), ctx_.locale);
    ASSERT_TRUE(plan) << plan.failure().text;
    EXPECT_EQ(plan->nazwa_profilu, wpis);
}

TEST_F(GZ5Okno, ThePickerShowsTheOpenersPromptPictureAndMenu) {
    script([&](pickers::GZ5& w) {
        EXPECT_EQ(w.windowTitle(), "Wybierz profil dla elementu wielogałęziowego");
        EXPECT_EQ(w.Label1->text(), "Wybierz typ dwuteowników");
        EXPECT_FALSE(w.Label1->isHidden());
        EXPECT_TRUE(w.menu_item("mnuDwut")->isEnabled());
        EXPECT_FALSE(w.menu_item("mnuCeow")->isEnabled());
        EXPECT_FALSE(w.menu_item("mnuKato")->isEnabled());
        EXPECT_FALSE(w.Picture1->image().isNull());  // the button's picture
        EXPECT_TRUE(w.Kod_rodziny().empty());
        choose(w, {"mnuDwut"});
        EXPECT_TRUE(w.Label1->isHidden());  // opening the menu takes the prompt away
        choose(w, {"mnuDwut", "mnuHEin"});
        EXPECT_EQ(w.Label1->text(), "Wybierz:");
        EXPECT_EQ(w.Label2->text(), "Dwuteownik HE");
        EXPECT_EQ(w.cmbProfil->count(), 12);
        EXPECT_EQ(w.cmbProfil->currentIndex(), -1);
        EXPECT_EQ(w.cmbProfil->width(), ui::twips_to_pixels(1750));
        EXPECT_EQ(w.Kod_rodziny(), "dhin");
        EXPECT_EQ(w.cmbProfil->itemText(0), " HE 600x337");
        pick(w.cmbProfil, 1);
        picker_testing::screenshot(w, "gz5b_list.png");
        w.cmdOK->click();
    });
    open_from_main(kW2dt);
    EXPECT_EQ(qv_.Przekroj[5], Slot::integer(2));
}

TEST_F(GZ5Okno, TheVariantsDifferAsTheirTableSays) {
    script([&](pickers::GZ5& w) {
        EXPECT_EQ(w.windowTitle(), "Wybierz profil dla spawanego elementu");
        EXPECT_FALSE(w.menu_item("mnuKato")->isVisible());  // no angles
        EXPECT_EQ(w.menu_item("mnuBS")->text(), "BS-równoległościenne");
        choose(w, {"mnuDwut", "mnuHP"});
        EXPECT_EQ(w.cmbProfil->width(), ui::twips_to_pixels(2000));
        EXPECT_EQ(w.cmbProfil->itemText(0).size(), 2 + 8);  // "HP" and 8 characters of the row
        w.reject();
    });
    open_from_main(kSkdw);
    auto c = pickers::load_GZ5(qv_, ctx_, pickers::kGZ5C, {}, nullptr);
    EXPECT_EQ(c->windowTitle(), "Wybierz profil dla rygla");
    EXPECT_FALSE(c->menu_item("mnuHP")->isEnabled());
    EXPECT_FALSE(c->menu_item("mnuHD")->isEnabled());
    EXPECT_EQ(c->menu_item("mnuKrowPN")->text(), "Równoram. PN/EN");
    EXPECT_EQ(c->menu_item("mnuBS")->text(), "BS-równoległościenne");
}

TEST_F(GZ5Okno, UnequalAstmAngleSaysWhereItIsAndListsNothing) {
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuKato", "mnuKrowPN"});
        ASSERT_GT(w.cmbProfil->count(), 0);
        choose(w, {"mnuKato", "mnuKnroASTM"});
        ASSERT_EQ(services_.messages.size(), 1u);
        EXPECT_EQ(services_.messages[0].text,
                  "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9\r\n"
                  "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu\r\n"
                  "listy kątowników nierównoramiennych wg PN (EN)");
        EXPECT_EQ(services_.messages[0].caption, "Kątownik nierównoramienny ASTM");
        EXPECT_EQ(services_.messages[0].style, ui::vbInformation);
        EXPECT_EQ(w.Label2->text(), "Kątownik nierównor. ASTM");
        EXPECT_EQ(w.cmbProfil->count(), 0);
        w.cmdOK->click();
        ASSERT_EQ(services_.messages.size(), 2u);
        EXPECT_EQ(services_.messages[1].text, "Musisz wybrać profil!");
        EXPECT_EQ(services_.messages[1].style, ui::vbExclamation);
        EXPECT_EQ(services_.messages[1].caption, "Kastrel 2007");
        EXPECT_TRUE(w.isVisible());  // still open
        // Text typed into the box is no choice either.
        choose(w, {"mnuKato", "mnuKnroPN"});
        w.cmbProfil->setEditText(QStringLiteral("L50x30x4"));
        w.cmdOK->click();
        EXPECT_EQ(services_.message_texts().back(), "Musisz wybrać profil!");
        w.reject();
    });
    open_from_main(kW2k7);
}

// The picker active with its list's text box in focus, as a user's typing finds them.
void type_into_list(pickers::GZ5& w, QLineEdit*& pole) {
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    pole = w.cmbProfil->lineEdit();
    pole->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([pole] { return pole->hasFocus(); }));
}

// The picker's list completes as every editable list of the program: a name typed whole stays as
// typed, also where an entry before it begins with it (no catalogue list has such entries; this
// one shows the fault, the list's own completion gave "L 50x50x50"); a part is completed.
TEST_F(GZ5Okno, ANameTypedWholeIsNotCompletedIntoAnother) {
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuKato", "mnuKrowPN"});
        w.cmbProfil->clear();
        w.cmbProfil->addItems(
            {QStringLiteral("L 50x50x50"), QStringLiteral("L 50x50x5"), QStringLiteral("L 60x60x6")});
        QLineEdit* pole = nullptr;
        ASSERT_NO_FATAL_FAILURE(type_into_list(w, pole));
        for (const auto& [wpisany, widac] :
             {std::pair{"L 50x50x5", "L 50x50x5"}, std::pair{"l 60", "l 60x60x6"}}) {
            pole->selectAll();
            QTest::keyClicks(pole, QString::fromUtf8(wpisany));
            EXPECT_EQ(pole->text().toStdString(), widac);
        }
        w.reject();
    });
    open_from_main(kW2k7);
}

// A name typed into the picker's list is taken as the main window's list takes it: the entry it
// names, blanks and letter case aside, once the completion has filled in a part ("HEB 2" shows
// "HEB 200" and is the entry " HEB 200"). OK answered "Musisz wybrać profil!" to each, taking
// only an entry's exact text. The row recorded is the profile of the public section tables: its
// h, b, tw and tf in cm open the catalogue's line (HEB 200: 200 × 200 × 9 × 15 mm; IPE 300:
// 300 × 150 × 7.1 × 10.7; IPE 200: 200 × 100 × 5.6 × 8.5).
TEST_F(GZ5Okno, ANameTypedIsTheEntryItNames) {
    struct Wpisany {
        const char* wpisany;
        const Otwarcie* otwarcie;
        const char* okno;
        const char* rodzina;
        const char* widac;           // the list's text after typing
        const char* wpis;            // the entry taken
        int slot_wiersza;            // the slot of Przekroj that holds the catalogue row
        const char* plik;            // and its catalogue
        const char* poczatek_rzedu;  // h b tw tf [cm]
    };
    const Wpisany przypadki[] = {
        {"HEB 2", &kW2dt, "GZ5B", "mnudheb", "HEB 200", " HEB 200", 5, "DHEB.WAL", "20 20 0.9 1.5 "},
        {"HEB 200", &kSkdw, "GZ5A", "mnudheb", "HEB 200", " HEB 200", 4, "DHEB.WAL", "20 20 0.9 1.5 "},
        {"hEb2", &kSkdw, "GZ5A", "mnudheb", "hEb200", " HEB 200", 4, "DHEB.WAL", "20 20 0.9 1.5 "},
        {"ipe3", &kW2dt, "GZ5B", "mnudipe", "ipe300", "IPE300", 5, "DIPE.WAL", "30 15 0.71 1.07 "},
        {"IPE 2", &kSkdw, "GZ5A", "mnudipe", "IPE 200", "IPE200", 4, "DIPE.WAL", "20 10 0.56 0.85 "},
    };
    for (const Wpisany& p : przypadki) {
        SCOPED_TRACE(p.wpisany);
        services_.messages.clear();
        script([&](pickers::GZ5& w) {
            EXPECT_EQ(w.objectName().toStdString(), p.okno);
            choose(w, {"mnuDwut", p.rodzina});
            QLineEdit* pole = nullptr;
            ASSERT_NO_FATAL_FAILURE(type_into_list(w, pole));
            QTest::keyClicks(pole, QString::fromUtf8(p.wpisany));
            EXPECT_EQ(pole->text().toStdString(), p.widac);
            w.cmdOK->click();
            EXPECT_FALSE(w.isVisible());
            if (w.isVisible()) w.reject();
        });
        open_from_main(*p.otwarcie);
        EXPECT_TRUE(services_.messages.empty()) << services_.messages.front().text;
        EXPECT_EQ(qv_.Nazwa_profilu, p.wpis);
        EXPECT_TRUE(okno_->Label4->text().toStdString().ends_with(p.wpis))
            << okno_->Label4->text().toStdString();
        const int wiersz = static_cast<int>(slot(p.slot_wiersza));
        EXPECT_TRUE(catalogue_row(p.plik, wiersz).starts_with(p.poczatek_rzedu))
            << catalogue_row(p.plik, wiersz);
    }
}

// A text that names no entry is no choice, also where an entry was chosen before it was typed: OK
// asks for a profile and the picker stays open.
TEST_F(GZ5Okno, ATextThatNamesNoEntryIsNoChoice) {
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuDwut", "mnudheb"});
        for (const auto& [wybrany, tekst] :
             {std::pair{-1, "HEB 205"}, std::pair{3, "HEB 2000"}, std::pair{3, "IPE 200"}}) {
            SCOPED_TRACE(tekst);
            services_.messages.clear();
            pick(w.cmbProfil, wybrany);
            w.cmbProfil->setEditText(QString::fromUtf8(tekst));
            w.cmdOK->click();
            EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Musisz wybrać profil!"});
            EXPECT_TRUE(w.isVisible());
        }
        w.reject();
    });
    open_from_main(kW2dt);
    EXPECT_TRUE(qv_.Nazwa_profilu.empty());
}

// A missing catalogue: its message, an empty list, and the close box leaves no profile.
TEST_F(GZ5Okno, MissingCatalogueIsNamedAndTheCloseBoxLeavesNoProfile) {
    folder_.remove("KNRO.WAL");
    qv_.Nazwa_profilu = "L40x40x4";  // a profile chosen before
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuKato", "mnuKnroPN"});
        ASSERT_EQ(services_.messages.size(), 1u);
        EXPECT_NE(services_.messages[0].text.find("KNRO.WAL"), std::string::npos)
            << services_.messages[0].text;
        EXPECT_EQ(w.cmbProfil->count(), 0);
        w.close();  // the close box
        EXPECT_FALSE(w.isVisible());
    });
    open_from_main(kW2k2);
    EXPECT_EQ(qv_.Typ_przekroju, "w2k2");
    EXPECT_EQ(qv_.Przekroj[3], Slot::integer(0));
    EXPECT_TRUE(qv_.Nazwa_profilu.empty());
    EXPECT_EQ(qv_.Wybor_rygla, 0);
    EXPECT_FALSE(core::section_complete(*core::find_section_type("w2k2"), qv_.Przekroj));
}

TEST_F(GZ5Okno, MissingCatalogueLeavesTheWeldedSectionsCode) {
    folder_.remove("Cnor.WAL");
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuCeow", "mnucnor"});
        EXPECT_NE(services_.message_texts().at(0).find("Cnor.WAL"), std::string::npos);
        EXPECT_EQ(qv_.Typ_przekroju, "skcz");  // not the family's code
        w.reject();
    });
    open_from_main(kSkcz);
    EXPECT_EQ(qv_.Typ_przekroju, "skcz");
    EXPECT_EQ(qv_.Przekroj[4], Slot::integer(0));
}

TEST_F(GZ5Okno, MissingPictureLeavesThePickersBoxEmpty) {
    folder_.remove("Gw0707.bmp");
    folder_.remove("GW07.bmp");
    script([&](pickers::GZ5& w) {
        EXPECT_TRUE(services_.messages.empty());
        EXPECT_FALSE(w.Picture1->isHidden());
        w.reject();
    });
    open_from_main(kW2dt);
    EXPECT_TRUE(services_.messages.empty());
}

// ---- GZ5C, opened by the girder picker ----

struct Rygiel {
    const char* nazwa;
    int obrazek;  // GL3's welded picture
    std::initializer_list<const char*> pozycje;
    int pozycja;
    const char* kod_rygla;
    int rodzina;
    int start_slot;
    const char* podpis;
    const char* komunikat;  // GL3's prompt before GZ5C
};

TEST_F(GZ5Okno, GirderPicksFillTheGirderRecordAndLeaveTheMember) {
    const Rygiel przypadki[] = {
        {"IPE AA cross",
         7,
         {"mnuDwut", "mnuIPEAA"},
         3,
         "krtw",
         9,
         6,
         "Krzyżak z ",
         "Wybierz typ dwuteowników"},
        {"ASTM channel box",
         6,
         {"mnuCeow", "mnuC_ASTM"},
         2,
         "sksc",
         1,
         9,
         "Skrzynka z ",
         "Wybierz typ ceowników"},
    };
    for (const Rygiel& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        qv_.Typ_przekroju = "w2dt";
        qv_.Przekroj[4] = Slot::integer(6);
        qv_.Nazwa_profilu = " HEAA 200";
        services_.messages.clear();
        std::string wpis;
        script([&](pickers::GZ5& w) {
            EXPECT_TRUE(w.Label1->isHidden());  // GL3 gave its prompt in a message
            EXPECT_FALSE(w.Picture1->image().isNull());
            choose(w, p.pozycje);
            pick(w.cmbProfil, p.pozycja);
            wpis = w.cmbProfil->currentText().toStdString();
            w.cmdOK->click();
        });
        open_GL3([&](pickers::GL3& g) {
            choose(g, {"mnuPrzekroj", "mnuSpawany"});
            g.Picture1[static_cast<std::size_t>(p.obrazek)]->clicked();
            EXPECT_EQ(g.Label4->text().toStdString(), p.podpis + wpis);
            EXPECT_FALSE(g.Label4->isHidden());
            EXPECT_FALSE(g.cmdOK->isHidden());
        });
        ASSERT_FALSE(services_.messages.empty());
        EXPECT_EQ(services_.messages[0].text, p.komunikat);
        EXPECT_EQ(qv_.Kod_rygla, p.kod_rygla);
        EXPECT_EQ(qv_.Dane_rygla[3], p.rodzina);
        EXPECT_EQ(qv_.Dane_rygla[4], p.pozycja + 1 + start(p.start_slot));
        EXPECT_EQ(qv_.Wybor_rygla, 0);
        EXPECT_EQ(qv_.Typ_przekroju, "w2dt");
        EXPECT_EQ(qv_.Przekroj[4], Slot::integer(6));
        EXPECT_EQ(qv_.Nazwa_profilu, " HEAA 200");
    }
}

TEST_F(GZ5Okno, GirderPickerClosedWithoutAProfileLeavesNoneForOk) {
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuCeow", "mnucnor"});
        pick(w.cmbProfil, 3);
        w.close();
    });
    open_GL3([&](pickers::GL3& g) {
        choose(g, {"mnuPrzekroj", "mnuSpawany"});
        g.Picture1[6]->clicked();
        EXPECT_EQ(qv_.Dane_rygla[4], 0);
        EXPECT_EQ(qv_.Wybor_rygla, 0);
        EXPECT_TRUE(g.Label4->isHidden());
        services_.messages.clear();
        g.cmdOK->click();
        EXPECT_EQ(services_.message_texts(), std::vector<std::string>{"Musisz wybrać profil!"});
        EXPECT_FALSE(folder_.exists("qvsys.reb"));
        g.reject();
    });
}

}  // namespace
