#pragma once
// What the engines' result files may hold after a run that ended with status 0: every value
// finite, and every quantity that cannot be negative not negative. The files' layouts say which
// values are of either sign (shear-centre and monosymmetry terms, the shift of the effective
// centroid, end moments, load positions, wall ends) and which lines an engine only copies through
// from its input (the buckling data of qvsys.slu, the hole table of qvsys.pos, the end moments of
// qvsys.int, the record of qvsys.bel as read); every other value is an area, a second moment, a
// modulus, a factor, a resistance, a ratio, a class or a length, none of which can be negative.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_names.h"

namespace kastrel_test {

namespace result_values_detail {

inline std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string t;
    while (in >> t) tokens.push_back(t);
    return tokens;
}

inline std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A number as the engines write it (a point; a value line's unit glued to it stripped).
inline std::optional<double> number(std::string token, const std::string& suffix = "") {
    if (!suffix.empty() && token.size() > suffix.size() && token.ends_with(suffix))
        token.resize(token.size() - suffix.size());
    if (token.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size()) return std::nullopt;
    return v;
}

// The values one file must keep finite and not negative: (line from 1, token from 1).
struct Place {
    size_t line;
    size_t token;
    std::string suffix;
};

inline std::vector<Place> non_negative_places(const std::string& name,
                                              const std::vector<std::string>& lines) {
    std::vector<Place> places;
    const auto label_is_one_of = [&](size_t line, const std::set<std::string>& labels) {
        const auto t = split(lines[line - 1]);
        return t.size() > 1 && labels.count(t[1]) > 0;
    };
    const auto first_tokens = [&](size_t from, size_t to, const std::set<std::string>& signed_labels) {
        for (size_t l = from; l <= std::min(to, lines.size()); ++l)
            if (!label_is_one_of(l, signed_labels)) places.push_back({l, 1, ""});
    };
    const std::string n = lower(name);
    if (n == "qvsys.par") {
        first_tokens(2, lines.size(), {"ys", "rx", "deltayscw", "e1", "ax", "ay"});
    } else if (n == "qvsys.pop") {
        for (size_t k = 1; k <= 20; ++k) places.push_back({2, k, ""});
    } else if (n == "qvsys.tos") {
        // Thickness, kind, width, role and the two last columns; the ends are coordinates.
        for (size_t l = 2; l <= lines.size(); ++l)
            for (size_t k = 5; k <= 10; ++k) places.push_back({l, k, ""});
    } else if (n == "qvsys.wrp" || n == "qvsys.kla" || n == "qvsys.npr" || n == "qvsys.ryg") {
        first_tokens(1, lines.size(), {});
    } else if (n == "qvsys.stm") {
        first_tokens(1, lines.size(), {"ex[cm]", "ey[cm]"});
    } else if (n == "qvsys.slu" && lines.size() == 21) {
        // The factors and lengths the buckling engine used, its phi and relative slendernesses.
        for (size_t l : {9u, 18u, 19u}) places.push_back({l, 1, ""}), places.push_back({l, 2, ""});
        for (size_t k = 1; k <= 3; ++k) places.push_back({20, k, ""});
        for (size_t k = 1; k <= 2; ++k) places.push_back({21, k, ""});
    } else if (n == "qvsys.bel") {
        // The record as value lines (an unlabelled line is the input as read), fiLx and fiLy, and
        // the largest spacing of restraints with its unit glued on.
        for (size_t l = 1; l <= std::min<size_t>(10, lines.size()); ++l)
            if (split(lines[l - 1]).size() > 1 && !label_is_one_of(l, {"M2[kNm]", "ao[mm]", "yc[mm]"}))
                places.push_back({l, 1, ""});
        places.push_back({11, 1, ""});
        places.push_back({11, 2, ""});
        places.push_back({12, 1, "[mm]"});
    } else if (n == "qvsys.int") {
        first_tokens(7, lines.size(), {});
    } else if (n == "qvsys.pos") {
        first_tokens(16, 16, {});
    }
    return places;
}

}  // namespace result_values_detail

// The first value of the result files `names` in `folder` that is not finite or is negative where
// its quantity cannot be, as "<file> line n: <line>"; nothing when every value holds.
inline std::optional<std::string> unphysical_result(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& names) {
    using namespace result_values_detail;
    for (const std::string& name : names) {
        std::ifstream in(support::resolve(folder, name), std::ios::binary);
        if (!in) continue;
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        for (const Place& p : non_negative_places(name, lines)) {
            if (p.line > lines.size()) continue;
            const auto tokens = split(lines[p.line - 1]);
            if (p.token > tokens.size()) continue;
            const std::string& token = tokens[p.token - 1];
            const auto v = number(token, p.suffix);
            if (v && std::isfinite(*v) && *v >= 0) continue;
            // A word where a line has no value of its own (a label) is no value; "inf" or "nan" is.
            const std::string word = lower(token);
            if (!v && word.find("inf") == std::string::npos && word.find("nan") == std::string::npos)
                continue;
            return name + " line " + std::to_string(p.line) + ": " + lines[p.line - 1];
        }
    }
    return std::nullopt;
}

}  // namespace kastrel_test
