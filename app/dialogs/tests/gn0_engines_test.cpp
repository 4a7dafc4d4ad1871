// The point-load side answered in GN0 reaches the resistance engine the right way round: the real
// section engines run on a welded I-section with a point force on its web under bending.
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "app/core/engine_results.h"
#include "app/core/engine_run.h"
#include "app/core/exchange_files.h"
#include "app/core/section_description.h"
#include "app/core/section_types.h"
#include "app/core/steel_grades.h"
#include "app/dialogs/small_dialogs.h"
#include "app/dialogs/tests/dialog_fixture.h"
#include "exchange/file_names.h"
#include "exchange/resistance_file.h"
#include "support/testing/working_directory.h"

namespace dialogs {
namespace {

using dialogs_testing::DialogTest;

class GN0Engines : public DialogTest {
protected:
    std::vector<std::string> programs() const override {
        return {"Ferrad", "Lumbra", "Quorat", "Morgat", "Varnok", "Pirvex"};
    }
    bool engine(const char* name) { return core::Uruchom_silnik(name, ctx) && core::Czytaj_kom(ctx) == 0; }

    // The engines run in the program folder; leave it before it is removed.
    support::testing::KeepWorkingDirectory keep_;
};

// The welded I 500 / 250 / 16 / 10 mm (code 21, no residual stresses), St3S, Mx = 400 kNm, a
// stationary P = 100 kN on the web over Co = 150 mm. The web's bearing resistance (PN-90/B-03200,
// 4.2.4): c = Co / tw = 15, Prc = c·tw²·fd = 15·1.0²·21.5 = 322.5 kN. On the compressed side the
// web edge carries σ = Mx (z − tf) / (z·Wx·fd) = 400·(25 − 1.6) / 25 / (2216.408·0.215) = 0.7857 fd,
// so ηc = 1.25 − 0.5·0.7857 = 0.8572 and Prc·ηc = 276.43 kN; on the tensioned side ηc = 1. A side
// never given and accepted as the dialog offers it is the compressed one.
TEST_F(GN0Engines, TheSideChosenReachesTheResistanceEngine) {
    struct Case {
        const char* name;
        int option;  // -1: OK as offered
        double Prc_kN;
    };
    for (const Case& c : {Case{"ściskanej", kSciskana, 276.43}, Case{"rozciąganej", kRozciagana, 322.50},
                          Case{"as offered", -1, 276.43}}) {
        SCOPED_TRACE(c.name);
        qv.Typ_przekroju = "dtss";
        qv.Grupa_przekroju = core::section_group("dtss");
        qv.Przekroj = {};
        qv.Przekroj[1] = core::Slot::integer(2);
        qv.Przekroj[2] = core::Slot::integer(21);
        qv.Przekroj[3] = core::Slot::real(50);
        qv.Przekroj[4] = core::Slot::real(25);
        qv.Przekroj[5] = core::Slot::real(1.6);
        qv.Przekroj[6] = core::Slot::real(1.0);
        qv.Sztywnosc_wielog = qv.Sztywnosc_krzyz = 1;
        qv.Gatunek_stali = 1;
        qv.Rodzaj_sprawdzenia = 1;
        qv.Sily = {0, 400, 0, 0, 0, 100, 0, 150, 0, 0, 0, 0};
        qv.Sila_na_srodnik = core::kTak;

        core::Opis_przekroju(qv, ctx);
        ASSERT_FALSE(core::Zapisz_zeb(qv, ctx));
        ASSERT_FALSE(core::Zapisz_web(qv, ctx));
        ASSERT_TRUE(engine("Ferrad"));
        ASSERT_FALSE(core::Ustal_wytrzymalosc_stali(qv, ctx));
        ASSERT_FALSE(core::Zapisz_sta(qv, ctx));
        ASSERT_FALSE(core::Zapisz_pos(qv, ctx));
        ASSERT_FALSE(core::Zapisz_siw(qv, ctx));
        ASSERT_TRUE(engine("Lumbra") && engine("Quorat") && engine("Morgat"));
        ASSERT_FALSE(core::Zapisz_stm(qv, ctx));

        // The check run asks the side when the section's class is below 4, and writes the forces again.
        open<GN0>("GN0", [&](GN0& w) {
            if (c.option >= 0) click(w.Option1[static_cast<std::size_t>(c.option)]);
            click(w.cmdOK);
        });
        ASSERT_FALSE(core::Zapisz_siw(qv, ctx));
        ASSERT_TRUE(engine("Varnok") && engine("Pirvex"));

        const auto npr = exchange::read_resistance_file(file("qvsys.npr"));
        ASSERT_TRUE(npr.point_force);
        EXPECT_NEAR(npr.point_force->Prc_kN.value, c.Prc_kN, 0.006);
        ASSERT_GE(lines("qvsys.npr").size(), 17u);
    }
}

}  // namespace
}  // namespace dialogs
