#include "app/core/print_form.h"

#include "exchange/text_writer.h"
#include "support/number_format.h"
#include "support/utf8_text.h"

namespace core {

std::string liczba_zwykla(double value, char separator) { return support::plain_decimal(value, separator); }
std::string liczba_zwykla(float value, char separator) { return support::plain_decimal(value, separator); }

std::string liczba_drukowana(double value) { return support::printed(liczba_zwykla(value)); }
std::string liczba_drukowana(float value) { return support::printed(liczba_zwykla(value)); }

std::string liczba_drukowana_7(float value, const support::Locale& locale) {
    return exchange::printed_single(value, locale);
}

void append_in_print_zone(std::string& line, std::string_view field) {
    if (!line.empty()) {
        const std::size_t kolumny = support::character_count(line);  // a Polish letter is one column
        const std::size_t strefa = (kolumny + kSzerokoscStrefy - 1) / kSzerokoscStrefy * kSzerokoscStrefy;
        line.append(strefa - kolumny, ' ');
    }
    line += field;
}

}  // namespace core
