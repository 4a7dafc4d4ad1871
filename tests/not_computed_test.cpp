// An engine refuses a section value the section engine did not compute exactly where its
// computation takes that value, never where it passes it over: the chain of a real multi-branch
// member runs first, then one line of qvsys.par is given the marker of a value not computed and the
// buckling or the interaction engine runs again on the chain's files. Two angles crosswise, whose
// Iy, Wx and Wy of the member the section engine never computes, run the whole chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/section_property_files.h"
#include "tests/support/app_files.h"
#include "tests/support/inprocess_engines.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {
namespace {

using namespace exchange::par_line;

const std::string kNotComputed = "10000000000000000000000000.000";

// Two UPN 200 back to back 100 mm apart (arrangement 5), two IPE 300 400 mm apart (3) and two
// L 100 x 100 x 10 crosswise (12), each battened every 800 mm.
const Lines kTwoChannels = web_two_channels(5, 1, 9, 100, 4, 800, 0, 1);
const Lines kTwoIBranches{"3 WSKw1", "3 WSKw2", "1", "3",   "11", "0", "0", "0",
                          "400",     "0",       "4", "800", "0",  "0", "1", "1"};
const Lines kCrosswiseAngles = web_two_channels(12, 1, 19, 0, 4, 800, 0, 1);

// A folder of the shipped catalogues where a member check of `web` under N and Mx [kN, kNm] has
// run, 3 m about both axes, to the end of the resistance engine.
class CheckedMember : public ProgramFolder {
public:
    CheckedMember(const Lines& web, double N, double Mx) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
        write_lines("qvsys.web", web);
        Forces f;
        f.N = N;
        f.Mx = Mx;
        write_member_check(*this, f, 3000, 3000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 3000;
        ltb.M2_kNm = Mx;
        write_lines("qvsys.bel", bel_file(ltb));
        write_lines("qvsys.int", int_file(4, Mx, Mx, 0, 0, 0));
        for (const InProcessEngine* e :
             {&kFerradRun, &kLumbraRun, &kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun}) {
            e->run(path());
            EXPECT_EQ(status(), "0") << e->name << "\n" << join_lines(web);
        }
    }

    // Runs `engine` with line `line` of qvsys.par (0: none) holding the marker.
    std::string rerun(const InProcessEngine& engine, int line) const {
        if (line > 0) replace_line("qvsys.par", static_cast<size_t>(line), kNotComputed + "        marker");
        write_lines("qvsys.kom", {"0", "0"});
        engine.run(path());
        return status();
    }
};

std::string missing(const char* quantity, const InProcessEngine& engine) {
    return "29 BRAK WYNIKU " + std::string(quantity) + " W PLIKU qvsys.PAR W " + engine.exe() +
           " - NAJPIERW URUCHOM FERRAD.EXE!";
}

struct Case {
    const char* name;
    const Lines* web;
    double N, Mx;
    const InProcessEngine* engine;
    int line;             // of qvsys.par, 0: as the section engine wrote it
    const char* refused;  // the quantity the engine names; nullptr: it computes, status "0"
};

const Case kCases[] = {
    // Buckling: the member's area and second moments, the branch's area and its second moment about
    // the axis it buckles about between battens (its own x for channels, y for I branches).
    {"ChannelsIyOfTheMember", &kTwoChannels, -300, 0, &kSendalRun, kIyWielog, "Iy wielog"},
    {"ChannelsIxOfTheMember", &kTwoChannels, -300, 0, &kSendalRun, kIxWielog, "Ix wielog"},
    {"ChannelsAreaOfTheMember", &kTwoChannels, -300, 0, &kSendalRun, kAWielog, "A wielog"},
    {"ChannelsIxOfTheBranch", &kTwoChannels, -300, 0, &kSendalRun, kIx, "Ix"},
    {"ChannelsIyOfTheBranch", &kTwoChannels, -300, 0, &kSendalRun, kIy, nullptr},
    {"IBranchesIyOfTheBranch", &kTwoIBranches, -300, 0, &kSendalRun, kIy, "Iy"},
    {"IBranchesIxOfTheBranch", &kTwoIBranches, -300, 0, &kSendalRun, kIx, nullptr},
    // Two angles crosswise buckle about their one axis: no value of the branch is taken.
    {"CrosswiseAsComputed", &kCrosswiseAngles, -300, 0, &kSendalRun, 0, nullptr},
    {"CrosswiseIxOfTheBranch", &kCrosswiseAngles, -300, 0, &kSendalRun, kIx, nullptr},
    {"CrosswiseIyOfTheBranch", &kCrosswiseAngles, -300, 0, &kSendalRun, kIy, nullptr},
    {"CrosswiseIxOfTheMember", &kCrosswiseAngles, -300, 0, &kSendalRun, kIxWielog, "Ix wielog"},
    // Interaction: the member's second moments choose the axis of lateral-torsional buckling under
    // a moment only.
    {"ChannelsIyUnderMx", &kTwoChannels, -300, 20, &kZelmorRun, kIyWielog, "Iy wielog"},
    {"ChannelsIyWithoutMoment", &kTwoChannels, -300, 0, &kZelmorRun, kIyWielog, nullptr},
    {"CrosswiseInCompression", &kCrosswiseAngles, -300, 0, &kZelmorRun, 0, nullptr},
    {"CrosswiseInTension", &kCrosswiseAngles, 300, 0, &kZelmorRun, 0, nullptr},
};

TEST(NotComputed, RefusedWhereTheComputationTakesIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CheckedMember m(*c.web, c.N, c.Mx);
        // Zelmor of a member in compression takes the buckling factors.
        if (c.engine == &kZelmorRun && c.N < 0 && m.rerun(kSendalRun, 0) != "0") {
            ADD_FAILURE() << "the buckling engine did not compute: " << m.status();
            continue;
        }
        const std::string expected = c.refused ? missing(c.refused, *c.engine) : "0";
        EXPECT_EQ(m.rerun(*c.engine, c.line), expected);
    }
}

}  // namespace
}  // namespace kastrel_test
