// Tessin: net section weakened by holes or an eccentric connection. Runs in the working
// folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/tessin/tessin.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::tessin::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
