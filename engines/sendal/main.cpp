// Sendal: members in compression. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/sendal/sendal.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::sendal::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
