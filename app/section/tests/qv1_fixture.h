#pragma once
// The main window QV1 over a program folder of its own (the shipped catalogues and pictures
// copied into a temporary folder), with scripted services and the shared state as the start
// procedure leaves it; helpers that open menus and choose items as a user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/core/katalog.h"
#include "app/section/qv1.h"
#include "support/testing/program_folder.h"
#include "support/tests/temp_folder.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace qv1_testing {

namespace fs = std::filesystem;

// The shipped data of the source tree.
inline fs::path source_data() { return fs::path(SOURCE_ROOT) / "data"; }

class QV1Okno : public ::testing::Test {
protected:
    QV1Okno() { ui::testing::application(); }

    // The program folder holds the shipped catalogues and pictures unless a test names others.
    void SetUp() override { open_window({source_data() / "catalogues", source_data() / "pictures"}); }

    void open_window(std::initializer_list<fs::path> foldery) {
        okno_.reset();
        for (const auto& e : fs::directory_iterator(folder_.path())) fs::remove_all(e.path());
        for (const fs::path& f : foldery) folder_.copy_from(f);
        ctx_.program_dir = folder_.path();
        qv_.Ile_typow_spawanych = 15;
        qv_.Tytul_programu = "Kastrel 2007";
        if (auto p = core::read_catalogue_index(folder_.path())) qv_.Poczatki_rodzin = *p;
        okno_ = std::make_unique<section::QV1>(qv_, ctx_);
        // The steel grades the start-up puts into the list, positions 0 to 10.
        for (const char* g :
             {"St0S", "St3SX,St3SY,St3S,St3V,St3W", "St4VX,St4VY,St4V,St4W", "18G2,18G2A", "18G2AV",
              "10HA - walcowana na zimno", "10H,10HA-walcow. na gorąco", "12HIJA,12PJA-walc. na zimno",
              "10HNAP - walcow. na gorąco", "10HAV - walcow. na gorąco", "inna stal"})
            okno_->CmbStal->addItem(QString::fromUtf8(g));
        okno_->show();
    }

    // Opens the menus of a path, as a user does, and chooses the last item when it is no menu.
    void choose(std::initializer_list<const char*> sciezka) {
        for (const char* nazwa : sciezka) {
            const QString n = QString::fromUtf8(nazwa);
            if (QMenu* m = okno_->menu(n)) {
                emit m->aboutToShow();  // what the menu sends as it opens (see QV1Menu.RealOpening)
            } else {
                ASSERT_NE(okno_->menu_item(n), nullptr) << nazwa;
                okno_->menu_item(n)->trigger();
            }
        }
    }

    // Saves what the window shows when KASTREL_SCREENSHOT_DIR names a folder.
    void screenshot(const char* nazwa) {
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR")) {
            const QImage shot = okno_->grab().toImage();
            shot.save(QString::fromStdString((fs::path(dir) / nazwa).string()));
        }
    }

    support::testing::ProgramFolder folder_;
    core::QV11 qv_;
    ui::ScriptedServices services_;
    core::Context ctx_{".", services_, support::Locale::point()};
    std::unique_ptr<section::QV1> okno_;
};

}  // namespace qv1_testing
