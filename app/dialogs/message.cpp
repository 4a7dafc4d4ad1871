#include "app/dialogs/message.h"

#include "app/core/numbers.h"

namespace dialogs {

support::Result<core::Single, Message> box_number(std::string_view text, const support::Locale& locale,
                                                  const std::string& Blad_liczby,
                                                  const std::string& caption) {
    const core::OdczytLiczby read = core::read_box_number(text, locale);
    switch (read.stan) {
        case core::Odczyt::Liczba:
            return read.wartosc;
        case core::Odczyt::NieLiczba:
            return Message{Blad_liczby, ui::vbExclamation, caption};
        case core::Odczyt::PozaZakresem:
            break;
    }
    return Message{std::string(kInnyBlad), ui::vbExclamation, caption};
}

}  // namespace dialogs
