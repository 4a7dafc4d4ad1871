// The section choice of QV1: the handlers of the menu "&Przekrój". A menu item with sub-items runs its Click
// when it opens (aboutToShow), before its sub-menu shows; the handlers rely on that order: opening
// "&Przekrój" clears the choice, the kind's menu sets the section kind, the item completes it.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/section/qv1.h"
#include "app/section/qv1_guard.h"
#include "app/section/qv1_section_choice.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

using ui::qs;

const QString kStalDomyslna = QStringLiteral("St3SX,St3SY,St3S,St3V,St3W");

}  // namespace

void WyborPrzekroju::connect_menus() {
    ui::Services& services = ctx_.services;
    const auto przy_otwarciu = [&](const char* name, std::function<void()> click) {
        QObject::connect(o_.menu(QString::fromLatin1(name)), &QMenu::aboutToShow, &o_,
                         [&services, click = std::move(click)] { run_guarded(services, click); });
    };
    const auto przy_wyborze = [&](std::string_view name, std::function<void()> click) {
        QObject::connect(o_.menu_item(qs(name)), &QAction::triggered, &o_,
                         [&services, click = std::move(click)] { run_guarded(services, click); });
    };
    przy_otwarciu("mnuPrzekroj", [this] { mnuPrzekroj_Click(); });
    przy_otwarciu("mnuWalcowany", [this] { mnuWalcowany_Click(); });
    przy_otwarciu("mnuDwuteo", [this] { shape_menu_opened(1); });
    przy_otwarciu("mnuCeown", [this] { shape_menu_opened(2); });
    przy_otwarciu("mnuTeowy", [this] { shape_menu_opened(3); });
    przy_otwarciu("mnuKatown", [this] { shape_menu_opened(4); });
    for (const core::TypPrzekroju& t : core::section_types())
        if (t.rodzaj == core::RodzajPrzekroju::Walcowany)
            przy_wyborze(t.okno.menu, [this, &t] { family_item_chosen(t); });
    przy_wyborze("mnuKnroASTM", [this] { mnuKnroASTM_Click(); });
    przy_wyborze("mnuRura", [this] { mnuRura_Click(); });
    przy_wyborze("mnuSpawany", [this] { mnuSpawany_Click(); });
    przy_otwarciu("mnuWielog", [this] { mnuWielog_Click(); });
    przy_wyborze("mnuwxdt", [this] { mnuwxdt_Click(); });
    przy_wyborze("mnuw2cx", [this] { mnuw2cx_Click(); });
    przy_wyborze("mnuwxds", [this] { mnuwxds_Click(); });
    przy_wyborze("mnukato", [this] { mnukato_Click(); });
    przy_wyborze("mnuwrur", [this] { mnuwrur_Click(); });
    przy_wyborze("mnuw4ru", [this] { mnuw4ru_Click(); });
    przy_wyborze("mnuw4kw", [this] { mnuw4kw_Click(); });
}

