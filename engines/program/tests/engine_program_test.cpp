// The engines' one program picks the engine by the name it was started under.
#include "engines/program/engine_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/tests/temp_folder.h"

namespace {

using engines::program::engine_for;

TEST(EngineProgram, EveryEngineHasItsOwnName) {
    std::set<std::string> names;
    std::set<void (*)(const std::filesystem::path&)> runs;
    for (const auto& engine : engines::program::named_engines()) {
        names.insert(std::string(engine.name));
        runs.insert(engine.run);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Ferrad", "Bolvan", "Tessin", "Quorat", "Lumbra", "Varnok",
                                            "Zelmor", "Pirvex", "Sendal", "Morgat"}));
    EXPECT_EQ(runs.size(), 10u);  // no two names run the same engine
}

TEST(EngineProgram, TheNameIsTheLastPartOfThePathWithoutRegardToCase) {
    struct Case {
        const char* invoked;
        const char* engine;  // nullptr: none
    } cases[] = {
        {"/opt/Kastrel2007/Zelmor", "Zelmor"},
        {"Ferrad", "Ferrad"},
        {"./MORGAT", "Morgat"},
        {"/a/b/bolvan", "Bolvan"},
        {"", nullptr},
        {"/opt/Kastrel2007/", nullptr},
        {"KastrelEngines", nullptr},
        {"Ferrad.exe", nullptr},
        {"/opt/Zelmor/Ferra", nullptr},
        {"Zelmor/", nullptr},
    };
    for (const Case& c : cases) {
        const auto* engine = engine_for(c.invoked);
        if (!c.engine) {
            EXPECT_EQ(engine, nullptr) << c.invoked;
        } else {
            ASSERT_NE(engine, nullptr) << c.invoked;
            EXPECT_EQ(engine->name, c.engine) << c.invoked;
        }
    }
}

// Started under a name that is no engine's, the program says so and writes nothing: above all no
// status file, which the application would take for a run.
TEST(EngineProgram, AnUnknownNameTouchesNoFile) {
    support::TempFolder folder;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const int status = engines::program::run_as("/opt/Kastrel2007/KastrelEngines");
    std::filesystem::current_path(before);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
