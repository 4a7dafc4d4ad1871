// Pirvex: section resistance. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/pirvex/pirvex.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::pirvex::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
