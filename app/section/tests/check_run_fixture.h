#pragma once
// The main window QV1 driven through a whole check run as a user drives it: a section chosen and
// accepted, the forces, the check kind and the steel set in the window, the dialogs answered by
// the shared handlers (app/core/tests/check_run_dialogs.h) and the real engines of the build run
// in a program folder of the test's own.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/core/check_run.h"
#include "app/core/engine_run.h"
#include "app/core/tests/check_run_dialogs.h"
#include "app/section/qv4.h"
#include "app/section/tests/acceptance_fixture.h"
#include "app/section/tests/qv1_fixture.h"

namespace check_run_testing {

namespace fs = std::filesystem;

inline const std::vector<std::string> kSilniki = {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok",
                                                  "Pirvex", "Sendal", "Zelmor", "Tessin"};
inline const std::vector<std::string> kSprawdzeniePrzekroju = {"Ferrad", "Lumbra", "Quorat",
                                                               "Morgat", "Varnok", "Pirvex"};
inline const std::vector<std::string> kSprawdzenieElementu = {"Ferrad", "Lumbra", "Quorat", "Morgat",
                                                              "Varnok", "Pirvex", "Sendal", "Zelmor"};

class QV1Sprawdzenie : public qv1_testing::QV1Okno {
protected:
    // The shipped data once for the suite; each test gets its own folder with the engines linked in.
    static void SetUpTestSuite() {
        program_ = new support::testing::ProgramFolder;
        program_->lay_out_from_build();
    }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }

    void SetUp() override {
        open_window({program_->path()});
        acceptance_testing::wide_limits(qv_);
        for (const std::string& silnik : kSilniki)
            fs::create_symlink(support::testing::build_program_folder() / silnik, folder_.path() / silnik);
        okno_->CmbStal->setCurrentIndex(1);  // St3S
        // The results window: it finds the main window hidden.
        services_.register_window("GZ4", [this] { qv1_przy_GZ4_.push_back(okno_->isVisible()); });
    }

    // ---- The section ----
    // A catalogue profile: its menus, then the item of the list that holds `nazwa`.
    void rolled(std::initializer_list<const char*> menu, const char* nazwa) {
        choose(menu);
        const int i = okno_->cmbProfil->findText(QString::fromUtf8(nazwa), Qt::MatchContains);
        ASSERT_GE(i, 0) << nazwa;
        okno_->cmbProfil->setCurrentIndex(i);
    }
    void ipe(const char* nazwa) { rolled({"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"}, nazwa); }
    // A section of the picture buttons of a menu, its boxes typed in (mm).
    void picture_button(std::initializer_list<const char*> menu, int przycisk,
                        std::initializer_list<const char*> wymiary) {
        choose(menu);
        okno_->Picture1_Click(przycisk);
        int k = 0;
        for (const char* w : wymiary)
            okno_->Text1[static_cast<std::size_t>(core::text_box_index(k++))]->setText(w);
    }
    void welded(int przycisk, std::initializer_list<const char*> wymiary) {
        picture_button({"mnuPrzekroj", "mnuSpawany"}, przycisk, wymiary);
    }
    // "Akceptacja przekroju", and QV4 closed by its OK.
    void accept() {
        okno_->cmdWlasciwosci->click();
        ASSERT_TRUE(okno_->cmdDalej->isEnabled()) << ::testing::PrintToString(services_.message_texts());
        if (section::QV4* qv4 = okno_->qv4_window()) qv4->cmdOK->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services_.messages.clear();
    }

    // ---- The forces, the check kind ----
    void forces(const char* N, const char* Mx = "0", const char* My = "0", const char* Vx = "0",
                const char* Vy = "0", const char* Ms = "0") {
        const char* sily[] = {N, Mx, My, Vx, Vy};
        for (std::size_t i = 0; i < 5; ++i) okno_->Text1[6 + i]->setText(QString::fromUtf8(sily[i]));
        okno_->Text2->setText(QString::fromUtf8(Ms));
    }
    void kind(int rodzaj) {
        QRadioButton* const opcje[] = {okno_->optEle, okno_->optPrz, okno_->optOslot, okno_->optZammim};
        opcje[rodzaj]->setChecked(true);
    }

    // ---- The run ----
    // The run with the engines it starts and the dialogs it opens recorded in one order; `przed`
    // runs before each engine and `po` after it (a test removes a file there).
    using Zdarzenie = std::function<void(const std::string& silnik)>;
    core::KoniecSprawdzenia run(Zdarzenie po = {}, Zdarzenie przed = {}) {
        przebieg_.clear();
        modal_seen_ = services_.modal_windows.size();
        const auto starter = [this, po, przed](const std::string& nazwa, core::Context& ctx) {
            catch_up();
            przebieg_.push_back(nazwa);
            if (przed) przed(nazwa);
            const bool started = core::Uruchom_silnik(nazwa, ctx);
            if (po) po(nazwa);
            return started;
        };
        const core::KoniecSprawdzenia koniec = core::run_check(qv_, ctx_, *okno_, starter);
        catch_up();
        return koniec;
    }
    std::vector<std::string> engines() const {
        std::vector<std::string> e;
        for (const std::string& s : przebieg_)
            if (std::find(kSilniki.begin(), kSilniki.end(), s) != kSilniki.end()) e.push_back(s);
        return e;
    }
    std::string status() const {
        return folder_.lines("qvsys.kom").empty() ? "" : folder_.lines("qvsys.kom")[0];
    }
    std::string line(const std::string& plik, std::size_t n) const {
        const std::vector<std::string> l = folder_.lines(plik);
        return n >= 1 && n <= l.size() ? l[n - 1] : std::string();
    }
    bool buttons_given_back() const {
        return okno_->cmdDalej->isEnabled() && okno_->cmdWlasciwosci->isEnabled() &&
               okno_->cursor().shape() == Qt::ArrowCursor;
    }

    static support::testing::ProgramFolder* program_;
    acceptance_testing::KeepWorkingDirectory cwd_;
    Dialogi dialogi_{services_, qv_, ctx_};
    // Engines and modal dialogs in the order the run met them.
    std::vector<std::string> przebieg_;
    std::vector<bool> qv1_przy_GZ4_;

private:
    void catch_up() {
        while (modal_seen_ < services_.modal_windows.size())
            przebieg_.push_back(services_.modal_windows[modal_seen_++]);
    }
    std::size_t modal_seen_ = 0;
};

inline support::testing::ProgramFolder* QV1Sprawdzenie::program_ = nullptr;

}  // namespace check_run_testing
