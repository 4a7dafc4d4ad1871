// The kept section never lost or re-paired: what the next start restores is the last section
// accepted (its properties computed), never a choice the user left unaccepted or the engine
// refused; a kept section the start cannot show stays in the files, byte for byte, until the user
// accepts another one, whichever way the program ends; a configuration that cannot be read never
// pairs the kept slots with another type. Driven as a new user drives the program: the real main
// window, offscreen, the configuration window shown at start.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "app/section/gz3.h"
#include "app/tests/program_session.h"
#include "support/testing/damaged_file.h"
#include "ui/qt/picture_box.h"

namespace {

namespace fs = std::filesystem;
using app_testing::Sesja;

class KeptSection : public app_testing::ProgramFolder {
protected:
    KeptSection() { programy_ = {"Ferrad"}; }

    // The configuration window a new user meets at start, confirmed with its OK.
    static void confirm_configuration(Sesja& s) {
        ASSERT_TRUE(s.okna.GZ3);
        s.okna.GZ3->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(s.okna.GZ3);
    }
    // "&Przekrój" -> welded I (the first picture button), its height typed.
    static void choose_welded_I(section::QV1& okno, const char* h) {
        choose(okno, {"mnuPrzekroj", "mnuSpawany"});
        okno.Picture1_Click(0);
        okno.Text1[0]->setText(QString::fromUtf8(h));
    }
    // The welded I's four boxes: h, bf, tf, tw [mm].
    static void type_welded_I(section::QV1& okno, std::initializer_list<const char*> wymiary) {
        int k = 0;
        for (const char* w : wymiary)
            okno.Text1[static_cast<std::size_t>(k++)]->setText(QString::fromUtf8(w));
    }
    // A rolled profile of a family menu, accepted: its properties computed.
    static void accept_rolled(Sesja& s, std::initializer_list<const char*> menu, const char* profil) {
        section::QV1& okno = *s.okna.QV1;
        choose(okno, menu);
        okno.cmbProfil->setCurrentIndex(
            okno.cmbProfil->findText(QString::fromUtf8(profil), Qt::MatchEndsWith));
        ASSERT_GE(okno.cmbProfil->currentIndex(), 0) << profil;
        okno.cmdWlasciwosci->click();
        ASSERT_TRUE(okno.cmdDalej->isEnabled()) << profil;
    }
    // "Konie&c", or the window closed as Alt+F4 closes it; whether the program ended.
    static bool end_by(Sesja& s, bool zamkniecie) {
        if (!zamkniecie) return end_program(s);
        QSignalSpy koniec(s.okna.QV1.get(), &section::QV1::koniec_programu);
        s.okna.QV1->close();
        return koniec.count() == 1;
    }
    static std::string all_messages(const Sesja& s) {
        std::string all;
        for (const auto& m : s.services.messages) all += m.text + "\n";
        return all;
    }
    // Two more starts, each ended by "Koniec": each restores the IPE 80 kept in `we2` without a
    // word, and leaves line 45 naming it and qvsys.we2 byte for byte.
    void restored_at_two_more_starts(const std::string& we2) {
        for (int start = 2; start <= 3; ++start) {
            SCOPED_TRACE("start " + std::to_string(start));
            auto n = start_session();
            EXPECT_TRUE(n->services.messages.empty()) << all_messages(*n);
            EXPECT_EQ(n->qv.Typ_przekroju, "dipe");
            EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "IPE 80");
            ASSERT_TRUE(end_program(*n));
            EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
            EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        }
    }
    // The first IPE of the catalogue, IPE 80 (a rolled I-section, family 3, record 1).
    static inline const std::vector<std::string> kIpe80{"1", "1", "3", "1"};
};

