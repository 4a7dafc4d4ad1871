#include "app/drawing/family_profiles.h"

#include "app/core/katalog.h"
#include "app/core/section_types.h"

namespace drawing {

namespace {

// The first family of the shape with that family number (its own file, or the first family of
// a combined file, whose record is counted from the file's top).
std::optional<std::string_view> family_code(core::Integer ksztalt, int rodzina) {
    // The range is checked before the narrowing cast, so no out-of-range number reaches the
    // lookup.
    if (rodzina < 1 || rodzina > 99) return std::nullopt;
    const core::TypPrzekroju* t = core::rolled_family(ksztalt, static_cast<core::Integer>(rodzina));
    if (!t) return std::nullopt;
    return t->kod;
}

}  // namespace

BladRysunku unknown_family(int rodzina) {
    return {"Przekrój wskazuje nieznaną rodzinę profili nr " + std::to_string(rodzina) +
            ", więc nie wiadomo, z którego katalogu czytać profil."};
}

std::optional<std::string_view> i_section_family_code(int rodzina) { return family_code(1, rodzina); }
std::optional<std::string_view> channel_family_code(int rodzina) { return family_code(2, rodzina); }

Wynik<WymiaryRysunku> i_section_profile(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                        WymiaryRysunku w) {
    const auto k = i_section_family_code(rodzina);
    if (!k) return unknown_family(rodzina);
    // The I-section values are used as this reader returns them, with no scaling. The channel row
    // below, by contrast, is multiplied by 10.
    const auto n = core::Wymiary_wal(program_dir, *k, rekord);
    if (!n) return catalogue_error(n.failure());
    const auto& v = n.value();
    w.Wym_h = v[0];
    w.Wym_b = v[1];
    w.Wym_tw = v[2];
    w.Wym_tf = v[3];
    w.Wym_r = v[4];
    return w;
}

Wynik<WymiaryRysunku> channel_profile(const std::filesystem::path& program_dir, std::string_view plik,
                                      int rekord, WymiaryRysunku w) {
    const auto n = channel_row(program_dir, plik, rekord);
    if (!n) return n.failure();
    const auto& v = n.value();
    // Channel rows are in cm, so each value is multiplied by 10: a 16 cm depth gives 160 mm.
    w.Wym_h = 10 * v[0];
    w.Wym_b = 10 * v[1];
    w.Wym_tw = 10 * v[2];
    w.Wym_tf = 10 * v[3];
    w.Wym_r = 10 * v[4];
    // Index 12 is the row's 13th number.
    w.Wym_r1 = 10 * v[12];
    return w;
}

Wynik<WymiaryRysunku> channel_profile(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                      WymiaryRysunku w) {
    const auto k = channel_family_code(rodzina);
    if (!k) return unknown_family(rodzina);
    // The family code picks the catalogue file's name, and the by-file overload does the reading.
    return channel_profile(program_dir, core::family_file(*k), rekord, w);
}

Wynik<Katownik> equal_angle(const std::filesystem::path& program_dir, int rekord) {
    const auto n = core::Wymiary_krow(program_dir, rekord);
    if (!n) return catalogue_error(n.failure());
    const auto& v = n.value();
    // The cast to Single rounds e to single precision before both legs use it. For example, 2.83 /
    // 1.414213 ≈ 2.001.
    const double e = static_cast<Single>(v[3] / 1.414213);
    // The equal angle uses v[0] for both legs, v[1] as thickness, v[2] as root radius, and slope
    // 1.
    return Katownik{v[0], v[0], v[1], v[2], e, e, 1};
}

Wynik<Katownik> unequal_angle(const std::filesystem::path& program_dir, int rekord) {
    const auto n = core::Wymiary_knro(program_dir, rekord);
    if (!n) return catalogue_error(n.failure());
    const auto& v = n.value();
    return Katownik{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace drawing
