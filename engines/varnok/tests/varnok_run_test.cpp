// The bent-wall engine over its files: the 23 lines of qvsys.STM, the axes that carry a load,
// the exchanged axes of a channel and the failures that leave Quorat's file as it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engines/varnok/varnok.h"
#include "support/tests/temp_folder.h"
#include "tests/engine_fixtures.h"
#include "tests/slender_channel.h"

namespace engines::varnok {
namespace {

using namespace kastrel_test;

const std::string kNotComputedLine = "10000000000000000000000000.000";

class VarnokRun : public ::testing::Test {
protected:
    support::TempFolder tmp;
    const fs::path& dir() { return tmp.path(); }

    void write_inputs(const Section& s, const Forces& f, std::initializer_list<int> classes) {
        write_status(dir());
        write_section(dir(), s);
        write_rolled_web(dir(), 1, 3, 20);
        write_forces(dir(), f);
        std::string kla;
        for (int c : classes) kla += num(c) + "          klasa\r\n";
        write_file(dir(), "qvsys.kla", kla);
        write_file(
            dir(), "qvsys.stm",
            crlf({"1  STAN KRYTYCZNY", "1.000         psi", num(*s.par.properties.A) + "           Ae[cm2]",
                  "0.000           ex[cm]", "0.000           ey[cm]"}));
        write_steel(dir());
        write_ribs(dir());
    }

    // The five lines Quorat leaves for a class-4 section: state, ψ, Ae and the shift ex.
    void write_compressed_walls_result(const std::string& state_line, const std::string& psi,
                                       const std::string& Ae, const std::string& ex) {
        write_file(dir(), "qvsys.stm",
                   crlf({state_line, psi + "         psi", Ae + "           Ae[cm2]",
                         ex + "           ex[cm]", "0.000           ey[cm]"}));
    }
};

TEST_F(VarnokRun, NoLoadsWritesCarriedLinesAndEighteenNotComputed) {
    write_inputs(ipe200(), {.N = -100}, {1, 1, 1, 1, 1, 1, 1});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[0], "1    STAN KRYTYCZNY");
    EXPECT_EQ(stm[1], "1.000         psi");
    EXPECT_EQ(stm[2], "28.480           Ae[cm2]");
    for (size_t i = 5; i < 23; ++i) EXPECT_EQ(stm[i], kNotComputedLine) << i;
}

TEST_F(VarnokRun, IpeBendingAboutX) {
    write_inputs(ipe200(), {.N = 0, .Mx = 20, .Vy = 50}, {1, 1, 1, 1, 1, 3, 1});
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    // Hand values of the gross IPE 200 (see the axis tests): Mw = 20 * 373.333 / 1943.
    EXPECT_EQ(stm[5], "1.000         psiGx");
    EXPECT_EQ(stm[6], "11.200         Avex");
    EXPECT_EQ(stm[7], "3.843         Mwx");
    EXPECT_EQ(stm[8], "8.027         MRwx");
    EXPECT_EQ(stm[9], "194.300         Wcx");
    EXPECT_EQ(stm[10], "194.300         Wtex");
    EXPECT_EQ(stm[11], "373.333         Jwex");
    EXPECT_EQ(stm[12], "1943.000         Jex");
    EXPECT_EQ(stm[13], "1.000        fipminwx");
    EXPECT_EQ(stm[14], kNotComputedLine);
}

TEST_F(VarnokRun, PointForceAloneLoadsAxisXAndShearXAloneAxisY) {
    write_inputs(ipe200(), {.Vx = 3, .P = 5}, {1, 1, 1, 1, 1, 1, 3});
    run(dir());
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[5], "1.000         psiGx");
    EXPECT_EQ(stm[7], "0.000         Mwx");
    EXPECT_EQ(stm[14], "1.000       psiGy");
    // Axis y of the IPE: Avy = 2 * 0.85 * 10 = 17, Je = Iy = 142.4.
    EXPECT_EQ(stm[15], "17.000       Avey");
    EXPECT_EQ(stm[21], "142.400       Jey");
}

