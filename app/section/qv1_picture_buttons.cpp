// The section choice of QV1: the section-type picture buttons. A section menu has set the section kind and
// shown the buttons of that kind; a click turns the kind and the button into one section type, shows its
// dimension boxes and type picture, and opens the profile picker where the type is built of
// rolled profiles. The key filter of the Text1 boxes is installed with the other handlers.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/section/qv1.h"
#include "app/section/qv1_section_choice.h"
#include "ui/qt/picture_box.h"

namespace section {

namespace {

ZadanieWybieraka picker_request_for(std::string_view okno, core::Wybierak w, QImage obrazek) {
    ZadanieWybieraka z;
    z.okno = std::string(okno);
    z.label1 = std::string(picker_prompt(w));
    z.menu = std::string(picker_menu(w));
    z.obrazek = std::move(obrazek);
    return z;
}

}  // namespace

void WyborPrzekroju::Picture1_Click(int index) {
    const double rodzaj = qv_.Przekroj[1].value();
    int pozostaje = -1;  // the button that stays in view, -1 none
    const bool rodzaj_przyciskow = rodzaj == 2 || rodzaj == 3 || rodzaj == 3.4;
    if (rodzaj == 2)
        pozostaje = welded_button(index);
    else if (rodzaj == 3)
        pozostaje = multi_branch_button(index);
    else if (rodzaj == 3.4)
        pozostaje = angle_member_button(index);

    o_.Picture3->show();
    const int ile = std::min<int>(qv_.Ile_typow_spawanych, static_cast<int>(o_.Picture1.size()));
    for (int i = 0; i < ile; ++i)
        if (i != pozostaje) o_.Picture1[static_cast<std::size_t>(i)]->hide();
    o_.cmdDalej->show();
    o_.cmdWlasciwosci->show();
    // The boxes of the type the click chose (a click under no kind of buttons chose none).
    if (rodzaj_przyciskow) propose_boxes();
}

// Welded single-branch sections (kind 2), buttons 0 to 14.
int WyborPrzekroju::welded_button(int index) {
    const core::TypPrzekroju* typ = core::type_of_button(core::RodzajPrzekroju::Spawany, index);
    if (!typ) return -1;
    const core::Integer numer = welded_type_of_button(index);
    qv_.Typ_spawanego = numer;
    if (typ->sloty.napr_spawalnicze) o_.Spawalnicze();
    o_.chkZebra->setVisible(typ->okno.zebra);
    o_.ChkZebrak->setVisible(typ->okno.zebra);

    qv_.Typ_przekroju = std::string(typ->kod);
    if (numer >= 13 && numer <= 15) qv_.Przekroj[2] = core::Slot::integer(numer);  // for the picker's menus
    if (!typ->okno.bez_obrazka) o_.Picture2->show();
    show_boxes(typ->pola);
    if (!typ->pola.empty()) o_.Text1[0]->setFocus();
    o_.set_help_context(typ->okno.pomoc_wyboru);
    if (typ->okno.zebra) o_.Odslon_zebra(0);
    if (!typ->profil.okno.empty())
        open_picker(
            picker_request_for(typ->profil.okno, typ->profil.wybierak, button_list_picture(numer - 1)));

    if (typ->okno.obraz_wym > 0)
        show_picture(o_.Picture2, sketch_list_picture(typ->okno.obraz_wym));
    else if (!typ->okno.bez_obrazka)
        load_picture(o_.Picture2, "Qv" + qv_.Typ_przekroju + ".bmp");
    // Read after the picker has closed: its family menus rewrite the type code. A type without a
    // picture of its own keeps its button in view.
    const core::TypPrzekroju* wybrany = core::find_section_type(qv_.Typ_przekroju);
    return wybrany && wybrany->okno.bez_obrazka ? wybrany->okno.przycisk : -1;
}

// Multi-branch members of I-sections or channels (kind 3), buttons 1, 2 and 5 to 8.
int WyborPrzekroju::multi_branch_button(int index) {
    const core::TypPrzekroju* typ = core::type_of_button(core::RodzajPrzekroju::Wielogaleziowy, index);
    if (!typ) return -1;
    qv_.Typ_przekroju = std::string(typ->kod);
    load_picture(o_.Picture2, std::string(typ->rysunek));
    o_.Picture2->show();
    show_boxes(typ->pola);
    o_.Text1[0]->setFocus();
    o_.set_help_context(typ->okno.pomoc_wyboru);
    if (typ->profil.okno.empty()) return -1;
    open_picker(picker_request_for(typ->profil.okno, typ->profil.wybierak,
                                   picture(multi_branch_button_picture(index))));
    return index;
}

// Multi-branch members of angles (kind 3.4), buttons 0 to 7.
int WyborPrzekroju::angle_member_button(int index) {
    const core::TypPrzekroju* typ = core::type_of_button(core::RodzajPrzekroju::ZKatownikow, index);
    if (!typ) return -1;
    o_.set_help_context(typ->okno.pomoc_wyboru);
    qv_.Typ_przekroju = std::string(typ->kod);  // before the picker loads: it describes the section
    ZadanieWybieraka z = picker_request_for(typ->profil.okno, typ->profil.wybierak,
                                            picture(angle_member_button_picture(index)));
    if (!typ->pola.empty()) {
        load_picture(o_.Picture2, std::string(typ->rysunek));
        o_.Picture2->show();
        show_boxes(typ->pola);
        // The last spacing box takes the focus (w4k1 asks for two).
        o_.Text1[static_cast<std::size_t>(core::text_box_index(typ->pola.back().miejsce))]->setFocus();
    }
    z.rodziny_katownikow = true;
    const bool r = typ->profil.rownoramienne, n = typ->profil.nierownoramienne;
    z.katowniki = {r, r, r, n, n};
    if (typ->sloty.skratowanie == 0) {  // battens only
        o_.optPrzewi->setChecked(true);
        o_.optSkratow->setEnabled(false);
    }
    open_picker(std::move(z));
    return index;
}

void WyborPrzekroju::open_picker(ZadanieWybieraka z) {
    zadanie_wybieraka_ = std::move(z);
    ctx_.services.show_modal(zadanie_wybieraka_.okno);
}

}  // namespace section
