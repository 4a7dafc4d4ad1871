// Zelmor: lateral-torsional buckling and interaction of a member check.
#include <filesystem>
#include <system_error>

#include "engines/zelmor/zelmor.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::zelmor::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
