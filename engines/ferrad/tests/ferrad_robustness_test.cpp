// Ferrad on damaged input: valid qvsys.web fixtures and catalogue rows with lines cut off and
// numbers replaced by text, zero, negative and huge values, or flipped in sign, scaled by 1e100
// and 1e-100 or made subnormal. Every run must end normally with a status file, no result file
// may ever hold "inf" or "nan", and after status 0 no value may be negative where its quantity
// cannot be. A pipe or a file past the size limit in place of qvsys.web or a catalogue ends the
// run with its failure status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engines/ferrad/tests/ferrad_fixture.h"
#include "tests/support/damage.h"
#include "tests/support/result_values.h"

namespace engines::ferrad::testing {
namespace {

using Lines = std::vector<std::string>;

const std::vector<Lines> kValidWebs = {
    {"1", "1", "3", "2"},                                                                    // IPE 200
    {"1", "2", "1", "2"},                                                                    // UPN 200
    {"1", "4", "1", "1"},                                                                    // equal angle
    {"1", "4", "2", "1"},                                                                    // unequal angle
    {"3", "5", "1", "2", "0", "0", "0", "0", "0", "10", "1", "500", "0", "0", "2", "1"},     // two channels
    {"3", "9", "1", "0", "0", "0", "0", "0", "300", "300", "1", "500", "0", "0", "2", "1"},  // four angles
    {"3", "15", "1", "0", "0", "0", "0", "0", "100", "0", "1", "500", "0", "0", "2", "1"},   // unequal pair
    {"3", "3", "1", "3", "2", "0", "0", "0", "200", "0", "1", "500", "0", "0", "2", "1"},    // two I branches
    {"2", "21", "50", "25", "1.6", "1.0"},                                                   // welded I
    {"2", "22", "50", "30", "2", "1", "20", "1.5"},  // unequal flanges
    {"2", "26", "30", "20", "2", "1"},               // welded tee
    {"2", "16", "30", "10", "1.2", "0.8"},           // welded channel
    {"2", "3", "16.83", "0.5"},                      // round tube
    {"2", "25", "20", "10", "1", "1.5"},             // rectangular tube
    {"2", "4", "20", "1"},                           // cross of plates
    {"2", "32", "20", "1", "12", "0.8"},             // two plate sizes
    {"2", "11", "40", "20", "1.6", "1", "30", "15", "0", "0", "0", "0", "0", "0", "0", "2", "0.8",
     "1.2"},  // two I
    {"2", "30", "40", "20", "1.6", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0",
     "2"},                                                                              // welded I and tees
    {"2", "29", "3", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},  // rolled I and tees
    {"2", "27", "30", "28", "1", "30", "1"},                                            // plate box
    {"2", "8", "1", "2"},                                                               // two channels
    {"2", "13", "1", "2", "30", "14", "1"},                                             // channels inward
    {"2", "14", "1", "2", "10", "24.9", "1.2"},                                         // back to back
    {"2", "15", "3", "2", "20", "29.9", "1"},                                           // two I sections
    {"3", "1", "0", "1", "50", "25", "1.6", "1.0", "300", "0", "1", "500", "0", "0", "2",
     "1"},  // welded I branches
    {"3", "11", "3", "10", "0.5", "0", "0", "0", "300", "0", "1", "500", "0", "0", "2", "1"},  // three tubes
    {"3", "26", "23", "10", "0.5", "0", "0", "0", "300", "300", "1", "500", "0", "0", "2",
     "1"},  // four round tubes
    {"3", "28", "5", "10", "10", "0.5", "0.5", "0", "300", "300", "1", "500", "0", "0", "2",
     "1"},  // four square tubes
};

const std::vector<std::string> kReplacements = {
    "abc", "0", "-1", "-7.5", "1e30", "-1e300", "", "99999999999999999999", "1,5e400", "300", "2.5"};

std::string to_lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The checks that hold for every run, whatever its input.
void expect_sound_run(const FerradFolder& f, const std::string& what) {
    const auto kom = f.lines("qvsys.kom");
    ASSERT_EQ(kom.size(), 2u) << what;
    EXPECT_FALSE(kom[0].empty()) << what;
    for (const char* name : {"qvsys.par", "qvsys.POP", "qvsys.TOS", "qvsys.WRP"}) {
        const std::string bytes = to_lower(f.read(name));
        EXPECT_EQ(bytes.find("inf"), std::string::npos) << what << " " << name;
        EXPECT_EQ(bytes.find("nan"), std::string::npos) << what << " " << name;
    }
    if (kom[0] == "0") {
        const size_t lines = f.lines("qvsys.par").size();
        EXPECT_TRUE(lines == 30 || lines == 37) << what;
        const auto bad =
            kastrel_test::unphysical_result(f.path(), {"qvsys.par", "qvsys.POP", "qvsys.TOS", "qvsys.WRP"});
        EXPECT_FALSE(bad) << what << "\n" << bad.value_or("");
    }
}

// The replacements of one number token: the fixed ones and its scaled variants.
std::vector<std::string> replacements_of(const std::string& token) {
    std::vector<std::string> all = kReplacements;
    for (const auto& s : kastrel_test::scaled_variants(token)) all.push_back(s);
    return all;
}

std::string join(const Lines& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    return bytes;
}

TEST(FerradRobustness, DamagedWebFiles) {
    int runs = 0;
    for (size_t w = 0; w < kValidWebs.size(); ++w) {
        const Lines& valid = kValidWebs[w];
        std::vector<Lines> variants;
        for (size_t cut = 0; cut < valid.size(); ++cut)
            variants.emplace_back(valid.begin(), valid.begin() + cut);
        for (size_t line = 0; line < valid.size(); ++line) {
            for (const auto& replacement : replacements_of(valid[line])) {
                Lines v = valid;
                v[line] = replacement;
                variants.push_back(v);
            }
        }
        for (const Lines& v : variants) {
            FerradFolder f;
            f.write("qvsys.web", join(v));
            f.run();
            expect_sound_run(f, "web " + std::to_string(w) + ": " + join(v));
            ++runs;
        }
    }
    EXPECT_GT(runs, 300);
}

TEST(FerradRobustness, DamagedCatalogueRows) {
    struct Source {
        const char* file;
        Lines web;
        int numbers;
    };
    const Source sources[] = {
        {"DIPE.WAL", {"1", "1", "3", "2"}, 11},
        {"Cnor.WAL",
         {"3", "7", "1", "2", "0", "0", "0", "0", "0", "250", "1", "500", "0", "0", "2", "1"},
         13},
        {"KROW.WAL",
         {"3", "10", "1", "0", "0", "0", "0", "0", "300", "300", "1", "500", "0", "0", "2", "1"},
         7},
        {"KNRO.WAL", {"1", "4", "2", "1"}, 10}};
    for (const Source& s : sources) {
        FerradFolder original;
        const Lines rows = original.lines(s.file);
        const std::string& last = rows.back();
        for (int column = 0; column < s.numbers; ++column) {
            std::istringstream numbers(last);
            std::string value;
            for (int i = 0; i <= column; ++i) numbers >> value;
            for (const auto& replacement : replacements_of(value)) {
                // Replace the column-th blank-separated number of the last row.
                size_t pos = 0;
                std::string row = last;
                for (int i = 0; i <= column; ++i) {
                    const size_t start = row.find_first_not_of(' ', pos);
                    pos = row.find(' ', start);
                    if (i == column)
                        row =
                            row.substr(0, start) + (replacement.empty() ? "" : replacement) + row.substr(pos);
                }
                Lines damaged = rows;
                damaged.back() = row;
                FerradFolder f;
                f.write(s.file, join(damaged));
                f.write("qvsys.web", join(s.web));
                f.run();
                expect_sound_run(f, std::string(s.file) + ": " + row);
            }
        }
    }
}

TEST(FerradRobustness, PipeOrOversizeInputIsRefusedAtOnce) {
    // The run returns (a pipe without a writer must not block it) with the failure naming the file.
    struct Case {
        const char* file;
        bool pipe;
        const char* status;
    };
    const Case cases[] = {
        {"qvsys.web", true, "12 NIE OTWIERA SIE PLIK DANYCH qvsys.WEB!"},
        {"qvsys.web", false, "27 ZA DUZY PLIK DANYCH qvsys.WEB: 4194305 BAJTOW (NAJWIECEJ 4194304)!"},
        {"DIPE.WAL", true, "12 NIE OTWIERA SIE PLIK DANYCH DIPE.WAL!"},
        {"DIPE.WAL", false, "27 ZA DUZY PLIK DANYCH DIPE.WAL: 4194305 BAJTOW (NAJWIECEJ 4194304)!"},
    };
    for (const Case& c : cases) {
        FerradFolder f;
        f.write_web({"1", "1", "3", "2"});
        const auto path = support::resolve(f.path(), c.file);
        if (c.pipe) {
            kastrel_test::put_fifo(path);
        } else {
            kastrel_test::put_oversize(path, f.read(c.file));
        }
        f.run();
        EXPECT_EQ(f.status(), c.status);
        EXPECT_FALSE(f.exists("qvsys.par")) << c.status;
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace engines::ferrad::testing
