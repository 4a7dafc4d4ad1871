// The editor's window, driven as a user drives it: choose a group, type, press the buttons.
#include "limits_editor/frm_edytor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <fstream>
#include <iterator>

#include "limits_editor/program.h"
#include "support/file_io.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace {

using limits_editor::frmEdytor;

std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A field padded to its print zone of 14 characters.
std::string zone(std::string field) {
    field.resize(14, ' ');
    return field;
}

std::filesystem::path fixture() { return std::filesystem::path(TEST_DATA_DIR) / "qvsys.cfg"; }

class TolvardWindow : public testing::Test {
protected:
    void SetUp() override { std::filesystem::copy_file(fixture(), config()); }

    std::filesystem::path config() const { return folder.path() / "qvsys.cfg"; }
    std::vector<std::string> lines() const {
        return support::read_file_lines(folder.path(), "qvsys.cfg").value();
    }

    // A started window; `separator` is the user's decimal separator.
    std::unique_ptr<frmEdytor> start(char separator = '.') {
        auto form = std::make_unique<frmEdytor>(folder.path(), services, support::Locale(separator));
        EXPECT_TRUE(form->Form_Load());
        return form;
    }

    static void choose(frmEdytor& form, int group) {
        form.icbProfil->setCurrentIndex(group - 1);
        emit form.icbProfil->activated(group - 1);
    }

    static void type(frmEdytor& form, int row, const char* min, const char* max) {
        form.Text1[row]->setText(QString::fromUtf8(min));
        form.Text2[row]->setText(QString::fromUtf8(max));
    }

    support::TempFolder folder;
    ui::ScriptedServices services;
};

TEST_F(TolvardWindow, StartShowsNoRowsAndDisablesAcceptAndRestore) {
    auto form = start();
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(form->Label1[r]->isHidden());
        EXPECT_TRUE(form->Text1[r]->isHidden());
        EXPECT_TRUE(form->Text2[r]->isHidden());
    }
    EXPECT_FALSE(form->cmdAkceptuj->isEnabled());
    EXPECT_FALSE(form->cmdPrzywroc->isEnabled());
    EXPECT_EQ(form->icbProfil->count(), 8);
    EXPECT_EQ(form->icbProfil->currentIndex(), -1);
    EXPECT_EQ(form->icbProfil->placeholderText().toStdString(), "Wybierz grupę profili");
    EXPECT_EQ(form->icbProfil->itemText(6).toStdString(), "Rury (pojedyncze i wielogałęziowe)");
    EXPECT_EQ(form->windowTitle().toStdString(), "Edytor ograniczeń wymiarów dla Kastrela 2007");
}

TEST_F(TolvardWindow, StartAndExitKeepsTheFileByteForByte) {
    const auto before = read_bytes(config());
    auto form = start();
    form->cmdKoniec->click();
    EXPECT_TRUE(form->ended());
    EXPECT_TRUE(services.messages.empty());
    // Every limit line of the fixture is already in the written layout, so no byte changes.
    EXPECT_EQ(read_bytes(config()), before);
}

TEST_F(TolvardWindow, FactoryValuesWrittenInTheirColumns) {
    auto form = start();
    form->cmdOryginal->click();
    form->cmdKoniec->click();
    const auto written = lines();
    // Limit 1, factory 4 mm and 100 mm: columns 1..14 " 40" and blanks, 15..28 " 100" and blanks.
    EXPECT_EQ(written[9].substr(0, 14), zone(" 40"));
    EXPECT_EQ(written[9].substr(14, 14), zone(" 100"));
    EXPECT_EQ(written[9].substr(28), "Grubosc polek tf tf2 dwuteownikow");
    // Limit 20 begins with a blank and the digit 5; limit 17 is 1.4 mm, written in tenths.
    EXPECT_EQ(written[28].substr(0, 3), " 5 ");
    EXPECT_EQ(written[25].substr(0, 4), " 14 ");
    // Lines other programs own are untouched.
    const auto original = support::read_file_lines(TEST_DATA_DIR, "qvsys.cfg").value();
    for (size_t i : {0u, 6u, 8u, 29u, 44u, 58u}) EXPECT_EQ(written[i], original[i]) << "line " << i + 1;
}

