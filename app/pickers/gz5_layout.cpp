// GZ5A, GZ5B, GZ5C: the controls at their places (twips) and in their initial states, and the
// menus.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/pickers/gz5.h"
#include "app/pickers/picker_windows.h"
#include "app/section/list_completion.h"
#include "app/section/window_font.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace pickers {

namespace {

// The menus as GZ5B has them, the top menus disabled until the opener enables one; the variants
// change a few items (picker_variants.h).
constexpr PozycjaMenu kMenuGZ5[] = {
    {"mnuDwut", "Dwuteownik", "", true, false},
    {"mnudnor", "Normalny", "mnuDwut"},
    {"mnudnop", "Pocieniony", "mnuDwut"},
    {"mnudipe", "IPE", "mnuDwut"},
    {"mnuIPEAA", "IPE AA", "mnuDwut"},
    {"mnudhea", "HEA", "mnuDwut"},
    {"mnuHEAA", "HEAA", "mnuDwut"},
    {"mnudheb", "HEB", "mnuDwut"},
    {"mnudhec", "HEC", "mnuDwut"},
    {"mnuHEM", "HEM", "mnuDwut"},
    {"mnuHL", "HL", "mnuDwut"},
    {"mnuBS", "BS-UB", "mnuDwut"},
    {"mnuBS2", "BS-szerokostopowe", "mnuDwut"},
    {"mnuJIS", "JIS", "mnuDwut"},
    {"mnudwuw", "W (ASTM)", "mnuDwut"},
    {"mnuHP", "HP", "mnuDwut"},
    {"mnuHD", "HD", "mnuDwut"},
    {"mnuHEin", "inne HE", "mnuDwut"},
    {"mnuCeow", "Ceownik", "", true, false},
    {"mnucnor", "Normalny", "mnuCeow"},
    {"mnucnop", "Pocieniony", "mnuCeow"},
    {"mnuceko", "Ekonomiczny", "mnuCeow"},
    {"mnucrow", "Równoległościenny", "mnuCeow"},
    {"mnuC_ASTM", "ASTM lub JIS", "mnuCeow"},
    {"mnuKato", "Kątownik", "", true, false},
    {"mnuKrowPN", "Równoram. PN/DIN/EN", "mnuKato"},
    {"mnuKrowASTM", "Równoram. ASTM", "mnuKato"},
    {"mnuKrowDINEU", "Równoram. DIN/EN", "mnuKato"},
    {"mnuKnroPN", "Nierównor. PN/EN", "mnuKato"},
    {"mnuKnroASTM", "Nierówn. ASTM", "mnuKato"},
};

}  // namespace

// Label1 stays hidden until prepare_for_opener gives it the opener's prompt, or until a family is
// chosen. Picture1 is left shown, in the top right, and stays empty until the opener sets its
// picture.
void GZ5::build_controls(QWidget* area) {
    Label1 = ui::place(named(new QLabel(QStringLiteral("Wybierz "), area), "Label1"), 120, 240, 2700, 240);
    Label1->setWordWrap(true);
    Label1->hide();

    // With a zero size, adjustSize fits the label to its text. clear_list_and_title refits it
    // after each new family title.
    Label2 = ui::place(named(new QLabel(QStringLiteral(" "), area), "Label2"), 240, 1080, 0, 0);
    Label2->setFont(section::window_font(12, true));
    Label2->adjustSize();

    cmbProfil = ui::place(named(new QComboBox(area), "cmbProfil"), 240, 1560, 1455, 360);
    cmbProfil->setEditable(true);
    // The list is editable, but typed text never adds an entry. cmdOK_Click resolves the text to
    // an existing entry with core::entry_named, so a name typed in part still picks the entry it
    // spells.
    cmbProfil->setInsertPolicy(QComboBox::NoInsert);
    section::complete_partial_names_only(*cmbProfil, core::NazwyListy::Wpisy);
    // The single space leaves the list's text naming no entry. family_Click clears it once a
    // family fills the list.
    cmbProfil->setEditText(QStringLiteral(" "));
    cmbProfil->setFont(section::window_font(9.75, true));
    cmbProfil->hide();

    Picture1 = new ui::PictureBox(area, ui::twips_size(1095, 1095), ui::kWhite);
    named(Picture1, "Picture1")->move(ui::twips_rect(3120, 0, 0, 0).topLeft());

    cmdOK = ui::place(named(new QPushButton(QStringLiteral("O&K"), area), "cmdOK"), 3000, 2640, 1095, 495);
    cmdOK->setFont(section::window_font(13.5, true));
    cmdOK->setDefault(true);
}

// The table builds the top menus disabled; the opener later enables one. After that, each item
// takes the variant's caption and disabled flag from picker_item.
void GZ5::build_menus() {
    OknoWybieraka::build_menus(kMenuGZ5);
    // GZ5A has no angle menu.
    if (!wariant_.menu_katownikow) menu_item(QStringLiteral("mnuKato"))->setVisible(false);
    for (const PozycjaMenu& p : kMenuGZ5) {
        // Menus are skipped, so the top menus keep the disabled state the table gave them.
        if (p.podmenu) continue;
        const PozycjaWybieraka pozycja = picker_item(wariant_, p.nazwa);
        QAction* a = menu_item(QString::fromLatin1(p.nazwa));
        // An empty variant caption keeps the table's own caption. In GZ5A, "mnuBS" reads
        // "BS-równoległościenne" instead of "BS-UB".
        if (!pozycja.podpis.empty()) a->setText(qs(pozycja.podpis));
        a->setEnabled(!pozycja.wylaczona);
    }
}

}  // namespace pickers
