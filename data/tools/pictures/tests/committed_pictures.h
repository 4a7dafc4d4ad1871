#pragma once
// The pictures committed under data/pictures, as the tests of the shipped pictures name them.
#include <cstdio>
#include <filesystem>
#include <string>

namespace picture_testing {

inline const std::filesystem::path kCommitted = std::filesystem::path(SOURCE_ROOT) / "data" / "pictures";

// A picture's name from a pattern that takes its number once or twice ("Gw%02d%02d.bmp").
inline std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n, n);
    return name;
}

}  // namespace picture_testing