TEST_F(TolvardWindow, GroupShowsItsRowsPicturesAndValues) {
    auto form = start();
    choose(*form, 7);  // tubes: limits 18, 17, 20
    EXPECT_TRUE(form->cmdAkceptuj->isEnabled());
    EXPECT_EQ(form->Label1[0]->text().toStdString(), "Średnica zewn. rury D");
    EXPECT_EQ(form->Text1[0]->text().toStdString(), "20.0");
    EXPECT_EQ(form->Text2[0]->text().toStdString(), "5000");
    EXPECT_EQ(form->Text1[1]->text().toStdString(), "1.4");
    EXPECT_EQ(form->Text2[2]->text().toStdString(), "200");
    EXPECT_FALSE(form->Text1[2]->isHidden());
    EXPECT_TRUE(form->Text1[3]->isHidden());
    EXPECT_TRUE(form->Label1[3]->isHidden());
    EXPECT_FALSE(form->Picture1[1]->isHidden());

    choose(*form, 2);  // tee: one picture, four rows
    EXPECT_TRUE(form->Picture1[1]->isHidden());
    EXPECT_FALSE(form->Text1[3]->isHidden());
}

TEST_F(TolvardWindow, CommaLocaleShowsComma) {
    auto form = start(',');
    choose(*form, 7);
    EXPECT_EQ(form->Text1[1]->text().toStdString(), "1,4");
    choose(*form, 4);  // limit 10 in the second row
    EXPECT_EQ(form->Text1[1]->text().toStdString(), "2,0");
}

TEST_F(TolvardWindow, MinimumAboveMaximumRefusedEqualAccepted) {
    auto form = start();
    choose(*form, 5);  // limits 13, 12
    type(*form, 0, "30", "900");
    type(*form, 1, "60", "50");
    form->cmdAkceptuj->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "Wymiar minimalny nie może być większy od maksymalnego!\nOgraniczenie nr 12 (grubość blach t "
              "skrzynek): minimum 60 mm jest większe od maksimum 50 mm.");
    EXPECT_EQ(services.messages[0].style, ui::vbCritical);
    EXPECT_EQ(services.messages[0].caption, "Tolvard");
    EXPECT_TRUE(form->cmdPrzywroc->isEnabled());

    choose(*form, 5);  // nothing of the refused press was stored
    EXPECT_EQ(form->Text1[0]->text().toStdString(), "20.0");

    type(*form, 0, "30", "900");
    type(*form, 1, "50", "50");
    form->cmdAkceptuj->click();
    EXPECT_EQ(services.messages.size(), 1u);
    form->cmdKoniec->click();
    EXPECT_EQ(lines()[21].substr(0, 28), zone(" 300") + zone(" 900"));  // limit 13
    EXPECT_EQ(lines()[20].substr(0, 28), zone(" 500") + zone(" 50"));   // limit 12
}