// HEA 200 accepted; then a welded I whose height is refused, and "Koniec": the next start shows
// HEA 200 again, not a welded I with every dimension 0.
TEST_F(KeptSection, ARefusedChoiceLeavesTheAcceptedSectionForTheNextStart) {
    auto s = start_session();
    confirm_configuration(*s);
    section::QV1& okno = *s->okna.QV1;
    choose(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEA"});
    okno.cmbProfil->setCurrentIndex(okno.cmbProfil->findText("HEA 200", Qt::MatchEndsWith));
    ASSERT_GE(okno.cmbProfil->currentIndex(), 0);
    okno.cmdWlasciwosci->click();
    ASSERT_TRUE(s->services.messages.empty()) << s->services.messages.front().text;
    ASSERT_TRUE(okno.cmdDalej->isEnabled());  // accepted, its properties computed

    choose_welded_I(okno, "-300");
    ASSERT_EQ(s->qv.Typ_przekroju, "dtss");
    okno.cmdWlasciwosci->click();
    ASSERT_EQ(s->services.messages.size(), 1u);
    EXPECT_EQ(s->services.messages[0].text.rfind("Wymiar 1 przekracza dopuszczalny zakres", 0), 0u)
        << s->services.messages[0].text;
    ASSERT_TRUE(end_program(*s));
    EXPECT_EQ(file_lines("qvsys.cfg")[44], "dhea");
    const auto we2 = file_lines("qvsys.we2");
    ASSERT_EQ(we2.size(), 16u);
    EXPECT_EQ(we2[0], "1");  // a rolled section
    s.reset();

    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty()) << n->services.messages.front().text;
    EXPECT_EQ(n->qv.Typ_przekroju, "dhea");
    EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "HEA 200");
}

// HEA 200 kept; a welded I within the boxes' limits that the section-properties engine refuses
// (flanges thicker than half the height), by "Akceptacja przekroju" or by "&Dalej..." over an
// accepted welded I: the kept section stays the last one whose properties were computed, and the
// next start shows it.
TEST_F(KeptSection, ASectionTheEngineRefusesIsNotKept) {
    kept_section("dhea", {"1", "1", "5", "6"});  // HEA 200
    config_line(3, "1");
    const std::string we2 = file_bytes("qvsys.we2");
    for (const bool dalej : {false, true}) {
        SCOPED_TRACE(dalej ? "Dalej" : "Akceptacja przekroju");
        write_file("qvsys.we2", we2);
        auto s = start_session();
        ASSERT_TRUE(s->services.messages.empty()) << all_messages(*s);
        ASSERT_EQ(s->okna.QV1->cmbProfil->currentText(), "HEA 200");
        section::QV1& okno = *s->okna.QV1;
        choose_welded_I(okno, "300");
        if (dalej) {
            type_welded_I(okno, {"300", "200", "12", "8"});
            okno.cmdWlasciwosci->click();
            ASSERT_TRUE(okno.cmdDalej->isEnabled()) << all_messages(*s);  // this welded I accepted
            s->services.messages.clear();
        }
        type_welded_I(okno, {"100", "300", "60", "10"});
        (dalej ? okno.cmdDalej : okno.cmdWlasciwosci)->click();
        ASSERT_EQ(s->services.messages.size(), 1u);
        EXPECT_NE(s->services.messages[0].text.find("FERRAD"), std::string::npos) << all_messages(*s);
        ASSERT_TRUE(end_program(*s));
        if (dalej) {
            EXPECT_EQ(file_lines("qvsys.cfg")[44], "dtss");
            const auto linie = file_lines("qvsys.we2");
            ASSERT_EQ(linie.size(), 16u);
            EXPECT_EQ(linie[2], "30");  // h of the accepted one [cm], not the refused 10
            EXPECT_EQ(linie[4], "1.2");
        } else {
            EXPECT_EQ(file_lines("qvsys.cfg")[44], "dhea");
            EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        }
        s.reset();

        auto n = start_session();
        EXPECT_TRUE(n->services.messages.empty()) << all_messages(*n);
        if (dalej) {
            EXPECT_EQ(n->qv.Typ_przekroju, "dtss");
            EXPECT_EQ(n->okna.QV1->Text1[0]->text(), "300");
            EXPECT_EQ(n->okna.QV1->Text1[2]->text(), "12");
        } else {
            EXPECT_EQ(n->qv.Typ_przekroju, "dhea");
            EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "HEA 200");
        }
        config_line(45, "dhea");
    }
}

