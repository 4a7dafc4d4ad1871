// The shipped catalogue files: generated from the dimension tables exactly as committed, in the
// frame both the application's and the engines' readers expect.
#include "data/tools/sections/catalogue_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/core/katalog.h"
#include "engines/common/catalogue.h"
#include "engines/common/input_file.h"
#include "support/file_names.h"
#include "support/text_lines.h"

namespace data_tools {
namespace {

namespace fs = std::filesystem;

// Paths start from the SOURCE_ROOT macro, so the tests read the files in the source tree rather
// than any installed copy.
const fs::path kData = fs::path(SOURCE_ROOT) / "data";
const fs::path kCatalogues = kData / "catalogues";
const fs::path kDimensions = kData / "tools" / "dimensions";

// Binary mode keeps line endings untouched so the comparison below is byte for byte; a file that
// cannot be opened reads as an empty string and so shows up as a mismatch.
std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CatalogueFiles, CommittedFilesAreWhatTheGeneratorWrites) {
    const GeneratedCatalogues g = generate_catalogues(kDimensions);
    ASSERT_TRUE(g.error.empty()) << g.error;
    EXPECT_EQ(g.files.size(), 22u);  // 21 catalogue files and the index
    // Only the names the generator produces are checked, each against the committed file of the
    // same name under data/catalogues.
    for (const auto& [name, bytes] : g.files) {
        EXPECT_EQ(read_all(kCatalogues / name), bytes)
            << name << " differs from the generator's output: run kastrel_catgen "
            << "data/tools/dimensions data/catalogues";
    }
}

// `numbers` is the count of numeric columns before the designation; `group` and `family` select
// the engines' catalogue family that must declare the same count.
struct FileCase {
    const char* file;
    int numbers;
    engines::ProfileGroup group;
    int family;
};

class Frame : public testing::TestWithParam<FileCase> {};

TEST_P(Frame, EveryRowParsesWithBothReaders) {
    const FileCase& c = GetParam();
    auto lines = support::read_file_lines(kCatalogues, c.file);
    ASSERT_TRUE(lines.has_value()) << c.file;
    ASSERT_GE(lines->size(), 3u);
    const int rows = static_cast<int>(lines->size()) - 2;
    // Line 1 begins with the row count (DHin.WAL: the rows of its first family, dhin).
    const int announced = std::stoi(lines->at(0));
    EXPECT_EQ(announced, std::string(c.file) == "DHin.WAL" ? 12 : rows) << c.file;
    // Every line must be free of commas and must not open with a quote, so neither reader meets a
    // comma-separated or quoted field.
    for (const std::string& line : *lines) {
        EXPECT_EQ(line.find(','), std::string::npos) << c.file << ": " << line;
        EXPECT_FALSE(!line.empty() && line.front() == '"') << c.file;
    }
    const auto* family = engines::find_catalogue_family(static_cast<int>(c.group), c.family);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->numbers, c.numbers);
    // Records are numbered from 1. Each record reopens the file for the application's reader and
    // makes a new engine run, so every read starts from a fresh state rather than from where the
    // previous one stopped.
    for (int record = 1; record <= rows; ++record) {
        std::ifstream app_in(support::resolve(kCatalogues, c.file), std::ios::binary);
        auto app_row = core::read_catalogue_row(app_in, c.file, record, c.numbers);
        ASSERT_TRUE(app_row.ok()) << app_row.failure().text;

        engines::EngineRun run(kCatalogues, engines::Engine::Ferrad);
        auto engine_row = engines::read_catalogue_record(run, *family, record);
        ASSERT_TRUE(engine_row.has_value()) << c.file << " record " << record << ": " << run.status().status;
        for (int k = 1; k <= c.numbers; ++k) {
            // The tolerance grows with the value: for a column of 200 the two readers may differ
            // by 1e-4 * 201 = 0.0201.
            EXPECT_NEAR(engine_row->col(k), app_row.value()[k - 1],
                        1e-4 * (1 + std::fabs(engine_row->col(k))));
        }
        // A designation follows the numbers.
        EXPECT_GT(engine_row->designation.size(), family->prefix.size()) << c.file << " " << record;
        // One number more than the layout's would read as part of the designation only when the
        // row carries exactly the layout's count: the (N+1)-th item is the designation.
        std::istringstream extra(lines->at(record + 1));
        std::string token;
        // Counting stops once it passes `numbers`, so it ends at numbers + 1 exactly when the row
        // has at least one token after its numbers. For example, with 11 numbers the row needs a
        // 12th token.
        int count = 0;
        while (extra >> token && count <= c.numbers) ++count;
        EXPECT_EQ(count, c.numbers + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Frame,
                         testing::Values(FileCase{"DNOR.WAL", 11, engines::ProfileGroup::I, 1},
                                         FileCase{"DNOP.WAL", 11, engines::ProfileGroup::I, 2},
                                         FileCase{"DIPE.WAL", 11, engines::ProfileGroup::I, 3},
                                         FileCase{"DHEB.WAL", 11, engines::ProfileGroup::I, 4},
                                         FileCase{"DHEA.WAL", 11, engines::ProfileGroup::I, 5},
                                         FileCase{"DHAA.WAL", 11, engines::ProfileGroup::I, 6},
                                         FileCase{"DHEM.WAL", 11, engines::ProfileGroup::I, 7},
                                         FileCase{"DHLX.WAL", 11, engines::ProfileGroup::I, 8},
                                         FileCase{"DHin.WAL", 11, engines::ProfileGroup::I, 9},
                                         FileCase{"Cnor.WAL", 13, engines::ProfileGroup::Channel, 1},
                                         FileCase{"CNOP.WAL", 13, engines::ProfileGroup::Channel, 2},
                                         FileCase{"CEKO.WAL", 13, engines::ProfileGroup::Channel, 3},
                                         FileCase{"CROW.WAL", 13, engines::ProfileGroup::Channel, 4},
                                         FileCase{"TNOR.WAL", 12, engines::ProfileGroup::Tee, 1},
                                         FileCase{"TNOP.WAL", 12, engines::ProfileGroup::Tee, 2},
                                         FileCase{"TIPE.WAL", 12, engines::ProfileGroup::Tee, 3},
                                         FileCase{"THEB.WAL", 12, engines::ProfileGroup::Tee, 4},
                                         FileCase{"THEA.WAL", 12, engines::ProfileGroup::Tee, 5},
                                         FileCase{"TWYS.WAL", 12, engines::ProfileGroup::Tee, 6},
                                         FileCase{"Krow.WAL", 7, engines::ProfileGroup::Angle, 1},
                                         FileCase{"KNRO.WAL", 10, engines::ProfileGroup::Angle, 2}),
                         [](const testing::TestParamInfo<FileCase>& i) {
                             // The test name is the file name up to its first dot, e.g. DNOR for
                             // DNOR.WAL.
                             std::string n = i.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(DimensionTables, MalformedTableIsAnErrorNamingFileAndLine) {
    const fs::path file = fs::temp_directory_path() / "kastrel_bad_dims.csv";
    std::ofstream(file) << "designation,h\n80,abc\n";
    const DimensionTable t = read_dimension_table(file);
    // The file is removed before the expectations run, so a failing check leaves nothing behind in
    // the temporary directory.
    fs::remove(file);
    EXPECT_NE(t.error.find("kastrel_bad_dims.csv"), std::string::npos);
    // The error text must contain the file's name and the line number 2.
    EXPECT_NE(t.error.find("2"), std::string::npos);
}

}  // namespace
}  // namespace data_tools
