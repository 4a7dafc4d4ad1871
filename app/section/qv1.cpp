#include "app/section/qv1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "app/drawing/view_background.h"
#include "app/section/list_completion.h"
#include "app/section/qv1_check_options.h"
#include "app/section/qv1_forces.h"
#include "app/section/qv1_section_choice.h"
#include "app/section/window_font.h"
#include "ui/qt/named_controls.h"
#include "ui/qt/picture_box.h"
#include "ui/qt/twips.h"

namespace section {

namespace {

using ui::indexed;
using ui::named;

// A label; `auto_size` lets it take the size of its caption from its left and top.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, QRect twips,
              bool auto_size = false) {
    auto* l = named(new QLabel(caption, parent), name);
    ui::place(l, twips);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(!auto_size);
    if (auto_size) l->adjustSize();
    return l;
}

QLineEdit* text_box(QWidget* parent, const QString& name, const QString& text, QRect twips, const QFont& font,
                    Qt::Alignment alignment) {
    // The font before the text: a box lays its text out at once, in the font it has then.
    auto* box = named(new QLineEdit(parent), name);
    ui::place(box, twips);
    box->setFont(font);
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setText(text);
    return box;
}

template <class Button>
Button* caption_button(QWidget* parent, const QString& name, const QString& caption, QRect twips) {
    auto* b = named(new Button(parent), name);
    ui::place(b, twips);
    set_caption(*b, caption);
    return b;
}

// A picture box of the given outer size in twips; its drawing area is what the border leaves.
ui::PictureBox* picture_box(QWidget* parent, const QString& name, QRect twips, ui::Color back) {
    return named(ui::PictureBox::placed(
                     parent, ui::twips_rect(twips.x(), twips.y(), twips.width(), twips.height()), back),
                 name);
}

}  // namespace

QV1::QV1(core::QV11& qv, core::Context& ctx, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), qv_(qv), ctx_(ctx) {
    setObjectName(QStringLiteral("QV1"));
    setWindowTitle(QStringLiteral(" "));  // the start-up sets the caption

    auto* area = named(new QWidget(this), QStringLiteral("QV1_obszar"));
    area->setFixedSize(ui::twips_size(kSzerokoscQV1, kWysokoscQV1));
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kTloQV1));
    palette.setColor(QPalette::WindowText, Qt::black);
    area->setPalette(palette);
    area->setFont(window_font(9.75, true));
    setCentralWidget(area);

    build_controls(area);
    build_menus();
    connect_handlers();
    connect_exit();
    connect_program_menus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // fixed size: no resizing by the user
}

QAction* QV1::menu_item(const QString& name) const {
    if (QMenu* m = menu(name)) return m->menuAction();
    return findChild<QAction*>(name);
}

QMenu* QV1::menu(const QString& name) const { return findChild<QMenu*>(name); }

void QV1::build_controls(QWidget* area) {
    Label1[0] = label(area, indexed("Label1", 0), QStringLiteral("Stal"), {120, 720, 615, 375});

    CmbStal = named(new QComboBox(area), QStringLiteral("CmbStal"));
    ui::place(CmbStal, 120, 1080, 3135, 315);
    CmbStal->setFont(window_font(8.25, true));  // before its edit box is made, which takes it
    CmbStal->setEditable(true);
    // A typed grade is never added to the list (an added entry would stand at a pipe steel's
    // position): it names an entry or none, and the box then shows the grade the check takes.
    CmbStal->setInsertPolicy(QComboBox::NoInsert);
    // A grade typed whole ("18G2A") is not completed into another entry's text ("18G2AV").
    complete_partial_names_only(*CmbStal, core::NazwyListy::Gatunki);
    connect(CmbStal->lineEdit(), &QLineEdit::editingFinished, this, [this] { settle_steel_text(); });
    CmbStal->setToolTip(QStringLiteral("Wybór gatunku stali"));

    build_section_controls(area);
    build_force_controls(area);

    ChkSpawal = caption_button<QCheckBox>(area, QStringLiteral("ChkSpawal"),
                                          QStringLiteral("Naprężenia spawalnicze"), {3840, 6600, 3015, 495});
    ChkSpawal->setChecked(true);

    cmdWlasciwosci =
        caption_button<QPushButton>(area, QStringLiteral("cmdWlasciwosci"),
                                    QStringLiteral("Akceptacja przekroju"), {7320, 6480, 1695, 615});
    cmdWlasciwosci->setToolTip(QStringLiteral("Cechy geometryczne przekroju"));
    cmdDalej = named(new QPushButton(QStringLiteral("&Dalej..."), area), QStringLiteral("cmdDalej"));
    ui::place(cmdDalej, 9480, 6480, 1695, 615);
    cmdDalej->setFont(window_font(12, true));
    cmdDalej->setProperty("caption", cmdDalej->text());
    cmdDalej->setToolTip(QStringLiteral("Kontynuacja..."));
}