// The angle L 45x45x5 kept, and qvsys.cfg gone, empty, a pipe or over the size limit: the start
// takes the factory settings with one message, and the kept section's type from its slots, an
// angle, never the factory's IPE. The configuration window's OK and "Koniec" write line 45 as
// the angle's and leave qvsys.we2 byte for byte; only the file too large to read keeps a copy. The
// next start shows the angle without a word.
TEST_F(KeptSection, AConfigurationThatCannotBeReadLeavesTheKeptSectionItsType) {
    {
        config_line(3, "1");
        auto s = start_session();
        accept_rolled(*s, {"mnuPrzekroj", "mnuWalcowany", "mnuKatown", "mnuKrowPN"}, " 45x45x5");
        ASSERT_TRUE(end_program(*s));
    }
    const std::string we2 = file_bytes("qvsys.we2");
    ASSERT_EQ(file_lines("qvsys.cfg")[44], "krow");
    const std::string cfg = file_bytes("qvsys.cfg");
    using support::testing::Damage;
    for (const std::optional<Damage> d : {std::optional<Damage>(), std::optional(Damage::empty),
                                          std::optional(Damage::fifo), std::optional(Damage::too_large)}) {
        SCOPED_TRACE(d ? support::testing::damage_name(*d) : "deleted");
        if (d)
            support::testing::damage_file(folder_.path() / "qvsys.cfg", *d, cfg);
        else
            fs::remove(folder_.path() / "qvsys.cfg");
        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u) << all_messages(*s);
        EXPECT_NE(s->services.messages[0].text.find("Przyjęto ustawienia fabryczne"), std::string::npos);
        EXPECT_EQ(s->qv.Typ_przekroju, "krow");
        EXPECT_TRUE(s->okna.QV1->cmbProfil->currentText().endsWith(" 45x45x5"))
            << s->okna.QV1->cmbProfil->currentText().toStdString();
        confirm_configuration(*s);  // at start: the factory settings show it
        EXPECT_EQ(s->services.messages.size(), 1u) << all_messages(*s);  // not said again
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "krow");
        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "krow");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        EXPECT_EQ(folder_.exists("qvsys.cfg.bak"), d == Damage::too_large);
        s.reset();

        auto n = start_session();
        EXPECT_TRUE(n->services.messages.empty()) << all_messages(*n);
        EXPECT_EQ(n->qv.Typ_przekroju, "krow");
        EXPECT_TRUE(n->okna.QV1->cmbProfil->currentText().endsWith(" 45x45x5"));
        n.reset();
        fs::remove(folder_.path() / "qvsys.cfg.bak");
    }
}

// Without the configuration, slots that two types keep alike (two rolled I-sections of the first
// family with lacing, or two welded I-sections with welding stresses) restore neither: the start
// says so, and the exit leaves qvsys.we2 as it is, line 45 naming no type.
TEST_F(KeptSection, KeptSlotsOfTwoTypesAreNotRestoredWithoutTheConfiguration) {
    kept_section("w2ds", {"3", "3", "0.1", "1", "5", "20", "1.2", "0.8", "300"});
    const std::string we2 = file_bytes("qvsys.we2");
    fs::remove(folder_.path() / "qvsys.cfg");
    auto s = start_session();
    ASSERT_EQ(s->services.messages.size(), 2u) << all_messages(*s);
    const std::string& m = s->services.messages[1].text;
    EXPECT_NE(m.find("nie wskazuje jednoznacznie"), std::string::npos) << m;
    EXPECT_NE(m.find("Ostatni przekrój nie zostanie odtworzony."), std::string::npos) << m;
    EXPECT_NE(m.find("Plik qvsys.we2 pozostaje bez zmian"), std::string::npos) << m;
    EXPECT_EQ(s->qv.Typ_przekroju, "");
    EXPECT_FALSE(s->okna.QV1->Picture2->isVisible());
    confirm_configuration(*s);
    ASSERT_TRUE(end_program(*s));
    EXPECT_EQ(file_lines("qvsys.cfg")[44], "");
    EXPECT_EQ(file_bytes("qvsys.we2"), we2);
}

