#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/context.h"
#include "app/core/start.h"
#include "support/tests/temp_folder.h"
#include "ui/scripted_services.h"

namespace {

namespace fs = std::filesystem;

class QV11Start : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(fs::path(TEST_DATA_DIR) / "start"))
            fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
        auto record = [this](const char* step) {
            return [this, step](core::QV11&, core::Context&) {
                steps_.push_back(step);
                return core::StepResult{};
            };
        };
        ctx_.hooks.czytaj_katalog = record("katalog");
        ctx_.hooks.czytaj_cfg = [this](core::QV11& qv, core::Context& ctx) {
            steps_.push_back("cfg");
            qv.Jezyk_wynikow[1] = language_;
            qv.Bez_konfiguracji = bez_konfiguracji_;
            ctx.hooks.zaladuj_QV1(qv, ctx);
            return core::StepResult{};
        };
        ctx_.hooks.zaladuj_QV1 = [this](core::QV11&, core::Context&) { steps_.push_back("QV1 load"); };
        ctx_.hooks.zapisz_MS3 = [this](core::QV11& qv, core::Context&) {
            steps_.push_back("MS3");
            texts_seen_by_ms3_ = qv.Teksty[1];
            return core::StepResult{};
        };
        ctx_.hooks.pokaz_GZ3 = [this](core::QV11&, core::Context&) { steps_.push_back("GZ3"); };
        ctx_.hooks.pokaz_QV1 = [this](core::QV11&, core::Context&) { steps_.push_back("QV1 show"); };
    }

    void write_ms0(const std::string& name, const std::string& content) {
        std::ofstream(folder_.path() / name, std::ios::binary) << content;
    }

    std::string only_message() const {
        EXPECT_EQ(services_.messages.size(), 1u);
        return services_.messages.empty() ? std::string() : services_.messages[0].text;
    }

    support::TempFolder folder_;
    ui::ScriptedServices services_;
    core::Context ctx_{folder_.path(), services_};
    core::QV11 qv_;
    std::vector<std::string> steps_;
    core::Integer language_ = 0;
    core::Integer bez_konfiguracji_ = 0;
    std::string texts_seen_by_ms3_ = "not called";
};

using Steps = std::vector<std::string>;

TEST_F(QV11Start, NormalRunPreparesStateAndLoadsTexts) {
    write_ms0("Kastrel.MS0", "0\r\n");
    ASSERT_TRUE(core::Start(qv_, ctx_));
    EXPECT_TRUE(services_.messages.empty());
    EXPECT_EQ(steps_, (Steps{"katalog", "cfg", "QV1 load", "GZ3"}));
    EXPECT_EQ(qv_.Tytul_programu, "Kastrel 2007");
    EXPECT_EQ(qv_.Nazwa_programu, "Kastrel 2007");
    EXPECT_EQ(qv_.Blad_liczby, "Podany ciąg znaków nie tworzy liczby");
    EXPECT_EQ(qv_.Ile_typow_spawanych, 15);
    EXPECT_EQ(qv_.Tab_mi, (std::array<float, 8>{0.5f, 1, 2, 1, 0.7f, 3, 0, 3}));
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(qv_.Przekroj[i], core::Slot::integer(0)) << i;
    // The table is Windows-1250 on disk; exactly 130 lines.
    EXPECT_EQ(qv_.Teksty[1], "Zestawienie wyników sprawdzenia nośności");
    EXPECT_EQ(qv_.Teksty[54], "Strona ");
    EXPECT_EQ(qv_.Teksty[130], "Tekst 130 - ostatni");
    EXPECT_EQ(qv_.Jezyk_tekstow, 0);
}

TEST_F(QV11Start, HandedOverMemberWritesMS3BeforeTheTexts) {
    write_ms0("Kastrel.MS0", "1\r\n");
    ASSERT_TRUE(core::Start(qv_, ctx_));
    EXPECT_EQ(qv_.Tryb_pracy, 1);
    EXPECT_EQ(steps_, (Steps{"katalog", "cfg", "QV1 load", "MS3", "GZ3"}));
    EXPECT_EQ(texts_seen_by_ms3_, "");
}

TEST_F(QV11Start, WindowShownByRunModeAndSetting) {
    struct Case { const char* ms0; core::Integer bez; Steps tail; };
    const Case cases[] = {
        {"0", 1, {"QV1 show"}},
        {"2", 0, {"QV1 show"}},  // a batch never shows the configuration window
        {"3", 0, {}},
        {"-1", 0, {}},
    };
    for (const Case& c : cases) {
        core::QV11 qv;
        steps_.clear();
        bez_konfiguracji_ = c.bez;
        write_ms0("Kastrel.MS0", c.ms0);
        ASSERT_TRUE(core::Start(qv, ctx_)) << c.ms0;
        const Steps tail(steps_.begin() + 3, steps_.end());
        EXPECT_EQ(tail, c.tail) << "run mode " << c.ms0;
        EXPECT_EQ(qv.Teksty[130], "Tekst 130 - ostatni");
    }
}

