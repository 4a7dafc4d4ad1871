#pragma once
// The design application started as the program starts it, over a temporary program folder laid
// out from the build's program folder (its data files, and the programs a test names), with
// scripted services.
// A test rewrites lines of the configuration, the kept section and the hand-over files first,
// then starts one or more sessions on the same folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/application.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/pickers/gz5.h"
#include "app/program_windows.h"
#include "support/testing/program_folder.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace app_testing {

namespace fs = std::filesystem;

// One run of the design application: its shared state, services and windows.
struct Sesja {
    // `przed_startem` prepares the session (its services) before the start.
    Sesja(const fs::path& folder, support::Locale locale,
          const std::function<void(Sesja&)>& przed_startem = {})
        : ctx{folder, services, locale} {
        app::register_windows(qv, ctx, okna);
        if (przed_startem) przed_startem(*this);
        uruchomiony = app::start(qv, ctx, okna);
    }
    ui::ScriptedServices services;
    core::Context ctx;
    core::QV11 qv;
    app::OknaProgramu okna;
    bool uruchomiony = false;
};

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::application();
        // A test before that ended the program asked the application to quit, which would end
        // every modal loop of this test at once; an application loop run to its end clears that.
        ui::testing::when_idle([] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        katalog_ = fs::current_path(blad_katalogu_);
        folder_.lay_out_from_build(programy_);
        ASSERT_TRUE(fs::exists(folder_.path() / "qvsys.cfg")) << "the program folder is not laid out";
    }
    // Running an engine moves into the program folder, which the test removes: the working
    // folder is given back for the tests after this one.
    void TearDown() override {
        if (!blad_katalogu_) fs::current_path(katalog_, blad_katalogu_);
    }

    std::unique_ptr<Sesja> start_session(support::Locale locale = support::Locale::point(),
                                         const std::function<void(Sesja&)>& przed_startem = {}) {
        return std::make_unique<Sesja>(folder_.path(), locale, przed_startem);
    }

    std::string file_bytes(const std::string& nazwa) const { return folder_.bytes(nazwa); }
    void write_file(const std::string& nazwa, const std::string& tresc) const { folder_.write(nazwa, tresc); }
    std::vector<std::string> file_lines(const std::string& nazwa) const { return folder_.lines(nazwa); }
    // Replaces line `nr` (from 1) of a file of the folder.
    void replace_line(const std::string& nazwa, int nr, const std::string& tekst) const {
        folder_.replace_line(nazwa, static_cast<std::size_t>(nr), tekst);
    }
    void config_line(int nr, const std::string& tekst) const { replace_line("qvsys.cfg", nr, tekst); }
    // Line 42: the buckling lengths the configuration keeps, Lx, Ly and Lw [mm] (both axes' button
    // 1), and the torsional factor × 1000, in print zones of 14 columns as the program writes it;
    // QV8A proposes them.
    void kept_buckling_lengths(const std::string& Lx, const std::string& Ly, const std::string& Lw,
                               const std::string& mi_w_x1000) const {
        std::string linia;
        for (const std::string& pole : {Lx, std::string("1"), Ly, std::string("1"), Lw, mi_w_x1000}) {
            std::string strefa = " " + pole;
            strefa.resize(std::max<std::size_t>(strefa.size() + 1, 14), ' ');
            linia += strefa;
        }
        config_line(42, linia + "Wyboczenie: Lx przycisk Ly przycisk Lw x1000");
    }
    // The kept section: the code in the configuration and slots 1, 2, ... in qvsys.we2.
    void kept_section(const std::string& kod, const std::vector<std::string>& sloty) const {
        config_line(45, kod);
        std::string out;
        for (int i = 0; i < 16; ++i)
            out += (i < static_cast<int>(sloty.size()) ? sloty[static_cast<std::size_t>(i)] : "0") + "\r\n";
        write_file("qvsys.we2", out);
    }
    void run_mode(int tryb) const { write_file("Kastrel.MS0", std::to_string(tryb) + "\r\n"); }

    // Opens the menus of a path as a user does and chooses the last item when it is no menu.
    static void choose(section::QV1& okno, std::initializer_list<const char*> sciezka) {
        for (const char* nazwa : sciezka) {
            const QString n = QString::fromUtf8(nazwa);
            if (QMenu* m = okno.menu(n))
                emit m->aboutToShow();
            else
                okno.menu_item(n)->trigger();
        }
    }
    // The rolled profile that `profil` ends the name of, from the menu path `sciezka`, its properties
    // computed and the steel St3S chosen: the main window as a user leaves it before the forces.
    static void rolled_profile_of_St3S(section::QV1& okno, std::initializer_list<const char*> sciezka,
                                       const char* profil) {
        choose(okno, sciezka);
        okno.cmbProfil->setCurrentIndex(
            okno.cmbProfil->findText(QString::fromUtf8(profil), Qt::MatchEndsWith));
        okno.cmdWlasciwosci->click();
        ASSERT_TRUE(okno.cmdDalej->isEnabled());
        okno.CmbStal->setCurrentIndex(1);
    }
    // HEB 200 of St3S under N = -600 kN with the member check chosen, no message left over: the main
    // window as a user leaves it before "&Dalej...".
    static void heb200_member_in_compression(Sesja& s) {
        section::QV1& okno = *s.okna.QV1;
        rolled_profile_of_St3S(okno, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuHEB"}, "HEB 200");
        okno.Text1[6]->setText("-600");
        okno.optEle->setChecked(true);
        s.services.messages.clear();
    }
    // The lines of the report the results window shows that hold `tekst`.
    static std::vector<std::string> report_lines_with(const Sesja& s, const std::string& tekst) {
        std::vector<std::string> linie;
        for (const std::string& l : s.okna.model_raportu.Wiersze_raportu)
            if (l.find(tekst) != std::string::npos) linie.push_back(l);
        return linie;
    }
    // "Konie&c" from the menu bar; whether the program ended.
    static bool end_program(Sesja& s) {
        QSignalSpy koniec_programu(s.okna.QV1.get(), &section::QV1::koniec_programu);
        s.okna.QV1->menu_item(QStringLiteral("mnuKoniec"))->trigger();
        return koniec_programu.count() == 1;
    }

    // Runs `krok` on the modal window that is open once the event loop runs; a window left open
    // by a failed step is closed after a while, so that the test ends.
    template <class Okno>
    void when_shown(std::function<void(Okno&)> krok) {
        QTimer::singleShot(0, &straz_, [krok] {
            auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            krok(*okno);
        });
        QTimer::singleShot(10000, &straz_, [] {
            while (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
    }

    // The profile picker that opens next chooses the family of its item `rodzina` and the entry
    // that ends in `profil` ("200", "C200", "100x100x10"), then "O&K".
    void pick_when_shown(std::string rodzina, std::string profil) {
        when_shown<pickers::GZ5>([rodzina, profil](pickers::GZ5& w) {
            w.menu_item(QString::fromStdString(rodzina))->trigger();
            w.cmbProfil->setCurrentIndex(
                w.cmbProfil->findText(QString::fromStdString(profil), Qt::MatchEndsWith));
            ASSERT_GE(w.cmbProfil->currentIndex(), 0) << profil;
            w.cmdOK->click();
        });
    }

    // Saves a picture of a window when KASTREL_SCREENSHOT_DIR names a folder.
    static void screenshot(QWidget& okno, const char* nazwa) {
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
            okno.grab().toImage().save(QString::fromStdString((fs::path(dir) / nazwa).string()));
    }

    support::testing::ProgramFolder folder_;
    // The programs a test needs in the folder (the section-properties engine for an acceptance).
    std::vector<std::string> programy_;
    QObject straz_;  // the timers of when_shown die with the test

private:
    fs::path katalog_;
    std::error_code blad_katalogu_;
};

// A program folder whose tests run engines and read what they leave for the report.
class EngineProgramFolder : public ProgramFolder {
protected:
    // What the engines of a member check leave for the report beside the section properties: the
    // walls' stability, the classes (1), the resistances (only the ratio (55) computed) and the
    // interaction (no end moments).
    void write_member_results() const {
        write_file("qvsys.STM", "1\r\n1.000\r\n28.48\r\n0.000\r\n0.000\r\n");
        std::string klasy, nosnosci = "0.35  (55)\r\n";
        for (int k = 0; k < 7; ++k) klasy += "1  klasa\r\n";
        for (int k = 0; k < 15; ++k) nosnosci += "10000000000000000000000000.000  nie oblicza sie\r\n";
        write_file("qvsys.kla", klasy);
        write_file("qvsys.npr", nosnosci);
        write_file("qvsys.int", "0\r\n0.0\r\n0.0\r\n0\r\n0.0\r\n0.0\r\n");
    }
};

// A member record of a hand-over file: name, section values, title, buckling data, one force set
// (N, Mx, My, Vx, Vy, Ms, P).
inline std::string member_record(const std::string& sekcja, const std::string& sily) {
    return "S-1\r\n" + sekcja + ",-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n1\r\n" + sily +
           "\r\n-111\r\n";
}

// A number as a user types it and the refusals quote it: its shortest form ("99.9", "-0.1").
inline std::string typed_number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace app_testing
