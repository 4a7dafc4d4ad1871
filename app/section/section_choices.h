#pragma once
// What the section menus and the section-type picture buttons of the main window choose, beside
// the facts of the type table (app/core/section_types.h): the family list a catalogue item
// fills, the picker texts, the welded type numbers of the buttons, the picture files of the
// buttons, and which check kinds a section type allows. The window code reads these; nothing
// here touches a widget.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/basic_types.h"
#include "app/core/katalog.h"
#include "app/core/section_types.h"

namespace section {

// The family's designations through the list's loader, from the catalogue files of
// `program_dir`; an error value naming the file when it is missing or short.
core::WynikKatalogu<std::vector<std::string>> family_list(const std::filesystem::path& program_dir,
                                                          const core::PoczatkiRodzin& poczatki,
                                                          std::string_view kod,
                                                          const core::ListaRodziny& lista);

// ---- Picture buttons ----

// The texts a picker's Label1 shows and the name of its family menu it enables.
std::string_view picker_prompt(core::Wybierak w);
std::string_view picker_menu(core::Wybierak w);

// Welded type number of a button: i + 1 for buttons 0 and 1, i + 2 from button 2 on, so that
// number 3 (the round tube of its own menu) has no button.
constexpr core::Integer welded_type_of_button(int przycisk) {
    return static_cast<core::Integer>(przycisk < 2 ? przycisk + 1 : przycisk + 2);
}

// Picture files by button number: "Gw" and two digits (5 gives Gw05.bmp), "Gwk" and two digits
// (Gwk00.bmp).
std::string multi_branch_button_picture(int przycisk);
std::string angle_member_button_picture(int przycisk);
// File of picture k (from 1) of the image lists imlSzare and imlWym.
std::string grey_list_picture(int k);
std::string dimension_list_picture(int k);
inline constexpr int kIleObrazkowSzarych = 15;
inline constexpr int kIleObrazkowWym = 7;

// ---- Check kinds a section allows ----

// "Przekroju osłabionego otworami": not for the round tube, the multi-branch members and the
// tubes of two rolled profiles and two plates (skcw, skcz, skdw), whose hole check is refused;
// offered while no section is chosen.
bool holes_allowed(std::string_view kod);
// "Przekroju osłabionego zamocowaniem mimośrodowym": rolled sections, dtss and teos.
bool eccentric_connection_allowed(std::string_view kod);

}  // namespace section
