#pragma once
// The renderer's debug log "fort.91": written only when a file of that name already exists in
// the working directory, its old contents replaced. Lines start with a literal and carry values
// in fixed columns (integers right-aligned, reals with fixed decimals, texts padded or cut).
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace renderer {

class DebugLog {
public:
    DebugLog() = default;  // off
    // On when "fort.91" exists in the folder.
    static DebugLog open_if_present(const std::filesystem::path& folder);

    bool on() const { return out_.is_open(); }
    void line(std::string_view text);

    // Fortran-like fields: In, Fw.d, An (stars when a number does not fit).
    static std::string i(long long value, int width);
    static std::string f(double value, int width, int decimals);
    static std::string a(std::string_view text, int width);

private:
    std::ofstream out_;
};

}  // namespace renderer