// The refusal of a minimum above its maximum names the limit as the range refusal does, with the
// values as they would be kept (a minimum in tenths of a mm), in the user's decimal separator; the
// ratio D/t has no unit.
TEST_F(TolvardWindow, MinimumAboveMaximumNamesTheLimit) {
    struct Case {
        const char* name;
        char separator;
        int group, row;
        const char *min, *max;
        const char* named;  // nullptr: accepted
    };
    const Case cases[] = {
        {"web of I sections", '.', 1, 3, "8", "6",
         "Ograniczenie nr 19 (grubość środnika tw dwuteowników): minimum 8 mm jest większe od maksimum 6 "
         "mm."},
        {"tube wall kept as 3.1", ',', 7, 1, "3,06", "3",
         "Ograniczenie nr 17 (grubość ścianki t rur okrągłych): minimum 3,1 mm jest większe od maksimum 3 "
         "mm."},
        {"tube wall kept as 3.0, equal", ',', 7, 1, "3,04", "3", nullptr},
        {"ratio without a unit", '.', 7, 2, "250", "200",
         "Ograniczenie nr 20 (stosunek średnicy do grubości ścianki D/t rur okrągłych): minimum 250 jest "
         "większe od maksimum 200."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.clear();
        auto form = start(c.separator);
        choose(*form, c.group);
        type(*form, c.row, c.min, c.max);
        form->cmdAkceptuj->click();
        if (!c.named) {
            EXPECT_TRUE(services.messages.empty()) << services.messages[0].text;
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  std::string("Wymiar minimalny nie może być większy od maksymalnego!\n") + c.named);
        EXPECT_EQ(services.messages[0].style, ui::vbCritical);
    }
}

// "&Koniec (Zapamiętaj)" with values typed and not accepted: sound ones are kept and written as
// "&Akceptuj" keeps them; refused ones are named with the refusal "&Akceptuj" gives and the user
// chooses: stay (the file untouched, the typed text still in its boxes) or leave, saving the
// limits accepted before. Untyped boxes (the values as shown, a comma locale included) ask nothing.
TEST_F(TolvardWindow, ExitTakesValuesTypedAndNotAccepted) {
    struct Case {
        const char* name;
        char separator;
        int group, row;
        const char *min, *max;
        const char* refusal;   // how the message begins; nullptr: kept without a word
        ui::MsgAnswer answer;  // to the question after a refusal
        std::string written;   // the first two zones of the limit's line after the exit; empty: unchanged
    };
    const Case cases[] = {
        {"nothing typed", ',', 7, 1, "1,4", "30", nullptr, ui::vbOK, zone(" 14") + zone(" 30")},
        {"sound value kept", '.', 1, 3, "6.04", "45.6", nullptr, ui::vbOK, zone(" 60") + zone(" 46")},
        {"comma locale", ',', 7, 1, "2,5", "25", nullptr, ui::vbOK, zone(" 25") + zone(" 25")},
        {"minimum above maximum, stay", '.', 1, 3, "8", "6",
         "Wymiar minimalny nie może być większy od maksymalnego!\nOgraniczenie nr 19", ui::vbNo, ""},
        {"minimum above maximum, leave", '.', 1, 3, "8", "6",
         "Wymiar minimalny nie może być większy od maksymalnego!\nOgraniczenie nr 19", ui::vbYes, ""},
        {"no number, leave", '.', 1, 3, "sześć", "50", "Podany ciąg znaków nie tworzy liczby", ui::vbYes, ""},
        {"outside the range, stay", '.', 7, 0, "20", "200000", "Ograniczenie nr 18", ui::vbNo, ""},
    };
    const auto before = read_bytes(config());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(support::write_user_file(config(), before), std::nullopt);
        services.messages.clear();
        auto form = start(c.separator);
        choose(*form, c.group);
        type(*form, c.row, c.min, c.max);
        const int limit = limits_editor::profile_groups()[static_cast<std::size_t>(c.group - 1)]
                              .rows[static_cast<std::size_t>(c.row)]
                              .limit;
        const std::string line_before = lines()[static_cast<std::size_t>(limit + 8)];
        if (c.refusal) services.msg_answers.push_back(c.answer);
        form->cmdKoniec->click();
        if (!c.refusal) {
            EXPECT_TRUE(services.messages.empty()) << services.messages[0].text;
            EXPECT_TRUE(form->ended());
            EXPECT_EQ(lines()[static_cast<std::size_t>(limit + 8)].substr(0, 28), c.written);
            continue;
        }
        ASSERT_EQ(services.messages.size(), 1u);
        const std::string& m = services.messages[0].text;
        EXPECT_EQ(m.rfind(c.refusal, 0), 0u) << m;
        EXPECT_NE(m.find("Wartości wpisane w okna nie zostały przyjęte."), std::string::npos) << m;
        EXPECT_EQ(services.messages[0].style, ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
        EXPECT_EQ(form->ended(), c.answer == ui::vbYes);
        if (c.answer == ui::vbYes) {
            EXPECT_EQ(lines()[static_cast<std::size_t>(limit + 8)], line_before);  // saved as accepted
        } else {
            EXPECT_EQ(read_bytes(config()), before);
            EXPECT_EQ(form->Text1[c.row]->text().toStdString(), c.min);  // the typed text stays
        }
    }
}

// A value accepted, then typed over with one that is refused: leaving without the typed one saves
// the accepted one.
TEST_F(TolvardWindow, ExitAfterAcceptingSavesTheAcceptedValuesWhenTheTypedOnesAreRefused) {
    auto form = start();
    choose(*form, 5);  // limits 13, 12
    type(*form, 1, "6", "45");
    form->cmdAkceptuj->click();
    type(*form, 1, "60", "45");
    services.msg_answers.push_back(ui::vbYes);
    form->cmdKoniec->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(form->ended());
    EXPECT_EQ(lines()[20].substr(0, 28), zone(" 60") + zone(" 45"));  // limit 12 as accepted: 6 mm
}

// A value outside what its limit may hold is refused at "&Akceptuj", naming the limit.
TEST_F(TolvardWindow, ValueOutsideTheLimitsRangeRefusedNamingIt) {
    auto form = start(',');
    choose(*form, 7);  // limits 18, 17, 20
    type(*form, 2, "1", "200");
    form->cmdAkceptuj->click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(
        services.messages[0].text,
        "Ograniczenie nr 20 (stosunek średnicy do grubości ścianki D/t rur okrągłych): minimum 1 leży poza "
        "dopuszczalnym zakresem od 2 do 1000000.");
    EXPECT_EQ(services.messages[0].caption, "Tolvard");
    choose(*form, 7);
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "5,0");  // nothing of the press was stored
}

