// The real start over a qvsys.cfg whose typed-value line a hand edit damaged (a decimal comma or a
// group blank splitting a value in two, a value past single precision, a unit after a decimal
// comma): the line is named, the damaged file kept beside it, the main window and the buckling-
// length dialog show the factory's values (never forces or lengths shifted by one field, nor
// "Inf"), and the exit writes those, not what the damaged line seemed to hold.
#include <QLineEdit>
#include <array>
#include <filesystem>
#include <string>

#include "app/core/config_file.h"
#include "app/dialogs/buckling_lengths.h"
#include "app/tests/program_session.h"

namespace {

class UszkodzonyWierszCfg : public app_testing::ProgramFolder {};

TEST_F(UszkodzonyWierszCfg, IsNamedKeptAndNeitherShownNorWrittenBack) {
    struct Case {
        const char* name;
        int nr;
        const char* text;
    };
    const Case cases[] = {
        // Read as N 1234.56, Mx 0.07, My -25.125, Vx 10, Vy 5 before.
        {"ForcesDecimalComma", 46, " 123456,7   -2512.5   1000   500   250"},
        {"ForcesGroupBlank", 46, " 12 345        0             0             0             0"},
        {"TorsionalMomentDecimalComma", 59, " 12,5          Msx100"},
        // Shown "Inf" and written back as 0 before.
        {"ForcePastSinglePrecision", 46, " 1e41          0             0             0             0"},
        {"TorsionalMomentPastSinglePrecision", 59, " 1e41          Msx100"},
        // Read as Lx 3000, case 5, Ly 1 mm, Lw 25 mm, μx 1000 and μy 875 before, which the buckling-
        // length dialog proposed and took.
        {"BucklingLengthsDecimalCommas", 42,
         " 3000,5        1             2500,25       4             1000         875          Wyboczenie: "
         "Lx przycisk Ly przycisk Lw x1000"},
        {"BucklingLengthsGroupBlanks", 42,
         " 3 000         1             2 500         4             1000         875          Wyboczenie: "
         "Lx przycisk Ly przycisk Lw x1000"},
        // The kept factors dropped without a word before.
        {"BucklingFactorNan", 42,
         " 4500          1             3000          1             1000          1000          nan           "
         "0.7          Wyboczenie"},
        // Read as μx 0 and μy 875, which the buckling-length dialog proposed, its OK ran into "ZA
        // DUZA SMUKLOSC" and the exit wrote back.
        {"BucklingFactorDecimalComma", 42,
         " 4500          1             3000          1             1000          1000          0,875         "
         "Wyboczenie"},
        // Read as μx 875 and μy 1 before.
        {"BucklingFactorCommaFirst", 42,
         " 4500          1             3000          1             1000          1000          ,875          "
         "1             Wyboczenie"},
        // The kept factors dropped without a word before, the rest taken as the line's comment.
        {"BucklingFactorFullwidthDigits", 42,
         " 4500          1             3000          1             1000          1000          "
         "\xEF\xBC\x90.875        1             Wyboczenie"},
        {"BucklingFactorUnicodeMinus", 42,
         " 4500          1             3000          1             1000          1000          "
         "\xE2\x88\x92"
         "0.875        1             Wyboczenie"},
        // Read as 12.12 kNm before.
        {"TorsionalMomentCommaAndUnit", 59, " 1212,5kNm"},
    };
    config_line(3, "1");  // the main window alone after start
    const std::string poczatkowy = file_bytes("qvsys.cfg");
    const std::filesystem::path kopia = folder_.path() / "qvsys.cfg.bak";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(kopia);
        write_file("qvsys.cfg", poczatkowy);
        config_line(c.nr, c.text);
        const std::string uszkodzony = file_bytes("qvsys.cfg");

        auto s = start_session();
        ASSERT_TRUE(s->uruchomiony);
        ASSERT_EQ(s->services.messages.size(), 1u);
        const std::string& tekst = s->services.messages[0].text;
        EXPECT_EQ(s->services.messages[0].caption, "UWAGA");
        EXPECT_NE(
            tekst.find("qvsys.cfg jest niepełny lub uszkodzony (wiersze: " + std::to_string(c.nr) + ")"),
            std::string::npos)
            << tekst;
        EXPECT_NE(tekst.find("Uszkodzony plik zachowano jako qvsys.cfg.bak."), std::string::npos) << tekst;
        EXPECT_EQ(file_bytes("qvsys.cfg.bak"), uszkodzony);

        // The factory's forces and torsional moment, all zero, in the boxes.
        const section::QV1& okno = *s->okna.QV1;
        for (std::size_t i = 6; i <= 10; ++i) EXPECT_EQ(okno.Text1[i]->text().toStdString(), "0.0") << i;
        EXPECT_EQ(okno.Text2->text().toStdString(), "0.0");
        // The buckling-length dialog proposes the factory's lengths and each case's own factor.
        const dialogs::WidokQV8A qv8a = dialogs::load_QV8A(s->qv, support::Locale::point());
        EXPECT_EQ(qv8a.Text1, (std::array<std::string, 3>{"3000", "3000", "1000"}));
        EXPECT_EQ(qv8a.osie[0], (dialogs::OsQV8A{1, "1.000"}));
        EXPECT_EQ(qv8a.osie[1], (dialogs::OsQV8A{1, "1.000"}));

        ASSERT_TRUE(end_program(*s));
        EXPECT_EQ(file_lines("qvsys.cfg")[static_cast<std::size_t>(c.nr - 1)],
                  core::configuration_line(c.nr, core::factory_configuration()));
        EXPECT_EQ(file_bytes("qvsys.cfg.bak"), uszkodzony);  // the copy stays as the user left it
    }
}

}  // namespace
