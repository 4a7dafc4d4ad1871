#pragma once
// The shipped section catalogues: which dimension tables fill which catalogue file, in which
// family order, with which designations, and the catalogue index Katalog.WAL.
//
// Every file is generated from the dimension tables (one CSV per published series); nothing
// here holds a computed property.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace data_tools {

// One row of a dimension table: its designation and the numbers after it (mm, slopes in %).
struct DimensionRow {
    std::string designation;
    std::vector<double> values;
};

// Reads a dimension table (a header line, then "designation,v1,v2,..."). An error text names
// the file and line of a malformed row.
struct DimensionTable {
    std::vector<DimensionRow> rows;
    std::string error;
};
DimensionTable read_dimension_table(const std::filesystem::path& file);

// All generated files by name (the catalogue files and Katalog.WAL), each the exact bytes to
// ship (CR LF line ends). `error` is set when a dimension table is missing or malformed.
struct GeneratedCatalogues {
    std::map<std::string, std::string> files;
    std::string error;
};
GeneratedCatalogues generate_catalogues(const std::filesystem::path& dimensions_dir);

}  // namespace data_tools
