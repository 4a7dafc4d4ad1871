// Sendal, Zelmor, Tessin and Bolvan on damaged input: valid fixture folders whose input files
// are cut short and whose numbers are replaced by text, zero, negative and huge values, flipped in
// sign, scaled by 1e100 and 1e-100 or made subnormal. Every run must end normally with a status
// file of two lines, no result file may hold "inf" or "nan", and after status 0 no value written
// may be negative where its quantity cannot be. A pipe or a file past the size limit in place of
// each input ends the run with its failure status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engines/bolvan/bolvan.h"
#include "engines/sendal/sendal.h"
#include "engines/tessin/tessin.h"
#include "engines/zelmor/zelmor.h"
#include "support/file_names.h"
#include "tests/support/damage.h"
#include "tests/support/program_folder.h"
#include "tests/support/result_values.h"

namespace kastrel_test {
namespace {

const Lines kReplacements = {"abc", "0", "-1", "-1e300", "", "99999999999999999999", "1,5e400"};

struct EngineCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> run;
    std::string fixture;  // folder of valid inputs
    Lines inputs;         // the files to damage
    Lines results;        // the files the engine writes
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The first blank-separated token of a line replaced, the rest (a label) kept.
std::string replace_first_token(const std::string& line, const std::string& replacement) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) return replacement;
    const size_t end = line.find(' ', start);
    return line.substr(0, start) + replacement + (end == std::string::npos ? "" : line.substr(end));
}

// The damaged variants of one file: cut after each line, and each line's first number replaced.
std::vector<Lines> variants(const Lines& valid) {
    std::vector<Lines> out;
    for (size_t cut = 0; cut < valid.size(); ++cut) out.emplace_back(valid.begin(), valid.begin() + cut);
    for (size_t line = 0; line < valid.size(); ++line) {
        Lines replacements = kReplacements;
        std::istringstream first(valid[line]);
        std::string token;
        first >> token;
        for (const auto& s : scaled_variants(token)) replacements.push_back(s);
        for (const auto& r : replacements) {
            Lines v = valid;
            v[line] = replace_first_token(v[line], r);
            out.push_back(v);
        }
    }
    return out;
}

void expect_sound_run(const ProgramFolder& f, const EngineCase& e, const std::string& what) {
    const Lines kom = f.lines("qvsys.kom");
    ASSERT_EQ(kom.size(), 2u) << e.name << " " << what;
    EXPECT_FALSE(kom[0].empty()) << e.name << " " << what;
    for (const auto& name : e.results) {
        const std::string bytes = lower(f.read(name));
        EXPECT_EQ(bytes.find("inf"), std::string::npos) << e.name << " " << what << " " << name;
        EXPECT_EQ(bytes.find("nan"), std::string::npos) << e.name << " " << what << " " << name;
    }
    if (kom[0].starts_with("0")) {
        const auto bad = unphysical_result(f.path(), e.results);
        EXPECT_FALSE(bad) << e.name << " " << what << "\n" << bad.value_or("");
    }
}

