// Reading and writing the limit records of qvsys.cfg.
#include "limits_editor/limits_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "support/testing/damaged_file.h"
#include "support/tests/temp_folder.h"
#include "support/text_lines.h"

namespace {

using limits_editor::format_limit_record;
using limits_editor::parse_limit_record;

std::string fixture_bytes() {
    std::ifstream in(std::string(TEST_DATA_DIR) + "/qvsys.cfg", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file split after each LF, line ends kept.
std::vector<std::string> raw_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        const size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string rewrite(const std::string& old, const limits_editor::LimitsFile& limits,
                    std::string* error = nullptr) {
    std::istringstream in(old);
    std::ostringstream out;
    const auto e = limits_editor::rewrite_limits(in, out, limits.values, limits.labels);
    if (error) *error = e;
    return out.str();
}

limits_editor::LimitsFile read_fixture() {
    std::istringstream in(fixture_bytes());
    auto read = limits_editor::read_limits(in);
    EXPECT_TRUE(read.limits.has_value()) << read.error;
    return read.limits.value_or(limits_editor::LimitsFile{});
}

struct RecordCase {
    const char* name;
    const char* line;
    double min;
    double max;
    const char* label;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class LimitRecordParse : public testing::TestWithParam<RecordCase> {};

TEST_P(LimitRecordParse, ReadsTwoNumbersAndTheLabel) {
    const auto& c = GetParam();
    const auto record = parse_limit_record(c.line);
    ASSERT_TRUE(record.has_value());
    EXPECT_DOUBLE_EQ(record->min, c.min);
    EXPECT_DOUBLE_EQ(record->max, c.max);
    EXPECT_EQ(record->label, c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LimitRecordParse,
    testing::Values(RecordCase{"zones", " 40            100          Grubosc polek", 40, 100,
                               "Grubosc polek"},
                    RecordCase{"commas", "14,30,Grubosc scianki", 14, 30, "Grubosc scianki"},
                    RecordCase{"quoted_label", " 5 200 \"Proporcja D/t\"", 5, 200, "Proporcja D/t"},
                    RecordCase{"negative_and_decimal", "-5 99.6 x", -5, 99.6, "x"},
                    RecordCase{"no_label", " 40  100", 40, 100, ""},
                    // A comma in an unquoted label is kept, so a rewrite loses nothing of the line.
                    RecordCase{"comma_in_label", "40 100 tf, tf2", 40, 100, "tf, tf2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitRecordParse, RefusesLinesWithoutTwoNumbers) {
    // And lines the design application refuses as damaged: a decimal comma, a doubled comma or a unit
    // after a decimal comma in the maximum (read as 100 with the rest in the label before), a
    // doubled comma after the minimum (the maximum read as 0), digits of another script or a
    // no-break space before a number after the maximum.
    for (const char* line :
         {"", "   ", " 40", "abc 100 label", " 40 x label", " 1e39 100 label", " 40 100,5 label",
          " 40 100,,5 label", " 40 100,5mm label", "40,,5 100 label", " 40 100 \xEF\xBC\x95 label",
          " 40 100 \xC2\xA0"
          "5 label"}) {
        EXPECT_FALSE(parse_limit_record(line).has_value()) << '"' << line << '"';
    }
}

struct FormatCase {
    const char* name;
    int limit;
    float min;
    float max;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class LimitRecordFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(LimitRecordFormat, WritesPrintZonesOf14) {
    const auto& c = GetParam();
    EXPECT_EQ(format_limit_record(c.limit, c.min, c.max, "opis"), c.expected);
}

// Columns: minimum from 1, maximum from 15, label from 29; a blank (or the minus) before each
// number and one after it.
INSTANTIATE_TEST_SUITE_P(
    Records, LimitRecordFormat,
    testing::Values(
        // 4 mm is kept in tenths: 40.
        FormatCase{"limit1_factory", 1, 4.0f, 100.0f, " 40            100          opis"},
        // 1.4 mm: 14 tenths (1.4f * 10 = 14.0000002 rounds to 14).
        FormatCase{"limit17_tenths", 17, 1.4f, 30.0f, " 14            30           opis"},
        // The ratio D/t is written unscaled.
        FormatCase{"limit20_unscaled", 20, 5.0f, 200.0f, " 5             200          opis"},
        FormatCase{"negative_minimum", 3, -2.5f, 0.0f, "-25            0            opis"},
        // A field of 15 characters (columns 15 to 29) pushes the label to the next zone, column 43.
        FormatCase{"long_number", 2, 0.0f, 1234567890123.0f,
                   " 0             1234567954432              opis"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LimitsRead, FixtureValuesAtKeptPrecision) {
    const auto limits = read_fixture();
    // Limit 1: " 50  90": 50 tenths = 5 mm.
    EXPECT_FLOAT_EQ(limits.values.min[0], 5.0f);
    EXPECT_FLOAT_EQ(limits.values.max[0], 90.0f);
    // Limit 17: 14 tenths = 1.4 mm.
    EXPECT_FLOAT_EQ(limits.values.min[16], 1.4f);
    // Limit 20: the ratio unscaled.
    EXPECT_FLOAT_EQ(limits.values.min[19], 5.0f);
    EXPECT_FLOAT_EQ(limits.values.max[19], 200.0f);
    EXPECT_EQ(limits.labels[0], "Grubosc polek tf tf2 dwuteownikow");
    EXPECT_EQ(limits.labels[1], "Szerokosc polek bf bf2 dwuteownikow \xb9");
}

TEST(LimitsRead, ShortOrMalformedFileNamesTheFault) {
    auto lines = raw_lines(fixture_bytes());
    std::string short_file;
    for (size_t i = 0; i + 1 < lines.size(); ++i) short_file += lines[i];
    std::istringstream short_in(short_file);
    const auto short_read = limits_editor::read_limits(short_in);
    EXPECT_FALSE(short_read.limits);
    EXPECT_NE(short_read.error.find("58"), std::string::npos) << short_read.error;

    lines[14] = "piętnaście 100 opis\r\n";  // line 15, limit 6
    std::string bad;
    for (const auto& l : lines) bad += l;
    std::istringstream bad_in(bad);
    const auto bad_read = limits_editor::read_limits(bad_in);
    EXPECT_FALSE(bad_read.limits);
    EXPECT_NE(bad_read.error.find("Wiersz 15"), std::string::npos) << bad_read.error;
}

TEST(LimitsRewrite, UnchangedValuesGiveTheSameFile) {
    // The fixture's limit lines are in the written layout, so a rewrite changes no byte.
    const auto old = fixture_bytes();
    EXPECT_EQ(rewrite(old, read_fixture()), old);
}

TEST(LimitsRewrite, ReplacesOnlyLines10To29AndKeepsOtherLineEnds) {
    auto lines = raw_lines(fixture_bytes());
    // Lines another program wrote meanwhile, one with a bare LF end, and a line past 59.
    lines[2] = " 1\n";
    lines[39] = " 250          Wymiar 9 [mm]\r\n";
    lines.push_back("dopisane");
    std::string old;
    for (const auto& l : lines) old += l;

    auto limits = read_fixture();
    limits.values = limits_editor::factory_limits();
    const auto written = raw_lines(rewrite(old, limits));
    ASSERT_EQ(written.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i >= 9 && i < 29) continue;
        EXPECT_EQ(written[i], lines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(written[9], " 40            100          Grubosc polek tf tf2 dwuteownikow\r\n");
    EXPECT_EQ(written[28], " 5             200          Proporcja D/t rur\r\n");
}

// A file damaged by a hand edit between the start and the exit: nothing written, the file as it is.
TEST(LimitsSave, DamagedLimitLineWritesNothing) {
    support::TempFolder folder;
    auto lines = raw_lines(fixture_bytes());
    lines[25] = " 14            30,5         Grubosc scianki rur\r\n";  // line 26, limit 17
    std::string damaged;
    for (const auto& l : lines) damaged += l;
    {
        std::ofstream out(folder.path() / "qvsys.cfg", std::ios::binary);
        out << damaged;
    }
    const auto error = limits_editor::save_limits(folder.path(), limits_editor::factory_limits(), {});
    EXPECT_NE(error.find("Wiersz 26"), std::string::npos) << error;
    EXPECT_EQ(support::read_file_lines(folder.path(), "qvsys.cfg").value()[25],
              " 14            30,5         Grubosc scianki rur");
    std::ifstream in(folder.path() / "qvsys.cfg", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
}

TEST(LimitsRewrite, MalformedOldFileWritesNothing) {
    auto lines = raw_lines(fixture_bytes());
    lines[28] = "\r\n";  // line 29 empty
    std::string old;
    for (const auto& l : lines) old += l;
    std::string error;
    EXPECT_EQ(rewrite(old, read_fixture(), &error), "");
    EXPECT_NE(error.find("Wiersz 29"), std::string::npos) << error;
}

TEST(LimitsSave, MissingFileGivesMessageAndCreatesNothing) {
    support::TempFolder folder;
    const auto error = limits_editor::save_limits(folder.path(), limits_editor::factory_limits(), {});
    EXPECT_NE(error.find("Nie można otworzyć"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_FALSE(limits_editor::load_limits(folder.path()).limits);
}

TEST(LimitsSave, FindsTheFileWithoutRegardToCase) {
    support::TempFolder folder;
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/qvsys.cfg", folder.path() / "QVSYS.CFG");
    auto limits = limits_editor::load_limits(folder.path());
    ASSERT_TRUE(limits.limits) << limits.error;
    EXPECT_EQ(
        limits_editor::save_limits(folder.path(), limits_editor::factory_limits(), limits.limits->labels),
        "");
    const auto lines = support::read_file_lines(folder.path(), "qvsys.cfg");
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[9], " 40            100          Grubosc polek tf tf2 dwuteownikow");
    // One file, written in place of the old one; no temporary left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A configuration that is no file, or over the size limit, is named with the reason, read and
// written never: nothing waits on a pipe, and what stands under the name stays as it was.
TEST(LimitsSave, AConfigurationThatIsNoFileIsNamedAndLeftAlone) {
    using support::testing::Damage;
    for (const Damage d : {Damage::folder, Damage::fifo, Damage::dev_zero, Damage::too_large}) {
        SCOPED_TRACE(support::testing::damage_name(d));
        support::TempFolder folder;
        support::testing::damage_file(folder.path() / "qvsys.cfg", d, fixture_bytes());
        const auto before = support::testing::folder_record(folder.path());
        const auto read = limits_editor::load_limits(folder.path());
        EXPECT_FALSE(read.limits);
        EXPECT_NE(read.error.find("qvsys.cfg: "), std::string::npos) << read.error;
        const auto error = limits_editor::save_limits(folder.path(), limits_editor::factory_limits(), {});
        EXPECT_NE(error.find("qvsys.cfg: "), std::string::npos) << error;
        EXPECT_TRUE(support::testing::folder_record(folder.path()) == before);
    }
}

}  // namespace
