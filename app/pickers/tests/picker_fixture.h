#pragma once
// The pickers as the program opens them, offscreen: the main window QV1 over a program folder of
// its own (the shipped catalogues and pictures), scripted services, and the real pickers
// registered for "GZ5A", "GZ5B", "GZ5C" and "GL3", each driven by the test's script once its
// opener has loaded it (a window shown by show_modal does what the script does, then closes).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/core/katalog.h"
#include "app/pickers/gl3.h"
#include "app/pickers/gz5.h"
#include "app/pickers/picker_windows.h"
#include "app/section/qv1.h"
#include "support/testing/program_folder.h"
#include "support/testing/working_directory.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/qt/tests/screenshot.h"
#include "ui/scripted_services.h"

namespace picker_testing {

namespace fs = std::filesystem;

inline fs::path source_data() { return fs::path(SOURCE_ROOT) / "data"; }

using ui::testing::screenshot;

// Chooses a menu item of a picker as a user does: its menu opens, then the item runs.
template <class Okno>
void choose(Okno& okno, std::initializer_list<const char*> sciezka) {
    for (const char* nazwa : sciezka) {
        const QString n = QString::fromUtf8(nazwa);
        if (QMenu* m = okno.menu(n)) {
            emit m->aboutToShow();
        } else {
            QAction* a = okno.menu_item(n);
            ASSERT_NE(a, nullptr) << nazwa;
            ASSERT_TRUE(a->isEnabled()) << nazwa;
            a->trigger();
        }
    }
}

// The user picks list entry `pozycja` (from 0).
inline void pick(QComboBox* lista, int pozycja) { lista->setCurrentIndex(pozycja); }

class Wybieraki : public ::testing::Test {
protected:
    using Skrypt = std::function<void(pickers::GZ5&)>;
    using SkryptGL3 = std::function<void(pickers::GL3&)>;

    Wybieraki() { ui::testing::application(); }

    void SetUp() override { open_main_window({source_data() / "catalogues", source_data() / "pictures"}); }

    void open_main_window(std::initializer_list<fs::path> foldery) {
        okno_.reset();
        for (const auto& e : fs::directory_iterator(folder_.path())) fs::remove_all(e.path());
        for (const fs::path& f : foldery) folder_.copy_from(f);
        ctx_.program_dir = folder_.path();
        qv_.Ile_typow_spawanych = 15;
        qv_.Tytul_programu = "Kastrel 2007";
        qv_.Blad_liczby = "Podany ciąg znaków nie tworzy liczby";
        if (auto p = core::read_catalogue_index(folder_.path())) qv_.Poczatki_rodzin = *p;
        okno_ = std::make_unique<section::QV1>(qv_, ctx_);
        okno_->show();
        for (const char* nazwa : {"GZ5A", "GZ5B"}) {
            services_.register_window(nazwa, [this, nazwa] {
                auto w = pickers::load_member_picker(*pickers::picker_variant(nazwa), qv_, ctx_, *okno_);
                run_script(*w);
            });
        }
        services_.register_window("GZ5C", [this] {
            ASSERT_NE(gl3_, nullptr);
            auto w = pickers::load_girder_picker(qv_, ctx_, *gl3_);
            run_script(*w);
        });
    }

    // What the next picker shown does.
    void script(Skrypt s) { skrypt_ = std::move(s); }

    // Opens GL3 as the brace dialog does (show_modal), with the engine `silnik`, and runs `s`.
    void open_GL3(SkryptGL3 s, pickers::SilnikRygla silnik = pickers::program_engine()) {
        services_.register_window("GL3", [this, s = std::move(s), silnik] {
            auto w = pickers::load_GL3(
                qv_, ctx_, silnik, [this] { okno_->unlock_buttons(); }, okno_.get());
            gl3_ = w.get();
            w->show();
            s(*w);
            gl3_ = nullptr;
        });
        services_.show_modal("GL3");
    }

    // Chooses a menu item of the main window.
    void choose_in_main(std::initializer_list<const char*> sciezka) { choose(*okno_, sciezka); }
    void click_main_button(int i) { okno_->Picture1_Click(i); }

    // Declared before the folder, so kept until the folder is gone: running Bolvan moves into it.
    support::testing::KeepWorkingDirectory working_directory_;
    support::testing::ProgramFolder folder_;
    core::QV11 qv_;
    ui::ScriptedServices services_;
    core::Context ctx_{".", services_, support::Locale::point()};
    std::unique_ptr<section::QV1> okno_;
    pickers::GL3* gl3_ = nullptr;

private:
    void run_script(pickers::GZ5& w) {
        w.show();
        if (skrypt_) skrypt_(w);
        skrypt_ = {};
    }
    Skrypt skrypt_;
};

}  // namespace picker_testing
