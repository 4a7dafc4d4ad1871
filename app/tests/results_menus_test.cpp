// The results window's menus that leave the report for other work, in the whole program: the next
// force set of a handed-over member back in the main window, a new task name, the beam
// calculators over the report.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/numbers.h"
#include "app/core/page_header.h"
#include "app/report/gz4.h"
#include "app/tests/program_session.h"
#include "ui/qt/picture_box.h"

namespace {

using app_testing::Sesja;
namespace fs = std::filesystem;

// An HEA 100 handed over with three force sets (N, Mx, My, Vx, Vy, Ms, P): a point force on the
// web in set 1, none in set 2, whose N and Mx the old box mask "### ##0.0" gave back as 0 and
// "-1 234.5", a point force again in set 3.
const std::string kElement3Zestawy =
    "S-1\r\n1,1,5,1,-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n3\r\n"
    "5,1,0,0,0,0,20\r\n"
    "0.04,-1234.5,2.25,0,-10,0.04,0\r\n"
    "20,0,0,0,0,0,15\r\n-111\r\n";

class MenuWynikow : public app_testing::EngineProgramFolder {
protected:
    MenuWynikow() { programy_ = {"Ferrad"}; }

    void SetUp() override {
        ProgramFolder::SetUp();
        config_line(3, "1");  // no configuration window at start
    }

