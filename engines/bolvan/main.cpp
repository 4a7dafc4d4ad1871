// Bolvan: girder second moments of area. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/bolvan/bolvan.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::bolvan::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
