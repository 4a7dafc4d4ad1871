#include "limits_editor/limits_table.h"

#include <cstdio>

namespace limits_editor {

LimitValues factory_limits() {
    // Limit:      1    2     3    4   5    6     7   8     9  10    11  12    13  14    15    16   17    18
    // 19   20
    return {{4, 10, 20, 4, 4, 10, 10, 4, 20, 2, 20, 4, 20, 4, 10, 30, 1.4f, 20, 4, 5},
            {100,  1000, 5000, 100, 60,   800,  1000, 50,   1000, 40,
             1000, 50,   1000, 50,  1000, 2000, 30,   5000, 50,   200}};
}

const char* limit_name(int limit) {
    static constexpr const char* kNames[kLimitCount] = {
        "grubość półek tf, tf2 dwuteowników",
        "szerokość półek bf, bf2 dwuteowników",
        "wysokość h dwuteowników",
        "grubość półki tf teowników",
        "grubość środnika tw teowników",
        "szerokość półki bf teowników",
        "wysokość h teowników",
        "grubość blach t, tf, tw krzyżaków",
        "wysokość lub szerokość h, b krzyżaków",
        "grubość ścianki lub promień wewnętrzny t, r rur prostokątnych",
        "wysokość lub szerokość h, bf rur prostokątnych",
        "grubość blach t skrzynek",
        "wysokość lub szerokość h, b skrzynek",
        "grubość blach tw1, tw2, bf1, bf2 krzyżaków z dwuteowników spawanych",
        "szerokość półek bf, hf krzyżaków z dwuteowników spawanych",
        "wysokość lub szerokość h, b krzyżaków z dwuteowników spawanych",
        "grubość ścianki t rur okrągłych",
        "średnica zewnętrzna D rur okrągłych",
        "grubość środnika tw dwuteowników",
        "stosunek średnicy do grubości ścianki D/t rur okrągłych",
    };
    return limit >= 1 && limit <= kLimitCount ? kNames[limit - 1] : "";
}

AllowedRange allowed_range(int limit) {
    if (limit == kRatioLimit) return {2.0f, 1000000.0f};
    return {0.1f, 100000.0f};
}

const std::array<ProfileGroup, kGroupCount>& profile_groups() {
    static const std::array<ProfileGroup, kGroupCount> groups = {{
        {"Dwuteowniki (pojedyncze i wielogałęziowe)",
         {{"Wysokość profilu h", 3},
          {"Szerokość półek bf,bf2", 2},
          {"Grubość półek tf,tf2", 1},
          {"Grubość środnika tw", 19}},
         1,
         2},
        {"Teownik",
         {{"Wysokość profilu h", 7},
          {"Szerokość półki bf", 6},
          {"Grubość półki tf", 4},
          {"Grubość środnika tw", 5}},
         3,
         0},
        {"Krzyżaki (z 2-ma i 4-ma osiami symetrii)",
         {{"Wysokość/Szerokość profilu h,b", 9}, {"Grubość blach t,tf,tw", 8}},
         4,
         5},
        {"Rura prostokątna (także kwadratowa)",
         {{"Wysokość/Szerokość profilu h,bf", 11}, {"Grubość blachy/Promień wewnętrzny t,r", 10}},
         6,
         12},
        {"Skrzynka (z blach)", {{"Wysokość/Szerokość profilu h,b", 13}, {"Grubość blach t", 12}}, 7, 0},
        {"Krzyżaki z dwut. spaw. (2 lub 4 osie sym.)",
         {{"Wysokość/Szerokość profilu h,b", 16},
          {"Szerokości półek bf,hf", 15},
          {"Grubości blach tw1,tw2,bf1,bf2", 14}},
         8,
         9},
        {"Rury (pojedyncze i wielogałęziowe)",
         {{"Średnica zewn. rury D", 18},
          {"Grubość ścianki t", 17},
          {"Proporcja średnicy do grubości D/t", 20}},
         10,
         11},
        {"Skrzynki z blach i profili walcowanych",
         {{"  Szerokość blach b", 13}, {"  Grubość blach t", 12}},
         13,
         14},
    }};
    return groups;
}

std::string sketch_file_name(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "limity%02d.bmp", n);
    return name;
}

std::string group_icon_file_name(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "grupa%d.bmp", n);
    return name;
}

}  // namespace limits_editor
