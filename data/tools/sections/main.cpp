// Writes the shipped section catalogues from the dimension tables:
//   kastrel_catgen <dimensions folder> <output folder>
#include <fstream>
#include <iostream>

#include "data/tools/sections/catalogue_files.h"

// Exit status 2 for wrong arguments, 1 for a generation or write error, 0 for success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kastrel_catgen <dimensions folder> <output folder>\n";
        return 2;
    }
    // Nothing is written unless every file was generated.
    const auto generated = data_tools::generate_catalogues(argv[1]);
    if (!generated.error.empty()) {
        std::cerr << generated.error << "\n";
        return 1;
    }
    // Binary mode keeps the generated bytes unchanged. The output folder must already exist, and
    // files written before a failure remain.
    for (const auto& [name, bytes] : generated.files) {
        std::ofstream out(std::filesystem::path(argv[2]) / name, std::ios::binary);
        out << bytes;
        if (!out) {
            std::cerr << "cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