TEST_F(QV11Start, WithoutConfigurationReaderTheMainWindowIsStillLoaded) {
    ctx_.hooks.czytaj_cfg = nullptr;
    write_ms0("kastrel.ms0", "0");  // any case of the name
    ASSERT_TRUE(core::Start(qv_, ctx_));
    EXPECT_EQ(steps_, (Steps{"katalog", "QV1 load", "GZ3"}));
}

TEST_F(QV11Start, MissingRunModeFileStopsBeforeAnyStep) {
    EXPECT_FALSE(core::Start(qv_, ctx_));
    EXPECT_NE(only_message().find("Kastrel.MS0"), std::string::npos);
    EXPECT_TRUE(steps_.empty());
}

TEST_F(QV11Start, EmptyRunModeFileStops) {
    write_ms0("Kastrel.MS0", "");
    EXPECT_FALSE(core::Start(qv_, ctx_));
    EXPECT_NE(only_message().find("poza końcem"), std::string::npos);
}

TEST_F(QV11Start, TextTableFailuresStopStartUp) {
    struct Case { core::Integer language; const char* named; };
    const Case cases[] = {{1, "QVGB.txt"}, {2, "QVP2.txt"}, {7, "(7)"}};
    for (const Case& c : cases) {
        core::QV11 qv;
        services_.messages.clear();
        language_ = c.language;
        write_ms0("Kastrel.MS0", "0");
        EXPECT_FALSE(core::Start(qv, ctx_));
        EXPECT_NE(only_message().find(c.named), std::string::npos) << only_message();
    }
}

TEST_F(QV11Start, ShortTextTableStopsAndLastLineNeedsNoLineEnd) {
    write_ms0("Kastrel.MS0", "0");
    std::string lines;
    for (int i = 1; i <= 129; ++i) lines += "tekst " + std::to_string(i) + "\r\n";
    // 129 lines: text 130 is read past the end of the file, start-up stops naming the table.
    std::ofstream(folder_.path() / "QVPL.txt", std::ios::binary | std::ios::trunc) << lines;
    EXPECT_FALSE(core::Start(qv_, ctx_));
    EXPECT_NE(only_message().find("QVPL.txt"), std::string::npos) << only_message();
    EXPECT_NE(only_message().find("poza końcem"), std::string::npos) << only_message();

    // A 130th line without its line end is a whole line.
    services_.messages.clear();
    core::QV11 qv;
    std::ofstream(folder_.path() / "QVPL.txt", std::ios::binary | std::ios::trunc) << lines << "tekst 130";
    ASSERT_TRUE(core::Start(qv, ctx_));
    EXPECT_EQ(qv.Teksty[129], "tekst 129");
    EXPECT_EQ(qv.Teksty[130], "tekst 130");
}

TEST_F(QV11Start, ForcesClearedBeforeTheConfigurationRestoresThem) {
    write_ms0("Kastrel.MS0", "0");
    qv_.Sily.fill(9.0f);
    ctx_.hooks.czytaj_cfg = [](core::QV11& qv, core::Context&) {
        // Configuration lines 47 and 48 restore the moving-load data and the rib spacings.
        for (std::size_t k = 6; k <= 11; ++k) EXPECT_EQ(qv.Sily[k], 0.0f) << k;
        qv.Sily[6] = -1;
        qv.Sily[10] = 300;
        return core::StepResult{};
    };
    ASSERT_TRUE(core::Start(qv_, ctx_));
    EXPECT_EQ(qv_.Sily[0], 0.0f);
    EXPECT_EQ(qv_.Sily[6], -1.0f);
    EXPECT_EQ(qv_.Sily[10], 300.0f);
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

TEST_F(QV11Start, FailedHookStopsWithItsText) {
    write_ms0("Kastrel.MS0", "0");
    ctx_.hooks.czytaj_katalog = [](core::QV11&, core::Context&) {
        return core::StepResult{core::Failure{"Nie znaleziono pliku Katalog.WAL"}};
    };
    EXPECT_FALSE(core::Start(qv_, ctx_));
    EXPECT_EQ(only_message(), "Nie znaleziono pliku Katalog.WAL");
    EXPECT_TRUE(steps_.empty());
}

}  // namespace
