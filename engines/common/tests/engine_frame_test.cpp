// The run shared by every engine, exercised through a small stand-in engine.
#include "engines/common/engine_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "exchange/forces_file.h"
#include "support/file_names.h"
#include "support/tests/file_bytes.h"
#include "support/tests/temp_folder.h"

namespace engines {
namespace {

// The file's bytes, its name compared without regard to case as the programs do.
std::string read_bytes(const std::filesystem::path& p) {
    // The path is resolved within its own folder, so a file the engine wrote as qvsys.KOM is found
    // when the test asks for qvsys.kom.
    std::ifstream in(support::resolve(p.parent_path(), p.filename().string()), std::ios::binary);
    // The file is opened in binary mode and read whole, so the expected texts must match byte for
    // byte, including every \r\n.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using support::write_bytes;

// Stand-in engine: reads N from qvsys.SIW and writes it doubled to qvsys.OUT.
void doubling_engine(EngineRun& run) {
    // This result is falsy when the input cannot be read; the frame has then already set the
    // status, so the engine simply returns.
    auto siw = read_input(run, exchange::kForcesFile, exchange::Used{}, exchange::read_forces_file);
    if (!siw) return;
    const double n = siw.real(siw->N_kN);
    // A value that fails to parse sets the run's status rather than throwing, so this check keeps
    // a bad number from being written as a result.
    if (!run.ok()) return;
    exchange::TextWriter text;
    // The value is written with three decimals followed by its label, so n = 2 gives "4.000
    // 2N\r\n".
    text.value_line(2 * n, "  2N");
    const ResultFile out("qvsys.OUT", text);
    run.write_results({&out});
}

// Each engine listed here needs qvsys.KOM before it runs, unlike Ferrad, which starts the chain.
constexpr Engine kLaterEngines[] = {Engine::Bolvan, Engine::Tessin, Engine::Quorat,
                                    Engine::Lumbra, Engine::Varnok, Engine::Zelmor,
                                    Engine::Pirvex, Engine::Sendal, Engine::Morgat};

TEST(EngineFrame, MissingStatusFileStopsEveryLaterEngine) {
    for (Engine engine : kLaterEngines) {
        // Each engine gets a new folder, so a status file written by the previous engine cannot
        // satisfy the next one.
        support::TempFolder folder;
        write_bytes(folder.path() / "qvsys.siw", "1.5\r\n");
        bool worked = false;
        run_engine(folder.path(), engine, [&](EngineRun&) { worked = true; });
        EXPECT_FALSE(worked) << engine_name(engine);
        EXPECT_EQ(read_bytes(folder.path() / "qvsys.KOM"),
                  "12 NIE OTWIERA SIE PLIK DANYCH qvsys.KOM!\r\n\r\n")
            << engine_name(engine);
    }
}

// The first line "0 BRAK SIL WEWNETRZNYCH" is not a bare 0, so Pirvex does not compute, creates no
// qvsys.OUT and leaves both lines of the status file untouched.
TEST(EngineFrame, SuccessWithRemarkIsPassedOnUnchanged) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "0 BRAK SIL WEWNETRZNYCH\r\nkomunikat\r\n");
    write_bytes(folder.path() / "qvsys.siw", "1.5\r\n");
    run_engine(folder.path(), Engine::Pirvex, doubling_engine);
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "0 BRAK SIL WEWNETRZNYCH\r\nkomunikat\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "qvsys.OUT"));
}

// A bare 0 lets the engine run. The input is found under the name QVSYS.siw, its decimal comma is
// read, and the trailing N is ignored: -1,25 doubles to -2.500.
TEST(EngineFrame, ComputesWhenStatusIsZeroAndKeepsMessageLine) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "0\r\nz poprzedniego\r\n");
    write_bytes(folder.path() / "QVSYS.siw", "-1,25  N\r\n");
    run_engine(folder.path(), Engine::Lumbra, doubling_engine);
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "0\r\nz poprzedniego\r\n");
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.OUT"), "-2.500  2N\r\n");
}

// Ferrad ignores the earlier code 13 and rewrites the file as 0 with a message line of 0.
TEST(EngineFrame, FerradReadsNoStatusFileAndStartsTheMessage) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "13 earlier failure\r\nx\r\n");
    write_bytes(folder.path() / "qvsys.siw", "2\r\n");
    run_engine(folder.path(), Engine::Ferrad, doubling_engine);
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "0\r\n0\r\n");
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.OUT"), "4.000  2N\r\n");
}

// The failure names the input with the extension the engine asks for (SIW), keeps the empty
// message line, and leaves no result file.
TEST(EngineFrame, MissingInputNamesItAndWritesNoResult) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "0\r\n\r\n");
    run_engine(folder.path(), Engine::Quorat, doubling_engine);
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "12 NIE OTWIERA SIE PLIK DANYCH qvsys.SIW!\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "qvsys.OUT"));
}

TEST(EngineFrame, UnwritableResultLeavesAFailureNamingIt) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "0\r\n\r\n");
    write_bytes(folder.path() / "qvsys.siw", "2\r\n");
    // A directory occupies the result's name, so writing it fails and the run ends with code 18.
    std::filesystem::create_directory(folder.path() / "qvsys.OUT");  // a file cannot replace it
    run_engine(folder.path(), Engine::Morgat, doubling_engine);
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "18 NIE ZAPISUJE SIE PLIK WYNIKOW qvsys.OUT!\r\n\r\n");
}

TEST(EngineFrame, NonFiniteResultIsNotWrittenAndNamed) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.OUT", "earlier\r\n");
    run_engine(folder.path(), Engine::Ferrad, [](EngineRun& run) {
        const double zero = 0.0;
        exchange::TextWriter text;
        // Dividing by a zero variable gives infinity, which the frame refuses before writing
        // anything.
        text.value_line(1.0 / zero, "        Wx");
        const ResultFile out("qvsys.OUT", text);
        run.write_results({&out});
    });
    // The label is trimmed to Wx in the text, and the earlier qvsys.OUT survives because no file
    // is written once any value is non-finite.
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "20 NIEOKRESLONA WARTOSC Wx W FERRAD.EXE!\r\n0\r\n");
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.OUT"), "earlier\r\n");
}

TEST(EngineFrame, ExceptionBecomesAFailureStatus) {
    support::TempFolder folder;
    write_bytes(folder.path() / "qvsys.kom", "0\r\nm\r\n");
    // The exception does not leave run_engine; it becomes code 99 naming SENDAL.EXE, and message
    // line m is kept.
    run_engine(folder.path(), Engine::Sendal, [](EngineRun&) { throw std::runtime_error("x"); });
    EXPECT_EQ(read_bytes(folder.path() / "qvsys.kom"), "99 BLAD WEWNETRZNY W SENDAL.EXE!\r\nm\r\n");
}

// A status file that cannot be written must not stop run_engine from returning; the directory
// stays in place.
TEST(EngineFrame, UnwritableStatusFileStillEnds) {
    support::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "qvsys.kom");
    run_engine(folder.path(), Engine::Ferrad, [](EngineRun&) {});
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "qvsys.kom"));
}

}  // namespace
}  // namespace engines