// A point force on the web alone loads axis x only above 0.01 kN, the least force that counts.
TEST_F(VarnokRun, PointForceOfAHundredthOrLessLoadsNoAxis) {
    for (const auto& [P, loaded] : {std::pair{0.005, false}, {0.01, false}, {-5.0, false}, {0.011, true}}) {
        SCOPED_TRACE("P " + num(P));
        write_inputs(ipe200(), {.P = P}, {1, 1, 1, 1, 1, 1, 1});
        run(dir());
        ASSERT_EQ(status_line(dir()), "0");
        const auto stm = read_lines(dir(), "qvsys.stm");
        ASSERT_EQ(stm.size(), 23u);
        EXPECT_EQ(stm[5], loaded ? "1.000         psiGx" : kNotComputedLine);
    }
}

TEST_F(VarnokRun, ChannelTakesTheExchangedAxes) {
    // A channel's Mx of the input bends it about its y axis: the x lines stay not computed.
    Section s = ipe200();
    s.flags.set(17, 2);
    write_inputs(s, {.Mx = 10}, {1, 1, 1, 1, 1, 1, 1});
    run(dir());
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[5], kNotComputedLine);
    EXPECT_EQ(stm[14], "1.000       psiGy");
}

TEST_F(VarnokRun, ShiftedCentroidOfClassFourMakesAxisXLoaded) {
    // Class 4 under N = -100 with ex = 2 cm from Quorat: Mxt = -100 * 2 / 100 = -2 kNm.
    write_inputs(ipe200(), {.N = -100}, {4, 4, 1, 1, 1, 1, 1});
    write_compressed_walls_result("1  STAN KRYTYCZNY", "0.900", "25.000", "2.000");
    run(dir());
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[1], "0.900         psi");
    EXPECT_EQ(stm[2], "25.000           Ae[cm2]");
    EXPECT_EQ(stm[3], "2.000           ex[cm]");
    // Mw = 2 * 373.333 / 1943 = 0.384.
    EXPECT_EQ(stm[7], "0.384         Mwx");
    EXPECT_EQ(stm[14], kNotComputedLine);
}

TEST_F(VarnokRun, ShiftOfCompressedChannelCompressesItsFlangeTips) {
    // The slender welded channel of class 4 under N = -100 kN alone, its effective centroid
    // shifted ex = 0.8 cm towards the web: Mxt = N ex / 100 = -0.8 kNm in the section's axes,
    // s = -1, the compressed side is that of Wx (the flange tips). Class 1 in bending: the gross
    // values with Wc = Wx = 28.316, Wte = Wxmax = 142.895, Mw = 0.8 * 195.300789 / 236.326923 =
    // 0.661, MRw = Ixw fd / cc / 1000 with cc = Ix / Wx = 8.346154: 195.300789 * 215 / 8.346154
    // / 1000 = 5.031.
    write_inputs(slender_welded_channel(), {.N = -100}, {4, 4, 1, 1, 1, 1, 1});
    write_welded_web(dir(), 36, {30, 10, 0.5, 1.0});
    write_compressed_walls_result("2  STAN NADKRYTYCZNY OGRANICZONY", "0.900", "35.000", "0.800");
    run(dir());
    EXPECT_EQ(status_line(dir()), "0");
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[7], "0.661         Mwx");
    EXPECT_EQ(stm[8], "5.031         MRwx");
    EXPECT_EQ(stm[9], "28.316         Wcx");
    EXPECT_EQ(stm[10], "142.895         Wtex");
    EXPECT_EQ(stm[14], kNotComputedLine);
}