// A kept section with a fraction where its type keeps a whole number (a hand-edited qvsys.we2): the
// window would name the nearest record's profile and the engines compute the whole part's (7.7 of
// the tube of two IPE: the caption IPE 220, Ferrad IPE 200). The start refuses it as a damaged file:
// one message naming the file, the line and the value, a copy kept as qvsys.we2.bak, no section
// shown; "Koniec" leaves qvsys.we2 as it was. Slot 1's kind outside the table is the restore's
// refusal. Each whole-number slot of the types is met: a rolled record, a welded type number, a
// member's arrangement, family, record, welded branches' number, angle kind and bracing code, and
// the arrangement of slots whose type the configuration does not give.
TEST_F(KeptSection, AFractionWhereTheTypeKeepsAWholeNumberIsRefusedAndKept) {
    struct Przypadek {
        const char* nazwa;
        const char* kod;  // line 45
        std::vector<std::string> sloty;
        std::string w_komunikacie;
    };
    const Przypadek przypadki[] = {
        {"record of the tube of two IPE",
         "skdw",
         {"2", "15", "3", "7.7", "20", "30", "2"},
         "Wiersz 4 pliku qvsys.we2 zawiera 7.7, a nie liczbę całkowitą (przekrój skdw)."},
        {"rolled record", "dipe", {"1", "1", "3", "7.5"}, "Wiersz 4 pliku qvsys.we2 zawiera 7.5"},
        {"welded type number",
         "dtss",
         {"2", "1.5", "40", "20", "1.6", "1"},
         "Wiersz 2 pliku qvsys.we2 zawiera 1.5"},
        {"arrangement",
         "w2dt",
         {"3", "3.3", "1", "3", "7", "0", "0", "0", "300"},
         "Wiersz 2 pliku qvsys.we2 zawiera 3.3"},
        {"rolled branches' mark",
         "w2dt",
         {"3", "3", "1.5", "3", "7", "0", "0", "0", "300"},
         "Wiersz 3 pliku qvsys.we2 zawiera 1.5"},
        {"branch family",
         "w2dt",
         {"3", "3", "1", "3.5", "7", "0", "0", "0", "300"},
         "Wiersz 4 pliku qvsys.we2 zawiera 3.5"},
        {"branch record",
         "w2dt",
         {"3", "3", "1", "3", "7.2", "0", "0", "0", "300"},
         "Wiersz 5 pliku qvsys.we2 zawiera 7.2"},
        {"welded branches' number",
         "w3ds",
         {"3", "1", "0.1", "21.5", "30", "20", "1.6", "1", "400"},
         "Wiersz 4 pliku qvsys.we2 zawiera 21.5"},
        {"angle record",
         "w2k1",
         {"3.4", "13", "3.5", "0", "0", "0", "0", "0", "300"},
         "Wiersz 3 pliku qvsys.we2 zawiera 3.5"},
        {"angle kind of the cross",
         "w2k7",
         {"3.4", "12", "1.5", "3"},
         "Wiersz 3 pliku qvsys.we2 zawiera 1.5"},
        {"bracing code",
         "w2c1",
         {"3", "5", "1", "9", "0", "0", "0", "0", "0", "200", "4.5", "1000"},
         "Wiersz 11 pliku qvsys.we2 zawiera 4.5"},
        {"arrangement without line 45",
         "",
         {"3", "3.3", "1", "3", "7", "0", "0", "0", "300"},
         "Wiersz 2 pliku qvsys.we2 zawiera 3.3, a nie liczbę całkowitą."},
        {"kind outside the table",
         "w2dt",
         {"3.5", "3", "1", "3", "7", "0", "0", "0", "300"},
         "rodzaj przekroju 3.5"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        kept_section(p.kod, p.sloty);
        const std::string we2 = file_bytes("qvsys.we2");
        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u) << all_messages(*s);
        const std::string& m = s->services.messages[0].text;
        EXPECT_NE(m.find(p.w_komunikacie), std::string::npos) << m;
        EXPECT_NE(m.find("Ostatni przekrój nie zostanie odtworzony."), std::string::npos) << m;
        EXPECT_EQ(s->qv.Typ_przekroju, "");
        EXPECT_FALSE(s->okna.QV1->Label4->isVisible());
        // A damaged file keeps its copy; a kind the restore refuses is no damage of the file.
        const bool kopia = std::string(p.nazwa) != "kind outside the table";
        EXPECT_EQ(folder_.exists("qvsys.we2.bak"), kopia);
        if (kopia) {
            EXPECT_EQ(file_bytes("qvsys.we2.bak"), we2);
            EXPECT_NE(m.find("qvsys.we2.bak"), std::string::npos) << m;
        }
        confirm_configuration(*s);
        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(s->services.messages.size(), 1u) << all_messages(*s);
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        s.reset();
        fs::remove(folder_.path() / "qvsys.we2.bak");
    }
    // The record put right, the next start shows the tube of two IPE 200 (record 7).
    kept_section("skdw", {"2", "15", "3", "7", "20", "30", "2"});
    auto n = start_session();
    confirm_configuration(*n);
    EXPECT_TRUE(n->services.messages.empty()) << all_messages(*n);
    EXPECT_EQ(n->okna.QV1->Label4->text().toStdString(), "Rura z dwuteowników IPE200");
}

