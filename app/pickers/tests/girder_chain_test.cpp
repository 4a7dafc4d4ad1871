// The girder picker with the real girder engine Bolvan in a temporary program folder: qvsys.reb
// as OK writes it, Bolvan's run, and the second moments qvsys.ryg then holds, checked against
// hand calculation and the public section tables.
#include <QComboBox>
#include <QPushButton>
#include <cmath>
#include <numbers>

#include "app/pickers/girder_run.h"
#include "app/pickers/tests/picker_fixture.h"
#include "exchange/girder_files.h"
#include "exchange/status_file.h"

namespace {

using picker_testing::choose;
using picker_testing::pick;
using picker_testing::Wybieraki;

class ZBolvanem : public Wybieraki {
protected:
    void SetUp() override {
        Wybieraki::SetUp();
        std::filesystem::copy_file(support::testing::build_program_folder() / "Bolvan",
                                   folder_.path() / "Bolvan");
        // The status the section-properties run before the brace dialog leaves.
        folder_.write("qvsys.kom", "0\r\n\r\n");
    }
    exchange::GirderInertiaFile result() const {
        return exchange::read_girder_inertia_file(folder_.bytes("qvsys.ryg"));
    }
    std::string status() const { return exchange::read_status_file(folder_.bytes("qvsys.kom")).status; }
};

// ---- Every girder the picker writes reads back in Bolvan, whatever the locale's separator ----

struct Rekord {
    const char* nazwa;
    std::array<float, 9> dane;  // slots 1..8
};

TEST_F(ZBolvanem, BolvanReadsEveryKindOfGirderInBothLocales) {
    const Rekord przypadki[] = {
        {"tube", {0, 2, 23, 20, 0.8f}},
        {"welded I", {0, 2, 21, 30, 20, 1.5f, 0.9f}},
        {"unequal flanges", {0, 2, 22, 30, 20, 1.5f, 0.9f, 20, 2}},
        {"plate cross", {0, 2, 24, 15, 0.8f}},
        {"rounded box", {0, 2, 25, 30, 20, 0.6f, 1}},
        {"tee", {0, 2, 26, 15, 30, 1.5f, 0.9f}},
        {"welded box", {0, 2, 27, 30, 30, 1.2f, 25, 1}},
        {"cross of tees", {0, 2, 30, 50, 20, 1.2f, 0.5f}},
        {"box of channels", {0, 2, 28, 1, 11}},
        {"cross of I-sections", {0, 2, 29, 3, 9}},
        {"rolled I, first entry", {0, 1, 1, 3, 1}},
        {"rolled tee", {0, 1, 3, 6, 2}},
        {"rolled angle", {0, 1, 4, 2, 40}},
    };
    for (const support::Locale& locale : {support::Locale::comma(), support::Locale::point()}) {
        ctx_.locale = locale;
        for (const Rekord& p : przypadki) {
            SCOPED_TRACE(std::string(p.nazwa) + " with '" + locale.decimal_separator() + "'");
            folder_.write("qvsys.kom", "0\r\n\r\n");
            folder_.remove("qvsys.ryg");
            qv_.Dane_rygla = p.dane;
            ASSERT_EQ(pickers::run_girder_engine(qv_, ctx_, pickers::program_engine()), std::nullopt);
            EXPECT_EQ(status(), "0");
            ASSERT_TRUE(folder_.exists("qvsys.ryg"));
            EXPECT_GT(result().Ix_cm4.value, 0);
            EXPECT_GT(result().Iy_cm4.value, 0);
        }
    }
}

// ---- The whole chain through the window ----

TEST_F(ZBolvanem, PipeGirder) {
    open_GL3([&](pickers::GL3& g) {
        choose(g, {"mnuPrzekroj", "mnuRura"});  // 200 x 8 by default
        g.cmdOK->click();
        EXPECT_FALSE(g.isVisible());
    });
    EXPECT_TRUE(services_.messages.empty());
    ASSERT_EQ(status(), "0");
    // Ix = Iy = π(D⁴ − (D − 2t)⁴)/64 = π(20⁴ − 18.4⁴)/64 = π(160000 − 114622.87)/64 = 2227.44 cm⁴.
    EXPECT_NEAR(result().Ix_cm4.value, 2227.44, 0.01);
    EXPECT_NEAR(result().Iy_cm4.value, 2227.44, 0.01);
    EXPECT_EQ(qv_.Kod_rygla, "rura");
}

TEST_F(ZBolvanem, RolledIpe200Girder) {
    open_GL3([&](pickers::GL3& g) {
        choose(g, {"mnuPrzekroj", "mnuWalcowany", "mnuDwuteo", "mnuDwutipe"});
        const int ipe200 = g.cmbProfil->findText(QStringLiteral("IPE200"));
        ASSERT_GE(ipe200, 0);
        pick(g.cmbProfil, ipe200);
        g.cmdOK->click();
    });
    ASSERT_EQ(status(), "0");
    // IPE 200 (public section table): Ix = 1943 cm⁴, Iy = 142.4 cm⁴.
    EXPECT_NEAR(result().Ix_cm4.value, 1943, 0.01 * 1943);
    EXPECT_NEAR(result().Iy_cm4.value, 142.4, 0.01 * 142.4);
}

TEST_F(ZBolvanem, BoxOfTwoUpn200Girder) {
    script([&](pickers::GZ5& w) {
        choose(w, {"mnuCeow", "mnucnor"});
        const int upn200 = w.cmbProfil->findText(QStringLiteral("C200"));
        ASSERT_GE(upn200, 0);
        pick(w.cmbProfil, upn200);
        w.cmdOK->click();
    });
    open_GL3([&](pickers::GL3& g) {
        choose(g, {"mnuPrzekroj", "mnuSpawany"});
        emit g.Picture1[6]->clicked();
        EXPECT_EQ(g.Label4->text(), "Skrzynka z C200");
        g.cmdOK->click();
    });
    ASSERT_EQ(status(), "0");
    // UPN 200 (public table): Ix = 1910 cm⁴, Iy = 148 cm⁴, A = 32.2 cm², bf = 7.5 cm, e = 2.01 cm.
    // Two channels toe to toe, as the girder engine combines them: Ix = 2·1910 = 3820 cm⁴;
    // Iy = 2[148 + 32.2·(7.5 − 2.01)²] = 2[148 + 970.5] = 2237.0 cm⁴.
    EXPECT_NEAR(result().Ix_cm4.value, 3820, 0.01 * 3820);
    EXPECT_NEAR(result().Iy_cm4.value, 2237.0, 0.01 * 2237.0);
}

TEST_F(ZBolvanem, WeldedIGirderWithItsDefaults) {
    open_GL3([&](pickers::GL3& g) {
        choose(g, {"mnuPrzekroj", "mnuSpawany"});
        emit g.Picture1[0]->clicked();  // h 300, bf 200, tf 15, tw 9 mm
        g.cmdOK->click();
    });
    ASSERT_EQ(status(), "0");
    // In cm: h 30, bf 20, tf 1.5, tw 0.9; hw = 30 − 2·1.5 = 27, centroid at mid-height 15.
    // Ix = 2·bf·tf·(15 − tf/2)² + tw·hw³/12 = 2·30·14.25² + 0.9·27³/12 = 12183.75 + 1476.225
    //    = 13659.98 cm⁴ (the engine leaves out the flanges' own bf·tf³/12, 2·5.625 = 11.25).
    // Iy = 2·tf·bf³/12 = 2·1.5·8000/12 = 2000.0 cm⁴.
    EXPECT_NEAR(result().Ix_cm4.value, 13659.98, 0.01);
    EXPECT_NEAR(result().Iy_cm4.value, 2000.0, 0.01);
}

}  // namespace