// A pipe and then a file past the size limit in place of each input: the run returns with the
// open failure, or the size failure, naming the file.
void expect_unreadable_inputs_refused(const EngineCase& e,
                                      const std::function<void(const ProgramFolder&)>& extra) {
    for (const auto& input : e.inputs) {
        for (const bool pipe : {true, false}) {
            const ProgramFolder f(e.fixture);
            if (extra) extra(f);
            const auto path = support::resolve(f.path(), input);
            if (pipe) {
                put_fifo(path);
            } else {
                put_oversize(path, f.read(input));
            }
            e.run(f.path());
            const std::string expected = pipe ? "12 NIE OTWIERA SIE PLIK DANYCH " + input + "!"
                                              : "27 ZA DUZY PLIK DANYCH " + input + ": ";
            EXPECT_TRUE(support::iequals(f.status().substr(0, expected.size()), expected))
                << e.name << " " << input << ": " << f.status();
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    }
}

// Runs the engine on every damaged variant of each of `inputs` (all of the case's inputs when
// empty), in one folder laid out from the fixture and `extra`; before each run the status file,
// the result files and the damaged file are put back as they were.
int damage_and_run(const EngineCase& e, const std::function<void(const ProgramFolder&)>& extra = {},
                   const Lines& inputs = {}) {
    const ProgramFolder f(e.fixture);
    if (extra) extra(f);
    const auto restore = [&](const std::string& name, const std::string& bytes) {
        if (f.read(name) != bytes) f.write(name, bytes);
    };
    Lines touched = e.results;
    touched.push_back("qvsys.kom");
    std::map<std::string, std::string> valid;
    for (const auto& name : e.inputs) valid[name] = f.read(name);
    for (const auto& name : touched) valid[name] = f.read(name);
    int runs = 0;
    for (const auto& input : inputs.empty() ? e.inputs : inputs) {
        for (const Lines& v : variants(f.lines(input))) {
            for (const auto& name : touched) restore(name, valid[name]);
            f.write_lines(input, v);
            e.run(f.path());
            expect_sound_run(f, e, input + ":\n" + join_lines(v));
            ++runs;
        }
        restore(input, valid[input]);
    }
    return runs;
}

const std::string kEngines = std::string(SOURCE_ROOT) + "/engines";

TEST(EngineRobustness, Sendal) {
    const EngineCase e{"Sendal",
                       [](const auto& p) { engines::sendal::run(p); },
                       kEngines + "/sendal/tests/data/ipe200_column",
                       {"qvsys.siw", "qvsys.STM", "qvsys.web", "qvsys.par", "qvsys.POP", "qvsys.sta",
                        "qvsys.npr", "qvsys.slu"},
                       {"qvsys.slu"}};
    EXPECT_GT(damage_and_run(e), 300);
    expect_unreadable_inputs_refused(e, {});
    // The same with a frame column about x, whose beams are read too.
    const int frame_runs = damage_and_run(e,
                                          [](const ProgramFolder& f) {
                                              f.replace_line("qvsys.slu", 1, "1");
                                              f.replace_line("qvsys.slu", 2, "0");
                                              f.replace_line("qvsys.slu", 3, "2");
                                              f.replace_line("qvsys.slu", 4, "6000   1943   2");
                                              f.replace_line("qvsys.slu", 5, "4000   1943   1");
                                              f.replace_line("qvsys.slu", 6, "1");
                                              f.replace_line("qvsys.slu", 7, "5000   3000   2");
                                          },
                                          {"qvsys.slu"});
    EXPECT_GT(frame_runs, 200);
}

TEST(EngineRobustness, Zelmor) {
    const EngineCase e{"Zelmor",
                       [](const auto& p) { engines::zelmor::run(p); },
                       kEngines + "/zelmor/tests/data/ipe300_beam",
                       {"qvsys.POP", "qvsys.sta", "qvsys.siw", "qvsys.STM", "qvsys.web", "qvsys.par",
                        "qvsys.bel", "qvsys.npr", "qvsys.int", "qvsys.slu"},
                       {"qvsys.bel", "qvsys.int"}};
    EXPECT_GT(damage_and_run(e), 300);
    // In compression as well, with the NR the resistance engine and the factors the buckling
    // engine then write, so that the buckling factors of qvsys.slu are read.
    const auto compressed = [](const ProgramFolder& f) {
        f.replace_line("qvsys.siw", 1, "-200");
        f.replace_line("qvsys.npr", 2, "800.000     NR");
        f.replace_line("qvsys.slu", 20, "0.900   0.500   1.000  fix  fiy  fif");
        f.replace_line("qvsys.slu", 21, "0.500   1.200  lambda_x_kreska lambda_y_kreska");
    };
    expect_unreadable_inputs_refused(e, compressed);
    EXPECT_GT(damage_and_run(e, compressed, {"qvsys.siw", "qvsys.npr", "qvsys.slu", "qvsys.int"}), 300);
}

TEST(EngineRobustness, Tessin) {
    const EngineCase e{
        "Tessin",
        [](const auto& p) { engines::tessin::run(p); },
        kEngines + "/tessin/tests/data/ipe200_holes",
        {"qvsys.POP", "qvsys.TOS", "qvsys.siw", "qvsys.web", "qvsys.par", "qvsys.sta", "qvsys.pos"},
        {"qvsys.pos"}};
    EXPECT_GT(damage_and_run(e), 300);
    expect_unreadable_inputs_refused(e, [](const ProgramFolder& f) { f.replace_line("qvsys.siw", 2, "30"); });
    // Bending and shear (the general case) and the eccentric connection.
    EXPECT_GT(damage_and_run(e, [](const ProgramFolder& f) { f.replace_line("qvsys.siw", 2, "30"); },
                             {"qvsys.siw", "qvsys.TOS", "qvsys.par", "qvsys.pos"}),
              300);
    EXPECT_GT(damage_and_run(e,
                             [](const ProgramFolder& f) {
                                 f.replace_line("qvsys.pos", 1, "1");
                                 f.replace_line("qvsys.pos", 3, "2");
                             },
                             {"qvsys.web", "qvsys.TOS", "qvsys.pos"}),
              200);
}

TEST(EngineRobustness, Bolvan) {
    const EngineCase e{"Bolvan",
                       [](const auto& p) { engines::bolvan::run(p); },
                       kEngines + "/bolvan/tests/data/catalogues",
                       {"qvsys.reb"},
                       {"qvsys.ryg"}};
    const std::vector<Lines> girders = {
        {"1", "1", "1", "3", "2"},                            // rolled IPE 200
        {"1", "2", "23", "16.83", "0.5"},                     // round tube
        {"1", "2", "22", "30", "15", "1", "0.8", "10", "2"},  // welded I with unequal flanges
        {"1", "2", "25", "20", "10", "0.5", "0.5"},           // rectangular tube
        {"1", "3", "2", "0", "21", "30", "15", "1", "0.8"},   // welded I branch
        {"1", "3", "11", "23", "16.83", "0.5"},               // tube branch
    };
    int runs = 0;
    for (const Lines& reb : girders) {
        const auto girder = [&](const ProgramFolder& f) {
            f.write_lines("qvsys.kom", {"0", "0"});
            f.write_lines("qvsys.reb", reb);
        };
        runs += damage_and_run(e, girder);
        expect_unreadable_inputs_refused(e, girder);
    }
    EXPECT_GT(runs, 300);
}

}  // namespace
}  // namespace kastrel_test
