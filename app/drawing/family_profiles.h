#pragma once
// The catalogue profiles of the sections made of several rolled profiles, read through the
// shared catalogue readers: a rolled I or channel named by its family number (as the built-up
// and multi-branch sections store it) and a rolled angle of the equal or unequal angle
// catalogue, all in mm.
//
// A family number outside its list names no catalogue and a record below 1 names no row; both
// come back as the reason the drawing stops, so a drawing is never made from values left by the
// previous one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/drawing/drawing_files.h"
#include "app/drawing/drawing_input.h"

namespace drawing {

// Families of the rolled I sections: 1 dnor, 2 dnop, 3 dipe, 4 dheb, 5 dhea, 6 dhaa, 7 dhem,
// 8 dhlx, 9 dhin (the combined file DHin.WAL, record counted from its top).
std::optional<std::string_view> i_section_family_code(int rodzina);
// Families of the channels: 1 cnor (with the ASTM rows after it), 2 cnop, 3 ceko, 4 crow.
std::optional<std::string_view> channel_family_code(int rodzina);

// `w` with h, b, tw, tf, r of the rolled I in Wym_h, Wym_b, Wym_tw, Wym_tf, Wym_r.
Wynik<WymiaryRysunku> i_section_profile(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                        WymiaryRysunku w);

// `w` with h, b, tw, tf, r of the channel row (13 numbers) of the catalogue file `plik`, and its
// 13th number (the centroid's distance from the back of the web) in Wym_r1.
Wynik<WymiaryRysunku> channel_profile(const std::filesystem::path& program_dir, std::string_view plik,
                                      int rekord, WymiaryRysunku w);
// The same by family number.
Wynik<WymiaryRysunku> channel_profile(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                      WymiaryRysunku w);

// A rolled angle [mm]: legs c1 and c2, thickness, root radius, and the centroid's distances from
// the backs of the legs: e1 measured along leg c1, e2 along leg c2; m the slope of the principal
// axes (1 for equal legs).
struct Katownik {
    double c1 = 0, c2 = 0, t = 0, r = 0, e1 = 0, e2 = 0, m = 1;
};
// Krow.WAL: the catalogue's centroid value lies on the axis of symmetry, so its distance from
// each leg's back is that value / 1.414213.
Wynik<Katownik> equal_angle(const std::filesystem::path& program_dir, int rekord);
// knro.wal: columns 5 and 6 are e1 and e2, column 7 the slope.
Wynik<Katownik> unequal_angle(const std::filesystem::path& program_dir, int rekord);

// The reason for a family number that names no catalogue.
BladRysunku unknown_family(int rodzina);

}  // namespace drawing
