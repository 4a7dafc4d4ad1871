// GL3: the controls at their places (twips) and in their initial states, and the menus.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/pickers/gl3.h"
#include "app/pickers/picker_windows.h"
#include "app/section/section_choices.h"
#include "app/section/window_font.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace pickers {

namespace {

using ui::indexed;

// The grey fill behind each of the nine welded-section picture buttons.
constexpr ui::Color kSzary{192, 192, 192};  // the picture buttons

// Picture1(0) to (6) in a row, (7) and (8) below the last two.
constexpr QPoint kPrzyciski[9] = {{840, 120},  {1920, 120}, {3000, 120},  {4080, 120}, {5280, 120},
                                  {6360, 120}, {7320, 120}, {6240, 1080}, {7320, 1080}};
// Label2(k) and Text1(k): boxes 0 to 3 in the left column, 4 and 5 in the right one.
constexpr QRect kEtykiety[6] = {{1920, 2040, 1935, 675}, {1920, 2880, 1935, 675}, {1920, 3720, 1935, 675},
                                {1920, 4440, 1935, 675}, {5160, 2160, 1695, 675}, {5160, 2880, 1695, 675}};
// The top-left corners of Text1(0) to Text1(5), paired by index with kEtykiety. Each box is placed
// just right of its caption: box 4's caption ends at 5160 + 1695 = 6855 twips, and the box starts
// at 6960. build_controls gives every box 1095 x 405 twips.
constexpr QPoint kPola[6] = {{3960, 2160}, {3960, 2880}, {3960, 3600},
                             {3960, 4440}, {6960, 2160}, {6960, 2880}};

// Parents must come before their children, because build_menus looks each parent up among the
// menus it has already built. "mnuWielog" and "mnuKratownica" are plain items that start disabled.
// The family items carry no flag and start enabled; their names are what rolled_Click receives.
constexpr PozycjaMenu kMenuGL3[] = {
    {"mnuPrzekroj", "&Przekrój", "", true},
    {"mnuWalcowany", "&Walcowany", "mnuPrzekroj", true},
    {"mnuDwuteo", "&Dwuteownik", "mnuWalcowany", true},
    {"mnuDwutnorm", "I-Norm.", "mnuDwuteo"},
    {"mnuDwutpoc", "I-Pocien.", "mnuDwuteo"},
    {"mnuDwutipe", "IPE", "mnuDwuteo"},
    {"mnuHEA", "HEA", "mnuDwuteo"},
    {"mnuHEB", "HEB", "mnuDwuteo"},
    {"mnuHEAA", "HEAA", "mnuDwuteo"},
    {"mnuHEM", "HEM", "mnuDwuteo"},
    {"mnuHL", "HL", "mnuDwuteo"},
    {"mnuHEin", "inne HE", "mnuDwuteo"},
    {"mnuCeown", "&Ceownik", "mnuWalcowany", true},
    {"mnuCeoNorm", "&Normalny", "mnuCeown"},
    {"mnuCeoPoc", "&Pocieniony", "mnuCeown"},
    {"mnuCeoEkon", "&Ekonomiczny", "mnuCeown"},
    {"mnuCrow", "&Równoległościenny", "mnuCeown"},
    {"mnuTeowy", "&Teowy", "mnuWalcowany", true},
    {"mnuTeoInor", "1/2 I", "mnuTeowy"},
    {"mnuTeoIP", "1/2 IP", "mnuTeowy"},
    {"mnuTeoIPE", "1/2 IPE", "mnuTeowy"},
    {"mnuTeoHEB", "1/2 HEB", "mnuTeowy"},
    {"mnuTeowys", "Wysoki", "mnuTeowy"},
    {"mnuKatown", "&Kątownik", "mnuWalcowany", true},
    {"mnuKatrown", "Równoram.", "mnuKatown"},
    {"mnuKatnierow", "Nierównoram.", "mnuKatown"},
    {"mnuRura", "&Rura", "mnuPrzekroj"},
    {"mnuSpawany", "&Spawany", "mnuPrzekroj"},
    {"mnuWielog", "Wielogałęziowy", "mnuPrzekroj", false, false},
    {"mnuKratownica", "Kratownica", "mnuPrzekroj", false, false},
};

}  // namespace

// Every control except cmdOK is created hidden. The menu handlers show the list, the pictures or
// the boxes that a chosen girder type needs. All places and sizes are in twips and converted to
// pixels.
void GL3::build_controls(QWidget* area) {
    for (std::size_t i = 0; i < Picture1.size(); ++i) {
        Picture1[i] =
            named(new ui::PictureBox(area, ui::twips_size(900, 900), kSzary), indexed("Picture1", i));
        // The rectangle has zero size and is used only for its converted top-left corner. The
        // button's size comes from its 900 x 900 twip constructor.
        Picture1[i]->move(ui::twips_rect(kPrzyciski[i].x(), kPrzyciski[i].y(), 0, 0).topLeft());
        Picture1[i]->setCursor(Qt::PointingHandCursor);
        Picture1[i]->hide();
    }
    Picture2 =
        named(new ui::PictureBox(area, ui::twips_size(1695, 1695), ui::kWhite), QStringLiteral("Picture2"));
    Picture2->move(ui::twips_rect(120, 2520, 0, 0).topLeft());
    Picture2->hide();

    // Label4, cmbProfil and Picture2 share the left column, at 1560, 2040 and 2520 twips from the
    // top.
    Label4 = ui::place(named(new QLabel(area), QStringLiteral("Label4")), 120, 1560, 0, 0);
    Label4->hide();
    cmbProfil = ui::place(named(new QComboBox(area), QStringLiteral("cmbProfil")), 120, 2040, 1100, 315);
    cmbProfil->hide();

    for (std::size_t k = 0; k < Label2.size(); ++k) {
        const QRect& e = kEtykiety[k];
        Label2[k] = ui::place(named(new QLabel(area), indexed("Label2", k)), e);
        Label2[k]->setWordWrap(true);
        // A wrapped caption then reads from its top line, level with its box, rather than being
        // centred in the label's 675-twip height.
        Label2[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // the caption from the label's top
        Label2[k]->hide();
        Text1[k] =
            ui::place(named(new QLineEdit(area), indexed("Text1", k)), kPola[k].x(), kPola[k].y(), 1095, 405);
        Text1[k]->setAlignment(Qt::AlignCenter);
        Text1[k]->setFont(section::window_font(12, true));
        Text1[k]->hide();
    }

    cmdOK = ui::place(named(new QPushButton(QStringLiteral("O&K"), area), QStringLiteral("cmdOK")), 6240,
                      4440, 1695, 495);
    cmdOK->setFont(section::window_font(13.5, true));
    cmdOK->setToolTip(QStringLiteral("Kontynuacja.."));
    cmdOK->setDefault(true);

    // k runs from 1 to 9 while the vector fills from index 0. So imlSzare[i] holds grey picture i
    // + 1, which is the picture for Picture1[i].
    for (int k = 1; k <= static_cast<int>(Picture1.size()); ++k)
        imlSzare.push_back(program_picture(ctx_, section::grey_list_picture(k)));
}

// A span over a static table, so it stays valid for the whole program.
std::span<const PozycjaMenu> gl3_menu() { return kMenuGL3; }

}  // namespace pickers
