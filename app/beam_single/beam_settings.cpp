/*
 * Reads and writes Belka.cfg and converts numbers between the beam's boxes and the model.
 * czytaj_Belka_cfg splits the text into whitespace-separated values and remembers each one's line.
 * It then checks the count, the numeric form, the support codes and the closing 0, and any failure
 * returns a Polish message naming the line. Only the two supports are kept. tekst_Belka_cfg writes
 * the four values back on four lines. The remaining helpers take a member length from the buckling
 * exchange files and format or parse the span and Jx boxes.
 */
#include "app/beam_single/beam_settings.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

#include "app/core/numbers.h"
#include "app/core/program_files.h"
#include "exchange/file_names.h"
#include "exchange/text.h"
#include "support/item_reader.h"
#include "support/number_format.h"
#include "support/text_lines.h"

namespace beam_single {

namespace {

// The cast to unsigned char is needed because std::isdigit is undefined for negative char values,
// such as UTF-8 bytes.
bool cyfra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::optional<Single> liczba(const std::string& item, const support::Locale& locale) {
    const core::OdczytLiczby o = core::parse_number(item, locale);
    // Any reading state other than a number, including an empty item, gives no value.
    if (o.stan != core::Odczyt::Liczba) return std::nullopt;
    return o.wartosc;
}

// A value of Belka.cfg with the line it stands on (1 = first).
struct Wartosc {
    std::string tekst;
    int wiersz = 0;
};

// Values are counted across the whole text, not per line, so four values on one line pass the
// count just as four lines do.
std::vector<Wartosc> wartosci_z_wierszami(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<Wartosc> out;
    int nr = 0;
    for (std::string linia; support::read_line(in, linia);) {
        ++nr;
        std::istringstream w(linia);
        for (std::string s; w >> s;) out.push_back({s, nr});
    }
    return out;
}

std::string wiersz_Belka_cfg(int nr) {
    return "Wiersz " + std::to_string(nr) + " pliku " + std::string(kPlikBelka);
}

}  // namespace

core::UserFileReading<UstawieniaBelki> czytaj_Belka_cfg(std::string_view text) {
    const auto zadne = [](std::string why) {
        return core::UserFileReading<UstawieniaBelki>{std::nullopt, std::move(why)};
    };
    const std::vector<Wartosc> v = wartosci_z_wierszami(text);
    if (v.size() != 4)
        return zadne(
            "Plik " + std::string(kPlikBelka) +
            " powinien zawierać 4 wartości (lewa podpora, prawa podpora, rozpiętość, 0), a zawiera ich " +
            std::to_string(v.size()) + ".");
    std::array<Single, 4> x{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Every value is read with a point, whatever the user's locale.
        const auto l = liczba(v[i].tekst, support::Locale::point());
        // The span, which is not used, may be the largest Single as written in its fewest digits
        // (3.4028235e+38, just past it).
        const auto d = i == 2 ? support::parse_number(v[i].tekst) : std::nullopt;
        // A value fails unless it reads as a Single. The span alone may instead read as a finite
        // double, and a span accepted that way stores 0.
        if (!l && !(d && std::isfinite(*d)))
            return zadne(wiersz_Belka_cfg(v[i].wiersz) + " nie zawiera liczby.");
        x[i] = l.value_or(0);
    }
    const auto podpora = [&](std::size_t i, int najwieksza, std::string_view ktora,
                             std::string_view dozwolone) -> std::optional<std::string> {
        // A support code must be a whole number from 0 to najwieksza: 1.5 and −1 fail, and 2
        // passes only for the right support.
        if (x[i] >= 0 && x[i] <= static_cast<Single>(najwieksza) && x[i] == std::floor(x[i]))
            return std::nullopt;
        return wiersz_Belka_cfg(v[i].wiersz) + " podaje " + std::string(ktora) + " " + v[i].tekst +
               "; dozwolone są " + std::string(dozwolone) + ".";
    };
    if (auto why = podpora(0, 1, "lewą podporę", "0 (przegub) i 1 (utwierdzenie)")) return zadne(*why);
    if (auto why =
            podpora(1, 2, "prawą podporę", "0 (podpora przesuwna), 1 (utwierdzenie) i 2 (wolny koniec)"))
        return zadne(*why);
    if (x[3] != 0)
        return zadne(wiersz_Belka_cfg(v[3].wiersz) + " podaje " + v[3].tekst + " w miejscu końcowego 0.");
    // The span is dropped. The two codes convert exactly because they were checked as whole
    // numbers in range.
    return {UstawieniaBelki{static_cast<Integer>(x[0]), static_cast<Integer>(x[1])}, {}};
}

std::string tekst_Belka_cfg(const BeamData& dane) {
    std::ostringstream out;
    support::write_line(out, std::to_string(dane.Podpora_lewa));
    support::write_line(out, std::to_string(dane.Podpora_prawa));
    // The span is written with a point, as the reader parses it.
    support::write_line(out, support::format_mask_point(dane.L_belki, ""));
    support::write_line(out, "0");
    return out.str();
}

std::optional<Single> dlugosc_z_danych_elementu(const std::filesystem::path& folder) {
    // A length a Single keeps; the token's failure to read as a number is no length.
    const auto dlugosc = [](const exchange::Real& r) -> std::optional<Single> {
        // !(|v| ≤ max) also rejects NaN, because any comparison with NaN is false. It rejects
        // infinities and values beyond Single's range as well.
        if (r.unreadable || !(std::fabs(r.value) <= std::numeric_limits<Single>::max())) return std::nullopt;
        return static_cast<Single>(r.value);
    };
    // Line 1 alone: after a check without lateral-torsional buckling the buckling engine leaves
    // lines 1 to 10 blank, and the next value of the file is a buckling factor, no length.
    if (const auto bel = core::read_exchange_file(folder, exchange::kLateralBucklingFile))
        if (const auto lo = dlugosc(exchange::Text(*bel).real(1)); lo && *lo > 0) return lo;
    const auto slu = core::read_exchange_file(folder, exchange::kBucklingFile);
    if (!slu) return std::nullopt;
    // Otherwise the buckling file's real(9, 2) is taken, of any sign, or nothing if that file
    // cannot be read.
    return dlugosc(exchange::Text(*slu).real(9, 2));
}

std::string tekst_rozpietosci(Single L_mm, const support::Locale& locale) {
    // The span as kept: the box read back gives the span the member's data give (3125.5 mm).
    return support::format_as_stored(L_mm, "### ###", locale);
}

std::string tekst_Jx(Single Jx_cm4, const support::Locale& locale) {
    // A Jx below 1, such as the 0 of fresh data, shows the default "10 000" instead.
    return Jx_cm4 >= 1 ? support::format_shown(Jx_cm4, "### ###.##", locale) : "10 000";
}

Single liczba_z_pola(std::string_view text, core::Context& ctx) {
    std::string bez_grup;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A space counts as a group separator only between two digits, so "12 500,5" becomes
        // "12500,5". Leading, trailing and other spaces are kept for Liczba_z_tekstu to judge.
        const bool grupa =
            text[i] == ' ' && i > 0 && i + 1 < text.size() && cyfra(text[i - 1]) && cyfra(text[i + 1]);
        if (!grupa) bez_grup += text[i];
    }
    return core::Liczba_z_tekstu(bez_grup, ctx);
}

}  // namespace beam_single