TEST_F(TolvardWindow, BoxWithoutNumberGivesMessageNotCrash) {
    const auto before = read_bytes(config());
    auto form = start();
    choose(*form, 1);
    type(*form, 2, "5", "");  // limit 1: maximum box emptied
    form->cmdAkceptuj->click();
    type(*form, 2, "pięć", "100");
    form->cmdAkceptuj->click();
    EXPECT_EQ(
        services.message_texts(),
        (std::vector<std::string>{"Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 1 (grubość półek "
                                  "tf, tf2 dwuteowników): maksimum nie zostało podane.",
                                  "Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 1 (grubość półek "
                                  "tf, tf2 dwuteowników): minimum „pięć” nie jest liczbą."}));
    form->cmdKoniec->click();
    EXPECT_EQ(read_bytes(config()), before);
}

TEST_F(TolvardWindow, AcceptedValueShownAsWritten) {
    auto form = start();
    choose(*form, 1);
    type(*form, 2, "4.04", "99.6");  // limit 1
    form->cmdAkceptuj->click();
    // The boxes show what is kept: tenths for the minimum, a whole number for the maximum.
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "4.0");
    EXPECT_EQ(form->Text2[2]->text().toStdString(), "100");
    form->cmdKoniec->click();
    EXPECT_EQ(lines()[9].substr(0, 28), zone(" 40") + zone(" 100"));
}

TEST_F(TolvardWindow, LimitSharedByTwoGroupsAndUnacceptedTypingDiscarded) {
    auto form = start();
    choose(*form, 5);
    type(*form, 0, "25", "1200");  // limit 13
    form->cmdAkceptuj->click();
    choose(*form, 8);  // limit 13 is the first row here too
    EXPECT_EQ(form->Text1[0]->text().toStdString(), "25.0");
    EXPECT_EQ(form->Text2[0]->text().toStdString(), "1200");

    type(*form, 1, "7", "70");  // limit 12, not accepted
    choose(*form, 5);
    EXPECT_EQ(form->Text1[1]->text().toStdString(), "4.0");
    EXPECT_EQ(form->Text2[1]->text().toStdString(), "50");
}

