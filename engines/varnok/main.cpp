// Varnok: local stability of bent walls. Runs in the working folder and ends.
#include <filesystem>
#include <system_error>

#include "engines/varnok/varnok.h"

int main() {
    std::error_code ec;
    const auto folder = std::filesystem::current_path(ec);
    engines::varnok::run(ec ? std::filesystem::path(".") : folder);
    return 0;
}
