#include "app/core/section_description.h"

#include <string_view>

#include "app/core/section_types.h"

namespace core {

std::string Opis_przekroju(QV11& qv) {
    qv.Przedrostek_nazwy.clear();
    qv.Rysunek_typu.clear();
    if (const TypPrzekroju* t = find_section_type(qv.Typ_przekroju)) {
        qv.Przedrostek_nazwy = std::string(t->przedrostek);
        qv.Rysunek_typu = std::string(t->rysunek);
        qv.Ile_wymiarow = t->ile_wymiarow;
        if (!t->etykiety[0].empty())
            for (int i = 0; i < t->ile_wymiarow; ++i)
                qv.Etykiety_wymiarow[static_cast<std::size_t>(i + 1)] =
                    std::string(t->etykiety[static_cast<std::size_t>(i)]);
    }
    return section_caption(qv);
}

std::string section_caption(const QV11& qv) {
    // The prefixes end in a blank and the I-section lists start their names with one (" HEB 200"):
    // the caption joins them with one.
    std::string_view nazwa = qv.Nazwa_profilu;
    if (qv.Przedrostek_nazwy.ends_with(' '))
        while (nazwa.starts_with(' ')) nazwa.remove_prefix(1);
    return qv.Przedrostek_nazwy + std::string(nazwa);
}

}  // namespace core
