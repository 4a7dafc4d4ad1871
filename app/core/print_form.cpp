#include "app/core/print_form.h"

#include "exchange/text_writer.h"
#include "support/number_format.h"

namespace core {

std::string liczba_zwykla(double value, char separator) { return support::plain_decimal(value, separator); }
std::string liczba_zwykla(float value, char separator) { return support::plain_decimal(value, separator); }

std::string liczba_drukowana(double value) { return support::printed(liczba_zwykla(value)); }
std::string liczba_drukowana(float value) { return support::printed(liczba_zwykla(value)); }

std::string liczba_drukowana_7(float value, const support::Locale& locale) {
    return exchange::printed_single(value, locale);
}

namespace {

// Columns of UTF-8 text: one per character, so a Polish letter (two bytes) takes one column, as
// it does in the single-byte code page the files are written in.
std::size_t columns(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

void append_in_print_zone(std::string& line, std::string_view field) {
    if (!line.empty()) {
        const std::size_t kolumny = columns(line);
        const std::size_t strefa = (kolumny + kSzerokoscStrefy - 1) / kSzerokoscStrefy * kSzerokoscStrefy;
        line.append(strefa - kolumny, ' ');
    }
    line += field;
}

}  // namespace core
