#pragma once
// The flange width of a profile of a shipped catalogue, for tests that lay rolled profiles side by
// side as the application lays them (at the spacing where their flanges touch).
#include <fstream>
#include <iterator>
#include <string>

#include "engines/common/catalogue.h"
#include "engines/common/input_file.h"
#include "engines/common/status.h"
#include "support/file_names.h"

namespace kastrel_test {

// The flange width bf [mm] of record `record` of catalogue family (group, family), as the engines
// read its row.
inline double catalogue_flange_mm(int group, int family, int record) {
    const engines::CatalogueFamily* f = engines::find_catalogue_family(group, family);
    std::ifstream in(support::resolve(std::string(SOURCE_ROOT) + "/data/catalogues", f->disk_name()),
                     std::ios::binary);
    engines::Status status;
    engines::InputFile file(std::string(std::istreambuf_iterator<char>(in), {}), engines::Engine::Ferrad,
                            std::string(f->file), status);
    return 10 * engines::read_catalogue_row(file, f->numbers, record).col(2);
}

}  // namespace kastrel_test
