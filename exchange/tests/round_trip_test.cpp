// Every exchange file written and read back: the record that comes out is the record that went
// in, for each form of the file, with a decimal point and with a decimal comma where the writer
// takes the locale's separator. A form that carries only part of the record (the design
// application's line 1 of qvsys.STM, Lumbra's three classes) is compared on that part.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "exchange/buckling_file.h"
#include "exchange/classes_file.h"
#include "exchange/forces_file.h"
#include "exchange/girder_files.h"
#include "exchange/interaction_file.h"
#include "exchange/lateral_buckling_file.h"
#include "exchange/net_section_file.h"
#include "exchange/resistance_file.h"
#include "exchange/section_file.h"
#include "exchange/section_property_files.h"
#include "exchange/stability_file.h"
#include "exchange/status_file.h"
#include "exchange/steel_file.h"

namespace exchange {
namespace {

struct Separator {
    const char* name;
    support::Locale locale;
};

class RoundTrip : public ::testing::TestWithParam<Separator> {
protected:
    const support::Locale& locale() const { return GetParam().locale; }
};

// The slots' real readings (the whole reading of a dimension is no number by design).
void expect_same_slots(const SectionFile& back, const SectionFile& written, int last) {
    for (int k = 1; k <= last; ++k) {
        EXPECT_FALSE(back.slot(k).real.unreadable) << "slot " << k;
        EXPECT_DOUBLE_EQ(back.slot(k).real.value, written.slot(k).real.value) << "slot " << k;
    }
}

TEST_P(RoundTrip, SectionFileOfEachKind) {
    struct Case {
        const char* name;
        int whole_lines;
        std::array<double, 17> slots;  // 1 to 16
        bool second_tee;
    };
    const Case cases[] = {
        // A rolled I: kind, group, family, record.
        {"rolled", 4, {0, 1, 1, 3, 123, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        // A welded I: two labelled lines, h and bf with two decimals, the rest of the dimensions.
        {"welded", 2, {0, 2, 21, 50, 25.25, 1.6, 1, 0.5, 12.75, 0, 0, 3, 0.5, 100.5, 2.5, 0, 0}, false},
        // Two welded I branches (four labelled lines), ax and the battens' spacing and code.
        {"branches", 4, {0, 3, 3, 7, 21, 30.5, 20, 1.2, 0.8, 400, 0, 1, 1000, 0, 0, 0, 0}, false},
        // The cross of two tees with slots 15 and 16.
        {"cross_of_tees", 2, {0, 2, 11, 30, 20, 1.2, 0.8, 15, 10, 0.8, 1.2, 0, 0, 0, 0, 0.85, 1.25}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionFile s;
        s.whole_lines = c.whole_lines;
        for (int k = 1; k <= 16; ++k)
            s.parameters[static_cast<size_t>(k)] = SlotNumber(c.slots[static_cast<size_t>(k)]);
        s.multi_branch_stiffness = 2;
        s.cross_stiffness = 1;
        s.second_tee = c.second_tee;
        const SectionFile back = read_section_file(write_section_file(s, locale()));
        EXPECT_EQ(back.whole_lines, s.whole_lines);
        expect_same_slots(back, s, c.second_tee ? 16 : 14);
        EXPECT_EQ(back.multi_branch_stiffness, s.multi_branch_stiffness);
        EXPECT_EQ(back.cross_stiffness, s.cross_stiffness);
        EXPECT_EQ(back.second_tee, s.second_tee);
        for (int k = 1; k <= c.whole_lines; ++k)
            EXPECT_EQ(back.slot(k).whole, s.slot(k).whole) << "slot " << k;
    }
}

// Each slot keeps the decimals section_slot_decimals names, which the report prints its lines with:
// a dimension (cm) four (a dimension typed in mm with three decimals), a branch spacing (mm), the
// bracing spacing and the lacing areas three (an area of 3.08 cm2 reaches the engines as 3.08, not
// 3.1), the bracing code none.
TEST_P(RoundTrip, SectionFileKeepsTheDecimalsItNames) {
    constexpr double kTyped = 12.345678;  // more decimals than any line keeps
    SectionFile s;
    s.whole_lines = 2;
    s.second_tee = true;
    for (int k = 1; k <= 16; ++k) s.parameters[static_cast<size_t>(k)] = SlotNumber(k == 11 ? 2 : kTyped);
    const std::string bytes = write_section_file(s, locale());
    const SectionFile back = read_section_file(bytes);
    for (int k = 3; k <= 16; ++k) {
        if (k == 11) continue;
        const double scale = std::pow(10.0, section_slot_decimals(k));
        EXPECT_NEAR(back.slot(k).real.value, std::round(kTyped * scale) / scale, 1e-9) << "slot " << k;
    }
    EXPECT_EQ(section_slot_decimals(4), 4);
    EXPECT_EQ(section_slot_decimals(9), 3);
    EXPECT_EQ(section_slot_decimals(11), 0);
    EXPECT_EQ(back.slot(11).whole.value, 2);
    EXPECT_EQ(section_slot_decimals(13), 3);
    // The lacing bars' area as GW0 keeps it, a single-precision 3.08, on line 13 as typed.
    s.parameters[13] = SlotNumber(static_cast<double>(3.08f));
    s.parameters[12] = SlotNumber(360.0);
    const std::string laced = write_section_file(s, locale());
    const char sep = locale().decimal_separator();
    EXPECT_EQ(Text(laced).line(13), std::string("3") + sep + "08");
    EXPECT_EQ(Text(laced).line(12), std::string("360") + sep + "0");
}

TEST(SectionFile, ZeroInALabelledLineHoldsNoNumber) {
    SectionFile s;
    s.whole_lines = 4;
    s.parameters[1] = SlotNumber(1);
    const std::string bytes = write_section_file(s, support::Locale::point());
    EXPECT_EQ(bytes.substr(0, 24), "1    WSKw1\r\n     WSKw2\r\n");
    EXPECT_TRUE(read_section_file(bytes).slot(2).whole.unreadable);
}

TEST_P(RoundTrip, ForcesFile) {
    ForcesFile f{-120.5, 35.25, 60, -4, 2, 80, 1, 150, 2, 12.5};
    EXPECT_EQ(read_forces_file(write_forces_file(f, locale())), f);
}

// When a force counts, judged on the application's side as the engines judge the force they read:
// above 0.01 in magnitude once written with the file's three decimals (0.0104 is written 0.010, no
// force; 0.0106 is written 0.011).
TEST_P(RoundTrip, ForceCountsAsTheEnginesReadIt) {
    struct Case {
        float force;
        bool counts;
    };
    for (const Case& c :
         {Case{0, false}, Case{0.005f, false}, Case{0.01f, false}, Case{-0.01f, false}, Case{0.0104f, false},
          Case{0.0106f, true}, Case{0.011f, true}, Case{-0.011f, true}, Case{-540.185f, true}}) {
        SCOPED_TRACE(c.force);
        ForcesFile f{};
        f.N_kN = c.force;
        const double read = read_forces_file(write_forces_file(f, locale())).N_kN.value;
        EXPECT_EQ(force_as_written(c.force), read);
        EXPECT_EQ(force_present(read), c.counts);
        EXPECT_EQ(force_given(c.force), c.counts);
    }
}

TEST_P(RoundTrip, SteelAndRibsFiles) {
    const SteelFile steel{215.5, 235, 375};
    EXPECT_EQ(read_steel_file(write_steel_file(steel, locale())), steel);
    const RibsFile ribs{1200, 0};
    EXPECT_EQ(read_ribs_file(write_ribs_file(ribs, locale())), ribs);
}

TEST_P(RoundTrip, NetSectionFileAndTessinsRatio) {
    NetSectionFile table;
    table.mode = 0;
    table.rows[0] = {1, 44, 0, 0};
    table.rows[3] = {0, 22, 80, 44};
    // Sums and paths typed with decimals keep them (a 17.5 mm hole went as 18).
    table.rows[4] = {0, 17.5, 0, 0};
    table.rows[5] = {1, 35.25, 120.125, 52.5};
    const std::string bytes = write_net_section_file(table, locale());
    EXPECT_EQ(read_net_section_file(bytes), table);
    const std::string sep(1, locale().decimal_separator());
    const Text text(bytes);
    EXPECT_EQ(text.line(5), "0   22   80   44");  // whole values as before
    EXPECT_EQ(text.line(6), "0   17" + sep + "5   0   0");
    EXPECT_EQ(text.line(7), "1   35" + sep + "25   120" + sep + "125   52" + sep + "5");

    // Tessin keeps the 15 lines and appends the ratio with three decimals, as the other engines write
    // theirs: a member failing at 1.004 reads back as 1.004 (with two decimals it was 1.00, met), a
    // ratio past the largest as the largest, one not computed as the marker, which reads as none.
    struct Written {
        std::optional<double> ratio;
        const char* line16;
        std::optional<double> read_back;
    };
    const Written kWritten[] = {
        {0.742, "0.742", 0.742},
        {1.004, "1.004", 1.004},
        {1.0, "1.000", 1.0},
        {0.0004, "0.000", 0.0},
        {5e12, "99999999.000", kLargestRatio},
        {std::nullopt, "10000000000000000000000000.000", std::nullopt},
    };
    for (const Written& w : kWritten) {
        SCOPED_TRACE(w.line16);
        const std::string out = write_net_section_result(Text(bytes), w.ratio).bytes();
        EXPECT_EQ(Text(out).line(16), std::string(w.line16) + "  wspolczynnik wyk. nosnosci przekr. oslab.");
        NetSectionFile result = table;
        if (w.read_back) result.ratio = Real(*w.read_back);
        EXPECT_EQ(read_net_section_file(out), result);
    }
}

TEST(RoundTrip, StabilityFileInEachForm) {
    StabilityFile chosen;
    chosen.state = 2;
    const StabilityFile chosen_back = read_stability_file(write_chosen_stability(chosen));
    EXPECT_EQ(chosen_back.form, StabilityFile::Form::chosen);
    EXPECT_EQ(chosen_back.state, chosen.state);

    StabilityFile effective;
    effective.form = StabilityFile::Form::effective;
    effective.state = 1;
    effective.psi = 0.875;
    effective.Ae_cm2 = 25.5;
    effective.ex_cm = 0.163;
    effective.ey_cm = 0;
    const StabilityFile effective_back = read_stability_file(write_stability_file(effective).bytes());
    EXPECT_EQ(effective_back.form, effective.form);
    EXPECT_EQ(effective_back.state, effective.state);
    EXPECT_EQ(effective_back.psi, effective.psi);
    EXPECT_EQ(effective_back.Ae_cm2, effective.Ae_cm2);
    EXPECT_EQ(effective_back.ex_cm, effective.ex_cm);
    EXPECT_EQ(effective_back.ey_cm, effective.ey_cm);

    StabilityFile walls = effective;
    walls.form = StabilityFile::Form::walls;
    walls.state = 2;
    walls.x = AxisStability{0.9, 10.5, 12.25, 30.125, 100, 95.5, 800, 9000, 0.75};
    walls.x->Ave = Real(kNotComputed);  // a value of a computed axis left out
    EXPECT_EQ(read_stability_file(write_stability_file(walls).bytes()), walls);
    // An axis written as not computed reads as its marker.
    EXPECT_EQ(walls.axis_y().psiG, Real(kNotComputed));
}

TEST(RoundTrip, ClassesFileOfLumbraAndOfMorgat) {
    ClassesFile lumbra;
    lumbra.section = 3;
    lumbra.compression = 4;
    lumbra.web = 2;
    const ClassesFile lumbra_back = read_classes_file(write_classes_file(lumbra).bytes());
    EXPECT_EQ(lumbra_back.form, ClassesFile::Form::compression);
    EXPECT_EQ(lumbra_back.section, lumbra.section);
    EXPECT_EQ(lumbra_back.compression, lumbra.compression);
    EXPECT_EQ(lumbra_back.web, lumbra.web);

    ClassesFile morgat = lumbra;
    morgat.form = ClassesFile::Form::bending;
    morgat.bending_x = 1;
    morgat.bending_y = 2;
    morgat.shear_y = 3;
    morgat.shear_x = 1;
    EXPECT_EQ(read_classes_file(write_classes_file(morgat).bytes()), morgat);
}

TEST_P(RoundTrip, SectionPropertyFiles) {
    ParRecord par;
    par.title = "Dwuteownik h/bf/tf/tw = 500.0/250.0/16.0/10.0";
    par.properties.tmax = 1.6;
    par.properties.A = 126.8;
    par.properties.Ix = 55410.203;
    par.properties.Iomega = 2440166.667;
    par.properties.ys = -0.5;
    par.e1 = -1.25;
    par.totals = MultiBranchTotals{253.6, 110820.406, std::nullopt, 9000, 600, 0, 20.5};
    const auto par_back = read_par(write_par(par).bytes(), true);
    EXPECT_TRUE(par_back.unreadable.empty());
    EXPECT_EQ(par_back.record, par);

    SectionFlags flags;
    flags.values = {2, 1, 2, 1, 1, 2, 5, 1, 1, 2, 3, 1, 1, 2, 4, 3, 1, 3, 0, 0};
    EXPECT_EQ(read_pop(write_pop(flags).bytes()).record, flags);

    for (const WallTable::Form form : {WallTable::Form::section, WallTable::Form::effective}) {
        WallTable walls;
        walls.form = form;
        walls.walls = {make_wall(-0.5, 24.2, -12.5, 24.2, 1.6, 2), make_wall(0, 23.4, 0, -23.4, 1, 1, 1)};
        walls.walls[0].b = 12;
        walls.walls[0].column10 = 0.25;
        walls.walls[1].b = 46.8;
        EXPECT_EQ(read_tos(write_tos(walls).bytes(), 2).record, walls);
    }

    PlasticReserve reserve;
    reserve.alfapx = 1.06;
    reserve.alfapy = 1.25;
    EXPECT_EQ(read_wrp(write_wrp(reserve).bytes()).record, reserve);
    // The design application's form, in the locale's separator with the labels read.
    EXPECT_EQ(read_wrp(write_chosen_wrp(reserve, locale())).record, reserve);
}

TEST(RoundTrip, ResistanceFileWithAndWithoutItsOptionalLines) {
    ResistanceFile full;
    full.utilisation = 0.875;
    full.NR_kN = Real(612.406);
    full.x = AxisResistance{505.119, 505.119, 583.596, 583.596, 0.171};
    full.y = AxisResistance{41.084, 34.908, 211.99, 211.99, 0.094};
    full.web24x = Real(0.5);
    full.multi_branch = MultiBranchResistance{3030.64, 0.993};
    full.point_force = PointForceResistance{true, 276.43, 0.362, Real(120)};
    EXPECT_EQ(read_resistance_file(write_resistance_file(full).bytes()), full);

    ResistanceFile bare;
    bare.utilisation = 0.5;
    bare.point_force = PointForceResistance{false, 322.5, 0.31, std::nullopt};
    const ResistanceFile bare_back = read_resistance_file(write_resistance_file(bare).bytes());
    EXPECT_EQ(bare_back, bare);
    EXPECT_EQ(bare_back.NR_line(), Real(kNotComputed));  // the line as written
}

// The fibre MRx is for stands after its label: the file keeps its 16 lines, every line its place,
// and a reader of the value alone reads MRx as before.
TEST(RoundTrip, ResistanceFileNamesTheFibreOfMR) {
    const struct {
        std::optional<CompressedFibre> fibre;
        const char* line3;
    } cases[] = {
        {CompressedFibre::Wxmax, "757.586     MRx  sciskane wlokna Wxmax"},
        {CompressedFibre::Wx, "757.586     MRx  sciskane wlokna Wx"},
        {std::nullopt, "757.586     MRx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line3);
        ResistanceFile npr;
        npr.utilisation = 0.945;
        npr.NR_kN = Real(1864.391);
        npr.x = AxisResistance{757.586, 757.586, 2881.701, 950.419, 0.0};
        npr.x->compressed = c.fibre;
        const std::string bytes = write_resistance_file(npr).bytes();
        const Text text(bytes);
        EXPECT_EQ(text.line_count(), 16);
        EXPECT_EQ(text.line(3), c.line3);
        EXPECT_EQ(text.line(4), "757.586     MRVx");
        EXPECT_EQ(text.real(3), Real(757.586));
        EXPECT_EQ(read_resistance_file(bytes), npr);
    }
}

// A ratio over a resistance at its floor of 1e-6 (a member overloaded in shear: M / 1e-6) is
// written as the largest ratio, so that no reader takes it for "not computed" (from 1e8 up); a
// ratio that is not finite is still named by the writer.
TEST(RatioLines, RatioBeyondTheNotComputedRangeWrittenAsTheLargest) {
    ResistanceFile npr;
    npr.utilisation = 200.0 / 1e-6;
    npr.y = AxisResistance{8.5, 1e-6, 211.99, 1e-6, 300.0 / 1e-6};
    const ResistanceFile back = read_resistance_file(write_resistance_file(npr).bytes());
    EXPECT_EQ(back.utilisation, Real(kLargestRatio));
    ASSERT_TRUE(back.y);
    EXPECT_EQ(back.y->shear_ratio, Real(kLargestRatio));
    EXPECT_LT(kLargestRatio, kNotComputedFrom);

    InteractionResults results;
    results.compression = true;
    results.f54 = Real(5e12);
    results.Tx = Real(1.908);
    results.Ty = Real(2e9);
    const InteractionFile in =
        read_interaction_file(write_interaction_results({"4", "10", "10", "0", "0", "0"}, results).bytes());
    EXPECT_EQ(in.results.f54, Real(kLargestRatio));
    EXPECT_EQ(in.results.Tx, Real(1.908));
    EXPECT_EQ(in.results.Ty, Real(kLargestRatio));

    npr.utilisation = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(write_resistance_file(npr).non_finite_quantity());
}

TEST_P(RoundTrip, BucklingFileOfTheApplicationAndOfSendal) {
    BucklingFile data;
    AxisBuckling& x = data.axes[0];
    x.frame_kind = 1;
    x.scheme = 0;
    x.end1_count = 1;
    x.end1[0] = {6000, 8356, 2};
    x.end2_count = 2;
    x.end2[0] = {4000, 1943, 1};
    x.end2[1] = {5000, 3000, 2};
    x.mu = 1.25;
    x.length_mm = 7500;
    x.length_slu_mm = 7500;
    data.axes[1].mu = 1;
    data.axes[1].length_mm = 3000;
    data.axes[1].length_slu_mm = 3000;
    data.mu_torsion = 0.7;
    data.length_torsion_mm = 2100;
    data.frame_ends[1][0] = {3, 12, 7};
    const std::string bytes = write_buckling_file(data, locale());
    BucklingFile back = read_buckling_file(bytes);
    EXPECT_EQ(back.form, BucklingFile::Form::data);
    EXPECT_EQ(back.axes, data.axes);
    EXPECT_EQ(back.mu_torsion, data.mu_torsion);
    EXPECT_EQ(back.length_torsion_mm, data.length_torsion_mm);
    EXPECT_EQ(back.frame_ends, data.frame_ends);

    // Sendal keeps the blocks' other lines and writes what it used and found.
    BucklingFile results;
    results.form = BucklingFile::Form::results;
    results.axes[0].mu = 1.527;
    results.axes[0].length_mm = 9162;
    results.axes[1].mu = 1;
    results.axes[1].length_mm = 3000;
    results.mu_torsion = 0.7;
    results.length_torsion_mm = 2100;
    results.phi_x = 0.918;
    results.phi_y = 0.348;
    results.phi_torsion = 1;
    results.lambda_bar_x = 0.651;
    results.lambda_bar_y = 1.591;
    back = read_buckling_file(write_buckling_results(Text(bytes), results).bytes());
    EXPECT_EQ(back.form, BucklingFile::Form::results);
    for (size_t a = 0; a < 2; ++a) {
        EXPECT_EQ(back.axes[a].frame_kind, data.axes[a].frame_kind);
        EXPECT_EQ(back.axes[a].end1, data.axes[a].end1);
        EXPECT_EQ(back.axes[a].end2, data.axes[a].end2);
        EXPECT_EQ(back.axes[a].mu, results.axes[a].mu);
        EXPECT_EQ(back.axes[a].length_mm, results.axes[a].length_mm);
    }
    EXPECT_EQ(back.phi_x, results.phi_x);
    EXPECT_EQ(back.phi_y, results.phi_y);
    EXPECT_EQ(back.phi_torsion, results.phi_torsion);
    EXPECT_EQ(back.lambda_bar_x, results.lambda_bar_x);
    EXPECT_EQ(back.lambda_bar_y, results.lambda_bar_y);
}

TEST_P(RoundTrip, LateralBucklingFileOfTheApplicationAndOfZelmor) {
    LateralBucklingFile data;
    data.lo_mm = 6000;
    data.bracing = 2;
    data.load = 4;
    data.restraint = 1;
    data.M2_kNm = 250.125;
    data.l1_mm = 6000;
    data.ao_mm = 0;
    data.yc_mm = -250.5;
    data.welding = 1;
    data.Mcr_kNm = Real(691.7);
    data.line11_first = 1.5;
    data.line11_second = 1.5;  // slot 11, written twice
    EXPECT_EQ(read_lateral_buckling_file(write_lateral_buckling_file(data, locale())), data);

    LateralBucklingResults results;
    results.head = LateralBucklingResults::Head::record;
    results.record = data;
    results.fiLx = 0.719;
    results.l1_max_cm = 125.5;
    LateralBucklingFile expected = data;
    expected.line11_first = 0.719;
    expected.line11_second = 1.0;
    expected.l1_max_mm = Real(1255);
    EXPECT_EQ(read_lateral_buckling_file(write_lateral_buckling_results(results).bytes()), expected);
    results.record.Mcr_kNm.reset();
    results.l1_max_cm.reset();
    const LateralBucklingFile back =
        read_lateral_buckling_file(write_lateral_buckling_results(results).bytes());
    EXPECT_FALSE(back.Mcr_kNm);
    EXPECT_FALSE(back.l1_max_mm);
}

TEST_P(RoundTrip, InteractionFileOfTheApplicationAndOfZelmor) {
    InteractionFile data;
    data.axes[0] = {1, -12, 5.5};
    data.axes[1] = {4, 0, 3.25};
    const std::string bytes = write_interaction_file(data, locale());
    InteractionFile back = read_interaction_file(bytes);
    EXPECT_EQ(back.axes, data.axes);

    for (const bool compression : {false, true}) {
        InteractionResults results;
        results.compression = compression;
        results.f54 = Real(0.688);
        if (compression) {
            results.f52 = Real(0.25);
            results.Tx = Real(0.498);
            results.f39 = Real(1.125);
            results.Mbx_kNm = Real(32.5);  // the moment about y not taken: not computed
        }
        std::array<std::string, 6> lines;
        const Text text(bytes);
        for (int i = 0; i < 6; ++i) lines[static_cast<size_t>(i)] = std::string(text.line(i + 1));
        back = read_interaction_file(write_interaction_results(lines, results).bytes());
        EXPECT_EQ(back.axes, data.axes);
        EXPECT_EQ(back.results, results);
    }
}

// A file of eleven lines, as Zelmor wrote it before it wrote the equivalent moments of (58), reads
// with its ratios and without the moments.
TEST(InteractionFile, ElevenLinesReadWithoutTheEquivalentMoments) {
    const InteractionFile f = read_interaction_file(
        "4\r\n0\r\n100\r\n4\r\n0\r\n0\r\n"
        "1.568  (52) z PN-90/B-03200\r\n1.568  (54) z PN-90/B-03200\r\n"
        "1.893  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x\r\n"
        "2.068  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y\r\n"
        "0.148 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego\r\n");
    EXPECT_TRUE(f.results.compression);
    EXPECT_EQ(f.results.Tx, Real(1.893));
    EXPECT_EQ(f.results.Ty, Real(2.068));
    EXPECT_EQ(f.results.f39, Real(0.148));
    EXPECT_FALSE(f.results.Mbx_kNm);
    EXPECT_FALSE(f.results.Mby_kNm);
}

// The equivalent moments are written as a pair: a file that holds line 12 and ends before line 13
// was cut, and line 13 reads as a number past the end, for the reader to refuse.
TEST(InteractionFile, TwelveLinesLeaveTheSecondMomentUnreadable) {
    const InteractionFile f = read_interaction_file(
        "4\r\n0\r\n100\r\n4\r\n0\r\n0\r\n"
        "1.568  (52) z PN-90/B-03200\r\n1.568  (54) z PN-90/B-03200\r\n"
        "1.893  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os x\r\n"
        "2.068  Wsp. wykorzyst. nosn. wg (58) z PN-90/B-03200 - os y\r\n"
        "0.148 Wsp. wykorzyst. nosn. wg (39) z PN-90/B-03200 - dla wyboczenia gietno-skretnego\r\n"
        "100.000  Moment zastepczy wg (58) [kNm] - os x\r\n");
    EXPECT_EQ(f.results.Mbx_kNm, Real(100.0));
    ASSERT_TRUE(f.results.Mby_kNm);
    EXPECT_TRUE(f.results.Mby_kNm->unreadable);
}

TEST_P(RoundTrip, GirderFiles) {
    GirderFile rolled;
    for (int k = 1; k <= 8; ++k) rolled.parameters[static_cast<size_t>(k)] = SlotNumber(0);
    rolled.parameters[1] = SlotNumber(1);
    rolled.parameters[2] = SlotNumber(1);
    rolled.parameters[3] = SlotNumber(3);
    rolled.parameters[4] = SlotNumber(7);
    GirderFile welded = rolled;
    welded.parameters[1] = SlotNumber(2);
    welded.parameters[2] = SlotNumber(22);
    welded.parameters[3] = SlotNumber(30.5);
    welded.parameters[4] = SlotNumber(15.25);
    welded.parameters[5] = SlotNumber(1.2);
    welded.parameters[6] = SlotNumber(0.8);
    for (const GirderFile& girder : {rolled, welded}) {
        const GirderFile back = read_girder_file(write_girder_file(girder, locale()));
        EXPECT_EQ(back.marker, Real(1));
        for (int k = 1; k <= 8; ++k)
            EXPECT_DOUBLE_EQ(back.slot(k).real.value, girder.slot(k).real.value) << "slot " << k;
    }
    EXPECT_EQ(read_girder_file(write_girder_file(rolled, locale())).slot(4).whole, Whole(7));

    const GirderInertiaFile inertia{1943.2, 142.37};
    EXPECT_EQ(read_girder_inertia_file(write_girder_inertia_file(inertia).bytes()), inertia);
}

TEST(GirderFile, NineLinesOfThePicker) {
    GirderFile tube;
    tube.parameters[1] = SlotNumber(2);
    tube.parameters[2] = SlotNumber(23);
    tube.parameters[3] = SlotNumber(16.83);  // D [cm], a dimension of a tube
    tube.parameters[4] = SlotNumber(0.5);
    EXPECT_EQ(write_girder_file(tube, support::Locale::comma()),
              "1   na chama pisane\r\n2    LWSKw1\r\n23    LWSKw2\r\n16,83    LWSKw3\r\n0,5    LWSKw4\r\n"
              "0,\r\n0,\r\n0,\r\n0,\r\n");
}

TEST(RoundTrip, StatusFile) {
    const StatusFile status{"23 NIEPOPRAWNE DANE WYBOCZENIA W PLIKU qvsys.SLU (WIERSZ 3)!", "0"};
    EXPECT_EQ(read_status_file(write_status_file(status)), status);
    EXPECT_EQ(read_status_file(""), (StatusFile{"", ""}));
}

INSTANTIATE_TEST_SUITE_P(Separators, RoundTrip,
                         ::testing::Values(Separator{"Point", support::Locale::point()},
                                           Separator{"Comma", support::Locale::comma()}),
                         [](const ::testing::TestParamInfo<Separator>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace exchange
