// The core's steps of the start procedure: the values the program begins with, the run mode, the
// catalogue index, the report texts and the first window. The order they are taken in, with the
// main window's load between them, is tested on the whole program (app/tests/start_order_test.cpp).
#include "app/core/start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class StartSteps : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "start"))
            fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
    }
    void write(const std::string& name, const std::string& content) {
        std::ofstream(folder_.path() / name, std::ios::binary | std::ios::trunc) << content;
    }

    support::TempFolder folder_;
    core::QV11 qv_;
};

TEST_F(StartSteps, PreparedStateBeforeAnyFileIsRead) {
    qv_.Sily.fill(9.0f);  // the configuration then restores the moving-load data and rib spacings
    core::prepare_start_state(qv_);
    EXPECT_EQ(qv_.Tytul_programu, "Kastrel 2007");
    EXPECT_EQ(qv_.Nazwa_programu, "Kastrel 2007");
    EXPECT_EQ(qv_.Blad_liczby, "Podany ciąg znaków nie tworzy liczby");
    EXPECT_EQ(qv_.Ile_typow_spawanych, 15);
    EXPECT_EQ(qv_.Tab_mi, (std::array<float, 8>{0.5f, 1, 2, 1, 0.7f, 3, 0, 3}));
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(qv_.Przekroj[i], core::Slot::integer(0)) << i;
    for (std::size_t k = 0; k <= 11; ++k) EXPECT_EQ(qv_.Sily[k], 0.0f) << k;
}

TEST_F(StartSteps, RunModeFromKastrelMS0) {
    write("kastrel.ms0", "2");  // any case of the name
    ASSERT_FALSE(core::read_run_mode(qv_, folder_.path()));
    EXPECT_EQ(qv_.Tryb_pracy, 2);
}

TEST_F(StartSteps, MissingOrEmptyRunModeFileStops) {
    const auto missing = core::read_run_mode(qv_, folder_.path());
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->text.find("Kastrel.MS0"), std::string::npos);
    write("Kastrel.MS0", "");
    const auto empty = core::read_run_mode(qv_, folder_.path());
    ASSERT_TRUE(empty);
    EXPECT_NE(empty->text.find("poza końcem"), std::string::npos);
}

TEST_F(StartSteps, MissingCatalogueIndexStops) {
    const auto failure = core::Czytaj_katalog(qv_, folder_.path());
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->text.find("Katalog.WAL"), std::string::npos);
}

TEST_F(StartSteps, TextsOfTheResultsLanguage) {
    ASSERT_FALSE(core::load_report_texts(qv_, folder_.path()));
    // The table is Windows-1250 on disk; exactly 137 lines.
    EXPECT_EQ(qv_.Teksty[1], "Zestawienie wyników sprawdzenia nośności");
    EXPECT_EQ(qv_.Teksty[54], "Strona ");
    EXPECT_EQ(qv_.Teksty[136], "Tekst 136");
    EXPECT_EQ(qv_.Teksty[137], "Tekst 137 - ostatni");
    EXPECT_EQ(qv_.Jezyk_tekstow, 0);
}

TEST_F(StartSteps, TextTableFailuresStopStartUp) {
    struct Case {
        core::Integer language;
        const char* named;
    };
    const Case cases[] = {{1, "QVGB.txt"}, {2, "QVP2.txt"}, {7, "(7)"}};
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Jezyk_wynikow[1] = c.language;
        const auto failure = core::load_report_texts(qv, folder_.path());
        ASSERT_TRUE(failure) << c.named;
        EXPECT_NE(failure->text.find(c.named), std::string::npos) << failure->text;
    }
}

TEST_F(StartSteps, ShortTextTableStopsAndLastLineNeedsNoLineEnd) {
    std::string lines;
    for (int i = 1; i <= 136; ++i) lines += "tekst " + std::to_string(i) + "\r\n";
    // 136 lines (a table without the torsional length's text 137): text 137 is read past the end
    // of the file, start-up stops naming the table.
    write("QVPL.txt", lines);
    qv_.Teksty[1] = "wczytany wcześniej";
    qv_.Jezyk_tekstow = 1;
    const auto failure = core::load_report_texts(qv_, folder_.path());
    ASSERT_TRUE(failure);
    // Nothing of the short table is taken: the texts loaded before stay whole.
    EXPECT_EQ(qv_.Teksty[1], "wczytany wcześniej");
    EXPECT_EQ(qv_.Jezyk_tekstow, 1);
    EXPECT_NE(failure->text.find("QVPL.txt"), std::string::npos) << failure->text;
    EXPECT_NE(failure->text.find("poza końcem"), std::string::npos) << failure->text;

    // A 137th line without its line end is a whole line.
    core::QV11 qv;
    write("QVPL.txt", lines + "tekst 137");
    ASSERT_FALSE(core::load_report_texts(qv, folder_.path()));
    EXPECT_EQ(qv.Teksty[136], "tekst 136");
    EXPECT_EQ(qv.Teksty[137], "tekst 137");
}

TEST(FirstWindow, ByRunModeAndSetting) {
    struct Case {
        core::Integer tryb, bez;
        core::OknoStartowe okno;
    };
    const Case cases[] = {
        {0, 0, core::OknoStartowe::GZ3},  {1, 0, core::OknoStartowe::GZ3},   {0, 1, core::OknoStartowe::QV1},
        {2, 0, core::OknoStartowe::QV1},  // a batch never shows the configuration window
        {3, 0, core::OknoStartowe::Brak}, {-1, 0, core::OknoStartowe::Brak},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        qv.Tryb_pracy = c.tryb;
        qv.Bez_konfiguracji = c.bez;
        EXPECT_EQ(core::first_window(qv), c.okno) << "run mode " << c.tryb;
    }
}

TEST(ZerujPrzekroj, ClearsSectionSteelAndGirderChoice) {
    core::QV11 qv;
    qv.Przekroj[16] = core::Slot::real(2.5);
    qv.Typ_spawanego = 7;
    qv.Stal_fd = 215;
    qv.Stal_Re = 235;
    qv.Stal_Rm = 375;
    qv.Wybor_rygla = 1;
    qv.Typ_przekroju = "dheb";
    core::Zeruj_przekroj(qv);
    EXPECT_TRUE(qv.Przekroj[0].empty());  // slot 0 is not used
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(qv.Przekroj[i], core::Slot::integer(0)) << i;
    EXPECT_EQ(qv.Typ_spawanego, 0);
    EXPECT_EQ(qv.Stal_fd + qv.Stal_Re + qv.Stal_Rm, 0);
    EXPECT_EQ(qv.Wybor_rygla, 0);
    EXPECT_EQ(qv.Typ_przekroju, "dheb");  // the code is not the section parameters'
}

}  // namespace
