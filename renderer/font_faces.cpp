/*
 * Maps a requested Windows face to a base name by trimming trailing blanks and a trailing " CE" in
 * any case. From there, either an ordered list of families to try on this system or the face to
 * write into a metafile is chosen. Both start from base_face, so "Arial CE " and "arial" give the
 * same answers.
 */
#include "renderer/font_faces.h"

#include "renderer/plot_text.h"
#include "support/file_names.h"

namespace renderer {

std::string base_face(std::string_view face) {
    while (!face.empty() && face.back() == ' ') face.remove_suffix(1);
    // The second trim removes blanks before the suffix: "Arial  CE" becomes "Arial".
    if (face.size() > 3 && support::iequals(face.substr(face.size() - 3), " CE")) face.remove_suffix(3);
    while (!face.empty() && face.back() == ' ') face.remove_suffix(1);
    return std::string(face);
}

std::vector<std::string> substitute_families(std::string_view windows_face) {
    const std::string face = base_face(windows_face);
    const auto is = [&](std::string_view name) { return support::iequals(face, name); };
    if (is("Courier New") || is("Courier")) return {"Liberation Mono", "Nimbus Mono PS", "DejaVu Sans Mono"};
    if (is("Times New Roman") || is("Times")) return {"Liberation Serif", "Nimbus Roman", "DejaVu Serif"};
    if (is("Arial") || is("Helvetica")) return {"Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
    if (is("System")) return {"DejaVu Sans", "Liberation Sans"};
    if (is_symbol_face(face)) return {"DejaVu Serif", "Liberation Serif"};
    // An unknown face is tried as it is, with DejaVu Sans behind it.
    return {face, "DejaVu Sans"};
}

std::string metafile_face(std::string_view windows_face) {
    const std::string face = base_face(windows_face);
    // Symbol is checked before System; everything else passes through unchanged.
    if (is_symbol_face(face)) return "Times New Roman";
    if (support::iequals(face, "System")) return "Arial";
    return face;
}

}  // namespace renderer
