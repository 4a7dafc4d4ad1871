// The web's class in shear on the sheet, on screen and on paper: told for each shear force the
// member takes, and not for one its section's shape group takes none of (a member of two I branches
// said "… przy ścinaniu siłą Vx" though it takes no Vx).
#include <gtest/gtest.h>

#include "app/core/section_description.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"
#include "exchange/classes_file.h"
#include "exchange/resistance_file.h"

namespace report_testing {
namespace {

// The classes of qvsys.kla: the section 2, the web in shear by Vy class 4 (it buckles), by Vx 3.
void write_shear_classes(const Report& r) {
    exchange::ClassesFile f;
    f.form = exchange::ClassesFile::Form::bending;
    f.section = 2, f.compression = 1, f.web = 1, f.bending_x = 2, f.bending_y = 1;
    f.shear_y = 4, f.shear_x = 3;
    r.write("qvsys.kla", exchange::write_classes_file(f).bytes());
    exchange::ResistanceFile n;
    n.utilisation = 0.5;
    n.NR_kN = exchange::Real(1000);
    r.write("qvsys.npr", exchange::write_resistance_file(n).bytes());
}

// The lines that tell the web's class in shear, as `linie` holds them.
std::vector<std::string> shear_class_lines(const std::vector<std::string>& linie, const core::QV11& qv) {
    std::vector<std::string> w;
    for (const std::string& l : linie) {
        const std::size_t od = l.find_first_not_of(' ');
        if (od == std::string::npos) continue;
        const std::string_view t = std::string_view(l).substr(od);
        if (t.starts_with(qv.Teksty[75]) || t.starts_with(qv.Teksty[76])) w.push_back(std::string(t));
    }
    return w;
}

TEST(ShearClassLines, ToldForTheShearForcesTheMemberTakes) {
    struct Case {
        const char* kod;
        std::array<float, 5> sily;  // N, Mx, My, Vx, Vy
        bool Vx, Vy;                // the lines told
    };
    const Case cases[] = {
        {"dtss", {100, 10, 0, 20, 30}, true, true},  // an I section takes both
        {"w2dt", {100, 10, 0, 0, 30}, false, true},  // two I branches: no Vx
        {"w2c1", {100, 10, 5, 20, 0}, true, false},  // two channels: no Vy
        {"tnor", {100, 10, 0, 0, 30}, false, true},  // a tee: no Vx
        {"w4ru", {100, 10, 5, 0, 0}, false, false},  // four tubes: neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        Report r;
        chain_test::typ(r.c, c.kod);
        core::Opis_przekroju(r.qv);
        chain_test::sily(r.qv, c.sily[0], c.sily[1], c.sily[2], c.sily[3], c.sily[4]);
        r.qv.Rodzaj_sprawdzenia = 1;
        r.stm(0);
        r.slu({});
        write_shear_classes(r);
        ASSERT_EQ(r.build(), std::nullopt) << ::testing::PrintToString(r.services.message_texts());
        const auto& T = r.qv.Teksty;
        std::vector<std::string> oczekiwane;
        if (c.Vx) oczekiwane.push_back(T[75] + "Vx");
        if (c.Vy) oczekiwane.push_back(T[76] + "Vy");
        EXPECT_EQ(shear_class_lines(r.lines(r.g().Wyniki_od, r.g().Wyniki_do), r.qv), oczekiwane);
        RecordingPrinter p;
        r.services.input_answers.push_back("Zadanie 1");
        ASSERT_TRUE(r.okno().Drukuj(p, fixed_time()));
        EXPECT_EQ(shear_class_lines(p.all_lines(), r.qv), oczekiwane);
    }
}

}  // namespace
}  // namespace report_testing