void QV1::build_section_controls(QWidget* area) {
    Label4 = label(area, QStringLiteral("Label4"), QStringLiteral("Label4"), {120, 1440, 720, 240}, true);
    Label4->hide();

    cmbProfil = named(new QComboBox(area), QStringLiteral("cmbProfil"));
    ui::place(cmbProfil, 120, 2160, 1815, 360);
    cmbProfil->setEditable(true);
    // A typed name is never added to the family's list: it names one of its entries or none.
    cmbProfil->setInsertPolicy(QComboBox::NoInsert);
    complete_partial_names_only(*cmbProfil, core::NazwyListy::Wpisy);
    cmbProfil->setEditText(QStringLiteral("cmbProfil"));
    cmbProfil->hide();

    Picture2 = picture_box(area, QStringLiteral("Picture2"), {120, 2520, 1695, 1815}, ui::kWhite);
    Picture2->hide();

    chkZebra = caption_button<QCheckBox>(area, QStringLiteral("chkZebra"), QStringLiteral("Żebra długie"),
                                         {120, 4680, 1695, 375});
    chkZebra->setToolTip(QStringLiteral("Żebra na całej wysokości środnika"));
    ChkZebrak = caption_button<QCheckBox>(area, QStringLiteral("ChkZebrak"), QStringLiteral("Żebra krótkie"),
                                          {120, 5040, 1800, 375});
    ChkZebrak->setTristate(true);
    ChkZebrak->setCheckState(Qt::PartiallyChecked);  // value 2, greyed
    ChkZebrak->setToolTip(QStringLiteral("Żebra na części wysokości środnika"));

    frmStezenia = named(new QGroupBox(QStringLiteral("Stężenia"), area), QStringLiteral("frmStezenia"));
    ui::place(frmStezenia, 120, 6360, 3495, 735);
    optPrzewi = caption_button<QRadioButton>(frmStezenia, QStringLiteral("optPrzewi"),
                                             QStringLiteral("Przewiązki"), {120, 360, 1455, 255});
    optPrzewi->setChecked(true);
    optSkratow = caption_button<QRadioButton>(frmStezenia, QStringLiteral("optSkratow"),
                                              QStringLiteral("Skratowanie"), {1680, 360, 1695, 255});
    frmStezenia->hide();

    static constexpr int kLabelTops[8] = {1680, 2280, 2880, 3480, 4080, 4680, 5280, 5880};
    for (int i = 0; i < 8; ++i) {
        const QString caption = i == 7 ? QStringLiteral("Wymiar 8") : QStringLiteral("Wymiar%1").arg(i + 1);
        const int height = (i == 0 || i == 3) ? 615 : 495;
        Label2[i] = label(area, indexed("Label2", i), caption, {2040, kLabelTops[i], 2000, height});
        Label2[i]->setFont(window_font(9.75, false));
        Label2[i]->hide();
    }

    // Dimension boxes: 0 to 5, then 11 and 12 below them.
    static constexpr struct {
        int index, top;
    } kBoxes[] = {{0, 1560}, {1, 2160}, {2, 2760}, {3, 3360}, {4, 3960}, {5, 4560}, {11, 5160}, {12, 5760}};
    for (const auto& b : kBoxes) {
        Text1[b.index] = text_box(area, indexed("Text1", b.index),
                                  b.index == 1 ? QStringLiteral("10") : QStringLiteral("100"),
                                  {4200, b.top, 855, 420}, window_font(12, true), Qt::AlignHCenter);
        Text1[b.index]->hide();
    }

    // Section-type buttons: eleven in the top row (8 stands left of 7), five below.
    static constexpr struct {
        int index, left, top;
    } kButtons[] = {{0, 840, 90},     {1, 1800, 90},    {2, 2760, 90},    {3, 3720, 90},
                    {4, 4680, 90},    {5, 5640, 90},    {6, 6600, 90},    {8, 7560, 90},
                    {7, 8520, 120},   {9, 9480, 90},    {10, 10440, 90},  {11, 4680, 1080},
                    {12, 5640, 1080}, {13, 6600, 1080}, {14, 7560, 1080}, {15, 8520, 1080}};
    for (const auto& b : kButtons) {
        ui::PictureBox* box = picture_box(area, indexed("Picture1", b.index), {b.left, b.top, 900, 900},
                                          ui::Color{192, 192, 192});
        ui::Canvas& canvas = box->canvas();
        canvas.set_fore_color(ui::Color{64, 64, 64});
        canvas.scale(0, 0, 0.9666666, 0.9666666);
        canvas.set_font({"MS Sans Serif", 8.25, true});
        box->hide();
        Picture1[b.index] = box;
    }

    Picture3 = picture_box(area, QStringLiteral("Picture3"), {5160, 1200, 3975, 2775}, ui::kWhite);
    Picture3->setToolTip(QStringLiteral("Czerwone strzałki pokazują dodatni kierunek sił"));
    // The axis crosses of the three views are the box's background picture: every clearing
    // before a drawing brings them back.
    drawing::set_views_background(Picture3->canvas());

    Label3 =
        label(area, QStringLiteral("Label3"), QStringLiteral("Rozciąganie"), {5160, 4200, 1560, 300}, true);
    Label3->setFont(window_font(12, true));
    Label3->adjustSize();
    set_text_colour(Label3, QColor::fromRgb(kKolorLabel3));
    Label3->hide();
}

