/*
 * Reads what the drawings need from files. It turns section slots into record numbers and
 * millimetres, takes a 13-number channel row through the core row reader, and collects the leading
 * numbers of chosen lines of qvsys.par. File and catalogue failures come back as BladRysunku with
 * the same text. The qvsys.par reader walks its stream once, so the wanted lines must come in
 * ascending order.
 */
#include "app/drawing/drawing_files.h"

#include <cmath>
#include <sstream>
#include <string>

#include "app/core/katalog.h"
#include "support/file_names.h"
#include "support/input_file.h"
#include "support/item_reader.h"
#include "support/text_lines.h"

namespace drawing {

namespace {

constexpr std::string_view kPar = "qvsys.par";

// The half-unit margins admit every value that rounds into the 16-bit range: 32767.4 passes and
// 32767.5 does not. isfinite rejects NaN and infinities.
bool within_16_bits(double v) { return std::isfinite(v) && v >= -32768.5 && v < 32767.5; }

// The number a line begins with: the first blank-separated item, with a point or a comma.
std::optional<double> leading_value(std::string_view linia) {
    const auto start = linia.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    const auto koniec = linia.find_first_of(" \t", start);
    // When no blank follows the item, the item runs to the end of the line.
    std::string item(linia.substr(start, koniec == std::string_view::npos ? linia.npos : koniec - start));
    // The comma becomes a point, so "2,5" parses as 2.5.
    for (char& c : item)
        if (c == ',') c = '.';
    const auto v = support::parse_number(item);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace

int record_number(double slot) {
    // A non-finite or out-of-range slot gives 0, the no-record value.
    if (!within_16_bits(slot)) return 0;
    // nearbyint follows the current rounding mode; in the default mode 3.5 gives 4 and 2.5 gives
    // 2.
    return static_cast<int>(std::nearbyint(slot));
}

int whole_part(double slot) {
    if (!within_16_bits(slot)) return 0;
    return static_cast<int>(std::floor(slot));
}

// Slots are held in cm, so 12.5 cm becomes 125 mm.
Single slot_mm(const DaneRysunku& d, int k) { return static_cast<Single>(10 * d.Przekroj[k]); }

int profile_record(const DaneRysunku& d) { return record_number(d.Przekroj[4]); }

BladRysunku catalogue_error(const core::BladKatalogu& b) { return {b.text}; }

Wynik<std::vector<Single>> channel_row(const std::filesystem::path& program_dir, std::string_view plik,
                                       int rekord) {
    const std::filesystem::path sciezka = support::resolve(program_dir, plik);
    const std::string nazwa = sciezka.filename().string();
    auto bytes = support::bytes_or_failure(support::read_input_file(sciezka), nazwa,
                                           core::catalogue_missing_text(nazwa));
    if (!bytes) return BladRysunku{bytes.failure().text};
    std::istringstream in(std::move(bytes.value()));
    // Each channel row holds 13 numbers.
    auto wiersz = core::read_catalogue_row(in, nazwa, rekord, 13);
    if (!wiersz) return BladRysunku{wiersz.failure().text};
    return wiersz.value();
}

Wynik<std::vector<double>> numbers_from_par(std::istream& in, const std::vector<int>& linie) {
    std::vector<double> out;
    std::string linia;
    int nr = 0;
    for (const int chciana : linie) {
        while (nr < chciana) {
            if (!support::read_line(in, linia)) {
                return BladRysunku{"Plik " + std::string(kPar) + " jest za krótki: brak wiersza " +
                                   std::to_string(chciana) + "."};
            }
            ++nr;
        }
        const auto v = leading_value(linia);
        // This covers a blank line and a line whose first item is not a number.
        if (!v) {
            return BladRysunku{"Plik " + std::string(kPar) + ": wiersz " + std::to_string(chciana) +
                               " nie zaczyna się liczbą."};
        }
        out.push_back(*v);
    }
    return out;
}

Wynik<std::vector<double>> numbers_from_par(const std::filesystem::path& program_dir,
                                            const std::vector<int>& linie) {
    auto bytes = support::bytes_or_failure(support::read_folder_file(program_dir, kPar), kPar,
                                           "Nie można otworzyć pliku " + std::string(kPar) + ".");
    if (!bytes) return BladRysunku{bytes.failure().text};
    std::istringstream in(std::move(bytes.value()));
    return numbers_from_par(in, linie);
}

}  // namespace drawing