TEST_F(TolvardWindow, RestoreReadAndFactoryValues) {
    auto form = start();
    choose(*form, 1);
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "5.0");  // limit 1 as read: 50 tenths
    form->cmdOryginal->click();
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "4.0");
    EXPECT_EQ(form->Text2[2]->text().toStdString(), "100");
    form->cmdPrzywroc->click();  // still disabled: nothing accepted yet
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "4.0");
    form->cmdAkceptuj->click();
    form->cmdPrzywroc->click();
    EXPECT_EQ(form->Text1[2]->text().toStdString(), "5.0");
    EXPECT_EQ(form->Text2[2]->text().toStdString(), "90");
}

TEST_F(TolvardWindow, SaveKeepsLinesWrittenMeanwhile) {
    auto form = start();
    form->cmdOryginal->click();
    // The design application rewrites its settings while the editor is open.
    auto changed = lines();
    changed[2] = " 1";
    changed[44] = "dipe";
    std::string bytes;
    for (const auto& l : changed) bytes += l + "\r\n";
    ASSERT_EQ(support::write_user_file(config(), bytes), std::nullopt);

    form->cmdKoniec->click();
    const auto written = lines();
    EXPECT_EQ(written[2], " 1");
    EXPECT_EQ(written[44], "dipe");
    EXPECT_EQ(written[9].substr(0, 28), zone(" 40") + zone(" 100"));
}

