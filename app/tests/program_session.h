#pragma once
// The design application started as the program starts it, over a temporary program folder laid
// out from the build's program folder (its data files; no executables), with scripted services.
// A test rewrites lines of the configuration, the kept section and the hand-over files first,
// then starts one or more sessions on the same folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

#include "app/core/context.h"
#include "app/core/qv11_state.h"
#include "app/core/start.h"
#include "app/program_windows.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"
#include "ui/qt/tests/qt_app.h"
#include "ui/scripted_services.h"

namespace app_testing {

namespace fs = std::filesystem;

// One run of the design application: its shared state, services and windows.
struct Sesja {
    Sesja(const fs::path& folder, support::Locale locale) : ctx{folder, services, locale} {
        app::podlacz_okna(ctx, okna);
        uruchomiony = core::Start(qv, ctx);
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
        for (const auto& e : fs::directory_iterator(fs::path(PROGRAM_DIR))) {
            if (!e.is_regular_file()) continue;
            if ((e.status().permissions() & fs::perms::owner_exec) != fs::perms::none) continue;  // a program
            fs::copy_file(e.path(), folder_.path() / e.path().filename());
        }
        ASSERT_TRUE(fs::exists(folder_.path() / "qvsys.cfg")) << "the program folder is not laid out";
    }

    std::unique_ptr<Sesja> uruchom(support::Locale locale = support::Locale::point()) {
        return std::make_unique<Sesja>(folder_.path(), locale);
    }

    std::string bajty(const std::string& nazwa) const {
        std::ifstream in(folder_.path() / nazwa, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void zapisz(const std::string& nazwa, const std::string& tresc) const {
        std::ofstream(folder_.path() / nazwa, std::ios::binary) << tresc;
    }
    std::vector<std::string> wiersze(const std::string& nazwa) const {
        std::istringstream in(bajty(nazwa));
        return support::read_lines(in);
    }
    // Replaces line `nr` (from 1) of a file of the folder.
    void wiersz(const std::string& nazwa, int nr, const std::string& tekst) const {
        std::vector<std::string> w = wiersze(nazwa);
        w.at(static_cast<std::size_t>(nr - 1)) = tekst;
        std::string out;
        for (const std::string& l : w) out += l + "\r\n";
        zapisz(nazwa, out);
    }
    void cfg(int nr, const std::string& tekst) const { wiersz("qvsys.cfg", nr, tekst); }
    // The kept section: the code in the configuration and slots 1, 2, ... in qvsys.we2.
    void przekroj(const std::string& kod, const std::vector<std::string>& sloty) const {
        cfg(45, kod);
        std::string out;
        for (int i = 0; i < 16; ++i) out += (i < static_cast<int>(sloty.size()) ? sloty[static_cast<std::size_t>(i)] : "0") + "\r\n";
        zapisz("qvsys.we2", out);
    }
    void tryb(int tryb) const { zapisz("Kastrel.MS0", std::to_string(tryb) + "\r\n"); }

    // Saves a picture of a window when KASTREL_SCREENSHOT_DIR names a folder.
    static void zrzut(QWidget& okno, const char* nazwa) {
        if (const char* dir = std::getenv("KASTREL_SCREENSHOT_DIR"))
            okno.grab().toImage().save(QString::fromStdString((fs::path(dir) / nazwa).string()));
    }

    support::TempFolder folder_;
};

// A member record of a hand-over file: name, section values, title, buckling data, one force set
// (N, Mx, My, Vx, Vy, Ms, P).
inline std::string czlon(const std::string& sekcja, const std::string& sily) {
    return "S-1\r\n" + sekcja + ",-777\r\nHala\r\n3000,1,4500,4,1500,0.7,-888\r\n1\r\n" + sily + "\r\n-111\r\n";
}

}  // namespace app_testing