    // The member's first set checked (run mode 1: the member of Kastrel.MS1) or the kept section
    // under N = 5 kN (run mode 0), with the engines' results of a member in tension, and the
    // results window opened as the check run opens it.
    std::unique_ptr<Sesja> report_shown(int tryb, support::Locale locale = support::Locale::point()) {
        run_mode(tryb);
        if (tryb == 1) write_file("Kastrel.MS1", kElement3Zestawy);
        auto s = start_session(locale);
        EXPECT_TRUE(s->uruchomiony);
        core::QV11& qv = s->qv;
        EXPECT_EQ(core::Zapisz_web(qv, s->ctx), std::nullopt);
        EXPECT_TRUE(core::Uruchom_silnik("Ferrad", s->ctx));
        EXPECT_EQ(core::Czytaj_par(qv, s->ctx), std::nullopt);
        if (tryb == 0) qv.Sily[0] = 5;
        qv.Rodzaj_sprawdzenia = 0;
        write_member_results();
        s->okna.QV1->hide();
        s->services.show_modeless("GZ4");
        EXPECT_NE(s->okna.GZ4, nullptr);
        EXPECT_TRUE(s->services.messages.empty()) << s->services.message_texts().front();
        return s;
    }
};

struct BoxesOfSet2 {
    const char* nazwa;
    support::Locale locale;
    const char* N;   // Text1(6)
    const char* Mx;  // Text1(7)
    const char* My;  // Text1(8)
    const char* Vy;  // Text1(10)
    const char* Ms;  // Text2
};

class NastepnyZestaw : public MenuWynikow, public ::testing::WithParamInterface<BoxesOfSet2> {};

// "&Następny zestaw sił" from set 1 of 3: set 2 in the shared state and in the boxes, read back by
// the check run as handed over; the point force's data stay; the report of set 2 offers set 3,
// that of set 3 nothing more.
TEST_P(NastepnyZestaw, FromSet1Of3) {
    const BoxesOfSet2& c = GetParam();
    auto s = report_shown(1, c.locale);
    ASSERT_NE(s->okna.GZ4, nullptr);
    core::QV11& qv = s->qv;
    section::QV1& qv1 = *s->okna.QV1;
    report::GZ4& gz4 = *s->okna.GZ4;
    ASSERT_TRUE(gz4.mnuNastepny->isVisible());
    screenshot(gz4, "gz4_next_force_set.png");
    ASSERT_TRUE(qv1.chkObcpx->isChecked());  // set 1 carries P = 20 kN
    // What the point-force dialog of set 1 left: moving, loaded length 150 mm, compressed side.
    qv.Sily[6] = 1, qv.Sily[7] = 150, qv.Sily[8] = 1;
    qv1.cmbProfil->setEnabled(true);

    gz4.mnuNastepny->trigger();
    EXPECT_FALSE(gz4.isVisible());
    EXPECT_TRUE(qv1.isVisible());
    EXPECT_FALSE(qv1.cmbProfil->isEnabled());
    EXPECT_EQ(qv.Nr_zestawu, 2);
    EXPECT_EQ(qv.Pierwszy_zestaw, 0);
    const std::array<core::Single, 6> zestaw2{0.04f, -1234.5f, 2.25f, 0, -10, 0};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(qv.Sily[k], zestaw2[k]) << "Sily " << k;
    EXPECT_EQ(qv.Ms, 0.04f);
    EXPECT_EQ(qv.Sily[6], 1);
    EXPECT_EQ(qv.Sily[7], 150);
    EXPECT_EQ(qv.Sily[8], 1);
    EXPECT_EQ(qv.Sila_na_srodnik, core::kNie);
    EXPECT_FALSE(qv1.chkObcpx->isChecked());

    EXPECT_EQ(qv1.Text1[6]->text().toStdString(), c.N);
    EXPECT_EQ(qv1.Text1[7]->text().toStdString(), c.Mx);
    EXPECT_EQ(qv1.Text1[8]->text().toStdString(), c.My);
    EXPECT_EQ(qv1.Text1[10]->text().toStdString(), c.Vy);
    EXPECT_EQ(qv1.Text2->text().toStdString(), c.Ms);
    // The check run reads the boxes back to the very numbers handed over.
    for (std::size_t k = 0; k < 5; ++k) {
        const std::optional<std::string> tekst = qv1.force_text(static_cast<int>(k));
        ASSERT_TRUE(tekst) << "box " << k << " hidden";
        EXPECT_EQ(core::Liczba_z_tekstu(*tekst, s->ctx), zestaw2[k]) << *tekst;
    }
    EXPECT_EQ(core::Liczba_z_tekstu(qv1.torsion_text(), s->ctx), 0.04f);
    EXPECT_TRUE(s->services.messages.empty()) << s->services.message_texts().front();

    // The check of set 2 ends in a new report, which still offers set 3.
    s->services.show_modeless("GZ4");
    ASSERT_NE(s->okna.GZ4, nullptr);
    EXPECT_TRUE(s->okna.GZ4->mnuNastepny->isVisible());
    s->okna.GZ4->mnuNastepny->trigger();
    EXPECT_EQ(qv.Nr_zestawu, 3);
    EXPECT_EQ(qv.Sily[0], 20);
    EXPECT_EQ(qv.Sila_na_srodnik, core::kTak);  // P = 15 kN
    EXPECT_TRUE(qv1.chkObcpx->isChecked());
    EXPECT_EQ(qv.Sily[7], 150);

    s->services.show_modeless("GZ4");
    ASSERT_NE(s->okna.GZ4, nullptr);
    EXPECT_FALSE(s->okna.GZ4->mnuNastepny->isVisible());
    // Reached anyway on the last set, the item only goes: the report stays, the set is kept.
    s->okna.GZ4->mnuNastepny_Click();
    EXPECT_TRUE(s->okna.GZ4->isVisible());
    EXPECT_EQ(qv.Nr_zestawu, 3);
    EXPECT_EQ(qv.Sily[0], 20);

    // "P&owrót" after a later set: the next check is a first set again, with no task name.
    s->okna.GZ4->mnuPowrot->trigger();
    EXPECT_EQ(qv.Pierwszy_zestaw, 1);
    EXPECT_EQ(qv.Nazwa_zadania, "");
    EXPECT_TRUE(qv1.isVisible());
    EXPECT_FALSE(qv1.cmbProfil->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, NastepnyZestaw,
                         ::testing::Values(BoxesOfSet2{"Point", support::Locale::point(), "0.04", "-1234.5",
                                                       "2.25", "-10.0", "0.04"},
                                           BoxesOfSet2{"Comma", support::Locale::comma(), "0,04", "-1234,5",
                                                       "2,25", "-10,0", "0,04"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// "&Tytuł": the name asked for and cut to 22 characters (not bytes), kept for the printout; it prints
// no page, so the page number stays; Cancel leaves no name, which the printout will ask for.
TEST_F(MenuWynikow, TitleKeeps22CharactersAndItsOwnHeader) {
    auto s = report_shown(0);
    ASSERT_NE(s->okna.GZ4, nullptr);
    core::QV11& qv = s->qv;
    ASSERT_EQ(qv.Nazwa_zadania, "");
    const core::Integer strona = qv.Numer_strony;
    s->services.input_answers.push_back("Hala główna – rama 14, słup A1");  // 30 characters

    s->okna.GZ4->mnuTytul->trigger();
    ASSERT_EQ(s->services.input_prompts, std::vector<std::string>{"Podaj nazwę zadania"});
    EXPECT_EQ(s->services.input_titles[0], qv.Tytul_programu);
    EXPECT_EQ(qv.Nazwa_zadania, "Hala główna – rama 14,");
    EXPECT_EQ(qv.Naglowek[7], "Hala główna – rama 14,");
    EXPECT_EQ(qv.Numer_strony, strona);
    EXPECT_EQ(s->okna.GZ4->Picture2->canvas().font_size(), 12);
    EXPECT_TRUE(s->okna.GZ4->isVisible());

    s->services.input_answers.push_back(std::nullopt);
    s->okna.GZ4->mnuTytul->trigger();
    EXPECT_EQ(s->services.input_prompts.size(), 2u);
    EXPECT_EQ(qv.Nazwa_zadania, "");
    EXPECT_EQ(qv.Naglowek[7], "");
    EXPECT_EQ(qv.Numer_strony, strona);
}

// The configuration's "Zacznij numerację drukowanych stron od" in the whole program: 5 set in
// "&Konfiguracja" is the number the first page of the next printout carries (into a PDF, as where no
// printer is set up: read back from its text), the pages after it count on; a text file takes no
// number; the window then shows the number the next printout starts with, and its OK stores it.
TEST_F(MenuWynikow, TheConfiguredFirstPageIsPrintedAndTheNextOneShown) {
    auto s = report_shown(0);
    ASSERT_NE(s->okna.GZ4, nullptr);
    const auto configure = [&](const char* numer) {
        choose(*s->okna.QV1, {"mnuKonfiguracja"});
        EXPECT_TRUE(s->okna.GZ3);
        if (!s->okna.GZ3) return std::string();
        const std::string pokazany = s->okna.GZ3->Text1->text().toStdString();
        if (numer) s->okna.GZ3->Text1->setText(QString::fromLatin1(numer));
        s->okna.GZ3->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pokazany;
    };
    configure("5");
    EXPECT_EQ(file_lines("qvsys.cfg")[5].substr(0, 3), " 5 ");

    s->services.input_answers.push_back("Hala A");
    const fs::path pdf = folder_.path() / "raport.pdf";
    s->services.file_answers.push_back(pdf.string());
    s->okna.GZ4->mnuDrukuj->trigger();
    ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(s->services.message_texts());
    const fs::path tekst = folder_.path() / "raport.txt";
    ASSERT_EQ(QProcess::execute("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf.string()),
                                              QString::fromStdString(tekst.string())}),
              0);
    const std::string strony = file_bytes("raport.txt");
    std::vector<std::string> strona;
    for (std::size_t od = 0, f; (f = strony.find('\f', od)) != std::string::npos; od = f + 1)
        strona.push_back(strony.substr(od, f - od));
    ASSERT_FALSE(strona.empty());
    const int ile = static_cast<int>(strona.size());
    for (int k = 0; k < ile; ++k)
        EXPECT_NE(strona[static_cast<std::size_t>(k)].find("Strona " + std::to_string(5 + k)),
                  std::string::npos)
            << strona[static_cast<std::size_t>(k)];
    EXPECT_EQ(s->qv.Numer_strony, 5 + ile);

    s->services.file_answers.push_back((folder_.path() / "wyniki.wyn").string());
    s->okna.GZ4->mnuZapisztxt->trigger();
    EXPECT_EQ(s->qv.Numer_strony, 5 + ile);

    EXPECT_EQ(configure(nullptr), std::to_string(5 + ile));
    EXPECT_EQ(file_lines("qvsys.cfg")[5].substr(0, 3), " " + std::to_string(5 + ile) + " ");
}

// "&Tytuł" with a task name set (the printout asked for it): the box opens with that name, so OK
// keeps it and the printout's header stays as it was built.
TEST_F(MenuWynikow, TitleBoxOpensWithTheTaskName) {
    auto s = report_shown(0);
    ASSERT_NE(s->okna.GZ4, nullptr);
    core::QV11& qv = s->qv;
    s->services.input_answers.push_back("Hala A");
    s->okna.GZ4->mnuTytul->trigger();
    ASSERT_EQ(qv.Nazwa_zadania, "Hala A");
    // No answer typed: the box is closed with OK on what it opened with.
    s->okna.GZ4->mnuTytul->trigger();
    EXPECT_EQ(s->services.input_prompts.size(), 2u);
    EXPECT_EQ(qv.Nazwa_zadania, "Hala A");
    EXPECT_EQ(qv.Naglowek[7], "Hala A");
}

// The beam calculators open modal over the report, which stays for after them.
TEST_F(MenuWynikow, BeamCalculatorsOverTheReport) {
    auto s = report_shown(0);
    ASSERT_NE(s->okna.GZ4, nullptr);
    report::GZ4& gz4 = *s->okna.GZ4;
    std::vector<bool> raport_widoczny;
    for (const char* okno : {"Belka_dane", "Belkac_dane"})
        s->services.register_window(okno, [&] { raport_widoczny.push_back(gz4.isVisible()); });

    gz4.mnuBelka2->trigger();
    gz4.mnuBelkaciag->trigger();
    EXPECT_EQ(s->services.modal_windows, (std::vector<std::string>{"Belka_dane", "Belkac_dane"}));
    EXPECT_EQ(raport_widoczny, (std::vector<bool>{true, true}));
    EXPECT_TRUE(gz4.isVisible());
    EXPECT_FALSE(s->okna.QV1->isVisible());
}

}  // namespace
