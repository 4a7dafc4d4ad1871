// Morgat: section class in bending and shear. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/morgat/morgat.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::morgat::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
