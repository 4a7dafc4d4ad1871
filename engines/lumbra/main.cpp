// Lumbra: section class in compression. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/lumbra/lumbra.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::lumbra::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
