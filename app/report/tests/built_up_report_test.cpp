// The report of the sections built of rolled profiles, and of the cross of two welded tees, which
// keeps its last two dimensions past the others: the section named as the main window names it
// (its type's prefix and the profile) and each dimension under its own label, the same on screen,
// on paper, in the text file and in the .docx. The properties come from Ferrad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/core/tests_chain/sections.h"
#include "app/report/tests/export_fixture.h"
#include "app/report/tests/print_fixture.h"
#include "app/report/tests/report_fixture.h"

namespace report_testing {
namespace {

struct Zlozony {
    const char* name;
    const char* kod;
    std::vector<std::pair<int, double>> sloty;  // Przekroj slots as the acceptance writes them,
    int liczby_calkowite_do;                    // whole numbers up to this one (kind, type, profile)
    const char* profil;                         // as the picker lists it; "" none
    std::vector<std::string> opis;              // the description's first lines; "#79": report text 79
    double A_cm2;                               // by hand
};

class BuiltUpReport : public ::testing::TestWithParam<Zlozony> {};

TEST_P(BuiltUpReport, NamesTheSectionAndEachDimensionInEveryOutput) {
    const Zlozony& p = GetParam();
    Report r;
    chain_test::typ(r.c, p.kod);
    for (const auto& [k, v] : p.sloty)
        r.qv.Przekroj[static_cast<std::size_t>(k)] =
            k <= p.liczby_calkowite_do ? core::Slot::integer(static_cast<long>(v)) : core::Slot::real(v);
    r.qv.Nazwa_profilu = p.profil;
    compute_properties(r.c);
    chain_test::sily(r.qv, -100, 0, 0, 0, 0);
    r.stm(0);
    ASSERT_EQ(r.build(), std::nullopt);
    EXPECT_NEAR(r.qv.A_przekroju, p.A_cm2, 0.005 * p.A_cm2);

    std::vector<std::string> opis;
    for (const std::string& l : p.opis)
        opis.push_back(l.starts_with("#") ? r.qv.Teksty[std::stoi(l.substr(1))] : l);
    const auto model = r.lines(1, r.g().Opis_do);
    ASSERT_GE(model.size(), opis.size());
    for (std::size_t i = 0; i < opis.size(); ++i) EXPECT_EQ(model[i], opis[i]) << i;

    // On screen, in the description's column.
    for (const std::string& l : opis) {
        const auto na_ekranie = r.printed(l);
        ASSERT_TRUE(na_ekranie) << l;
        EXPECT_DOUBLE_EQ(na_ekranie->at.x, 190) << l;
    }
    if (std::getenv("KASTREL_SCREENSHOT_DIR")) {  // the window's own report, for a look
        ASSERT_EQ(r.build_on_window(), std::nullopt);
        r.screenshot(std::string("built_up_") + p.kod);
    }
    // On paper, nothing over anything else (the name is the longest line of its column).
    RecordingPrinter druk;
    r.services.input_answers.push_back("Zadanie 1");
    ASSERT_TRUE(r.okno().Drukuj(druk, fixed_time()));
    for (const std::string& l : opis) EXPECT_TRUE(druk.piece(l)) << l;
    EXPECT_EQ(druk.overlaps(1), std::vector<std::string>{});
    // In the text file, after its three head lines, and in the document, indented.
    r.services.input_answers.push_back("Zadanie 1");
    const auto tekst = save_text_file(r, "zlozony.wyn", "zlozony.wyn");
    ASSERT_GE(tekst.size(), 3 + opis.size());
    for (std::size_t i = 0; i < opis.size(); ++i) EXPECT_EQ(tekst[3 + i], opis[i]) << i;
    r.services.input_answers.push_back("Zadanie 1");
    const auto d = save_document(r, "zlozony.docx", "zlozony.docx");
    ASSERT_TRUE(d);
    ASSERT_GE(d->lines.size(), opis.size());
    for (std::size_t i = 0; i < opis.size(); ++i) EXPECT_EQ(d->lines[i], std::string(60, ' ') + opis[i]) << i;
}

// Rolled profiles: IPE 200 (DIPE.WAL record 7, A 28.48 cm2) and UPN 200 (Cnor.WAL record 9,
// A 32.2 cm2), EN 10365. The tubes keep the profiles' spacing bo in slot 5, the plates' width b
// and thickness t in slots 6 and 7 (cm); a box is 13, 14, 15 with welding stresses (text 79),
// the box of two channels 28 without (text 80).
INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltUpReport,
    ::testing::Values(
        // A = 2 · 28.48 + 2 · 30 · 2 = 176.96 cm2.
        Zlozony{"TubeOfTwoISections",
                "skdw",
                {{1, 2}, {2, 15}, {3, 3}, {4, 7}, {5, 20}, {6, 30}, {7, 2}},
                4,
                "IPE200",
                {"Rura z dwuteowników IPE200", "#79", "bo =200 mm", "b =300 mm", "t =20 mm"},
                176.96},
        // A = 2 · 32.2 + 2 · 30 · 1 = 124.4 cm2.
        Zlozony{"TubeOfTwoChannels",
                "skcw",
                {{1, 2}, {2, 13}, {3, 1}, {4, 9}, {5, 20}, {6, 30}, {7, 1}},
                4,
                "C200",
                {"Rura z ceowników C200", "#79", "bo =200 mm", "b =300 mm", "t =10 mm"},
                124.4},
        // A = 2 · 32.2 = 64.4 cm2.
        Zlozony{"BoxOfTwoChannels",
                "sksc",
                {{1, 2}, {2, 28}, {3, 1}, {4, 9}},
                4,
                "C200",
                {"Skrzynka z C200", "#80"},
                64.4},
        // Battens (arrangement 5, bracing 4) every 1 000 mm, the channels 200 mm apart (ay, slot
        // 10, mm): the name, a blank line, ay and l1. A = 2 · 32.2 = 64.4 cm2.
        Zlozony{"MemberOfTwoChannels",
                "w2c1",
                {{1, 3}, {2, 5}, {3, 1}, {4, 9}, {10, 200}, {11, 4}, {12, 1000}},
                4,
                "C200",
                {"2-gałęziowy z C200", " ", "ay = 200 mm", "l1 = 1000 mm"},
                64.4},
        // HEB 200 (DHEB.WAL record 6, A 78.08 cm2), which the list names with a leading blank:
        // one blank after the prefix. A = 2 · 78.08 + 2 · 45 · 1 = 246.16 cm2.
        Zlozony{"TubeOfTwoHEB",
                "skdw",
                {{1, 2}, {2, 15}, {3, 4}, {4, 6}, {5, 25}, {6, 45}, {7, 1}},
                4,
                " HEB 200",
                {"Rura z dwuteowników HEB 200", "#79", "bo =250 mm", "b =450 mm", "t =10 mm"},
                246.16},
        // Two HEB 200 300 mm apart (ax, slot 9, mm) with battens every 1 000 mm; slot 3 marks rolled
        // branches, slot 4 the family, 5 the record. A = 2 · 78.08 = 156.16 cm2.
        Zlozony{"MemberOfTwoHEB",
                "w2dt",
                {{1, 3}, {2, 3}, {3, 1}, {4, 4}, {5, 6}, {9, 300}, {11, 4}, {12, 1000}},
                5,
                " HEB 200",
                {"2-gałęziowy z HEB 200", " ", "ax = 300 mm", "l1 = 1000 mm"},
                156.16},
        // h 400, bf 200, tf1 14, tw1 8, b 300, hf 150 in slots 3 to 8, tw2 10 and tf2 14 in slots
        // 15 and 16 (cm), without welding stresses; flanges of one thickness, so that the area
        // does not depend on which flanges are which. A = 2 · 200 · 14 + 2 · 150 · 14 (flanges) +
        // (400 − 2 · 14) · 8 (web tw1) + (300 − 2 · 14 − 8) · 10 (web tw2) = 15 416 mm2.
        Zlozony{"CrossOfTwoWeldedTees",
                "krt2",
                {{1, 2}, {2, 31}, {3, 40}, {4, 20}, {5, 1.4}, {6, 0.8}, {7, 30}, {8, 15}, {15, 1}, {16, 1.4}},
                2,
                "",
                {"#80", "h =400 mm", "bf =200 mm", "tf1 =14 mm", "tw1 =8 mm", "b =300 mm", "hf =150 mm",
                 "tw2 =10 mm", "tf2 =14 mm"},
                154.16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_testing
