// The summary window of the automatic mode after a batch of two members, the engines scripted.
#include "app/section/gz42.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "app/core/handover_files.h"
#include "support/testing/program_folder.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace {

// Builds one member record for Kastrel.MS2 from its name and one line of values; the 1.5 in the
// sixth place of S-2's values is the moment the torsion expectation below divides by WT.
std::string record(const std::string& name, const std::string& sets) {
    return name + "\r\n1,1,3,9,-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n1\r\n" + sets + "\r\n-111\r\n";
}

// Seven lines, each holding the same class number; the scripted Morgat rewrites the file with
// class 2.
std::string kla(int klasa) {
    std::string text;
    for (int k = 0; k < 7; ++k) text += std::to_string(klasa) + "  klasa\r\n";
    return text;
}

// qvsys.npr with the ratio of (55) on line 1 and V/VRN on line 7.
std::string npr(const char* r55, const char* r56) {
    std::string text = std::string(r55) + "  N/NRc\r\n";
    for (int line = 2; line <= 19; ++line) text += std::string(line == 7 ? r56 : "0") + "  opis\r\n";
    return text;
}

TEST(GZ42, SummaryAfterTheBatch) {
    ui::testing::application();
    support::testing::ProgramFolder folder;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services};
    core::QV11 qv;
    qv.Tryb_pracy = 2;
    qv.Teksty[27] = "Warunek nośności (55)";
    qv.Teksty[51] = "Warunek nośności (56) ";
    qv.Teksty[124] = "Skręcanie";
    qv.Gatunek_stali = 1;
    folder.write("Kastrel.MS2",
                 "2\r\n" + record("S-1", "0,40,0,0,25,0,0") + record("S-2", "0,60,0,0,0,1.5,0"));
    core::Czytaj_MS2(qv, ctx);
    folder.write("qvsys.kla", kla(1));
    folder.write("qvsys.npr", npr("0.420", "0.310"));
    // The 215 is the fd in the torsion expectation: 10 / (0.58 · 215) = 0.0802.
    qv.Stal_fd = 215;
    // 150 cm3 agrees with the scripted Ferrad's qvsys.par for S-2: IT 180 / tmax 1.2 = 150.
    qv.WT_przekroju = 150;
    // Opening GZ43 only sets the result file type to 1.
    services.register_window("GZ43", [&qv] { qv.Typ_pliku_wynikow = 1; });
    // The path the scripted file dialog answers with.
    services.file_answers.push_back((folder.path() / "wyniki.wyn").string());
    // The engines are looked up by name; each run writes "0" to qvsys.kom and reports success by
    // returning true.
    section::GZ42 okno(qv, ctx, [&folder](const std::string& name, core::Context&) {
        // S-2: tmax 1.2 cm, IT 180 cm4, so WT = 150 cm3.
        if (name == "Ferrad") {
            std::string par = "WLASNOSCI\r\n";
            for (int k = 1; k <= 29; ++k)
                par += std::string(k == 1 ? "1.2" : k == 14 ? "180" : "1") + "  w\r\n";
            folder.write("qvsys.par", par);
        }
        if (name == "Morgat") folder.write("qvsys.kla", kla(2));
        if (name == "Pirvex") folder.write("qvsys.npr", npr("0.730", "0"));
        folder.write("qvsys.kom", "0\r\n");
        return true;
    });
    okno.Form_Load();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Tryb automatyczny: Podsumowanie wyników"));
    EXPECT_TRUE(okno.cmdKoniec->isEnabled());
    EXPECT_FALSE(okno.Label1[0]->isVisibleTo(&okno));
    // 0.730 is the ratio the scripted Pirvex writes, and the label names S-2 as its member.
    EXPECT_EQ(okno.Label1[1]->text(), QStringLiteral("Warunek nośności (55):   0.730 (Element S-2)"));
    EXPECT_FALSE(okno.Label1[2]->isVisibleTo(&okno));  // no Vx anywhere
    EXPECT_EQ(okno.Label1[3]->text(), QStringLiteral("Warunek nośności (56) Y:  0.310 (Element S-1)"));
    // S-2: 1.5·1000/150 = 10 MPa; 10/(0.58·215) = 0.0802, shown as a percentage.
    EXPECT_EQ(okno.Label1[4]->text(), QStringLiteral("Skręcanie:  8.0% (Element S-2)"));
    bool zakonczono = false;
    // The connection is made before the click, so the emitted koniec is caught.
    QObject::connect(&okno, &section::GZ42::koniec, [&] { zakonczono = true; });
    okno.cmdKoniec->click();
    EXPECT_TRUE(zakonczono);
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
        okno.grab().toImage().save(
            QString::fromStdString((std::filesystem::path(dir) / "gz42_podsumowanie.png").string()));
}

}  // namespace
