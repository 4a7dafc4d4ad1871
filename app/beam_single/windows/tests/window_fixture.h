#pragma once
// The single-span calculator's windows over a program folder of their own, with scripted
// services: a test builds the real window a name opens (register a handler with `na_oknie`), types
// into it and presses its buttons, as a user would.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/beam_single/beam_model.h"
#include "app/beam_single/load_lists.h"
#include "app/beam_single/tests/page_fixture.h"
#include "app/beam_single/windows/results_window.h"
#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "support/testing/program_folder.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace beam_windows_test {

namespace fs = std::filesystem;

// Saves a window's picture when KASTREL_SCREENSHOT_DIR names a folder.
inline void screenshot(QWidget& okno, const char* nazwa) {
    if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
        okno.grab().toImage().save(QString::fromStdString((fs::path(dir) / nazwa).string()));
    }
}

inline void type_into(QLineEdit* box, const char* tekst) { box->setText(QString::fromUtf8(tekst)); }

// A results window says which value of a pair is which, in a line of its own between the diagrams
// and the results; every result shown lies inside the window and clear of that line.
inline void expect_pairs_described(const beam_single::OknoWynikow& okno, const std::vector<QLabel*>& wyniki) {
    ASSERT_TRUE(okno.lblPary);
    EXPECT_EQ(okno.lblPary->text(), QStringLiteral("Pary wartości: charakterystyczna / obliczeniowa"));
    const QRect opis = okno.lblPary->geometry();
    EXPECT_GT(opis.top(), okno.pctWyniki->geometry().bottom());
    for (const QLabel* l : wyniki) {
        if (l->isHidden()) continue;
        EXPECT_GT(l->geometry().top(), opis.bottom()) << l->objectName().toStdString();
        EXPECT_TRUE(okno.rect().contains(l->geometry())) << l->objectName().toStdString();
    }
    EXPECT_TRUE(okno.rect().contains(okno.cmdOK->geometry()));
}

class BeamWindowTest : public ::testing::Test {
protected:
    BeamWindowTest() {
        ui::testing::application();
        qv.Tytul_programu = "Kastrel 2007";
        qv.Teksty[54] = "Strona ";
        qv.Teksty[68] = "KASTREL 2007";
        qv.Teksty[69] = " - statyka belki";
        qv.Tytul_projektu = "Hala magazynowa";
        // The report's task name; the calculator keeps its own.
        qv.Nazwa_zadania = "Raport R-1";
        qv.Naglowek[7] = qv.Nazwa_zadania;
        belka.Nazwa_zadania = "Belka B-1";
        qv.Numer_strony = 1;
        qv.Jx_przekroju = 8356;  // IPE 300 (published section table)
    }

    // A handler for the window opened by that name.
    void na_oknie(const std::string& nazwa, std::function<void()> fn) {
        services.register_window(nazwa, std::move(fn));
    }

    support::testing::ProgramFolder folder;
    core::QV11 qv;
    ui::ScriptedServices services;
    core::Context ctx{folder.path(), services, support::Locale::comma()};
    beam_single::SingleSpanBeam belka;
    beam_test::KeepWorkingDirectory keep_;
};

}  // namespace beam_windows_test
