#pragma once
// The symbol a dimension label of the report names and the one a dimension box's caption ends
// with, so that a test can tell which box a printed label stands for.
#include <algorithm>
#include <string>
#include <string_view>

namespace core_testing {

// "tf1 =", "D = " and "b(h) = " name "tf1", "D" and "b".
inline std::string label_symbol(std::string_view etykieta) {
    std::string_view s = etykieta.substr(0, std::min(etykieta.find('='), etykieta.find('(')));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// "Grubość półek pionowych tf1 [mm]" and "Rozstaw dwuteow.    bo[mm]" end with "tf1" and "bo".
inline std::string caption_symbol(std::string_view podpis) {
    std::string_view s = podpis.substr(0, podpis.rfind("[mm]"));
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s.substr(s.rfind(' ') + 1));
}

}  // namespace core_testing
