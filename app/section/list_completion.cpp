#include "app/section/list_completion.h"

#include "ui/qt/name_completion.h"

namespace section {

void complete_partial_names_only(QComboBox& lista, core::NazwyListy nazwy) {
    ui::complete_partial_names_only(
        lista,
        [nazwy](const std::vector<std::string>& wpisy, std::string_view tekst) {
            return core::spells_a_name(wpisy, tekst, nazwy);
        },
        core::bare_name);
}

}  // namespace section
