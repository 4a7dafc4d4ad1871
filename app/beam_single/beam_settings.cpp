#include "app/beam_single/beam_settings.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/core/numbers.h"
#include "support/file_names.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_single {

namespace {

bool cyfra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The blank- and line-separated values of a text.
std::vector<std::string> wartosci(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string s; in >> s;) out.push_back(s);
    return out;
}

std::optional<Single> liczba(const std::string& item, const support::Locale& locale) {
    const core::OdczytLiczby o = core::parse_number(item, locale);
    if (o.stan != core::Odczyt::Liczba) return std::nullopt;
    return o.wartosc;
}

Integer rodzaj(const std::vector<std::string>& v, std::size_t i, int najwiekszy) {
    if (i >= v.size()) return 0;
    const auto x = liczba(v[i], support::Locale::point());
    if (!x || *x < 0 || *x > najwiekszy || *x != std::floor(*x)) return 0;
    return static_cast<Integer>(*x);
}

std::optional<std::string> plik(const std::filesystem::path& folder, std::string_view name) {
    const auto lines = support::read_file_lines(folder, name);
    if (!lines) return std::nullopt;
    std::string all;
    for (const auto& l : *lines) all += l + "\n";
    return all;
}

}  // namespace

UstawieniaBelki czytaj_Belka_cfg(std::string_view text) {
    const auto v = wartosci(text);
    return {rodzaj(v, 0, 1), rodzaj(v, 1, 2)};
}

std::string tekst_Belka_cfg(const BeamData& dane) {
    std::ostringstream out;
    support::write_line(out, std::to_string(dane.Podpora_lewa));
    support::write_line(out, std::to_string(dane.Podpora_prawa));
    support::write_line(out, support::format_mask_point(dane.L_belki, ""));
    support::write_line(out, "0");
    return out.str();
}

std::optional<Single> dlugosc_z_danych_elementu(const std::filesystem::path& folder,
                                                const support::Locale& locale) {
    if (const auto bel = plik(folder, "qvsys.bel")) {
        const auto v = wartosci(*bel);
        if (!v.empty())
            if (const auto lo = liczba(v[0], locale); lo && *lo >= 1) return lo;
    }
    const auto slu = support::read_file_lines(folder, "qvsys.slu");
    if (!slu || slu->size() < 9) return std::nullopt;
    const auto v = wartosci((*slu)[8]);
    if (v.size() < 2) return std::nullopt;
    return liczba(v[1], locale);
}

std::string tekst_rozpietosci(Single L_mm, const support::Locale& locale) {
    return support::format_mask(L_mm, "### ###", locale);
}

std::string tekst_Jx(Single Jx_cm4, const support::Locale& locale) {
    return Jx_cm4 >= 1 ? support::format_shown(Jx_cm4, "### ###.##", locale) : "10 000";
}

Single liczba_z_pola(std::string_view text, core::Context& ctx) {
    std::string bez_grup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool grupa =
            text[i] == ' ' && i > 0 && i + 1 < text.size() && cyfra(text[i - 1]) && cyfra(text[i + 1]);
        if (!grupa) bez_grup += text[i];
    }
    return core::Liczba_z_tekstu(bez_grup, ctx);
}

}  // namespace beam_single
