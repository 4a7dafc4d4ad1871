#include "app/drawing/family_profiles.h"

#include <array>

#include "app/core/katalog.h"

namespace drawing {

namespace {

constexpr std::array<std::string_view, 9> kDwuteowniki = {"dnor", "dnop", "dipe", "dheb", "dhea",
                                                          "dhaa", "dhem", "dhlx", "dhin"};
constexpr std::array<std::string_view, 4> kCeowniki = {"cnor", "cnop", "ceko", "crow"};

template <std::size_t N>
std::optional<std::string_view> kod(const std::array<std::string_view, N>& kody, int rodzina) {
    if (rodzina < 1 || rodzina > static_cast<int>(N)) return std::nullopt;
    return kody[static_cast<std::size_t>(rodzina - 1)];
}

BladRysunku blad_katalogu(const core::BladKatalogu& b) { return {b.text}; }

}  // namespace

BladRysunku nieznana_rodzina(int rodzina) {
    return {"Przekrój wskazuje nieznaną rodzinę profili nr " + std::to_string(rodzina) +
            ", więc nie wiadomo, z którego katalogu czytać profil."};
}

std::optional<std::string_view> kod_rodziny_dwuteownikow(int rodzina) { return kod(kDwuteowniki, rodzina); }
std::optional<std::string_view> kod_rodziny_ceownikow(int rodzina) { return kod(kCeowniki, rodzina); }

Wynik<WymiaryRysunku> profil_dwuteownika(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                         WymiaryRysunku w) {
    const auto k = kod_rodziny_dwuteownikow(rodzina);
    if (!k) return nieznana_rodzina(rodzina);
    const auto n = core::wymiary_wal(program_dir, *k, rekord);
    if (!n) return blad_katalogu(n.failure());
    const auto& v = n.value();
    w.Wym_h = v[0];
    w.Wym_b = v[1];
    w.Wym_tw = v[2];
    w.Wym_tf = v[3];
    w.Wym_r = v[4];
    return w;
}

Wynik<WymiaryRysunku> profil_ceownika(const std::filesystem::path& program_dir, std::string_view plik, int rekord,
                                      WymiaryRysunku w) {
    const auto n = wiersz_ceownika(program_dir, plik, rekord);
    if (!n) return n.failure();
    const auto& v = n.value();
    w.Wym_h = 10 * v[0];
    w.Wym_b = 10 * v[1];
    w.Wym_tw = 10 * v[2];
    w.Wym_tf = 10 * v[3];
    w.Wym_r = 10 * v[4];
    w.Wym_r1 = 10 * v[12];
    return w;
}

Wynik<WymiaryRysunku> profil_ceownika(const std::filesystem::path& program_dir, int rodzina, int rekord,
                                      WymiaryRysunku w) {
    const auto k = kod_rodziny_ceownikow(rodzina);
    if (!k) return nieznana_rodzina(rodzina);
    return profil_ceownika(program_dir, std::string(*k) + ".WAL", rekord, w);
}

Wynik<Katownik> katownik_rownoramienny(const std::filesystem::path& program_dir, int rekord) {
    const auto n = core::wymiary_krow(program_dir, rekord);
    if (!n) return blad_katalogu(n.failure());
    const auto& v = n.value();
    const double e = static_cast<Single>(v[3] / 1.414213);
    return Katownik{v[0], v[0], v[1], v[2], e, e, 1};
}

Wynik<Katownik> katownik_nierownoramienny(const std::filesystem::path& program_dir, int rekord) {
    const auto n = core::wymiary_knro(program_dir, rekord);
    if (!n) return blad_katalogu(n.failure());
    const auto& v = n.value();
    return Katownik{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

}  // namespace drawing
