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

void append_in_print_zone(std::string& line, std::string_view field) {
    if (!line.empty())
        line.resize((line.size() + kSzerokoscStrefy - 1) / kSzerokoscStrefy * kSzerokoscStrefy, ' ');
    line += field;
}

}  // namespace core
