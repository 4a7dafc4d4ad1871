// The kept section never lost: what the next start restores is the last section accepted (or
// restored whole), never a choice the user left unaccepted, and a kept section the start cannot
// show stays in the files until the user accepts another one. Driven as a new user drives the
// program: the real main window, offscreen, the configuration window shown at start.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/section/gz3.h"
#include "app/tests/program_session.h"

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
