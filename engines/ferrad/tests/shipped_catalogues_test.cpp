// Ferrad over the catalogues the program folder ships: every row of every family must give a
// section with a plastic reserve of at least 1, and IPE 200 must agree with the published table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/common/catalogue.h"
#include "engines/ferrad/tests/ferrad_fixture.h"

namespace engines::ferrad::testing {
namespace {

const std::filesystem::path kShipped = std::string(SOURCE_ROOT) + "/data/catalogues";

TEST(ShippedCatalogues, Ipe200AgreesWithThePublishedTable) {
    if (!std::filesystem::exists(kShipped / "DIPE.WAL")) GTEST_SKIP() << "no shipped catalogues";
    FerradFolder f;
    std::filesystem::copy_file(kShipped / "DIPE.WAL", f.path() / "DIPE.WAL",
                               std::filesystem::copy_options::overwrite_existing);
    f.write_web({"1", "1", "3", "7"});  // the seventh IPE row
    f.run();
    ASSERT_EQ(f.status(), "0");
    const auto par = f.lines("qvsys.par");
    EXPECT_EQ(par[0], "IPE200");
    // Published Wx = 194.3 cm3, Wy = 28.47 cm3 (EN 10365 tables); within half a percent.
    EXPECT_NEAR(std::stod(par[7]), 194.3, 0.005 * 194.3);
    EXPECT_NEAR(std::stod(par[12]), 28.47, 0.005 * 28.47);
}

TEST(ShippedCatalogues, EveryRowOfEveryFamilyGivesASection) {
    if (!std::filesystem::exists(kShipped / "DIPE.WAL")) GTEST_SKIP() << "no shipped catalogues";
    FerradFolder f;
    for (const auto& entry : std::filesystem::directory_iterator(kShipped))
        std::filesystem::copy_file(entry.path(), f.path() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    for (int group = 1; group <= 4; ++group) {
        for (int family = 1; family <= 9; ++family) {
            const CatalogueFamily* fam = find_catalogue_family(group, family);
            if (!fam) continue;
            // Shipped under the spelling the engines open first, so that no lookup reads the folder.
            const auto rows = f.path() / fam->disk_name();
            if (!std::filesystem::exists(rows)) {
                ADD_FAILURE() << fam->disk_name() << " is not shipped under that name";
                continue;
            }
            const int count = static_cast<int>(f.lines(rows.filename().string()).size()) - 2;
            for (int record = 1; record <= count; ++record) {
                f.write_web({"1", std::to_string(group), std::to_string(family), std::to_string(record)});
                f.run();
                EXPECT_EQ(f.status(), "0") << fam->file << " record " << record;
                // A plastic reserve, where the section has one, never lowers the resistance below
                // the elastic one.
                const double alfapx = std::stod(f.lines("qvsys.WRP").at(0));
                if (alfapx < 1e8) {
                    EXPECT_GE(alfapx, 1.0) << fam->file << " record " << record;
                }
            }
        }
    }
}

}  // namespace
}  // namespace engines::ferrad::testing