// Limits a damaged file holds that the design application must not take are never saved: the
// exit names the first of them and keeps the file as it is; with the limit put right (here the
// factory values restored) the exit saves.
TEST_F(TolvardWindow, AbsurdLimitsOfTheFileAreNotSaved) {
    struct Case {
        const char* name;
        int line;
        const char* record;
        const char* names;
        std::string factory;  // the first two zones once the factory values are restored
    };
    const Case cases[] = {
        {"minimum above maximum", 26, " 500          30           Grubosc scianki rur",
         "Ograniczenie nr 17 (grubość ścianki t rur okrągłych): minimum 50 mm jest większe od maksimum 30 "
         "mm.",
         zone(" 14") + zone(" 30")},
        {"negative minimum", 12, "-300          4000         Wysokosc h dwuteownikow",
         "Ograniczenie nr 3 (wysokość h dwuteowników): minimum -30 mm leży poza dopuszczalnym zakresem",
         zone(" 200") + zone(" 5000")},
        {"maximum of a kilometre", 27, " 200          1000000      Srednica rur",
         "Ograniczenie nr 18 (średnica zewnętrzna D rur okrągłych): maksimum 1000000 mm leży poza",
         zone(" 200") + zone(" 5000")},
        {"ratio below two", 29, " 1            200          Proporcja D/t rur",
         "Ograniczenie nr 20 (stosunek średnicy do grubości ścianki D/t rur okrągłych): minimum 1 leży poza",
         zone(" 5") + zone(" 200")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto damaged = support::read_file_lines(TEST_DATA_DIR, "qvsys.cfg").value();
        damaged[static_cast<std::size_t>(c.line - 1)] = c.record;
        std::string bytes;
        for (const auto& l : damaged) bytes += l + "\r\n";
        ASSERT_EQ(support::write_user_file(config(), bytes), std::nullopt);
        services.messages.clear();
        auto form = start();
        services.msg_answers.push_back(ui::vbNo);  // stay in the program
        form->cmdKoniec->click();
        EXPECT_FALSE(form->ended());
        ASSERT_EQ(services.messages.size(), 1u);
        const std::string& m = services.messages[0].text;
        EXPECT_EQ(m.rfind(c.names, 0), 0u) << m;
        EXPECT_NE(m.find("Plik qvsys.cfg pozostaje bez zmian."), std::string::npos) << m;
        EXPECT_NE(m.find("Zakończyć program bez zapisywania zmian?"), std::string::npos) << m;
        EXPECT_EQ(read_bytes(config()), bytes);

        services.msg_answers.push_back(ui::vbYes);  // leave without saving
        form->cmdKoniec->click();
        EXPECT_TRUE(form->ended());
        EXPECT_EQ(read_bytes(config()), bytes);

        auto again = start();
        again->cmdOryginal->click();
        again->cmdKoniec->click();
        EXPECT_TRUE(again->ended());
        EXPECT_EQ(lines()[static_cast<std::size_t>(c.line - 1)].substr(0, 28), c.factory);
    }
}

TEST_F(TolvardWindow, SaveRefusedWhenFileBecameShortOrMissing) {
    auto form = start();
    form->cmdOryginal->click();
    auto short_lines = lines();
    short_lines.resize(40);
    std::string bytes;
    for (const auto& l : short_lines) bytes += l + "\r\n";
    ASSERT_EQ(support::write_user_file(config(), bytes), std::nullopt);

    services.msg_answers.push_back(ui::vbNo);  // stay in the program
    form->cmdKoniec->click();
    EXPECT_FALSE(form->ended());
    EXPECT_EQ(read_bytes(config()), bytes);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_NE(services.messages[0].text.find("za krótki"), std::string::npos) << services.messages[0].text;

    std::filesystem::remove(config());
    services.msg_answers.push_back(ui::vbYes);  // leave without saving
    form->cmdKoniec->click();
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(std::filesystem::exists(config()));
}

TEST_F(TolvardWindow, UnusableFileAtStartGivesMessage) {
    struct Case {
        const char* name;
        std::string bytes;  // empty: no file
        const char* expected;
    };
    auto malformed = support::read_file_lines(TEST_DATA_DIR, "qvsys.cfg").value();
    malformed[11] = "wysokość";
    std::string malformed_bytes;
    for (const auto& l : malformed) malformed_bytes += l + "\r\n";
    const Case cases[] = {{"missing", "", "Nie można otworzyć"},
                          {"short", " 0\r\n 0\r\n", "za krótki"},
                          {"malformed", malformed_bytes, "Wiersz 12"}};
    for (const auto& c : cases) {
        std::filesystem::remove(config());
        if (!c.bytes.empty()) {
            ASSERT_EQ(support::write_user_file(config(), c.bytes), std::nullopt);
        }
        services.messages.clear();
        frmEdytor form(folder.path(), services, support::Locale::point());
        EXPECT_FALSE(form.Form_Load()) << c.name;
        ASSERT_EQ(services.messages.size(), 1u) << c.name;
        EXPECT_NE(services.messages[0].text.find(c.expected), std::string::npos) << services.messages[0].text;
    }
}

// A limit line a hand edit damaged (a decimal comma, a doubled comma, a unit after a decimal comma)
// is refused as the design application refuses it at its start: the window does not open, the line
// is named and quoted, and the file stays as it was. The maximum "30,5" was read as 30 with "5"
// moved into the label and saved so, which the application then refused; "14,,5" as a minimum read
// the maximum as 0 and was refused naming a maximum of 0 mm.
TEST_F(TolvardWindow, DamagedLimitLineRefusedAtStartAndTheFileKept) {
    const auto original = support::read_file_lines(TEST_DATA_DIR, "qvsys.cfg").value();
    for (const char* line : {" 14            30,5         Grubosc scianki rur",
                             " 14            30,,5        Grubosc scianki rur",
                             " 14            30,5mm       Grubosc scianki rur",
                             " 14,,5         30           Grubosc scianki rur"}) {
        SCOPED_TRACE(line);
        auto damaged = original;
        damaged[25] = line;  // line 26, limit 17
        std::string bytes;
        for (const auto& l : damaged) bytes += l + "\r\n";
        ASSERT_EQ(support::write_user_file(config(), bytes), std::nullopt);
        services.messages.clear();
        {
            frmEdytor form(folder.path(), services, support::Locale::point());
            EXPECT_FALSE(form.Form_Load());
        }
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text,
                  "Wiersz 26 pliku konfiguracji " + config().string() +
                      " nie zawiera ograniczenia wymiaru (minimum, maksimum, opis): „" +
                      std::string(line).substr(0, 40) + "…”.\nProgram zostanie zakończony.");
        EXPECT_EQ(read_bytes(config()), bytes);
    }
}

