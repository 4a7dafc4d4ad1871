// Quorat: local stability of compressed walls. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/quorat/quorat.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::quorat::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
