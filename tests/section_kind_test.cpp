// Every engine that takes the section kind of qvsys.web, and with it the welded code or the
// multi-branch arrangement, refuses one that the section computation does not know: taken as it
// stood, it changed the rules an engine computes by (a welded code of no shape, an arrangement of
// no member). The chain of a real member runs first; then qvsys.web names an unknown value and
// each engine that reads it runs again on the chain's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/app_files.h"
#include "tests/support/inprocess_engines.h"
#include "tests/support/program_folder.h"

namespace kastrel_test {
namespace {

// A folder of the shipped catalogues where a member check has run to its end.
class MemberOfEveryEngine : public ProgramFolder {
public:
    explicit MemberOfEveryEngine(const Lines& web) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(SOURCE_ROOT) + "/data/catalogues"))
            std::filesystem::copy_file(entry.path(), path() / entry.path().filename());
        write_lines("qvsys.web", web);
        Forces f;
        f.N = -100;
        f.Mx = 5;
        write_member_check(*this, f, 3000, 3000);
        LtbData ltb;
        ltb.lo_mm = ltb.l1_mm = 3000;
        ltb.M2_kNm = 5;
        write_lines("qvsys.bel", bel_file(ltb));
        write_lines("qvsys.int", int_file(4, 5, 5, 0, 0, 0));
        write_lines("qvsys.pos", pos_holes({{0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}}));
        kFerradRun.run(path());
        for (const InProcessEngine* e :
             {&kLumbraRun, &kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun}) {
            e->run(path());
            EXPECT_EQ(status(), "0") << e->name << "\n" << join_lines(web);
        }
    }

    // Runs `engine` again with line `line` of qvsys.web replaced.
    std::string rerun(const InProcessEngine& engine, size_t line, const std::string& text) const {
        replace_line("qvsys.web", line, text);
        write_lines("qvsys.kom", {"0", "0"});
        engine.run(path());
        return status();
    }
};

// IPE 200 (record 7 of DIPE.WAL), the welded I 300 / 150 / 12 / 8 mm and two UPN 200 battened
// at 800 mm, 100 mm apart.
const Lines kRolled{"1 WSKw1", "1 WSKw2", "3", "7", "0", "0", "0", "0",
                    "0",       "0",       "0", "0", "0", "0", "1", "1"};
const Lines kWelded{"2 WSKw1", "21 WSKw2", "30", "15", "1.2", "0.8", "0", "0",
                    "0",       "0",        "0",  "0",  "0",   "0",   "1", "1"};
const Lines kRoundTube{"2 WSKw1", "23 WSKw2", "10", "0.4", "0", "0", "0", "0",
                       "0",       "0",        "0",  "0",   "0", "0", "1", "1"};
const Lines kBattenedChannels = web_two_channels(5, 1, 9, 100, 4, 800, 0, 1);

struct UnknownCase {
    const char* name;
    const Lines* web;
    size_t line;
    const char* value;
    std::vector<const InProcessEngine*> engines;
    const char* text;  // the status before the engine's name
};

const UnknownCase kUnknownCases[] = {
    {"Kind",
     &kRolled,
     1,
     "9 WSKw1",
     {&kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun, &kTessinRun},
     "22 NIEZNANY RODZAJ PRZEKROJU 9 W "},
    // The round tube's dimensions are read where its kind is.
    {"KindOfATube", &kRoundTube, 1, "7 WSKw1", {&kLumbraRun}, "22 NIEZNANY RODZAJ PRZEKROJU 7 W "},
    {"WeldedCode",
     &kWelded,
     2,
     "17 WSKw2",
     {&kPirvexRun, &kSendalRun, &kTessinRun},
     "22 NIEZNANY KOD PRZEKROJU 17 W "},
    {"Arrangement",
     &kBattenedChannels,
     2,
     "30 WSKw2",
     {&kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun},
     "22 NIEZNANY UKLAD PRZEKROJU WIELOGALEZIOWEGO 30 W "},
    // Taken as written, never in eight bits: 258 is not a rolled section's 2, -1 not 255, 277 not
    // the welded I's 21, 261 not the two channels' 5.
    {"KindAsWritten",
     &kRolled,
     1,
     "258 WSKw1",
     {&kFerradRun, &kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun, &kTessinRun},
     "22 NIEZNANY RODZAJ PRZEKROJU 258 W "},
    {"NegativeKind",
     &kRolled,
     1,
     "-1 WSKw1",
     {&kFerradRun, &kQuoratRun, &kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun, &kTessinRun},
     "22 NIEZNANY RODZAJ PRZEKROJU -1 W "},
    {"KindOfATubeAsWritten",
     &kRoundTube,
     1,
     "258 WSKw1",
     {&kLumbraRun},
     "22 NIEZNANY RODZAJ PRZEKROJU 258 W "},
    {"WeldedCodeAsWritten",
     &kWelded,
     2,
     "277 WSKw2",
     {&kFerradRun, &kPirvexRun, &kSendalRun, &kTessinRun},
     "22 NIEZNANY KOD PRZEKROJU 277 W "},
    {"ArrangementAsWritten",
     &kBattenedChannels,
     2,
     "261 WSKw2",
     {&kFerradRun, &kMorgatRun, &kVarnokRun, &kPirvexRun, &kSendalRun, &kZelmorRun},
     "22 NIEZNANY UKLAD PRZEKROJU WIELOGALEZIOWEGO 261 W "},
};

TEST(SectionKind, EveryEngineRefusesOneItDoesNotKnow) {
    for (const UnknownCase& c : kUnknownCases) {
        for (const InProcessEngine* engine : c.engines) {
            const MemberOfEveryEngine m(*c.web);
            EXPECT_EQ(m.rerun(*engine, c.line, c.value), std::string(c.text) + engine->exe() + "!") << c.name;
        }
    }
}

}  // namespace
}  // namespace kastrel_test