void QV1::build_force_controls(QWidget* area) {
    struct ForceLabel {
        int index;
        const char* caption;
        QRect place;
        bool auto_size;
        const char* tip;
    };
    static const ForceLabel kLabels[] = {
        {1, "N [kN]", {9480, 1200, 615, 375}, false, "Soła podłużna"},
        {2, "Mx [kNm]", {9240, 1680, 960, 360}, true, "Moment zginający wokół osi x"},
        {3, "My [kNm]", {9240, 2160, 975, 360}, true, "Moment zginający wokół osi y"},
        {4, "Vx [kN]", {9480, 2625, 735, 375}, false, "Siła poprzeczna równoległa do osi x"},
        {5, "Vy [kN]", {9480, 3120, 735, 375}, false, "Siła poprzeczna równoległa do osi y"},
        {0, "Ms [kNm]", {9240, 3600, 855, 240}, true, "Moment skręcający"},
    };
    for (const ForceLabel& f : kLabels) {
        QLabel* l =
            label(area, indexed("lblSila", f.index), QString::fromUtf8(f.caption), f.place, f.auto_size);
        l->setFont(window_font(9.75, false));
        if (f.auto_size) l->adjustSize();
        l->setToolTip(QString::fromUtf8(f.tip));
        lblSila[f.index] = l;
    }

    static const struct {
        int index, top;
        const char* tip;
    } kBoxes[] = {{6, 1080, "Siła podłużna"},
                  {7, 1560, "Moment zginający wokół osi x"},
                  {8, 2040, "Moment zginający wokół osi y"},
                  {9, 2520, "Siła poprzeczna równoległa do osi x"},
                  {10, 3000, "Siła poprzeczna równoległa do osi y"}};
    for (const auto& b : kBoxes) {
        QLineEdit* box = text_box(area, indexed("Text1", b.index), QStringLiteral("0"),
                                  {10200, b.top, 1095, 420}, window_font(12, false), Qt::AlignRight);
        box->setToolTip(QString::fromUtf8(b.tip));
        Text1[b.index] = box;
    }
    Text1[10]->hide();

    Text2 = text_box(area, QStringLiteral("Text2"), QString(), {10200, 3480, 1095, 420},
                     window_font(12, false), Qt::AlignRight);
    Text2->setToolTip(QStringLiteral("Moment skręcający"));

    chkObcpx = caption_button<QCheckBox>(area, QStringLiteral("chkObcpx"),
                                         QStringLiteral("Środnik obciążony siłą  skupioną"),
                                         {7320, 4080, 3855, 495});
    chkObcpx->setEnabled(false);
    chkObcpx->setToolTip(QStringLiteral("por. p. 4.2.4 PN"));

    Frame3 = named(new QGroupBox(QStringLiteral("Sprawdzenie"), area), QStringLiteral("Frame3"));
    ui::place(Frame3, 5520, 4800, 5655, 1095);
    const QFont options = window_font(8.25, false);
    const auto option = [&](const char* name, const char* caption, QRect twips) {
        auto* b = named(new QRadioButton(Frame3), QString::fromLatin1(name));
        ui::place(b, twips);
        b->setFont(options);
        set_caption(*b, QString::fromUtf8(caption));
        return b;
    };
    // Side by side, each wide enough for its caption beside the indicator.
    optEle = option("optEle", "Elementu", {120, 480, 1080, 255});
    optPrz = option("optPrz", "Przekroju", {1200, 480, 1065, 255});
    optOslot = option("optOslot", "Przekroju osłabionego otworami", {2280, 240, 1320, 735});
    optZammim =
        option("optZammim", "Przekroju osłabionego zamocowaniem mimośrodowym", {3600, 240, 1935, 735});
}

}  // namespace section