// Opening "&Przekrój" clears the section choice, whether or not an item is then chosen. The type
// code stays: the exit refuses only while no section was ever chosen.
void WyborPrzekroju::mnuPrzekroj_Click() {
    o_.frmStezenia->hide();
    for (ui::PictureBox* b : o_.Picture1) b->hide();
    qv_.Profil_wybrany = 0;
    o_.chkZebra->hide();
    o_.ChkZebrak->hide();
    o_.cmdDalej->setEnabled(false);
    qv_.Sily[10] = 0;
    qv_.Sily[11] = 0;
    o_.write_rib_spacings();
    o_.Picture2->hide();
    o_.Picture3->hide();
    // Nothing of the old section stays for the new type: its drawing with the force arrows goes
    // (back to the views' axes), and so does the force kind of its last run.
    o_.Picture3->canvas().cls();
    o_.Label3->hide();
    for (QLineEdit* box : o_.Text1) box->hide();
    for (QLabel* l : o_.Label2) l->hide();
    o_.Text2->hide();
    for (QLabel* l : o_.lblSila) l->hide();
    o_.cmbProfil->hide();
    qv_.Typ_spawanego = 0;
    qv_.Wybor_rygla = 0;
    if (o_.CmbStal->count() == 15) {  // the pipe steels of a tube go
        for (int i = 14; i >= 11; --i) o_.CmbStal->removeItem(i);
        choose_text(o_.CmbStal, kStalDomyslna);
    }
    o_.ChkSpawal->hide();
    o_.cmdWlasciwosci->show();
    o_.Label4->hide();
    for (int k = 1; k <= 14; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
    for (int k = 1; k <= 5; ++k) qv_.Dane_zwichrzenia[static_cast<std::size_t>(k)] = 0;
    qv_.Alfa_px = 0;
    qv_.Alfa_py = 0;
    qv_.Wybor_stat_N = 0;
    qv_.Wybor_stat_M = 0;
}

void WyborPrzekroju::mnuWalcowany_Click() {
    o_.Picture2->hide();
    o_.frmStezenia->hide();
    o_.cmbProfil->setEnabled(true);
}

// The shape menus of the rolled sections: kind 1 and the shape (1 I, 2 channel, 3 tee, 4 angle).
void WyborPrzekroju::shape_menu_opened(core::Integer ksztalt) {
    qv_.Przekroj[1] = core::Slot::integer(1);
    qv_.Przekroj[2] = core::Slot::integer(ksztalt);
    if (ksztalt != 2) qv_.Mimosrod_Vy = 0;  // a channel keeps the eccentricity of Vy
    if (ksztalt == 1) {
        for (QCheckBox* box : {o_.chkZebra, o_.ChkZebrak}) {
            box->show();
            box->setEnabled(true);
        }
    }
}

// A catalogue family item: the family's designations fill the profile list.
void WyborPrzekroju::family_item_chosen(const core::TypPrzekroju& typ) {
    const core::KatalogTypu& k = typ.katalog;
    o_.cmbProfil->clear();
    if (k.slot3_najpierw) qv_.Przekroj[3] = core::Slot::integer(k.rodzina);
    o_.Label2[0]->setText(qs(k.lista_menu.etykieta));
    o_.Label2[0]->show();

    const core::SkutekListy skutek = core::list_side_effects(qv_.Wybor_rygla, qv_.Przekroj[1].value());
    if (skutek.ustaw_typ_przekroju) qv_.Typ_przekroju = std::string(typ.kod);
    if (skutek.ustaw_kod_rygla) qv_.Kod_rygla = std::string(typ.kod);
    const auto lista = family_list(ctx_.program_dir, qv_.Poczatki_rodzin, typ.kod, k.lista_menu);
    if (!lista) {
        // A missing or short catalogue: the list stays empty and hidden, the window usable.
        ctx_.services.msg_box(lista.failure().text, ui::vbExclamation, qv_.Tytul_programu);
        return;
    }
    for (const std::string& wpis : lista.value()) o_.cmbProfil->addItem(QString::fromStdString(wpis));
    o_.cmbProfil->setCurrentIndex(-1);  // nothing is chosen until the user picks a profile
    o_.cmbProfil->setEditText(QString());

    o_.Label4->setText(QStringLiteral("Wybierz:"));
    o_.Label4->adjustSize();
    o_.Label4->show();
    o_.cmbProfil->resize(ui::twips_size(k.lista_menu.szerokosc_twips, 360).width(), o_.cmbProfil->height());
    o_.cmbProfil->show();
    o_.cmbProfil->setFocus();
    if (!k.slot3_najpierw) qv_.Przekroj[3] = core::Slot::integer(k.rodzina);
}

void WyborPrzekroju::mnuKnroASTM_Click() {
    o_.cmbProfil->clear();
    qv_.Przekroj[3] = core::Slot::integer(2);
    o_.Label2[0]->setText(QStringLiteral("Kątownik nierównoram. ASTM"));
    o_.Label2[0]->show();
    ctx_.services.msg_box(
        "Ponieważ w Polsce wg ASTM produkowany jest tylko L127x75x9\r\n"
        "(oznacz. calowe 5x3x5/16) jest on umieszczony na końcu\r\n"
        "listy kątowników nierównoramiennych wg PN (EN)",
        ui::vbOKOnly + ui::vbInformation, "Kątownik nierównoramienny ASTM");
}

void WyborPrzekroju::mnuRura_Click() {
    const core::TypPrzekroju& typ = *core::type_of_menu("mnuRura");
    o_.Picture2->hide();
    o_.frmStezenia->hide();
    qv_.Mimosrod_Vy = 0;
    qv_.Typ_przekroju = std::string(typ.kod);
    qv_.Przekroj[1] = core::Slot::integer(2);
    o_.Spawalnicze();
    load_picture(o_.Picture2, std::string(typ.rysunek));
    o_.Picture2->show();
    o_.cmdDalej->show();
    show_boxes(typ.pola);
    o_.Text1[0]->setFocus();
    choose_pipe_steel_R35();
    o_.set_help_context(typ.okno.pomoc_wyboru);
}

void WyborPrzekroju::mnuSpawany_Click() {
    qv_.Mimosrod_Vy = 0;
    o_.Picture2->hide();
    o_.frmStezenia->hide();
    qv_.Przekroj[1] = core::Slot::integer(2);
    o_.Picture3->hide();
    const int ile = std::min<int>(qv_.Ile_typow_spawanych, kIleObrazkowSzarych);
    for (int i = 0; i < ile; ++i) {
        o_.Picture1[static_cast<std::size_t>(i)]->show();
        show_picture(o_.Picture1[static_cast<std::size_t>(i)], button_list_picture(i + 1));
    }
    o_.cmdDalej->setEnabled(false);
    qv_.Typ_spawanego = 0;
}

void WyborPrzekroju::mnuWielog_Click() {
    qv_.Przekroj[1] = core::Slot::integer(3);
    for (int k = 2; k <= 4; ++k) qv_.Przekroj[static_cast<std::size_t>(k)] = core::Slot::integer(0);
    o_.frmStezenia->show();
    o_.optPrzewi->setEnabled(true);
    o_.optSkratow->setEnabled(true);
}

void WyborPrzekroju::mnuwxdt_Click() {
    load_picture(o_.Picture1[6], "GW06.bmp");
    load_picture(o_.Picture1[7], "GW07.bmp");
    o_.Picture1[6]->show();
    o_.Picture1[7]->show();
}

void WyborPrzekroju::mnuw2cx_Click() {
    load_picture(o_.Picture1[5], "GW05.bmp");
    load_picture(o_.Picture1[8], "GW08.bmp");
    o_.Picture1[5]->show();
    o_.Picture1[8]->show();
}

void WyborPrzekroju::mnuwxds_Click() {
    load_picture(o_.Picture1[1], "Gws2.bmp");
    load_picture(o_.Picture1[2], "Gws3.bmp");
    o_.Picture1[1]->show();
    o_.Picture1[2]->show();
    qv_.Przekroj[1] = core::Slot::integer(3);
    qv_.Przekroj[3] = core::Slot::integer(0);
    o_.Spawalnicze();
}

void WyborPrzekroju::mnukato_Click() {
    qv_.Przekroj[1] = core::Slot::real(3.4);  // multi-branch member of angles
    for (int i = 0; i <= 7; ++i) {
        load_picture(o_.Picture1[static_cast<std::size_t>(i)], angle_member_button_picture(i));
        o_.Picture1[static_cast<std::size_t>(i)]->show();
    }
}

void WyborPrzekroju::mnuwrur_Click() { tube_member_menu(*core::type_of_menu("mnuwrur")); }
void WyborPrzekroju::mnuw4ru_Click() { tube_member_menu(*core::type_of_menu("mnuw4ru")); }
void WyborPrzekroju::mnuw4kw_Click() { tube_member_menu(*core::type_of_menu("mnuw4kw")); }

// A member of tubes: the bracing it takes (the three-tube member lacing only, and its
// arrangement then), its type code, its picture of o_.imlWym, its dimension boxes, the
// welding-stress box, and for round tubes the pipe steels with "R35" chosen.
void WyborPrzekroju::tube_member_menu(const core::TypPrzekroju& typ) {
    if (typ.sloty.przewiazki == 0) {
        qv_.Przekroj[2] = core::Slot::integer(typ.sloty.skratowanie);
        o_.optPrzewi->setEnabled(false);
        o_.optSkratow->setChecked(true);
        qv_.Rodzaj_stezen = 1;
    } else {
        o_.optPrzewi->setEnabled(true);
        o_.optSkratow->setEnabled(true);
    }
    qv_.Typ_przekroju = std::string(typ.kod);
    qv_.Przekroj[1] = core::Slot::integer(3);
    show_picture(o_.Picture2, sketch_list_picture(typ.okno.obraz_wym));
    o_.Picture2->show();
    show_boxes(typ.pola);
    o_.Spawalnicze();
    o_.Text1[0]->setFocus();
    if (typ.okno.stale_rurowe) choose_pipe_steel_R35();
    propose_boxes();
}

void WyborPrzekroju::add_pipe_steels() {
    if (o_.CmbStal->count() >= 15) return;  // already there
    const QString stale[] = {QStringLiteral("R"), QStringLiteral("R35"), QStringLiteral("R45"),
                             QStringLiteral("12X")};
    for (int i = 0; i < 4; ++i) o_.CmbStal->insertItem(11 + i, stale[i]);
}

// The pipe steels, with "R35" chosen.
void WyborPrzekroju::choose_pipe_steel_R35() {
    add_pipe_steels();
    choose_text(o_.CmbStal, QStringLiteral("R35"));
    qv_.Gatunek_stali = 12;
    qv_.Nazwa_stali = "R35";
}

}  // namespace section