TEST_F(TolvardWindow, PicturesFromTheProgramFolderAndEmptyWhenMissing) {
    QImage sketch(111, 111, QImage::Format_RGB32);
    sketch.fill(Qt::gray);
    ASSERT_TRUE(sketch.save(
        QString::fromStdString((folder.path() / limits_editor::sketch_file_name(1)).string()), "BMP"));
    auto form = start();
    choose(*form, 1);  // sketches 1 and 2; only 1 exists
    EXPECT_EQ(form->Picture1[0]->pixmap().size(), QSize(111, 111));
    EXPECT_TRUE(form->Picture1[1]->pixmap().isNull());
}

TEST_F(TolvardWindow, ClosingOtherwiseThanByExitIsRefused) {
    auto form = start();
    form->show();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    form->cmdKoniec->click();
    EXPECT_FALSE(form->isVisible());
}

// The question before leaving with a value that is no number, as the program asks it (its
// application prepared as the program prepares it, the toolkit's message box): in Polish with
// "Tak" and "Nie" as every other question of the system, the limit named; "Nie" stays in the
// program with the file as it was. The box is saved for a person to look at when
// KASTREL_SCREENSHOT_DIR names a folder (tolvard_pytanie.png).
TEST_F(TolvardWindow, LeavingWithRefusedValuesAsksInPolish) {
    QTranslator* polski = limits_editor::prepare_application(*qApp);
    ASSERT_NE(polski, nullptr) << "qt6-translations-l10n (scripts/install-deps)";
    const auto before = read_bytes(config());
    ui::QtServices real;
    frmEdytor form(folder.path(), real, support::Locale('.'));
    real.set_parent(&form);
    ASSERT_TRUE(form.Form_Load());
    form.show();
    choose(form, 1);  // I sections: the web, limit 19, in the fourth row
    type(form, 3, "sześć", "50");
    QString title, text;
    QStringList buttons;
    ui::testing::when_idle([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        text = box->text();
        QAbstractButton* nie = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            buttons << b->text().remove(QLatin1Char('&'));
            if (box->buttonRole(b) == QMessageBox::NoRole) nie = b;
        }
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
            box->grab().save(
                QString::fromStdString((std::filesystem::path(dir) / "tolvard_pytanie.png").string()), "PNG");
        if (nie) nie->click();
    });
    form.cmdKoniec->click();
    QCoreApplication::removeTranslator(polski);
    delete polski;

    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Nie"), QStringLiteral("Tak")}));
    EXPECT_EQ(title.toStdString(), "Tolvard");
    EXPECT_TRUE(text.startsWith(
        QStringLiteral("Podany ciąg znaków nie tworzy liczby\nOgraniczenie nr 19 (grubość środnika tw "
                       "dwuteowników): minimum "
                       "„sześć” nie jest liczbą.\nWartości wpisane w okna nie zostały przyjęte.")))
        << text.toStdString();
    EXPECT_FALSE(form.ended());
    EXPECT_EQ(read_bytes(config()), before);
    EXPECT_EQ(form.Text1[3]->text().toStdString(), "sześć");
}

// The window with a group chosen renders whole; the picture is saved for a person to look at when
// KASTREL_SCREENSHOT_DIR names a folder (tolvard.png; KASTREL_SCREENSHOT_GROUP picks the group).
TEST_F(TolvardWindow, Screenshot) {
    for (const auto& entry : std::filesystem::directory_iterator(PROGRAM_DIR)) {
        const auto ext = entry.path().extension().string();
        if (ext != ".bmp" && ext != ".BMP") continue;
        std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename(),
                                   std::filesystem::copy_options::skip_existing);
    }
    auto form = start();
    form->show();
    choose(*form,
           std::getenv("KASTREL_SCREENSHOT_GROUP") ? std::atoi(std::getenv("KASTREL_SCREENSHOT_GROUP")) : 1);
    const QPixmap shot = form->grab();
    EXPECT_EQ(shot.size(), form->size());
    EXPECT_FALSE(form->Picture1[0]->pixmap().isNull());  // the group's sketch from the program folder
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(
            shot.save(QString::fromStdString((std::filesystem::path(dir) / "tolvard.png").string()), "PNG"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Windows are tested offscreen, also when the test list is asked for outside CTest.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