// The web's shear area and second moment of a loaded axis (qvsys.par lines 4 and 7 about x, 5 and 12
// about y) that the section properties engine did not compute, where the section has them (the
// IPE's web wall about x; one without the other about either axis): refused, never computed with
// the marker 1e25, and Quorat's file stays as it was.
TEST_F(VarnokRun, WebValuesNotComputedOfASectionWithAWebAreRefused) {
    using P = exchange::SectionProperties;
    struct Case {
        const char* name;
        std::optional<double> P::*value;
        Forces forces;
        const char* quantity;
    };
    const Case cases[] = {{"Avx", &P::Avx, {.Mx = 5, .Vy = 20}, "Avx"},
                          {"Ixw", &P::Ixw, {.Mx = 5}, "Ixw"},
                          {"Avy", &P::Avy, {.My = 2}, "Avy"},
                          {"Iyw", &P::Iyw, {.Vx = 3}, "Iyw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section s = ipe200();
        (s.par.properties.*c.value).reset();
        write_inputs(s, c.forces, {1, 1, 1, 1, 1, 3, 3});
        const auto before = read_file(dir(), "qvsys.stm");
        run(dir());
        EXPECT_EQ(status_line(dir()), std::string("29 BRAK WYNIKU ") + c.quantity +
                                          " W PLIKU qvsys.PAR W VARNOK.EXE - NAJPIERW URUCHOM FERRAD.EXE!");
        EXPECT_EQ(read_file(dir(), "qvsys.stm"), before);
    }
    // Both about x on the IPE, whose walls include its web.
    Section s = ipe200();
    s.par.properties.Avx.reset();
    s.par.properties.Ixw.reset();
    write_inputs(s, {.Mx = 5}, {1, 1, 1, 1, 1, 3, 3});
    run(dir());
    EXPECT_EQ(status_line(dir()),
              "29 BRAK WYNIKU Avx W PLIKU qvsys.PAR W VARNOK.EXE - NAJPIERW URUCHOM FERRAD.EXE!");
}

// A section without a web for the axis (walls that are all outstands, as an angle's legs, with
// neither the web's shear area nor its second moment): its own values are computed, the web's
// are written not computed; a shear force it cannot carry stops the run.
TEST_F(VarnokRun, SectionWithoutAWebHasNoWebValues) {
    Section s = ipe200();
    s.par.properties.Avx.reset();
    s.par.properties.Ixw.reset();
    for (Wall& w : s.walls.walls) w.role = 0;
    write_inputs(s, {.Mx = 5}, {1, 1, 1, 1, 1, 3, 3});
    run(dir());
    ASSERT_EQ(status_line(dir()), "0");
    const auto stm = read_lines(dir(), "qvsys.stm");
    ASSERT_EQ(stm.size(), 23u);
    EXPECT_EQ(stm[5], "1.000         psiGx");
    const std::pair<size_t, const char*> web_lines[] = {{6, "Avex"}, {7, "Mwx"}, {8, "MRwx"}, {11, "Jwex"}};
    for (const auto& [i, label] : web_lines) EXPECT_EQ(stm[i], kNotComputedLine + "         " + label) << i;
    EXPECT_EQ(stm[9], "194.300         Wcx");

    write_inputs(s, {.Mx = 5, .Vy = 20}, {1, 1, 1, 1, 1, 3, 3});
    const auto before = read_file(dir(), "qvsys.stm");
    run(dir());
    EXPECT_EQ(status_line(dir()),
              "8 BRAK POLA PRZEKROJU CZYNNEGO PRZY SCINANIU SILA Vy - OBLICZENIE NIE JEST MOZLIWE!");
    EXPECT_EQ(read_file(dir(), "qvsys.stm"), before);
}

TEST_F(VarnokRun, MissingWallTable) {
    write_inputs(ipe200(), {.Mx = 5}, {1, 1, 1, 1, 1, 1, 1});
    fs::remove(dir() / "qvsys.TOS");
    run(dir());
    EXPECT_EQ(status_line(dir()), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.TOS!");
}

}  // namespace
}  // namespace engines::varnok