// Line 45 of qvsys.cfg naming no type ("dipeX", a damaged line) or empty, beside a readable
// qvsys.we2 of the first IPE (IPE 80, record 1): the start restores the IPE 80 as the slots name it,
// the line told in one message for both (an empty line keeps no copy of the file: it holds nothing
// to lose), the configuration window's OK and "Koniec" write line 45 "dipe" and leave qvsys.we2
// byte for byte, and the next start restores it without a word.
TEST_F(KeptSection, AnEmptyOrUnknownLine45TakesTheTypeTheKeptSlotsName) {
    for (const char* linia_45 : {"dipeX", ""}) {
        SCOPED_TRACE(std::string("line 45 \"") + linia_45 + "\"");
        kept_section(linia_45, kIpe80);
        const std::string we2 = file_bytes("qvsys.we2");
        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u) << all_messages(*s);
        const std::string& m = s->services.messages[0].text;
        const std::string znaleziony = *linia_45 ? "„dipeX”" : "wiersz jest pusty";
        EXPECT_NE(m.find("Wiersz 45 pliku qvsys.cfg nie podaje znanego typu przekroju (" + znaleziony + ")."),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("Typ ostatniego przekroju zostanie ustalony z przekroju zapisanego w pliku "
                         "qvsys.we2."),
                  std::string::npos)
            << m;
        EXPECT_EQ(m.find("Uszkodzony plik zachowano") == std::string::npos, !*linia_45) << m;
        EXPECT_EQ(fs::exists(folder_.path() / "qvsys.cfg.bak"), *linia_45 != 0);
        EXPECT_EQ(s->qv.Typ_przekroju, "dipe");
        EXPECT_EQ(s->okna.QV1->cmbProfil->currentText(), "IPE 80");
        confirm_configuration(*s);
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        s.reset();

        restored_at_two_more_starts(we2);
        fs::remove(folder_.path() / "qvsys.cfg.bak");
    }
}

