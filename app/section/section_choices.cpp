#include "app/section/section_choices.h"

#include <cstdio>

namespace section {

namespace {

std::string numbered(const char* format, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

}  // namespace

core::WynikKatalogu<std::vector<std::string>> family_list(const std::filesystem::path& program_dir,
                                                          const core::PoczatkiRodzin& poczatki,
                                                          std::string_view kod, const core::ListaRodziny& l) {
    switch (l.ladowacz) {
        case core::Ladowacz::Dhin:
            return core::Lista_dhin(program_dir, poczatki, kod, l.prefix, l.n);
        case core::Ladowacz::Cnor:
            return core::Lista_cnor(program_dir, poczatki, kod, l.prefix, l.n);
        case core::Ladowacz::Krow:
            return core::Lista_krow(program_dir, poczatki, kod, l.prefix, l.n);
        case core::Ladowacz::Wal:
            break;
    }
    return core::Lista_wal(program_dir, kod, l.prefix, l.n);
}

std::string_view picker_prompt(core::Wybierak w) {
    switch (w) {
        case core::Wybierak::Ceowniki:
            return "Wybierz typ ceowników";
        case core::Wybierak::Dwuteowniki:
            return "Wybierz typ dwuteowników";
        case core::Wybierak::Katowniki:
            return "Wybierz typ kątowników";
        case core::Wybierak::Brak:
            break;
    }
    return {};
}

std::string_view picker_menu(core::Wybierak w) {
    switch (w) {
        case core::Wybierak::Ceowniki:
            return "mnuCeow";
        case core::Wybierak::Dwuteowniki:
            return "mnuDwut";
        case core::Wybierak::Katowniki:
            return "mnuKato";
        case core::Wybierak::Brak:
            break;
    }
    return {};
}

std::string multi_branch_button_picture(int przycisk) { return numbered("Gw%02d.bmp", przycisk); }
std::string angle_member_button_picture(int przycisk) { return numbered("Gwk%02d.bmp", przycisk); }
std::string grey_list_picture(int k) { return numbered("imlSzare%02d.bmp", k); }
std::string dimension_list_picture(int k) { return numbered("imlWym%02d.bmp", k); }

bool holes_allowed(std::string_view kod) {
    const core::TypPrzekroju* typ = core::find_section_type(kod);
    return !typ || typ->otwory;
}

bool eccentric_connection_allowed(std::string_view kod) {
    const core::TypPrzekroju* typ = core::find_section_type(kod);
    return typ && typ->mimosrod;
}

}  // namespace section
