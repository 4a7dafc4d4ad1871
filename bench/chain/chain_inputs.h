#pragma once
// The member check the chain benchmark times: an IPE 200 column, St3S, in compression (N = -300 kN)
// and bending (Mx = 20 kNm) over 3 m, with lateral-torsional buckling; for Tessin a 22 mm hole in
// each flange outstand and for Bolvan an IPE 200 girder. Written into a program folder as the
// design application writes them.
#include <filesystem>

#include "exchange/file_names.h"
#include "support/file_names.h"
#include "tests/support/app_files.h"

inline void write_chain_inputs(const kastrel_test::ProgramFolder& folder) {
    namespace fs = std::filesystem;
    using namespace kastrel_test;
    write_ipe200_column_check(folder);
    folder.write_lines("qvsys.pos",
                       pos_holes({{1, 22, 0, 0}, {1, 22, 0, 0}, {0, 0, 0, 0}, {1, 22, 0, 0}, {1, 22, 0, 0}}));
    folder.write_lines("qvsys.reb", {"1", "1   LWSKw1", "1   LWSKw2", "3   LWSKw3", "7   LWSKw4"});
    // The fixtures write some inputs in another case than the one spelling the application and the
    // engines share; renamed to it, so that no lookup reads the folder, as in a real check.
    for (const exchange::FileName& file :
         {exchange::kSectionFile, exchange::kForcesFile, exchange::kSteelFile, exchange::kRibsFile,
          exchange::kGirderFile, exchange::kStatusFile, exchange::kStabilityFile, exchange::kNetSectionFile,
          exchange::kBucklingFile, exchange::kLateralBucklingFile, exchange::kInteractionFile}) {
        const auto found = support::resolve(folder.path(), file.disk);
        if (found.filename() != file.disk) fs::rename(found, folder.path() / file.disk);
    }
}