// A line 45 that gives no type is told with "the type will be taken from qvsys.we2" only where it
// is and the window shows it (run mode 0, slots of one type); an empty line 45 is no damage, and
// where nothing is taken from qvsys.we2 (slots of no section, of two types, or run modes 1 and 2,
// which show the handed-over HEA 100) the start says nothing of it. A damaged line 45 is told
// and kept as a copy either way, without the promise.
TEST_F(KeptSection, Line45IsSaidToTakeTheTypeFromTheKeptSlotsOnlyWhereItDoes) {
    struct Przypadek {
        const char* nazwa;
        const char* linia_45;
        std::vector<std::string> sloty;
        int tryb;
        const char* kod;                 // the type the window shows
        const char* slowo_45 = nullptr;  // what the message says line 45 held; none: line 45 unsaid
        bool z_we2 = false;              // ... and that the type is taken from qvsys.we2
        const char* inny = nullptr;      // the only other message
    };
    const std::string hea100 = app_testing::member_record("1,1,5,1", "-10,0,0,0,0,0,0");
    const std::vector<std::string> zadnego{"0"},
        dwu_typow{"3", "3", "0.1", "1", "5", "20", "1.2", "0.8", "300"};
    const Przypadek przypadki[] = {
        {"empty, IPE 80 kept", "", kIpe80, 0, "dipe", "wiersz jest pusty", true},
        {"empty, no section kept", "", zadnego, 0, ""},
        {"empty, slots of two types", "", dwu_typow, 0, "", nullptr, false, "nie wskazuje jednoznacznie"},
        {"empty, run mode 1", "", kIpe80, 1, "dhea"},
        {"empty, run mode 2", "", kIpe80, 2, "dhea"},
        {"empty, run mode 1, no section kept", "", zadnego, 1, "dhea"},
        {"damaged, run mode 1", "dipeX", kIpe80, 1, "dhea", "„dipeX”"},
        {"damaged, no section kept", "dipeX", zadnego, 0, "", "„dipeX”"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        kept_section(p.linia_45, p.sloty);
        run_mode(p.tryb);
        if (p.tryb == 1) write_file("Kastrel.MS1", hea100);
        if (p.tryb == 2) write_file("Kastrel.MS2", "1\r\n" + hea100);
        const std::string cfg = file_bytes("qvsys.cfg");
        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        const std::string said = all_messages(*s);
        EXPECT_EQ(s->services.messages.size(), (p.slowo_45 ? 1u : 0u) + (p.inny ? 1u : 0u)) << said;
        EXPECT_EQ(said.find("Wiersz 45") != std::string::npos, p.slowo_45 != nullptr) << said;
        if (p.slowo_45) {
            EXPECT_NE(said.find("Wiersz 45 pliku qvsys.cfg nie podaje znanego typu przekroju (" +
                                std::string(p.slowo_45) + ")."),
                      std::string::npos)
                << said;
        }
        EXPECT_EQ(
            said.find("zostanie ustalony z przekroju zapisanego w pliku qvsys.we2") != std::string::npos,
            p.z_we2)
            << said;
        if (p.inny) {
            EXPECT_NE(said.find(p.inny), std::string::npos) << said;
        }
        // Only a damaged line is kept as a copy.
        EXPECT_EQ(folder_.exists("qvsys.cfg.bak"), *p.linia_45 != 0);
        if (*p.linia_45) {
            EXPECT_EQ(file_bytes("qvsys.cfg.bak"), cfg);
        }
        EXPECT_EQ(s->qv.Typ_przekroju, p.kod);
        if (p.tryb != 0) {
            EXPECT_EQ(s->okna.QV1->cmbProfil->currentText(), "HEA 100");
        }
        s.reset();
        fs::remove(folder_.path() / "qvsys.cfg.bak");
    }
}

// qvsys.cfg and qvsys.we2 both unreadable at start: nothing is restored and the exit writes line 45
// empty, qvsys.we2 left as it is. Once qvsys.we2 is put right (the IPE 80), the next start tells
// the empty line 45 and restores the section from its slots, the exit pairs line 45 with it
// ("dipe"), and every start after restores it without a word.
TEST_F(KeptSection, AKeptSectionPutRightAfterBothFilesWereUnreadableIsRestored) {
    using support::testing::Damage;
    const std::string cfg = file_bytes("qvsys.cfg");
    struct Przypadek {
        const char* nazwa;
        std::optional<Damage> cfg;  // empty: no file
        Damage we2;
    };
    const Przypadek przypadki[] = {{"cfg missing, we2 cut short", std::nullopt, Damage::truncated},
                                   {"cfg a pipe, we2 a pipe", Damage::fifo, Damage::fifo},
                                   {"cfg bytes of no text, we2 empty", Damage::invalid_bytes, Damage::empty}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        kept_section("dipe", kIpe80);
        const std::string ipe80 = file_bytes("qvsys.we2");
        if (p.cfg)
            support::testing::damage_file(folder_.path() / "qvsys.cfg", *p.cfg, cfg);
        else
            fs::remove(folder_.path() / "qvsys.cfg");
        support::testing::damage_file(folder_.path() / "qvsys.we2", p.we2, ipe80);
        const auto we2_damaged = support::testing::folder_record(folder_.path())["qvsys.we2"];
        {
            auto s = start_session();
            const std::string said = all_messages(*s);
            EXPECT_NE(said.find("qvsys.cfg"), std::string::npos) << said;
            EXPECT_NE(said.find("qvsys.we2"), std::string::npos) << said;
            EXPECT_NE(said.find("Ostatni przekrój nie zostanie odtworzony."), std::string::npos) << said;
            EXPECT_EQ(s->qv.Typ_przekroju, "");
            confirm_configuration(*s);
            ASSERT_TRUE(end_program(*s));
            EXPECT_EQ(file_lines("qvsys.cfg")[44], "");
            EXPECT_EQ(support::testing::folder_record(folder_.path())["qvsys.we2"], we2_damaged);
        }
        fs::remove(folder_.path() / "qvsys.we2");
        write_file("qvsys.we2", ipe80);
        {
            auto s = start_session();
            const std::string said = all_messages(*s);
            EXPECT_NE(said.find("Wiersz 45 pliku qvsys.cfg nie podaje znanego typu przekroju (wiersz jest "
                                "pusty)."),
                      std::string::npos)
                << said;
            EXPECT_EQ(s->qv.Typ_przekroju, "dipe");
            ASSERT_TRUE(end_program(*s));
            EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        }
        restored_at_two_more_starts(ipe80);
        for (const char* bak : {"qvsys.cfg.bak", "qvsys.we2.bak"}) fs::remove(folder_.path() / bak);
    }
}

// The kept section's catalogue missing, or qvsys.we2 damaged: the start says so, and the program
// ends by "Koniec" or by closing its window, the configuration window's OK pressed or not; the kept
// files stay byte for byte (a damaged qvsys.we2 also whole in the copy the start kept).
TEST_F(KeptSection, TheProgramEndsWhileTheKeptSectionIsNotRestored) {
    struct Przypadek {
        const char* nazwa;
        std::string we2;        // empty: the shipped IPE 200
        const char* bez_pliku;  // a file taken out of the folder
        const char* w_komunikacie;
    };
    const Przypadek przypadki[] = {
        {"catalogue missing", "", "DIPE.WAL", "DIPE.WAL"},
        {"qvsys.we2 no number", "1\r\n1\r\n3\r\nIPE200\r\n0\r\n0\r\n0\r\n0\r\n", nullptr,
         "Wiersz 4 pliku qvsys.we2"},
        {"qvsys.we2 cut short", "1\r\n1\r\n", nullptr, "ma tylko 2 wierszy"},
        {"qvsys.we2 record not whole",
         "1\r\n1\r\n3\r\n7.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", nullptr,
         "Wiersz 4 pliku qvsys.we2 zawiera 7.5"},
    };
    const std::string katalog = file_bytes("DIPE.WAL");
    const std::string shipped = file_bytes("qvsys.we2");
    for (const Przypadek& p : przypadki) {
        for (const bool zamkniecie : {false, true}) {
            for (const bool ok : {false, true}) {
                SCOPED_TRACE(std::string(p.nazwa) + (zamkniecie ? ", closed" : ", Koniec") +
                             (ok ? ", OK" : ""));
                const std::string we2 = p.we2.empty() ? shipped : p.we2;
                write_file("qvsys.we2", we2);
                if (p.bez_pliku) fs::remove(folder_.path() / p.bez_pliku);
                auto s = start_session();
                ASSERT_EQ(s->services.messages.size(), 1u) << all_messages(*s);
                const std::string& m = s->services.messages[0].text;
                EXPECT_NE(m.find(p.w_komunikacie), std::string::npos) << m;
                EXPECT_NE(m.find("Ostatni przekrój nie zostanie odtworzony."), std::string::npos) << m;
                EXPECT_EQ(s->qv.Typ_przekroju, "");
                if (ok) confirm_configuration(*s);
                EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
                EXPECT_EQ(file_bytes("qvsys.we2"), we2);
                ASSERT_TRUE(end_by(*s, zamkniecie));
                EXPECT_EQ(s->services.messages.size(), 1u) << all_messages(*s);  // nothing refused
                EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
                EXPECT_EQ(file_bytes("qvsys.we2"), we2);
                if (!p.we2.empty()) {
                    EXPECT_EQ(file_bytes("qvsys.we2.bak"), we2);
                }
                s.reset();
                if (p.bez_pliku) write_file(p.bez_pliku, katalog);
                fs::remove(folder_.path() / "qvsys.we2.bak");
            }
        }
    }
    // The catalogue back, the next start shows the IPE 200 kept all along.
    write_file("qvsys.we2", shipped);
    auto n = start_session();
    EXPECT_TRUE(n->services.messages.empty()) << all_messages(*n);
    EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "IPE200");
}

