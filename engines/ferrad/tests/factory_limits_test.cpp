// Sections at the dimension limits the design application ships with (qvsys.cfg lines 10 to 29,
// each "minimum x 10, maximum" in mm) pass every check of the section file: all the minima of a
// shape together and all its maxima together give a section. Sections drawn at random within
// those limits keep a plastic reserve of at least 1.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engines/ferrad/shapes.h"
#include "engines/ferrad/tests/ferrad_fixture.h"
#include "tests/support/dimension_limits.h"

namespace engines::ferrad::testing {
namespace {

struct Limit {
    double min_cm, max_cm;
};

// Limits 1 to 20 of the shipped configuration in cm (index 0 unused).
std::vector<Limit> shipped_limits() {
    std::vector<Limit> limits;
    for (const kastrel_test::Limit& l : kastrel_test::factory_limits())
        limits.push_back({l.min_mm / 10, l.max_mm / 10});
    return limits;
}

struct Shape {
    const char* name;
    int code;
    std::vector<int> limits;  // the limit of each line from 3 on (0 a line of 0, -1 an option of 1)
};

// Welded I and channel: h (3), bf (2), tf (1), tw (19), a second flange bf2, tf2 (2, 1); welded
// tee: h (7), bf (6), tf (4), tw (5); crosses of plates: h, b (9), t (8); rectangular tube: h,
// bf (11), t, r (10); box: h, b (13), t (12); cross of two welded I: h, b (16), bf, hf (15),
// thicknesses (14), the second web and flange on lines 17 and 18 after the stiffness options;
// round tube: D (18), t (17).
const Shape kShapes[] = {
    {"WeldedI", 21, {3, 2, 1, 19}},
    {"WeldedIUnequalFlanges", 22, {3, 2, 1, 19, 2, 1}},
    {"WeldedChannel", 36, {3, 2, 1, 19}},
    {"WeldedTee", 26, {7, 6, 4, 5}},
    {"CrossOfTwoPlates", 24, {9, 8}},
    {"CrossOfTwoPlateSizes", 32, {9, 8, 9, 8}},
    {"RectangularTube", 25, {11, 11, 10, 10}},
    {"WeldedBox", 27, {13, 13, 12, 13, 12}},
    {"CrossOfTwoWeldedI", 31, {16, 15, 14, 14, 16, 15, 0, 0, 0, 0, 0, 0, -1, -1, 14, 14}},
    {"RoundTube", 23, {18, 17}},
};

TEST(FactoryLimits, ShapesAtTheMinimaAndAtTheMaximaPassTheChecks) {
    const auto limits = shipped_limits();
    ASSERT_EQ(limits.size(), 21u);
    // The smallest and largest dimension any limit admits lie well inside 0.1 mm to 100 m.
    for (size_t k = 1; k <= 19; ++k) {
        EXPECT_GE(limits[k].min_cm, 0.1) << k;    // 1 mm
        EXPECT_LE(limits[k].max_cm, 500.0) << k;  // 5 m
    }
    for (const Shape& s : kShapes) {
        for (const bool maxima : {false, true}) {
            FerradFolder f;
            std::string web = "2\r\n" + std::to_string(s.code) + "\r\n";
            for (int k : s.limits) {
                std::ostringstream v;
                if (k <= 0) {
                    v << -k;
                } else {
                    v << (maxima ? limits[static_cast<size_t>(k)].max_cm
                                 : limits[static_cast<size_t>(k)].min_cm);
                }
                web += v.str() + "\r\n";
            }
            f.write("qvsys.web", web);
            f.run();
            EXPECT_EQ(f.status(), "0") << s.name << (maxima ? " at the maxima" : " at the minima") << "\n"
                                       << web;
        }
    }
}

// Welded I with equal and with unequal flanges, the welded tee and the welded channel: the dimension
// boxes the design application checks, with the limits (and the further checks) it applies.
struct RandomShape {
    const char* name;
    int code;
    int h, bf, tf, tw, bf2, tf2;  // limit numbers; 0 where the shape has no such dimension
};
const RandomShape kRandomShapes[] = {
    {"WeldedI", 21, 3, 2, 1, 19, 0, 0},
    {"WeldedIUnequalFlanges", 22, 3, 2, 1, 19, 2, 1},
    {"WeldedTee", 26, 7, 6, 4, 5, 0, 0},
    {"WeldedChannel", 36, 3, 2, 1, 19, 0, 0},
};

TEST(FactoryLimits, RandomSectionsWithinTheLimitsHaveAPlasticReserveOfAtLeastOne) {
    const auto limits = shipped_limits();
    ASSERT_EQ(limits.size(), 21u);
    support::TempFolder folder;
    std::mt19937 random(20070);
    for (const RandomShape& shape : kRandomShapes) {
        const auto draw = [&](int limit) {
            const Limit& l = limits[static_cast<size_t>(limit)];
            return std::uniform_real_distribution<double>(l.min_cm, l.max_cm)(random);
        };
        int computed = 0, second_flange_holds_half = 0;
        for (int n = 0; n < 2000; ++n) {
            SectionParameters p;
            p.kind = kBuiltUp;
            p.welded_code = shape.code;
            p.h = draw(shape.h);
            p.bf = draw(shape.bf);
            p.tf = draw(shape.tf);
            p.tw = draw(shape.tw);
            if (shape.code == 26 && (2 * p.tf > p.h || 2 * p.tw > p.bf)) continue;  // refused by the window
            if (shape.bf2) {
                // The window takes a second flange narrower than the first.
                p.bf2 = std::uniform_real_distribution<double>(limits[static_cast<size_t>(shape.bf2)].min_cm,
                                                               p.bf)(random);
                p.tf2 = draw(shape.tf2);
            }
            SectionRecord r = make_record(p);
            EngineRun run(folder.path(), Engine::Ferrad);
            compute_section(run, r);
            // The window compares neither h with the flange thicknesses nor a channel's flange
            // width with its web: Ferrad refuses a section that leaves no web (hx, hw for the
            // channel) and a channel whose flanges end inside the web (bf).
            const std::string& status = run.status().status;
            if (status == "26 NIEPOPRAWNY WYMIAR PRZEKROJU hx W FERRAD.EXE!" ||
                status == "26 NIEPOPRAWNY WYMIAR PRZEKROJU hw W FERRAD.EXE!" ||
                (shape.code == 36 && status == "26 NIEPOPRAWNY WYMIAR PRZEKROJU bf W FERRAD.EXE!"))
                continue;
            ASSERT_EQ(status, "0") << shape.name;
            const SectionProperties& s = r.state.properties;
            ASSERT_TRUE(s.alfapx && s.A) << shape.name;
            EXPECT_GE(*s.alfapx, 1.0) << shape.name << " h/bf/tf/tw/bf2/tf2 " << p.h << "/" << p.bf << "/"
                                      << p.tf << "/" << p.tw << "/" << p.bf2 << "/" << p.tf2;
            ++computed;
            if (shape.bf2 && p.bf2 * p.tf2 > *s.A / 2) ++second_flange_holds_half;
        }
        EXPECT_GT(computed, 1000) << shape.name;
        // The plastic neutral axis falls in the second flange for some unequal I sections.
        if (shape.bf2) {
            EXPECT_GT(second_flange_holds_half, 10);
        }
    }
}

}  // namespace
}  // namespace engines::ferrad::testing