// The catalogue of the kept IPE 200 cannot be read at start (missing, or a folder in its place):
// the start says so, and neither the configuration window's OK nor "Koniec" after a choice left
// unaccepted writes over the kept section. With the catalogue back, the next start restores it.
TEST_F(KeptSection, ASectionTheStartCannotShowStaysInTheFiles) {
    const std::string katalog = file_bytes("DIPE.WAL");
    ASSERT_FALSE(katalog.empty());
    for (const bool folder_in_place : {false, true}) {
        SCOPED_TRACE(folder_in_place ? "folder in place" : "missing");
        const std::string we2 = file_bytes("qvsys.we2");
        ASSERT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        fs::remove(folder_.path() / "DIPE.WAL");
        if (folder_in_place) fs::create_directory(folder_.path() / "DIPE.WAL");

        auto s = start_session();
        ASSERT_EQ(s->services.messages.size(), 1u);
        const std::string& m = s->services.messages[0].text;
        EXPECT_NE(QString::fromStdString(m).toUpper().indexOf(QStringLiteral("DIPE.WAL")), -1) << m;
        EXPECT_NE(m.find("Ostatni przekrój nie zostanie odtworzony."), std::string::npos) << m;
        EXPECT_NE(m.find("Pliki qvsys.cfg i qvsys.we2 zachowują go"), std::string::npos) << m;
        EXPECT_EQ(s->qv.Typ_przekroju, "");
        confirm_configuration(*s);
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);

        choose_welded_I(*s->okna.QV1, "300");  // chosen, never accepted
        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(file_lines("qvsys.cfg")[44], "dipe");
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
        s.reset();

        if (folder_in_place) fs::remove(folder_.path() / "DIPE.WAL");
        write_file("DIPE.WAL", katalog);
        auto n = start_session();
        EXPECT_TRUE(n->services.messages.empty()) << n->services.messages.front().text;
        EXPECT_EQ(n->qv.Typ_przekroju, "dipe");
        EXPECT_EQ(n->okna.QV1->cmbProfil->currentText(), "IPE200");
        confirm_configuration(*n);
        EXPECT_EQ(file_bytes("qvsys.we2"), we2);
    }
}

}  // namespace
